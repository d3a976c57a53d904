// Stock values of species lines from the yield tables, the check values that
// follow the way the stock was entered, thinning and felling volumes, and the
// storey recomputation of stock, shares, thinning and felling.
#include "forest/model/lesmiry/E_LesOddZasoby.h"

#include "forest/model/tabulky/Dreviny97.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddZasobyPole.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/VynosoveTabulky.h"
#include "framework/elements/E_Class.h"
#include "framework/tools/SmallDialogs.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace zasoby;

namespace {

/// The stock per hectare of the yield tables for the line's mean tree.
double ZasobaHaZTabulek(TDrevina &d)
{
    // One look-up yields both tree volume and stock; only the stock member Z is used here.
    return ObjemAZasobaZTabulek(d.DR_ZKR(), Z::TLOUSTKA(d), Z::VYSKA(d)).Z;
}

/// The line's stock share: stocking × share.
double PodilZakmeneni(TDrevina &d)
{
    // Stocking counts in tenths and share in percent, so ZAKM 8 and ZAST 50 give 8 / 10 × 50 / 100
    // = 0.4 of the full table stock.
    return ZEtaze(d, [](TEtaz &e) { return Z::ZAKM(e); }) / 10.0 * Z::ZAST(d) / 100.0;
}

/// The unrounded stock per hectare of the tables at the line's stocking share.
double ZasobaHaDleZakmeneni(TDrevina &d)
{
    // Left unrounded so that a caller can multiply by the area first and round once.
    return PodilZakmeneni(d) * ZasobaHaZTabulek(d);
}

/// round(a / b); nothing when the division fails (a zero or a result out of range).
std::optional<qint32> ZaokrouhlenyPodil(double a, double b)
{
    // Doubles divided by zero give infinity or NaN and do not trap, so the quotient may be formed
    // first. The range test must stay ahead of the rounding, whose result has to fit in a qint32.
    const double podil = a / b;
    if (b == 0.0 || !std::isfinite(podil) || std::fabs(podil) > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return roundHalfEvenToInt32(podil);
}

/// The check value of the way of entry; a bad way or a failed computation
/// shows the message and falls back to the table value.
qint32 Kontrolni(TDrevina &d, std::optional<qint32> hodnota, qint32 zTabulek, const char *co)
{
    if (hodnota)
        return *hodnota;
    platform::ui::interaction().message(TNazvyLesOdd::CeleOznaceni(d) + QStringLiteral("Chybný zp.zad.zas.-Počítám ") +
                                        QLatin1String(co) + QStringLiteral(" z tabulek."));
    return zTabulek;
}

/// Whether the way of entry takes the stock from share and stocking.
bool JeDleZastoupeni(TZpZadZas zpusob)
{
    return zpusob == TZpZadZas::dleZast || zpusob == TZpZadZas::dleZastVolne;
}

// Read through the published property name. A line with no owning stand counts as not selected, as
// does any text other than exactly "A".
bool JeVyberny(TDrevina &d)
{
    TPorost *porost = d.OwnerPorost();
    return porost && porost->GetPropertyAsString(QStringLiteral("Vyb_Les")) == QLatin1String("A");
}

TPorostniSkupina *Skupina(TEtaz &e)
{
    return e.OwnerPorostniSkupina();
}

// The 0 for a storey without a group is what makes PrepocitejTO leave the felling volume alone.
double PlochaSkupiny(TEtaz &e)
{
    TPorostniSkupina *skupina = Skupina(e);
    return skupina ? skupina->Plocha() : 0.0;
}

/// The basal-area rule of the storey recomputation.
void KruhovaZakladna(TDrevina &d)
{
    Z::VYCETNI_ZAKLADNA(d) = KruhovaZakladnaZeZasoby(d, 0.0);
}

/// The line's stock from share, stocking and the tables.
void ZasobaDleZastoupeni(TDrevina &d)
{
    // Both stocks are rounded separately from the same unrounded table value, so the total need
    // not equal the rounded per-hectare stock times the area. The total must be written before the
    // stem count, which POCET_KMENUVypocteny divides out of DR_ZAS_CEL.
    Z::DR_ZAS_HA(d) = VypoctenaDR_ZAS_HAzTabulek(d);
    Z::DR_ZAS_CEL(d) = VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS(d);
    Z::POCET_KMENU(d) = POCET_KMENUVypocteny(d);
    Z::VYCETNI_ZAKLADNA(d) = roundHalfEvenToInt32(VYCETNI_ZAKLADNATabul(d) * PodilZakmeneni(d));
}

/// Step 3 of the storey recomputation for one line (plocha ≥ 0.001).
void ZasobaDrevinyEtaze(TDrevina &d, double plocha)
{
    d.SetBylEditovan(true);
    // With Vyb_Les "A" the total is the source and the per-hectare stock follows from it.
    // ZpZadZasT then answers dleVyb_LesZelvory, whose case below does nothing, so no other value
    // of the line changes.
    if (JeVyberny(d))
        Z::DR_ZAS_HA(d) = plocha <= 0.00001 ? Z::DR_ZAS_CEL(d) : roundHalfEvenToInt32(Z::DR_ZAS_CEL(d) / plocha);
    // In each case the entered quantity is the source and stays as it is, while the others are
    // derived from it. DR_ZAS_CEL has to be current before the stem count is computed.
    switch (ZpZadZasT(d)) {
    case TZpZadZas::dleZast:
    case TZpZadZas::dleZastVolne:
        ZasobaDleZastoupeni(d);
        break;
    case TZpZadZas::dleVsHA:
    case TZpZadZas::dleNevim:
        // An unknown way of entry is treated as a per-hectare one: 250 per hectare on 1.5 ha gives
        // a total of 375.
        Z::DR_ZAS_CEL(d) = roundHalfEvenToInt32(Z::DR_ZAS_HA(d) * plocha);
        Z::POCET_KMENU(d) = POCET_KMENUVypocteny(d);
        KruhovaZakladna(d);
        break;
    case TZpZadZas::dleVsCel:
        Z::DR_ZAS_HA(d) = roundHalfEvenToInt32(Z::DR_ZAS_CEL(d) / plocha);
        Z::POCET_KMENU(d) = POCET_KMENUVypocteny(d);
        KruhovaZakladna(d);
        break;
    case TZpZadZas::DleKmenu:
        // The stem count is the source here: the volume of one stem times the count gives the
        // total, and only then can the per-hectare stock be divided out.
        Z::DR_ZAS_CEL(d) = roundHalfEvenToInt32(HMOT(d) * Z::POCET_KMENU(d));
        Z::DR_ZAS_HA(d) = roundHalfEvenToInt32(Z::DR_ZAS_CEL(d) / plocha);
        KruhovaZakladna(d);
        break;
    case TZpZadZas::DleKrZak: {
        // The table stock is scaled by entered over table basal area: 300 × 20 / 25 = 240. A table
        // value of 0 gives a stock of 0 instead of a division by zero.
        const double tabulkova = VYCETNI_ZAKLADNATabul(d);
        Z::DR_ZAS_HA(d) = tabulkova > 0 ? roundHalfEvenToInt32(Z::ZAS_TAB_HA(d) * Z::VYCETNI_ZAKLADNA(d) / tabulkova) : 0;
        Z::DR_ZAS_CEL(d) = roundHalfEvenToInt32(Z::DR_ZAS_HA(d) * plocha);
        Z::POCET_KMENU(d) = POCET_KMENUVypocteny(d);
        break;
    }
    case TZpZadZas::dleVyb_LesZelvory:
        break;
    }
}

qint32 SoucetZastoupeni(const QList<TDrevina *> &dreviny)
{
    qint32 soucet = 0;
    for (TDrevina *d : dreviny)
        soucet += Z::ZAST(*d);
    return soucet;
}

/// The first line of the greatest share among those the filter admits; nil for none.
template <class F> TDrevina *SNejvetsimZastoupenim(const QList<TDrevina *> &dreviny, F pripustna)
{
    TDrevina *nejvetsi = nullptr;
    // Starting far below zero lets a line with share 0 still be chosen. The strict comparison
    // keeps the earlier of two equal lines.
    qint32 maximum = -9999999;
    for (TDrevina *d : dreviny) {
        if (pripustna(*d) && Z::ZAST(*d) > maximum) {
            maximum = Z::ZAST(*d);
            nejvetsi = d;
        }
    }
    return nejvetsi;
}

/// The kept answers of the felling-way question, by way "4", "5" and "6"
/// (0 yes, 1 no, 2 yes for all, 3 no for all); -1 for another way.
int IndexZpusobuTezby(const QString &zpusob)
{
    // Way "5" gives index 1; PrepocitejTezbu adds the 4 back when it words its question.
    const QString z = zpusob.trimmed();
    if (z.size() != 1 || z[0] < u'4' || z[0] > u'6')
        return -1;
    return z[0].unicode() - u'4';
}

qint32 KodOdpovedi(platform::ui::Answer odpoved)
{
    // Codes 2 and 3 are the lasting ones: PrepocitejTezbu asks again only while 0 or 1 is stored.
    // A value outside the four answers counts as a plain no.
    switch (odpoved) {
    case platform::ui::Answer::Yes:
        return 0;
    case platform::ui::Answer::No:
        return 1;
    case platform::ui::Answer::YesToAll:
        return 2;
    case platform::ui::Answer::NoToAll:
        return 3;
    }
    return 1;
}

} // namespace

// ---- values from the tables ----

double TabulkovaZasobaHaDleZakmeneni(TDrevina &d)
{
    // The object needs its name: an unnamed temporary would be destroyed before the tables are
    // read on the next line.
    const TZasobySKurou sKurou;
    return ZasobaHaDleZakmeneni(d);
}

qint32 VypoctenaDR_ZAS_HAzTabulek(TDrevina &d)
{
    // Creates no TZasobySKurou of its own, unlike TabulkovaZasobaHaDleZakmeneni; within the storey
    // recomputation the one made by PrepocitejZasobu is still alive.
    return roundHalfEvenToInt32(ZasobaHaDleZakmeneni(d));
}

qint32 VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS(TDrevina &d)
{
    // Rounded once, after the area: 12.4 per hectare on 10 ha gives 124, where a per-hectare value
    // rounded first would give 120.
    return roundHalfEvenToInt32(ZasobaHaDleZakmeneni(d) * PlochaEtaze(d));
}

qint32 KontrolniDR_ZAS_HADleETAZ_PS(TDrevina &d)
{
    return KontrolniDR_ZAS_HAzTabulkove(d, TabulkovaZasobaHaDleZakmeneni(d));
}

qint32 KontrolniDR_ZAS_HAzTabulkove(TDrevina &d, double tabulkovaHa)
{
    const TZasobySKurou sKurou;
    const QString zpusob = BezMezer(Z::ZPZADZAS(d));
    const qint32 zTabulek = roundHalfEvenToInt32(tabulkovaHa);
    // Stays empty for an unlisted way of entry or a failed division, and Kontrolni then reports it
    // and uses the table value. Ways 2 and 3 divide the total by the area: 100 on 0.3 ha gives
    // 333.
    std::optional<qint32> hodnota;
    if (zpusob.isEmpty() || zpusob == u"0")
        hodnota = zTabulek;
    else if (zpusob == u"1" || zpusob == u"4" || zpusob == u"6")
        hodnota = Z::DR_ZAS_HA(d);
    else if (zpusob == u"2" || zpusob == u"3")
        hodnota = ZaokrouhlenyPodil(Z::DR_ZAS_CEL(d), PlochaEtaze(d));
    return Kontrolni(d, hodnota, zTabulek, "DR_ZAS_HA");
}

qint32 KontrolniDR_ZAS_CEL(TDrevina &d)
{
    return KontrolniDR_ZAS_CELzTabulkove(d, TabulkovaZasobaHaDleZakmeneni(d));
}

qint32 KontrolniDR_ZAS_CELzTabulkove(TDrevina &d, double tabulkovaHa)
{
    const TZasobySKurou sKurou;
    const QString zpusob = BezMezer(Z::ZPZADZAS(d));
    const qint32 zTabulek = roundHalfEvenToInt32(tabulkovaHa * PlochaEtaze(d));
    // The mirror of the per-hectare check: a per-hectare entry is multiplied by the area (250 on
    // 0.5 ha gives 125) and an entered total is returned as stored.
    std::optional<qint32> hodnota;
    if (zpusob.isEmpty() || zpusob == u"0")
        hodnota = zTabulek;
    else if (zpusob == u"1" || zpusob == u"4")
        hodnota = roundHalfEvenToInt32(Z::DR_ZAS_HA(d) * PlochaEtaze(d));
    else if (zpusob == u"2" || zpusob == u"3")
        hodnota = Z::DR_ZAS_CEL(d);
    return Kontrolni(d, hodnota, zTabulek, "DR_ZAS_CEL");
}

qint32 POCET_KMENUVypocteny(TDrevina &d)
{
    const TZasobySKurou sKurou;
    // A stem volume of practically nothing gives 0 stems instead of a huge quotient. Otherwise a
    // stock of 120 at 0.5 per stem makes 240.
    const double hmot = HMOT_vratTab1(d);
    return hmot <= 0.0001 ? 0 : roundHalfEvenToInt32(Z::DR_ZAS_CEL(d) / hmot);
}

double VYCETNI_ZAKLADNATabul(TDrevina &d)
{
    // Height comes before diameter here, the reverse of the order ObjemAZasobaZTabulek takes.
    return VycetniZakladnaZTabulek(d.DR_ZKR(), Z::VYSKA(d), Z::TLOUSTKA(d));
}

qint32 SpocteneN_ProcentoTV(TDrevina &d)
{
    return SpocteneN_ProcentoTV(d, d.OwnerEtaz());
}

// The storey may be null: stocking, age and the LT letter then keep the initial values of
// TVstupProcentaTV, and only the data of the line itself count.
qint32 SpocteneN_ProcentoTV(TDrevina &d, TEtaz *etaz)
{
    TVstupProcentaTV vstup;
    vstup.Zkratka = d.DR_ZKR();
    vstup.Zastoupeni = Z::ZAST(d);
    vstup.AbsBonita = Z::BON_A(d);
    vstup.SetritHodnotnePrimesi = PrepinaceModelu().ZasetrovatHodnotnePrimesy;
    if (etaz) {
        vstup.Zakmeneni = Z::ZAKM(*etaz);
        vstup.Vek = Z::VEK(*etaz);
        if (TPorostniSkupina *skupina = Skupina(*etaz)) {
            // Found by name once: the look-up cost more than the rest.
            static const TPropInfo &LT = TPorostniSkupina::StaticClass().Property(
                TPorostniSkupina::StaticClass().IndexOfProperty(QStringLiteral("LT")));
            // Only the second character matters, so "3K5" would pass on K; a text shorter than two
            // characters leaves the letter unset.
            const QString lt = LT.ReadText(*skupina);
            if (lt.size() >= 2)
                vstup.PismenoLT = lt[1];
        }
    }
    return SpoctiProcentoTV(vstup);
}

qint32 SpocteneN_ObjemHaTV(TDrevina &d)
{
    const TZasobySKurou sKurou;
    // Halves go to the even neighbour: 5 % of 250 is 12.5 and gives 12, while 15 % is 37.5 and
    // gives 38.
    return roundHalfEvenToInt32(SpocteneN_ProcentoTV(d) * double(Z::DR_ZAS_HA(d)) / 100.0);
}

qint32 SpocteneDR_TV(TDrevina &d)
{
    return SpocteneDR_TVzProcenta(d, SpocteneN_ProcentoTV(d));
}

// Takes the percentage ready made, so a caller that already holds it avoids a second computation.
// The cast to double keeps the product from overflowing a qint32.
qint32 SpocteneDR_TVzProcenta(TDrevina &d, qint32 procentoTV)
{
    const TZasobySKurou sKurou;
    return roundHalfEvenToInt32(procentoTV * double(Z::DR_ZAS_CEL(d)) / 100.0);
}

qint32 KontrolniN_ObjemHaTV(TDrevina &d)
{
    const TZasobySKurou sKurou;
    // Recomputes the per-hectare volume from whichever value was entered: the percentage for "1",
    // the line's total over the thinning area for "3" (30 on 0.8 ha gives 38). For other ways the
    // stored per-hectare volume is itself the answer.
    const QString zpusob = Z::ZpZadTV(d).trimmed();
    if (zpusob == u"1")
        return roundHalfEvenToInt32(Z::DR_ZAS_HA(d) / 100.0 * Z::N_ProcentoTV(d));
    if (zpusob == u"3") {
        const double plocha = ZEtaze(d, [](TEtaz &e) { return Z::TV_P(e); });
        return plocha < 0.001 ? 0 : roundHalfEvenToInt32(Z::DR_TV(d) / plocha);
    }
    return Z::N_ObjemHaTV(d);
}

// ---- ways of entry ----

TZpZadTV ZpZadTVT(TDrevina &d)
{
    // Anything but "2" and "3", an empty text included, reads as the percentage way.
    const QString zpusob = Z::ZpZadTV(d).trimmed();
    if (zpusob == u"2")
        return TZpZadTV::TVDleHA;
    if (zpusob == u"3")
        return TZpZadTV::TVDleCEL;
    return TZpZadTV::TVDleProc;
}

void SetZpZadTVT(TDrevina &d, TZpZadTV value)
{
    // The text is one greater than the enumerator's value, so reordering the enumerators would
    // change the meaning of stored data.
    Z::ZpZadTV(d) = QString::number(int(value) + 1);
}

TZpZadZas UlozenyZpZadZas(TDrevina &d)
{
    if (JeVyberny(d))
        return TZpZadZas::dleVyb_LesZelvory;
    // The range is tested before the cast, so a number outside 0 to 5 becomes dleNevim and not an
    // enumerator that does not exist.
    const int cislo = TextNaCislo(Z::ZPZADZAS(d));
    return cislo >= 0 && cislo <= 5 ? TZpZadZas(cislo) : TZpZadZas::dleNevim;
}

TZpZadZas ZpZadZasT(TDrevina &d)
{
    // The marks on the cells decide only for a line that has VlastnostiPrvku and whose stand is
    // not Vyb_Les "A"; otherwise the stored way is used.
    if (JeVyberny(d) || !VlastnostiPrvku(&d))
        return UlozenyZpZadZas(d);
    // Every cell is examined, so each odd colour is reported; the strongest
    // way of entry wins.
    const bool krZak = JeModra(d, "VYCETNI_ZAKLADNA");
    const bool kmeny = JeModra(d, "POCET_KMENU");
    const bool cel = JeModra(d, "DR_ZAS_CEL");
    const bool ha = JeModra(d, "DR_ZAS_HA");
    const bool zast = JeModra(d, "ZAST");
    // With both DR_ZAS_HA and ZAST marked the answer is dleVsHA, since a stock entry outranks a
    // share.
    return krZak   ? TZpZadZas::DleKrZak
           : kmeny ? TZpZadZas::DleKmenu
           : cel   ? TZpZadZas::dleVsCel
           : ha    ? TZpZadZas::dleVsHA
           : zast  ? TZpZadZas::dleZast
                   : TZpZadZas::dleNevim;
}

void SetZpZadZasT(TDrevina &d, TZpZadZas value)
{
    // Stored without an offset, unlike the thinning way, which is written one higher.
    Z::ZPZADZAS(d) = QString::number(int(value));
}

// ---- thinning and felling of a line ----

void PrepocitejTV(TDrevina &d)
{
    const TZasobySKurou sKurou;
    // The tests run from weakest to strongest, each overriding the one before: a marked DR_TV wins
    // over N_ObjemHaTV, and that over N_ProcentoTV. With no mark the percentage is the source. The
    // result replaces the stored way.
    TZpZadTV rezim = TZpZadTV::TVDleProc;
    if (JeModra(d, "N_ProcentoTV"))
        rezim = TZpZadTV::TVDleProc;
    if (JeModra(d, "N_ObjemHaTV"))
        rezim = TZpZadTV::TVDleHA;
    if (JeModra(d, "DR_TV"))
        rezim = TZpZadTV::TVDleCEL;
    SetZpZadTVT(d, rezim);

    const double plocha = ZEtaze(d, [](TEtaz &e) { return Z::TV_P(e); });
    const qint32 ha = Z::DR_ZAS_HA(d);
    // These are references into the line, so every assignment below changes the line at once.
    qint32 &procento = Z::N_ProcentoTV(d);
    qint32 &objemHa = Z::N_ObjemHaTV(d);
    qint32 &objem = Z::DR_TV(d);
    // Reads objemHa at the moment of the call, so a mode that changes the per-hectare volume must
    // do so first. 30 out of 250 gives 12 %; a line without stock gives 0.
    const auto procentoZObjemu = [&] { return ha <= 0 ? 0 : roundHalfEvenToInt32(double(objemHa) / ha * 100.0); };
    // The two values the mode recomputes, before and after.
    qint32 *prvni = nullptr;
    qint32 *druha = nullptr;
    switch (rezim) {
    case TZpZadTV::TVDleProc:
        prvni = &objemHa;
        druha = &objem;
        break;
    case TZpZadTV::TVDleHA:
        prvni = &procento;
        druha = &objem;
        break;
    case TZpZadTV::TVDleCEL:
        prvni = &objemHa;
        druha = &procento;
        break;
    }
    // Copied before the second switch overwrites the fields through the references; the comparison
    // at the end depends on it.
    const qint32 puvodniPrvni = *prvni;
    const qint32 puvodniDruha = *druha;
    switch (rezim) {
    case TZpZadTV::TVDleProc:
        // With 250 per hectare and 15 % this gives 38. The total is then taken from the rounded
        // figure: 38 × 0.8 ha = 30.4, so 30.
        objemHa = roundHalfEvenToInt32(ha * double(procento) / 100.0);
        objem = roundHalfEvenToInt32(objemHa * plocha);
        break;
    case TZpZadTV::TVDleHA:
        procento = procentoZObjemu();
        objem = roundHalfEvenToInt32(objemHa * plocha);
        break;
    case TZpZadTV::TVDleCEL:
        // Without a usable thinning area the per-hectare volume becomes 0, and the percentage
        // derived from it does too.
        objemHa = plocha <= 0.001 ? 0 : roundHalfEvenToInt32(objem / plocha);
        procento = procentoZObjemu();
        break;
    }
    if (*prvni != puvodniPrvni || *druha != puvodniDruha)
        d.SetBylEditovan(true);
}

void PrepocitejTO(TDrevina &d)
{
    const TZasobySKurou sKurou;
    TEtaz *etaz = d.OwnerEtaz();
    if (!etaz)
        return;
    // Ways "1" and "3" are recomputed without consulting DovolujePrepocet; any other way needs its
    // consent.
    const QString zpusob = Z::ZpZadTO(d).trimmed();
    if (zpusob != u"3" && zpusob != u"1" && !DovolujePrepocet(d, "DR_TO"))
        return;
    // A stand group without area has no share of the felling area: the
    // felling volume stays as it is.
    const double plochaSkupiny = PlochaSkupiny(*etaz);
    if (plochaSkupiny <= 0.0)
        return;
    // The stock is taken in proportion to the felled part of the group: 300 on 2 ha with 0.5 ha
    // felled gives 75.
    const qint32 podil = roundHalfEvenToInt32(Z::DR_ZAS_CEL(d) / plochaSkupiny * Z::TO_P(*etaz));
    // A marked DR_TO is an entered value and stands. An equal result is not written, so the line
    // is not flagged as edited for nothing.
    if (podil != Z::DR_TO(d) && !JeModra(d, "DR_TO")) {
        Z::DR_TO(d) = podil;
        d.SetBylEditovan(true);
    }
}

// ---- storey ----

void PrepocitejTVDrevin(TEtaz &e)
{
    const TZasobySKurou sKurou;
    for (TDrevina *d : Dreviny(e))
        PrepocitejTV(*d);
}

// Gives 0 when every line takes its stock from the share (also for a storey without lines), 1 when
// none does, and 2 when the two kinds are mixed.
qint32 DruhZadaniZasob(TEtaz &e)
{
    bool dleZastoupeni = false;
    bool jinak = false;
    for (TDrevina *d : Dreviny(e))
        (JeDleZastoupeni(ZpZadZasT(*d)) ? dleZastoupeni : jinak) = true;
    if (!jinak)
        return 0;
    return dleZastoupeni ? 2 : 1;
}

void NastavZpZadZasDleM_Z_ZASOBY(TEtaz &e)
{
    const char *zpusob = nullptr;
    // The names are handed to the published property ZpZadZasT as text, so they must stay spelled
    // exactly like its enumerators.
    switch (Z::M_Z_ZASOBY(e)) {
    case 1:
        zpusob = "dleVsCel";
        break;
    case 2:
    case 6:
        zpusob = "dleVsHA";
        break;
    case 3:
        zpusob = "DleKrZak";
        break;
    case 4:
        zpusob = "dleZast";
        break;
    case 5:
        zpusob = "DleKmenu";
        break;
    default:
        // No way of finding stock that the lines know: they keep theirs.
        return;
    }
    if (TDrevinaMN *mn = e.DrevinaMN())
        mn->NastavPropertuVsem(QStringLiteral("ZpZadZasT"), QString::fromLatin1(zpusob));
}

TDrevina *DrevinaProDorovnani(TEtaz &e)
{
    const QList<TDrevina *> dreviny = Dreviny(e);
    // The order is the preference. A line entered by share can absorb a correction, whereas the
    // share of the others follows from their stock. Null comes back only for a storey without
    // lines.
    for (TZpZadZas zpusob : {TZpZadZas::dleZastVolne, TZpZadZas::dleZast}) {
        if (TDrevina *d = SNejvetsimZastoupenim(dreviny, [&](TDrevina &x) { return ZpZadZasT(x) == zpusob; }))
            return d;
    }
    return SNejvetsimZastoupenim(dreviny, [](TDrevina &) { return true; });
}

void PrepocitejZasobu(TEtaz &e)
{
    const TZasobySKurou sKurou;
    // A storey below 0.001 ha is left entirely untouched, thinning and felling included; the
    // divisions by the area further down rely on this.
    const double plocha = Z::ETAZ_PS(e);
    if (plocha < 0.001)
        return;
    qint32 druh = DruhZadaniZasob(e);
    // Mixed entries are kept only under M_Z_ZASOBY 4. Under another code the lines are first given
    // the one way that belongs to it and the storey goes on as kind 1.
    if (druh == 2 && Z::M_Z_ZASOBY(e) != 4) {
        NastavZpZadZasDleM_Z_ZASOBY(e);
        druh = 1;
    }
    const QList<TDrevina *> dreviny = Dreviny(e);
    for (TDrevina *d : dreviny)
        ZasobaDrevinyEtaze(*d, plocha);

    // Kind 1 derives stocking and shares from the stocks just computed. For kind 0 stocking and
    // shares are the input, so neither branch runs.
    if (druh == 1) {
        const double redukovana = RedukovanaPlochaEtDleZasoby(e);
        if (redukovana >= 0.003) {
            // A reduced area of 1.6 ha on a storey of 2 ha gives stocking 8; a line holding 0.5 ha
            // of it then gets 0.5 / 1.6 × 100, rounded to 31.
            Z::ZAKM(e) = roundHalfEvenToInt32(redukovana / plocha * 10.0);
            for (TDrevina *d : dreviny)
                Z::ZAST(*d) = roundHalfEvenToInt32(RedukovanaPlochaDrDleZasoby(*d) / redukovana * 100.0);
        }
        // Rounded shares may miss 100: three lines of 33 make 99, so the first of them becomes 34.
        if (TDrevina *m = SNejvetsimZastoupenim(dreviny, [](TDrevina &) { return true; }))
            Z::ZAST(*m) += 100 - SoucetZastoupeni(dreviny);
    } else if (druh == 2) {
        // In a mixed storey the entered shares stand, and only lines entered by stock get a share
        // worked out from it.
        const double redukovana = RedukovanaPlochaEtDleZasoby(e);
        for (TDrevina *d : dreviny) {
            if (JeDleZastoupeni(ZpZadZasT(*d)))
                continue;
            // With no reduced area to divide by, the line keeps its share and the user is told.
            if (redukovana <= 0.001)
                platform::ui::interaction().message(
                    QStringLiteral("V etáži ") + TNazvyLesOdd::CeleOznaceni(*d) +
                    QStringLiteral(" je zpusob zjištění zasob různý od 0, ale SumaZasoby =0"));
            else
                Z::ZAST(*d) = roundHalfEvenToInt32(RedukovanaPlochaDrDleZasoby(*d) / redukovana * 100.0);
        }
        const qint32 soucet = SoucetZastoupeni(dreviny);
        if (soucet != 100) {
            // Never null here: kind 2 means that at least one line was entered by share. The stock
            // of the adjusted line is then recomputed, as it still belongs to the share before the
            // correction.
            TDrevina *m = DrevinaProDorovnani(e);
            Z::ZAST(*m) += 100 - soucet;
            ZasobaDleZastoupeni(*m);
        }
    }
    // Thinning and felling come last because they read the stocks written above.
    PrepocitejTVDrevin(e);
    PrepocitejTezbu(e);
}

void PrepocitejTezbu(TEtaz &e)
{
    const TZasobySKurou sKurou;
    const int zpusob = IndexZpusobuTezby(Z::TO_ZPUSOB(e));
    if (zpusob >= 0) {
        // A reference into the model's switches, so the answer outlives this storey. After "yes
        // for all" or "no for all" the question is not put again for that way.
        qint32 &odpoved = PrepinaceModelu().OdpovedZpusobTezby[zpusob];
        if (odpoved == 0 || odpoved == 1) {
            const auto answer = TdotazF1(QStringLiteral("Dotaz na výpočet kubíků těžby ."),
                                         {QStringLiteral("Etaž :") + TNazvyLesOdd::CeleOznaceni(e),
                                          QStringLiteral("Mají se vypočítat kubíky těžby je-li způsob těžby %1?")
                                              .arg(zpusob + 4)},
                                         true);
            odpoved = KodOdpovedi(answer);
        }
        // Either kind of no leaves the felling volumes of the whole storey as they are.
        if (odpoved == 1 || odpoved == 3)
            return;
    }
    const QList<TDrevina *> dreviny = Dreviny(e);
    // When the felling area equals the group's area to two decimals, the whole stock of each
    // unmarked line is felled. This also reaches lines that PrepocitejTO would skip for want of
    // consent.
    if (TPorostniSkupina *skupina = Skupina(e); skupina && ShodaNaDesetinnaMista(skupina->Plocha(), Z::TO_P(e), 2)) {
        for (TDrevina *d : dreviny) {
            if (!JeModra(*d, "DR_TO"))
                Z::DR_TO(*d) = Z::DR_ZAS_CEL(*d);
        }
    }
    if (Z::TO_P(e) > 0.004) {
        for (TDrevina *d : dreviny)
            PrepocitejTO(*d);
    }
}

void SetTV_P_ZORVAN(TEtaz &e, double value)
{
    if (value == Z::TV_P(e))
        return;
    // Must be stored before the loop, because PrepocitejTV reads the thinning area from the
    // storey.
    Z::TV_P(e) = value;
    for (TDrevina *d : Dreviny(e)) {
        PrepocitejTV(*d);
        d->SetBylEditovan(true);
    }
}

void SetTO_P_ZORVAN(TEtaz &e, double value)
{
    // The old area is kept because the scaling and the choice of formula below both depend on it.
    const double stara = Z::TO_P(e);
    if (value == stara)
        return;
    const TZasobySKurou sKurou;
    const double plochaSkupiny = PlochaSkupiny(e);
    if (ZAL_DRUH(e) == u"3" && DovolujePrepocet(e, "ZAL_P_ZORVAN")) {
        double zalesneni = e.ZalesneniMN() ? PlochaZalesneni(*e.ZalesneniMN()) : 0.0;
        // An existing area grows with the felling: 0.5 ha at a change from 1 to 1.5 ha becomes
        // 0.75. If practically nothing was felled before, there is no ratio to apply and the new
        // felling area is taken whole.
        if (zalesneni > 0.004)
            zalesneni = stara <= 0.004 ? value : platform::text::roundToHundredths(value * zalesneni / stara);
        // Through the published setter, which spreads the area over the lines.
        e.SetPropertyAsString(QStringLiteral("ZAL_P_ZORVAN"), FloatToText(zalesneni));
    }
    const double tbh = Z::TBH_P(e) * Z::ProcentoTBH(e) / 100.0;
    for (TDrevina *d : Dreviny(e)) {
        if (!DovolujePrepocet(*d, "DR_TO"))
            continue;
        const double ha = Z::DR_ZAS_HA(*d);
        qint32 &to = Z::DR_TO(*d);
        if (stara <= 0.001)
            to = roundHalfEvenToInt32(ha * tbh);
        else if (ShodaNaDesetinnaMista(value, plochaSkupiny, 3))
            to = Z::DR_ZAS_CEL(*d);
        else
            to = roundHalfEvenToInt32(value * ha + ha * tbh);
        // Caps the volume at the line's stock: 360 computed against a stock of 330 becomes 330.
        // The cap is lifted once the felling area exceeds the group's area by 0.01 ha or more.
        if (to > Z::DR_ZAS_CEL(*d) && value < plochaSkupiny + 0.01)
            to = Z::DR_ZAS_CEL(*d);
        d->SetBylEditovan(true);
    }
    Z::TO_P(e) = value;
}
