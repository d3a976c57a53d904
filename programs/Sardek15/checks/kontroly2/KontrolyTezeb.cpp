/*
 * Tests the interventions recorded on a storey (the TO_, TV_ and PRO_ properties) against the area
 * of its stand group, against each other and against age and stocking, then the areas of storeys,
 * groups and lands. The simple area rules read their values through TZasahy and compare them with
 * two shared predicates; the rules on groups and lands read theirs through TPlochyPrvku, which is
 * told the level in hand. The other rules read properties straight from the context. Each rule
 * reads what it needs afresh and reports through k.ZapisZpravu, so none relies on another having
 * run.
 */
#include "programs/Sardek15/checks/kontroly2/KontrolyTezeb.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/text/Rounding.h"

#include <cmath>

namespace {

using U = TUrovenKontroly;

/// The interventions of the storey in hand and its stand group's area.
struct TZasahy
{
    // Reads from both k.Etaz and k.Skupina, so it can be built only where both are set, as in the
    // rules of storey level.
    explicit TZasahy(TKontext &k)
        : Etaz(k.Etaz->ETAZ()), Plocha(k.Skupina->Plocha()), TO_P(Cislo(k, *k.Etaz, "TO_P")),
          TV_P(Cislo(k, *k.Etaz, "TV_P")), PRO_P(Cislo(k, *k.Etaz, "PRO_P"))
    {
    }
    QString Etaz;
    double Plocha, TO_P, TV_P, PRO_P;
};

/// `plocha` is greater than the group's area and not equal to it to 2 decimals.
bool PresahujeSkupinu(double plocha, const TZasahy &z)
{
    // With a group of 1.00, an area of 1.004 still counts as equal and 1.02 exceeds it.
    return !Shoda2(plocha, z.Plocha) && plocha > z.Plocha;
}

/// `plocha` is smaller than the group's area, not equal to it and not 0 to 2 decimals.
bool MensiNezSkupina(double plocha, const TZasahy &z)
{
    // An area of 0 means no intervention and must not be reported as too small: in a group of
    // 2.00, 1.50 is reported and 0 is not.
    return !Shoda2(plocha, z.Plocha) && plocha < z.Plocha && !Nula2(plocha);
}

void TezbaNadSkupinou(TKontext &k)
{
    const TZasahy z(k);
    if (PresahujeSkupinu(z.TO_P, z))
        k.ZapisZpravu(50, 3, 50, ' ', {z.Etaz});
}

void ProbirkaNadSkupinou(TKontext &k)
{
    const TZasahy z(k);
    if (PresahujeSkupinu(z.TV_P, z))
        k.ZapisZpravu(51, 3, 51, 'a', {z.Etaz, Plocha3(z.TV_P), Plocha3(z.Plocha)});
    // The sum is tested apart from the single area: 0.60 and 0.60 in a group of 1.00 each fit, but
    // their 1.20 gives finding 'b'.
    if (PresahujeSkupinu(z.TO_P + z.TV_P, z))
        k.ZapisZpravu(51, 3, 51, 'b', {z.Etaz, Plocha3(z.TO_P + z.TV_P), Plocha3(z.Plocha)});
}

void ProrezavkaNadSkupinou(TKontext &k)
{
    const TZasahy z(k);
    if (PresahujeSkupinu(z.PRO_P, z))
        k.ZapisZpravu(52, 3, 52, 'a', {z.Etaz});
    // Pairs PRO_P with TV_P, as number 51 pairs TO_P with TV_P; the three are never added
    // together.
    if (PresahujeSkupinu(z.PRO_P + z.TV_P, z))
        k.ZapisZpravu(52, 3, 52, 'b', {z.Etaz, Plocha3(z.PRO_P + z.TV_P), Plocha3(z.Plocha)});
}

void ProbirkaPodSkupinou(TKontext &k)
{
    const TZasahy z(k);
    if (MensiNezSkupina(z.TV_P, z))
        k.ZapisZpravu(53, 3, 53, ' ', {z.Etaz});
}

void ProrezavkaPodSkupinou(TKontext &k)
{
    const TZasahy z(k);
    if (MensiNezSkupina(z.PRO_P, z))
        k.ZapisZpravu(54, 3, 54, ' ', {z.Etaz});
}

/// Numbers 62 and 63: an urgency without repetitions, repetitions without area.
void NalehavostPocetPlocha(TKontext &k, int cislo, const char *nal, const char *poc, const char *plocha)
{
    TEtaz &e = *k.Etaz;
    const QString nalehavost = k.Text(e, nal);
    // Findings 'a' and 'b' exclude each other, since one needs a count of 0 and the other a count
    // that is not 0.
    if (!nalehavost.isEmpty() && Cele(k, e, poc) == 0)
        k.ZapisZpravu(cislo, 4, cislo, 'a', {nalehavost});
    // An area below 0.005 would show as 0.00 and counts as missing. The urgency passed to the
    // message may be empty here.
    if (Cele(k, e, poc) != 0 && Cislo(k, e, plocha) < 0.005)
        k.ZapisZpravu(cislo, 4, cislo, 'b', {nalehavost});
}

void ProrezavkaNaHoline(TKontext &k)
{
    if (Cele(k, *k.Etaz, "PRO_POC") != 0 && Cele(k, *k.Etaz, "VEK") == 0)
        k.ZapisZpravu(64, 4, 64, ' ');
}

void OpakovanyZasah(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    // Needed by both 'a' and 'c': with PRO_POC 2, TV_POC 1 and a PRO_NAL other than 1, both are
    // written.
    const bool proNal1 = k.Text(e, "PRO_NAL") == u"1";
    if (Cele(k, e, "PRO_POC") > 1 && !proNal1)
        k.ZapisZpravu(67, 4, 67, 'a');
    if (Cele(k, e, "TV_POC") > 1 && k.Text(e, "TV_NAL") != u"1")
        k.ZapisZpravu(67, 4, 67, 'b');
    if (Cele(k, e, "TV_POC") > 0 && Cele(k, e, "PRO_POC") > 0 && !proNal1)
        k.ZapisZpravu(67, 4, 67, 'c');
}

void NasobneZasahy(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    // Any count but 1 is reported once there is an area, so 0 is caught as well as 2. The opposite
    // case, a count without area, belongs to finding 'b' of 62 and 63.
    if (Cele(k, e, "PRO_POC") != 1 && Cislo(k, e, "PRO_P") > 0.004)
        k.ZapisZpravu(89, 4, 89, 'a', {k.Text(e, "PRO_POC")});
    if (Cele(k, e, "TV_POC") != 1 && Cislo(k, e, "TV_P") > 0.004)
        k.ZapisZpravu(89, 4, 89, 'b', {k.Text(e, "TV_POC")});
}

void HmotaProbirky(TKontext &k)
{
    if (CeleEtaze(k, "Etaz_TV") > 0)
        k.ZapisZpravu(90, 4, 90, ' ');
}

void NalehavaMytniTezba(TKontext &k)
{
    if (k.Text(*k.Etaz, "TO_NAL") == u"1")
        k.ZapisZpravu(91, 4, 91, ' ');
}

void ProrezavkaIProbirka(TKontext &k)
{
    if (Cislo(k, *k.Etaz, "PRO_P") > 0.004 && Cislo(k, *k.Etaz, "TV_P") > 0.004)
        k.ZapisZpravu(93, 4, 93, ' ');
}

void NalehaveZasahyDo40(TKontext &k)
{
    int pocet = 0;
    for (TEtaz *e : PrvkyMnoziny<TEtaz>(k.Skupina->EtazMN())) {
        const bool nalehavy = k.Text(*e, "TV_NAL") == u"1" || k.Text(*e, "PRO_NAL") == u"1"
                              || k.Text(*e, "TO_NAL") == u"1";
        // A storey counts once even if several of its urgencies are 1, and age 40 is still
        // included. The message needs two such storeys in the group.
        if (nalehavy && Cele(k, *e, "VEK") <= 40)
            ++pocet;
    }
    if (pocet > 1)
        k.ZapisZpravu(114, 3, 114, ' ');
}

void ProbirkaAProcentoTezby(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    // Either an area or a volume is enough, so a thinning whose area is 0 to 2 decimals is still
    // recognised by its volume.
    const bool probirka = !Nula2(Cislo(k, e, "TV_P")) || CeleEtaze(k, "Etaz_TV") >= 1;
    if (probirka && PROC_HS(e) > 0)
        k.ZapisZpravu(136, 3, 136, ' ', {e.ETAZ()});
}

void ZakmeneniBezZasahu(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const int vek = Cele(k, e, "VEK"), zakm = Cele(k, e, "ZAKM");
    // Applies to ages 4 to 89 with a stocking of 9 or more. A felling area without volume counts
    // as no felling: age 50, stocking 10, TO_P 0.50 and Etaz_TO 0 is reported if TV_P and PRO_P
    // are 0.
    if (vek > 3 && vek < 90 && zakm > 8 && Nula2(Cislo(k, e, "TV_P")) && Nula2(Cislo(k, e, "PRO_P"))
        && (Nula2(Cislo(k, e, "TO_P")) || CeleEtaze(k, "Etaz_TO") == 0))
        k.ZapisZpravu(138, 3, 138, ' ', {e.ETAZ(), vek, zakm});
}

void MytniTezbaBezPlochy(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    // This TO_ZPUSOB exempts the storey from all four findings, including the volume without area
    // at the end.
    if (k.Text(e, "TO_ZPUSOB") == u"6")
        return;
    const bool bezTezby = Cislo(k, e, "TO_P") < 0.001;
    const bool bezHmoty = CeleEtaze(k, "Etaz_TO") == 0;
    // Each property has its own message letter, so one storey can give up to three messages. A
    // value made of blanks counts as not filled in.
    const std::pair<char, const char *> udaje[] = {{'a', "TO_NAL"}, {'b', "TO_DUVOD"}, {'c', "TO_ZPUSOB"}};
    for (const auto &[varianta, vlastnost] : udaje) {
        const QString hodnota = k.Text(e, vlastnost);
        if (!BezMezer(hodnota).isEmpty() && bezTezby && bezHmoty)
            k.ZapisZpravu(104, 3, 104, varianta, {e.ETAZ(), hodnota});
    }
    // The reverse case, a volume without area. It cannot occur together with 'a' to 'c', which
    // need the volume to be 0.
    if (bezTezby && !bezHmoty)
        k.ZapisZpravu(104, 3, 104, 'd', {e.ETAZ()});
}

void ZpusobTezbyBezHmoty(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const QString zpusob = k.Text(e, "TO_ZPUSOB"), duvod = k.Text(e, "TO_DUVOD"),
                  nal = k.Text(e, "TO_NAL");
    // Unlike number 104, this looks at the volume alone: a storey with a felling area but no
    // volume passes 104 and is reported here.
    if ((!BezMezer(zpusob).isEmpty() || !nal.isEmpty() || !BezMezer(duvod).isEmpty()) && CeleEtaze(k, "Etaz_TO") == 0)
        k.ZapisZpravu(140, 3, 140, ' ', {e.ETAZ(), zpusob, duvod, nal});
}

/// Number 139. The share and its tolerance need a group area: a group of
/// no area is left to number 96, which reports its areas.
void PodilEtaze(TKontext &k)
{
    const double plocha = k.Skupina->Plocha();
    // Leaves before the two divisions by the area below.
    if (plocha <= 0)
        return;
    TEtaz &e = *k.Etaz;
    const int podil = Cele(k, e, "PODIL_ET");
    // The storey's share of the group in whole percent: 0.20 of 0.50 gives 40.
    const int vypocteny = int(platform::text::roundHalfEven(Cislo(k, e, "ETAZ_PS") / plocha * 100));
    // An area step of 0.01 is 1/plocha percent of the group, so small groups get more room: 0.50
    // allows 3, 2.00 allows 1. With a computed 40 and an area of 0.50, stored shares of 37 to 43
    // pass.
    const int tolerance = int(std::trunc(1 / plocha + 1));
    if (std::abs(podil - vypocteny) > tolerance)
        k.ZapisZpravu(139, 4, 139, ' ', {podil, vypocteny});
}

void ParcialniASkutecnePlochy(TKontext &k)
{
    TPorostniSkupina &s = *k.Skupina;
    const double plocha = s.Plocha();
    const double soucet = PSK_PzEtaz_PP(s);
    // Finding 'a' is about the partial areas as a total, which must give the group's area to 3
    // decimals. Finding 'b' takes the actual area of each storey alone, which may reach the
    // group's but not pass it by more than 0.001.
    if (!ShodaNaDesetinnaMista(soucet, plocha, 3))
        k.ZapisZpravu(96, 3, 96, 'a', {s.PSK(), Plocha3(soucet), Plocha3(plocha)});
    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(s.EtazMN());
    for (TEtaz *e : etaze)
        if (Cislo(k, *e, "ETAZ_PS") > plocha + 0.001)
            k.ZapisZpravu(96, 3, 96, 'b', {e->ETAZ(), Plocha3(Cislo(k, *e, "ETAZ_PS")), Plocha3(plocha)});
    // The partial areas the data-entry action would give, left unwritten.
    const QList<double> prepoctene = SpocteneETAZ_PP(s);
    // Pairs the two lists by index: SpocteneETAZ_PP must give one value for each storey, in the
    // order of PrvkyMnoziny.
    for (qsizetype i = 0; i < etaze.size(); ++i) {
        // As the stored property would read back: a value that is not finite as 0.
        const double prepoctena = std::isfinite(prepoctene[i]) ? prepoctene[i] : 0.0;
        if (!Shoda2(Cislo(k, *etaze[i], "ETAZ_PP"), prepoctena))
            k.ZapisZpravu(96, 3, 96, 'c',
                          {etaze[i]->ETAZ(), Plocha3(Cislo(k, *etaze[i], "ETAZ_PP")), Plocha3(prepoctena)});
    }
}

/// The areas of the stand group or land in hand for 68, 69 and 98.
struct TPlochyPrvku : TPlochaVKontrole
{
    // The base is built first, so Prvek is already set when the members are read from it. The ::
    // is needed because the base has a member Cislo that hides the function of that name.
    TPlochyPrvku(TKontext &k, U uroven)
        : TPlochaVKontrole(k, uroven), KVAL_P(Cele(k, *Prvek, "KVAL_P")), Plocha(Prvek->Plocha()),
          Plocha0(::Cislo(k, *Prvek, "Plocha0")), Vymera(::Cislo(k, *Prvek, "Vymera"))
    {
    }

    qint32 KVAL_P;
    double Plocha, Plocha0, Vymera;
};

void KvalitaAVymera(TKontext &k, U uroven)
{
    const TPlochyPrvku p(k, uroven);
    // Its messages name the element and its quality only.
    if (p.KVAL_P <= 1 && !Shoda2(p.Vymera, p.Plocha))
        k.ZapisZpravu(68, p.Radek, 68, p.Varianta, {p.Cislo, p.KVAL_P});
}

void KvalitaAPlocha0(TKontext &k, U uroven)
{
    const TPlochyPrvku p(k, uroven);
    // Plocha0 carries more decimals than Plocha, so it is rounded to hundredths before the
    // comparison: 1.2512 agrees with 1.25.
    if (p.KVAL_P > 1 && !Shoda2(ZaokrouhliNaRad(-2, p.Plocha0), p.Plocha))
        k.ZapisZpravu(69, p.Radek, 69, p.Varianta, {p.Cislo, p.KVAL_P, Plocha3(p.Plocha), Plocha3(p.Plocha0)});
}

void PlochaVLHP(TKontext &k, U uroven)
{
    const TPlochyPrvku p(k, uroven);
    // One agreeing source is enough, whatever the quality: with Plocha 1.25 and Plocha0 1.2512
    // nothing is written even if Vymera is 1.40.
    if (!Shoda2(ZaokrouhliNaRad(-2, p.Vymera), p.Plocha) && !Shoda2(ZaokrouhliNaRad(-2, p.Plocha0), p.Plocha))
        k.ZapisZpravu(98, p.Radek, 98, p.Varianta,
                      {p.Cislo, p.KVAL_P, Plocha3(p.Plocha), Plocha3(p.Plocha0), Plocha3(p.Vymera),
                       PevneSTeckou(p.Plocha0, 8, 5)});
}

// The level must fit what the function reads: k.Skupina alone for group rules, k.Etaz as well for
// storey rules. The functions given to KONTROLY_PLOCH take the level as an argument, because one
// body serves groups and lands.
const TKontrola Kontroly[] = {
    {50, U::Etaz, &TezbaNadSkupinou},
    {51, U::Etaz, &ProbirkaNadSkupinou},
    {52, U::Etaz, &ProrezavkaNadSkupinou},
    {53, U::Etaz, &ProbirkaPodSkupinou},
    {54, U::Etaz, &ProrezavkaPodSkupinou},
    {62, U::Etaz, [](TKontext &k) { NalehavostPocetPlocha(k, 62, "TV_NAL", "TV_POC", "TV_P"); }},
    {63, U::Etaz, [](TKontext &k) { NalehavostPocetPlocha(k, 63, "PRO_NAL", "PRO_POC", "PRO_P"); }},
    {64, U::Etaz, &ProrezavkaNaHoline},
    {67, U::Etaz, &OpakovanyZasah},
    {89, U::Etaz, &NasobneZasahy},
    {90, U::Etaz, &HmotaProbirky},
    {91, U::Etaz, &NalehavaMytniTezba},
    {93, U::Etaz, &ProrezavkaIProbirka},
    {114, U::Skupina, &NalehaveZasahyDo40},
    {136, U::Etaz, &ProbirkaAProcentoTezby},
    {138, U::Etaz, &ZakmeneniBezZasahu},
    {104, U::Etaz, &MytniTezbaBezPlochy},
    {140, U::Etaz, &ZpusobTezbyBezHmoty},
    {139, U::Etaz, &PodilEtaze},
    {96, U::Skupina, &ParcialniASkutecnePlochy},
    KONTROLY_PLOCH(68, KvalitaAVymera),
    KONTROLY_PLOCH(69, KvalitaAPlocha0),
    KONTROLY_PLOCH(98, PlochaVLHP),
};

} // namespace

// The span points into the static table, so it stays valid for the whole run and owns nothing.
std::span<const TKontrola> KontrolyTezeb()
{
    return Kontroly;
}
