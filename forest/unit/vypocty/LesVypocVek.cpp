/*
 * Sums storey areas into two sets, one by age class and one by pair of rotation and regeneration
 * period, then compares the age classes with a normal distribution derived from the pairs. Zpracuj
 * of each set adds up the areas compartment by compartment. VypoctiNormalniPlochy then reads the
 * pairs and writes into the age class set, so it must run after both sets have taken in all their
 * storeys: it works from the finished sums and frees the rows above the 17th class.
 */
#include "forest/unit/vypocty/LesVypocVek.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <algorithm>
#include <array>

namespace {

using lesvypoc::Jednotka;
constexpr int PocetTrid = 30;
/// After the fold the 17th class stands for every age above 160 years.
constexpr int SlozenaTrida = 17;

} // namespace

NEXOR_IMPLEMENT_CLASS(TPlochyVEK_ST, TOwnerEntity, Jednotka)

void TPlochyVEK_ST::DeclareProperties(TPropertyBuilder<TPlochyVEK_ST> &p)
{
    using T = TPlochyVEK_ST;
    p.Integer("nVEK_ST", FieldOf(&T::mVEK_ST));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
    p.Float("NormalniPlocha", FieldOf(&T::mNormalniPlocha));
    p.Float("PodilKNormalite", FieldOf(&T::mPodilKNormalite));
}

NEXOR_IMPLEMENT_CLASS(TPlochyVEK_STMN, TVysledkovaMnozina, Jednotka)

void TPlochyVEK_STMN::DeclareProperties(TPropertyBuilder<TPlochyVEK_STMN> &) {}

TPlochyVEK_STMN::TPlochyVEK_STMN() : TVysledkovaMnozina(TPlochyVEK_ST::StaticClass(), QStringLiteral("VEK_ST"))
{
    // Creating the rows in ascending order puts class n at position n - 1, which
    // VypoctiNormalniPlochy relies on, and keeps classes without any area in the result.
    for (int trida = 1; trida <= PocetTrid; ++trida)
        Radek<TPlochyVEK_ST>(QString::number(trida)).mVEK_ST = trida;
}

void TPlochyVEK_STMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(etaz); });
        if (etaz.VekovyStupen <= 0)
            continue;
        // Higher classes are added to the last one: class 34 counts in class 30.
        const int trida = std::min(etaz.VekovyStupen, PocetTrid);
        auto &radek = Radek<TPlochyVEK_ST>(Klic().Cislo(trida));
        radek.mVEK_ST = trida;
        radek.mPlocha += etaz.ETAZ_PP;
    }
}

const TTabulkaVysledku &TPlochyVEK_STMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"VEK_ST", TDruhPole::I, 0, "nVEK_ST"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"},
                                           {"NORPLOCH", TDruhPole::F, 0, "NormalniPlocha"},
                                           {"PODKNOR", TDruhPole::F, 0, "PodilKNormalite"}},
                                          1};
    return tabulka;
}

NEXOR_IMPLEMENT_CLASS(TPlochyObmytObnDoba, TOwnerEntity, Jednotka)

void TPlochyObmytObnDoba::DeclareProperties(TPropertyBuilder<TPlochyObmytObnDoba> &p)
{
    using T = TPlochyObmytObnDoba;
    p.Integer("nObmyti", FieldOf(&T::mObmyti));
    p.Integer("nObnDoba", FieldOf(&T::mObnDoba));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
    p.Integer("ObmytObnDoba", &T::ObmytObnDoba).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TPlochyObmytObnDobaMN, TVysledkovaMnozina, Jednotka)

void TPlochyObmytObnDobaMN::DeclareProperties(TPropertyBuilder<TPlochyObmytObnDobaMN> &) {}

TPlochyObmytObnDobaMN::TPlochyObmytObnDobaMN()
    : TVysledkovaMnozina(TPlochyObmytObnDoba::StaticClass(), QStringLiteral("ObmytObnD"))
{
}

void TPlochyObmytObnDobaMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(etaz); });
        // Storeys that agree in both numbers share a row, and their areas add up in it.
        auto &radek = Radek<TPlochyObmytObnDoba>(Klic().Cislo(etaz.OBMYTI).Znak(u'_').Cislo(etaz.OBN_DOBA));
        radek.mObmyti = etaz.OBMYTI;
        radek.mObnDoba = etaz.OBN_DOBA;
        radek.mPlocha += etaz.ETAZ_PP;
    }
}

void TPlochyObmytObnDobaMN::VypoctiNormalniPlochy(TPlochyVEK_STMN &vekoveStupne)
{
    QList<TPlochyVEK_ST *> tridy = PrvkyMnoziny<TPlochyVEK_ST>(vekoveStupne);
    // The classes are reached by position below, so a set with fewer than 17 rows is left
    // unchanged.
    if (tridy.size() < SlozenaTrida)
        return;
    // The normal areas are accumulated below, so a repeated call has to start from zero.
    for (TPlochyVEK_ST *trida : tridy)
        trida->mNormalniPlocha = 0;
    // Once folded, the classes above the 17th count in it.
    const auto tridaCislo = [&](int j) { return tridy[std::min(j, int(tridy.size())) - 1]; };
    for (TPlochyObmytObnDoba *par : Radky<TPlochyObmytObnDoba>()) {
        std::array<double, PocetTrid> w{};
        double soucet = 0;
        for (int j = 1; j <= PocetTrid; ++j) {
            // The weight is taken at the middle of the ten-year class: age 5 for class 1, 165 for
            // class 17, 295 for class 30.
            w[size_t(j - 1)] = ZbyvajiciZasobaProcent(10 * j - 5, par->mObmyti, par->mObnDoba);
            soucet += w[size_t(j - 1)];
        }
        for (int j = 1; j <= PocetTrid; ++j) {
            // Dividing by the sum makes the shares of a pair total 100, so its whole area is
            // spread. A weight of 10 in a sum of 125 is 8 percent, which gives 4 ha of a 50 ha
            // pair.
            const double podil = w[size_t(j - 1)] / soucet * 100;
            tridaCislo(j)->mNormalniPlocha += podil * par->mPlocha / 100;
        }
    }
    TPlochyVEK_ST *slozena = tridy[SlozenaTrida - 1];
    // Runs from class 30 down to 18; on a set already folded it does nothing, so no area is added
    // twice.
    for (qsizetype i = tridy.size() - 1; i >= SlozenaTrida; --i) {
        slozena->mPlocha += tridy[i]->mPlocha;
        slozena->mNormalniPlocha += tridy[i]->mNormalniPlocha;
        vekoveStupne.FreeElement(tridy[i]);
    }
    // Drops the pointers to the rows just freed before the list is walked again.
    tridy.resize(SlozenaTrida);
    // The result is a ratio, not a percentage: 12 ha against a normal 16 ha gives 0.75. A class
    // with practically no normal area gets 0 instead of a division by nearly zero.
    for (TPlochyVEK_ST *trida : tridy)
        trida->mPodilKNormalite = trida->mNormalniPlocha > 0.0001 ? trida->mPlocha / trida->mNormalniPlocha : 0.0;
}

void TPlochyObmytObnDobaMN::PripravKZapisu()
{
    // Rotation 110 with period 30 sorts as 110030, so the period decides only between equal
    // rotations.
    SeradPodleCisla(QStringLiteral("ObmytObnDoba"), true);
}

const TTabulkaVysledku &TPlochyObmytObnDobaMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"OBMYTI", TDruhPole::I, 0, "nObmyti"},
                                           {"OBN_DOBA", TDruhPole::I, 0, "nObnDoba"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"}}};
    return tabulka;
}
