/*
 * Walks the species lines of a compartment and collects their felling volumes in one row per
 * species and age class, entered and computed volumes side by side. Zpracuj looks the row up
 * through mRadky, creates it on first use, then updates each mean diameter and after it the volume
 * that weights it. That order matters, because VazenyPrumer takes the row's volume from before the
 * current line. Tabulka describes the output fields by the property names that DeclareProperties
 * registers, so both lists have to change together.
 */
#include "forest/unit/vypocty/LesVypocKubiky.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

namespace {

using lesvypoc::Jednotka;
using platform::text::roundHalfEvenToInt;

/// Means of the entered volumes outside these bounds (cm) are reported.
constexpr double NejmensiPrumer = -1, NejvetsiPrumer = 100;

/// The mean diameter of `objem` at `prumer` with two more volumes at their
/// diameters, weighted by volume. Each product of a volume and a diameter is
/// a whole number; volumes that add up to nothing give 0.
double VazenyPrumer(qint32 objem, double prumer, qint32 objem1, qint32 prumer1, qint32 objem2, qint32 prumer2)
{
    // Widened to 64 bits before adding, so that three large 32-bit volumes cannot overflow the
    // sum.
    const qint64 celkem = qint64(objem) + objem1 + objem2;
    if (celkem == 0)
        return 0;
    // The old mean times the old volume is rounded to get back the whole sum that the last
    // division lost. For 10 m³ at 20 cm plus 5 m³ at 30 cm the mean is 350 / 15 = 23.33; on the
    // next call 15 * 23.33... rounds to 350 again, so errors do not build up over many lines.
    const qint64 soucin = roundHalfEvenToInt(objem * prumer) + qint64(objem1) * prumer1 + qint64(objem2) * prumer2;
    return double(soucin) / double(celkem);
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TKubikyTezbyDleDrevin, TOwnerEntity, Jednotka)

void TKubikyTezbyDleDrevin::DeclareProperties(TPropertyBuilder<TKubikyTezbyDleDrevin> &p)
{
    using T = TKubikyTezbyDleDrevin;
    p.String("Drev", FieldOf(&T::mDrev));
    p.Integer("Vek_st", FieldOf(&T::mVek_st));
    p.Integer("Objem_TezSkut", FieldOf(&T::mObjem_TezSkut));
    p.Integer("ObjemTezDleProc", FieldOf(&T::mObjemTezDleProc));
    p.Float("PrumTloustka", FieldOf(&T::mPrumTloustka));
    p.Float("PrumTloustkaSpoc", FieldOf(&T::mPrumTloustkaSpoc));
}

NEXOR_IMPLEMENT_CLASS(TKubikyTezbyDleDrevinMN, TVysledkovaMnozina, Jednotka)

void TKubikyTezbyDleDrevinMN::DeclareProperties(TPropertyBuilder<TKubikyTezbyDleDrevinMN> &) {}

TKubikyTezbyDleDrevinMN::TKubikyTezbyDleDrevinMN()
    : TVysledkovaMnozina(TKubikyTezbyDleDrevin::StaticClass(), QStringLiteral("KubTezDrev"))
{
}

void TKubikyTezbyDleDrevinMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyDreviny &d : podklady.Dreviny()) {
        TDrevina &drevina = *d.Drevina;
        // The species line holds its storey as an index into Etaze(), so both must come from the
        // same podklady.
        const TPodkladyEtaze &etaz = podklady.Etaze()[size_t(d.Etaz)];
        // The thinning percentage once for the line's two values, the felling
        // percentage of its storey as read with the storey.
        const qint32 procentoTV = SpocteneN_ProcentoTV(drevina, etaz.Etaz);
        const qint32 spocteneTV = SpocteneDR_TVzProcenta(drevina, procentoTV);
        const qint32 spocteneTO = SpocteneDR_TOzProcenta(etaz.PROC_HS, d.DR_ZAS_CEL);
        const bool zadana = d.DR_TO > 0 || d.DR_TV > 0;
        const bool spoctena = spocteneTO > 0 || spocteneTV > 0;
        // Leaves before the lookup, so a line without felling creates neither a row nor an entry
        // in mRadky.
        if (!zadana && !spoctena)
            continue;
        const qint32 stupen = etaz.VekovyStupen;
        // A key not seen yet gets an empty weak reference here, which is filled below through the
        // same reference once the row exists.
        TWeakElement &znamy = mRadky[TKlic{TKlicTextu(d.DR_ZKR), stupen}];
        auto *radek = static_cast<TKubikyTezbyDleDrevin *>(znamy.Get());
        // A remembered row may have been destroyed or taken out of the set since; in both cases a
        // fresh row replaces it in the map.
        const bool novy = !radek || !ObsahujePrvek(radek);
        if (novy) {
            radek = &NovyRadek<TKubikyTezbyDleDrevin>(d.DR_ZKR + u' ' + QString::number(stupen));
            znamy = radek;
            radek->mDrev = d.DR_ZKR;
            radek->mVek_st = stupen;
        }
        // A mean diameter counts only with its volume: without the volume
        // it is not computed at all.
        if (zadana) {
            // The thinning diameter is asked for only when there is a thinning volume; otherwise 0
            // stands in, which is harmless as its weight is 0 too.
            const double prumer = VazenyPrumer(radek->mObjem_TezSkut, radek->mPrumTloustka, d.DR_TV,
                                               d.DR_TV != 0 ? PrumerTloustTV(drevina) : 0, d.DR_TO, d.TLOUSTKA);
            // A new row takes its first mean as it is.
            if (!novy && (prumer < NejmensiPrumer || prumer > NejvetsiPrumer))
                platform::ui::interaction().message(radek->mDrev + QStringLiteral("   ") +
                                                    QString::number(radek->mVek_st) + QStringLiteral(" DR_TV=") +
                                                    QString::number(d.DR_TV) + QStringLiteral(" DR_TO=") +
                                                    QString::number(d.DR_TO) + QStringLiteral(" TLOUSTKA=") +
                                                    QString::number(d.TLOUSTKA));
            radek->mPrumTloustka = prumer;
        }
        // Added after the mean: were it added before, this line's volume would also weight the old
        // mean and count twice in the divisor.
        radek->mObjem_TezSkut += d.DR_TV + d.DR_TO;
        // Same steps for the computed volumes, with procentoTV giving both the thinning volume and
        // its diameter, so the two rest on one percentage.
        if (spoctena) {
            radek->mPrumTloustkaSpoc =
                VazenyPrumer(radek->mObjemTezDleProc, radek->mPrumTloustkaSpoc, spocteneTV,
                             spocteneTV != 0 ? PrumerTloustTVzProcenta(drevina, procentoTV) : 0, spocteneTO,
                             d.TLOUSTKA);
            radek->mObjemTezDleProc += spocteneTV + spocteneTO;
        }
    }
}

const TTabulkaVysledku &TKubikyTezbyDleDrevinMN::Tabulka() const
{
    // Built once, on the first call; the lambda is there because a member is still set after the
    // list initialisation. The returned reference stays valid for later calls.
    static const TTabulkaVysledku tabulka = [] {
        TTabulkaVysledku t{{{"DREV", TDruhPole::A, 4, "Drev"},
                            {"VEK_ST", TDruhPole::I, 0, "Vek_st"},
                            {"TezSkut", TDruhPole::F, 0, "Objem_TezSkut"},
                            {"TezProc", TDruhPole::F, 0, "ObjemTezDleProc"},
                            {"PrumTlou", TDruhPole::FCele, 0, "PrumTloustka"},
                            {"PrumTlVyp", TDruhPole::FCele, 0, "PrumTloustkaSpoc"}},
                           2};
        t.HlasitIndexovani = false;
        return t;
    }();
    return tabulka;
}
