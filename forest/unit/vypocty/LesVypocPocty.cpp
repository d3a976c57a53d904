#include "forest/unit/vypocty/LesVypocPocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <algorithm>
#include <map>

namespace {

using lesvypoc::Jednotka;

const QString Oddeleni = QStringLiteral("ODDELENI");
const QString Dilec = QStringLiteral("DILEC");
const QString Porost = QStringLiteral("POROST");
const QString Skupina = QStringLiteral("SKUPINA");
const QString Etaz = QStringLiteral("ETAZ");
const QString Drevina = QStringLiteral("DREVINA");

const QString Prorezavka = QStringLiteral("PROREZAVKA");
const QString ProbirkaDo40 = QStringLiteral("PROBIRKAdo40");
const QString ProbirkaNad40 = QStringLiteral("PROBIRKAnad40");
const QString Celkem = QStringLiteral("CELKEM");

/// Thinning in a storey of up to this age counts as thinning up to age 40.
constexpr qint32 VekMladeProbirky = 40;
/// The urgency that marks an intervention as urgent, exactly.
const QString Nalehavy = QStringLiteral("1");

} // namespace

// ---- counts of the levels ----

NEXOR_IMPLEMENT_CLASS(TPlochyAPocetJPRL, TOwnerEntity, Jednotka)

void TPlochyAPocetJPRL::DeclareProperties(TPropertyBuilder<TPlochyAPocetJPRL> &p)
{
    using T = TPlochyAPocetJPRL;
    p.String("nJPRL", FieldOf(&T::mJPRL));
    p.Integer("nPocet", FieldOf(&T::mPocet));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyAPocetJPRLMN, TVysledkovaMnozina, Jednotka)

void TPlochyAPocetJPRLMN::DeclareProperties(TPropertyBuilder<TPlochyAPocetJPRLMN> &) {}

TPlochyAPocetJPRLMN::TPlochyAPocetJPRLMN()
    : TVysledkovaMnozina(TPlochyAPocetJPRL::StaticClass(), QStringLiteral("PocetJPRL"))
{
}

void TPlochyAPocetJPRLMN::PripravRadky()
{
    for (const QString &klic : {Oddeleni, Dilec, Porost, Skupina, Etaz, Drevina})
        Radek<TPlochyAPocetJPRL>(klic).mJPRL = klic;
    for (TPlochyAPocetJPRL *radek : Radky<TPlochyAPocetJPRL>()) {
        radek->mPocet = 0;
        radek->mPlocha = 0;
    }
}

void TPlochyAPocetJPRLMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    // Each level's row is looked up once for the compartment; the row of the
    // level counted last is looked up again at the end, so that it is the
    // row found last, as a look-up per count leaves it.
    std::map<const QString *, TPlochyAPocetJPRL *> radky;
    const QString *posledni = nullptr;
    const auto pricti = [&](const QString &klic, qint32 pocet, double plocha) {
        TPlochyAPocetJPRL *&radek = radky[&klic];
        if (!radek)
            radek = &Radek<TPlochyAPocetJPRL>(klic);
        radek->mPocet += pocet;
        radek->mPlocha += plocha;
        posledni = &klic;
    };
    pricti(Oddeleni, 1, podklady.PlochaPUPFL());
    for (const TPodkladyDilce &dilec : podklady.Dilce()) {
        pricti(Dilec, 1, podklady.Plochy(*dilec.Dilec).LesniPudy);
        for (int p = dilec.PrvniPorost; p < dilec.PrvniPorost + dilec.PocetPorostu; ++p) {
            TPodkladyPorostu &porost = podklady.Porosty()[size_t(p)];
            pricti(Porost, 1, podklady.PlochaPUPFL(porost));
            for (int s = porost.PrvniSkupina; s < porost.PrvniSkupina + porost.PocetSkupin; ++s) {
                const TPodkladySkupiny &skupina = podklady.Skupiny()[size_t(s)];
                pricti(Skupina, 1, skupina.Plocha);
                for (int e = skupina.PrvniEtaz; e < skupina.PrvniEtaz + skupina.PocetEtazi; ++e) {
                    const TPodkladyEtaze &etaz = podklady.Etaze()[size_t(e)];
                    pricti(Etaz, 1, etaz.ETAZ_PP);
                    // A storey without species lines counts as one.
                    pricti(Drevina, std::max(qint32(podklady.Dreviny(etaz).size()), 1), 0);
                }
            }
        }
    }
    (void)Radek(*posledni);
}

const TTabulkaVysledku &TPlochyAPocetJPRLMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"JPRL", TDruhPole::A, 25, "nJPRL"},
                                           {"POCET", TDruhPole::I, 0, "nPocet"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"}}};
    return tabulka;
}

// ---- tending interventions ----

NEXOR_IMPLEMENT_CLASS(TPlochyVychZasah, TOwnerEntity, Jednotka)

void TPlochyVychZasah::DeclareProperties(TPropertyBuilder<TPlochyVychZasah> &p)
{
    using T = TPlochyVychZasah;
    p.String("nVychZasah", FieldOf(&T::mVychZasah));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
    p.Float("nPlochaNaleh", FieldOf(&T::mPlochaNaleh));
}

NEXOR_IMPLEMENT_CLASS(TPlochyVychZasahMN, TVysledkovaMnozina, Jednotka)

void TPlochyVychZasahMN::DeclareProperties(TPropertyBuilder<TPlochyVychZasahMN> &) {}

TPlochyVychZasahMN::TPlochyVychZasahMN()
    : TVysledkovaMnozina(TPlochyVychZasah::StaticClass(), QStringLiteral("VychZasah"))
{
}

void TPlochyVychZasahMN::PripravRadky()
{
    for (const QString &klic : {Prorezavka, ProbirkaDo40, ProbirkaNad40, Celkem})
        Radek<TPlochyVychZasah>(klic).mVychZasah = klic;
    for (TPlochyVychZasah *radek : Radky<TPlochyVychZasah>()) {
        radek->mPlocha = 0;
        radek->mPlochaNaleh = 0;
    }
}

void TPlochyVychZasahMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    // Adds the area to the intervention's row and to the total. Each row is
    // looked up once for the compartment, the total again at the end, so that
    // it is the row found last, as a look-up per area leaves it.
    std::map<const QString *, TPlochyVychZasah *> radky;
    const auto pricti = [&](const QString &klic, double plocha, const QString &nalehavost) {
        for (const QString *k : {&klic, &Celkem}) {
            TPlochyVychZasah *&radek = radky[k];
            if (!radek)
                radek = &Radek<TPlochyVychZasah>(*k);
            radek->mPlocha += plocha;
            if (nalehavost == Nalehavy)
                radek->mPlochaNaleh += plocha;
        }
    };
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(etaz); });
        if (etaz.PRO_P > 0)
            pricti(Prorezavka, etaz.PRO_P, etaz.PRO_NAL);
        if (etaz.TV_P > 0)
            pricti(etaz.VEK <= VekMladeProbirky ? ProbirkaDo40 : ProbirkaNad40, etaz.TV_P, etaz.TV_NAL);
    }
    if (!radky.empty())
        (void)Radek(Celkem);
}

const TTabulkaVysledku &TPlochyVychZasahMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"VZasah", TDruhPole::A, 30, "nVychZasah"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"},
                                           {"PLOCHANal", TDruhPole::F, 0, "nPlochaNaleh"}}};
    return tabulka;
}
