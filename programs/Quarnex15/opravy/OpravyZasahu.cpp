/*
 * Repairs the planned fellings, thinnings, cleanings and afforestation of a compartment's storeys.
 * The clearing functions share SmazKubiky and differ only in the condition they pass; the others
 * walk the storeys themselves and read and write cells through the field tables E() and D(). Areas
 * are settled before the volumes that depend on them, and overreaching fellings are reported by
 * ZbytekPoTezbe. The public functions keep no state between calls, so each works on whatever the
 * previous correction left in the model.
 */
#include "programs/Quarnex15/opravy/OpravyZasahu.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

using platform::text::roundHalfEvenToInt32;

namespace {

// E and D hold addresses of functions, so the field tables are fetched by the call at each use,
// not when the program starts.
constexpr auto E = &PoleEtaze;
constexpr auto D = &PoleDreviny;

/// Runs `Uprava` on every storey of the compartment with its stand.
void ProEtaze(TOddeleni &Oddeleni, const std::function<void(TPorost &, TEtaz &)> &Uprava)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                Uprava(*porost, *etaz);
}

/// The thinning volumes of the deductive storeys that `Podminka` admits cleared.
void SmazKubiky(TOddeleni &Oddeleni, const std::function<bool(TPorost &, TEtaz &)> &Podminka)
{
    ProEtaze(Oddeleni, [&](TPorost &Porost, TEtaz &Etaz) {
        // The deductive test stands here for all callers, so a condition passed in only narrows
        // the choice and can never reach a storey with another ODVOZ_TEZ.
        if (E().ODVOZ_TEZ.Text(Etaz) == u"D" && Podminka(Porost, Etaz))
            ZrusTVDrevin(Etaz);
    });
}

bool MimoPtaciOblasti(TPorost &Porost)
{
    // A text test: "155" reads as a bird area as well.
    const QString statuty = TKategorieLesOdd::ZvlStVcetnePrekryvu(*Porost.ZvlStMN());
    return !statuty.contains(u"55") && !statuty.contains(u"56");
}

// The area tests of whole-group fellings: an area counts when above
// MinPlocha, and is fitted to the group's when it differs by more than
// MinPlocha and lies less than these above or below it.
constexpr double MinPlocha = 0.001;
constexpr double NadSkupinou = 0.031;
constexpr double PodSkupinou = 0.011;

bool SkoroCelaSkupina(double Hodnota, double PlochaSkupiny)
{
    // For a group of 1.50 an area of 1.52 is fitted, being 0.02 above, and so is 1.49, being 0.01
    // below. An area of 1.48 is too far below, and 1.5005 counts as equal already, so neither is
    // touched.
    const double rozdil = Hodnota - PlochaSkupiny;
    return Hodnota > MinPlocha && std::abs(rozdil) > MinPlocha &&
           ((rozdil > 0 && rozdil < NadSkupinou) || (rozdil < 0 && -rozdil < PodSkupinou));
}

/// The group's area less the felling area, 0 (named) when the felling overreaches.
double ZbytekPoTezbe(TEtaz &Etaz, THlaseniOprav *Hlaseni)
{
    const double zbytek = PlochaSkupiny(Etaz) - E().TO_P.Realne(Etaz);
    if (zbytek >= 0)
        return zbytek;
    const QString text = QStringLiteral("Etáž ") + TNazvyLesOdd::CeleOznaceni(Etaz) +
                         QStringLiteral(" má plochu těžby větší než porostní skupina, plocha výchovného zásahu je 0.");
    // With a report the text is collected there; without one it goes to the user at once. Either
    // way the caller gets 0 and carries on.
    if (Hlaseni)
        Hlaseni->Pridej(text);
    else
        platform::ui::interaction().message(text);
    return 0.0;
}

/// The storey's afforestation area spread over its afforestation lines,
/// marking the lines it changes and the storey with them.
void ZapisPlochuZalesneni(TEtaz &Etaz, double Hodnota)
{
    static const QString ZAL_P = QStringLiteral("ZAL_P");
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(Etaz.ZalesneniMN());
    // The texts are saved before SetZAL_P spreads the area, as afterwards nothing would tell which
    // lines it changed. The same list is used for both passes, so position i means the same line
    // in each.
    QStringList pred;
    for (TZalesneni *radek : radky)
        pred.append(radek->GetPropertyAsString(ZAL_P));
    SetZAL_P(Etaz, Hodnota);
    for (qsizetype i = 0; i < radky.size(); ++i)
        if (radky[i]->GetPropertyAsString(ZAL_P) != pred[i]) {
            radky[i]->SetBylEditovan(true);
            Etaz.SetBylEditovan(true);
        }
}

} // namespace

void SmazKubikyProbirek(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &, TEtaz &) { return true; });
}

void SmazKubikyProbirekMimoPtaciOblasti(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &) { return MimoPtaciOblasti(Porost); });
}

void SmazKubikyProbirekNad40(TOddeleni &Oddeleni)
{
    // The limit is exclusive: a storey aged 40 keeps its volumes, one aged 41 loses them.
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &Etaz) { return MimoPtaciOblasti(Porost) && E().VEK.Cele(Etaz) > 40; });
}

void SmazKubikyProbirekKdyzProcentoTO(TOddeleni &Oddeleni)
{
    SmazKubiky(Oddeleni,
               [](TPorost &Porost, TEtaz &Etaz) { return MimoPtaciOblasti(Porost) && E().PROC_HS.Cele(Etaz) > 0; });
}

void SmazKubikyProbirekMimo7s56(TOddeleni &Oddeleni)
{
    // Both statuses are needed to spare a stand; one with only 7 or only 56 is still cleared. The
    // codes are asked for one by one here, not searched for in the joined text as in
    // MimoPtaciOblasti.
    SmazKubiky(Oddeleni, [](TPorost &Porost, TEtaz &) { return !(Porost.MaZvlSt(QStringLiteral("7")) && Porost.MaZvlSt(QStringLiteral("56"))); });
}

void UpravTezbyCelychSkupin(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const double plocha = PlochaSkupiny(*etaz);
        // Only the thinning area is fitted; the thinning volumes of the lines stay as they were.
        if (SkoroCelaSkupina(E().TV_P.Realne(*etaz), plocha))
            E().TV_P.Zapis(*etaz, plocha);
        // A felling area already within MinPlocha of the group's fails this test, so its volumes
        // are not raised to the whole stock here.
        if (SkoroCelaSkupina(E().TO_P.Realne(*etaz), plocha)) {
            E().TO_P.Zapis(*etaz, plocha);
            const TZasobySKurou sKurou;
            for (TDrevina *drevina : DrevinyEtaze(*etaz))
                D().DR_TO.Zapis(*drevina, D().DR_ZAS_CEL.Cele(*drevina));
        }
    }
}

void PrepocitejDR_TO(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const double tezba = E().TO_P.Realne(*etaz);
        for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
            // A volume the user typed is kept even when it disagrees with stock and area.
            if (JeModraHodnota(*drevina, D().DR_TO.Jmeno()))
                continue;
            const qint32 spoctena = roundHalfEvenToInt32(D().DR_ZAS_HA.Cele(*drevina) * tezba);
            // A difference of 1 is taken as rounding. With 200 per hectare on 1.5 the result is
            // 300: a stored 299 or 301 stays, a stored 298 is replaced.
            if (std::abs(spoctena - D().DR_TO.Cele(*drevina)) <= 1)
                continue;
            // The cap holds where the actual total is smaller than the product: for a result of
            // 300 and a total stock of 290, 290 is written.
            D().DR_TO.Zapis(*drevina, std::min(spoctena, D().DR_ZAS_CEL.Cele(*drevina)));
        }
    }
}

void ProbirkaStoProcent(TOddeleni &Oddeleni)
{
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        // True when the thinning area differs from the group's at three decimals. Only then is the
        // volume of a typed percentage recalculated below.
        const bool castSkupiny = !ShodaNaDesetinnaMista(PlochaSkupiny(*etaz), E().TV_P.Realne(*etaz), 3);
        for (TDrevina *drevina : DrevinyEtaze(*etaz)) {
            const qint32 procento = D().N_ProcentoTV.Cele(*drevina);
            // The percentage is applied to the line's total stock, not to stock per hectare times
            // thinning area: 25 percent of 240 gives 60.
            if (castSkupiny && JeModraHodnota(*drevina, D().N_ProcentoTV.Jmeno()))
                D().DR_TV.Zapis(*drevina, roundHalfEvenToInt32(D().DR_ZAS_CEL.Cele(*drevina) * procento / 100.0));
            // Holds for typed and calculated percentages and for any thinning area. It comes
            // second, so the whole stock is the final value for a line that met both conditions.
            if (procento == 100) {
                D().N_ObjemHaTV.Zapis(*drevina, D().DR_ZAS_HA.Cele(*drevina));
                D().DR_TV.Zapis(*drevina, D().DR_ZAS_CEL.Cele(*drevina));
            }
        }
    }
}

void NavrhniTVNaZbytekPlochy(TOddeleni &Oddeleni)
{
    // Storeys without a thinning volume are passed over, so no new thinning is proposed. Unlike
    // PripravTVNaZbytekPlochy, the urgency is left as NastavTVNaZbytekPlochy sets it.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (E().Etaz_TV.Cele(*etaz) > 0)
            OznacZmeny(*etaz, {"TV_P", "TV_NAL", "TV_POC"}, [etaz] { NastavTVNaZbytekPlochy(*etaz); });
}

void UpravPlochyVychZasahu(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        // A group with a single storey is skipped, so its areas are not reduced by stocking.
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina->EtazMN());
        if (etaze.size() < 2)
            continue;
        for (TEtaz *etaz : etaze) {
            if (E().EtVedle.Text(*etaz) == u"A")
                continue;
            const double plocha = E().ETAZ_PS.Realne(*etaz);
            // ZAKM counts in tenths: stocking 8 on an area of 2.0 gives 1.6.
            const double zakmenena = E().ZAKM.Cele(*etaz) / 10.0 * plocha;
            // Only an area equal to the full storey area at five decimals is reduced. After a
            // change from 2.0 to 1.6 the two no longer match, so a second run does not reduce it
            // again.
            for (const TVlastnost *zasah : {&E().PRO_P, &E().TV_P})
                if (ShodaNaDesetinnaMista(zasah->Realne(*etaz), plocha, 5))
                    zasah->Zapis(*etaz, zakmenena);
        }
    }
}

void DoplnPlochyProbirek(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    constexpr double BezPlochy = 0.0001;
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (E().ETAZ_PS.Realne(*etaz) < BezPlochy)
            E().ETAZ_PS.Zapis(*etaz, PlochaSkupiny(*etaz));
        if (E().EtazN_ObjemHaTV.Cele(*etaz) > 0) {
            // The rest is measured from the group's area, not the storey's. With a group of 2.0
            // and a felling of 0.5 the thinning gets 1.5, and a line with 20 per hectare gets a
            // volume of 30; a rest of 0 makes the volumes 0.
            const double probirka = ZbytekPoTezbe(*etaz, Hlaseni);
            E().TV_P.Zapis(*etaz, probirka);
            for (TDrevina *drevina : DrevinyEtaze(*etaz))
                D().DR_TV.Zapis(*drevina, roundHalfEvenToInt32(D().N_ObjemHaTV.Cele(*drevina) * probirka));
        }
        if (E().PRO_POC.Cele(*etaz) > 0)
            E().PRO_P.Zapis(*etaz, ZbytekPoTezbe(*etaz, Hlaseni));
    }
}

void SmazNalehavostBezTezby(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        // Area and volume must both be missing; an urgency stays while either of them still shows
        // a planned felling.
        if (E().TO_P.Realne(*etaz) < MinPlocha && E().Etaz_TO.Cele(*etaz) == 0)
            E().TO_NAL.Zapis(*etaz, QString());
        if (E().TV_P.Realne(*etaz) < MinPlocha && E().Etaz_TV.Cele(*etaz) == 0)
            E().TV_NAL.Zapis(*etaz, QString());
    }
}

void OpravDuvodTez0Ml80LetNa4a6(TOddeleni &Oddeleni)
{
    constexpr qint32 VekMytni = 80;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const qint32 vek = E().VEK.Cele(*etaz);
        // Storeys aged 80 or more are left out, as are those with neither a felling area nor a
        // felling volume, since they have no felling to give a reason for.
        if (vek >= VekMytni || !(E().TO_P.Realne(*etaz) > MinPlocha || E().Etaz_TO.Cele(*etaz) > 0))
            continue;
        const QString duvod = E().TO_DUVOD.Text(*etaz);
        // Other reasons are kept. At age 70 a regeneration start of 90 gives "4", while a start of
        // 70 gives "6", because the comparison is strict.
        if (duvod == u"0" || BezMezer(duvod).isEmpty())
            E().TO_DUVOD.Zapis(*etaz, vek < E().POC_OBNOVY.Cele(*etaz) ? QStringLiteral("4") : QStringLiteral("6"));
    }
}

void DoplnPlochuHolinyDoZalesneni(TOddeleni &Oddeleni)
{
    // A clearing is recognised by age 0 together with no species lines; a storey aged 0 that
    // already has lines is not touched.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (E().VEK.Cele(*etaz) == 0 && DrevinyEtaze(*etaz).isEmpty())
            ZapisPlochuZalesneni(*etaz, E().ETAZ_PP.Realne(*etaz));
}

void DoplnPlochuTezbyDoZalesneni(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const QString druh = E().ZAL_DRUH.Text(*etaz);
        if (druh == u"3" || druh == u"4")
            ZapisPlochuZalesneni(*etaz, E().TO_P.Realne(*etaz));
    }
}
