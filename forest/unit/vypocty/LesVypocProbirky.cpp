/*
 * Lists the storeys of a compartment whose planned cleaning or thinning passes the filter of the
 * chosen kind. The kind number is an index into the constant table Druhy. Zpracuj takes from that
 * entry which storey fields to test, the age bounds and whether urgency counts, then appends one
 * row for each storey that is left. The kind has to be set, through the constructor or the
 * property, before the walk, because Zpracuj reads it afresh on each call.
 */
#include "forest/unit/vypocty/LesVypocProbirky.h"

#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <iterator>
#include <limits>

namespace {

using lesvypoc::Jednotka;

/// A planned intervention counts above this area, or with one repetition.
constexpr double NejmensiPlochaZasahu = 0.005;

/// What a kind of the set selects.
struct TDruhZasahu
{
    /// Cleanings (PRO_*), else thinnings (TV_*).
    bool Prorezavka;
    qint32 VekOd, VekDo;
    /// Only storeys of urgency "1", blanks aside.
    bool JenNalehave;
};

// Bounds that no age can pass, so kinds without an age limit go through the same comparison as the
// others.
constexpr qint32 Nejmensi = std::numeric_limits<qint32>::min(), Nejvetsi = std::numeric_limits<qint32>::max();

/// The kinds by their number.
constexpr TDruhZasahu Druhy[] = {
    {true, Nejmensi, Nejvetsi, false}, {true, Nejmensi, Nejvetsi, true}, {false, Nejmensi, 40, false},
    {false, Nejmensi, 40, true},       {false, 41, Nejvetsi, false},      {false, 41, Nejvetsi, true},
};

} // namespace

NEXOR_IMPLEMENT_CLASS(TProbirkyVEtazich, TSeznEtazi, Jednotka)

void TProbirkyVEtazich::DeclareProperties(TPropertyBuilder<TProbirkyVEtazich> &p)
{
    p.Float("NPlochaProb", FieldOf(&TProbirkyVEtazich::mPlochaProb));
}

NEXOR_IMPLEMENT_CLASS(TProbirkyVEtazichMN, TSeznamEtaziMN, Jednotka)

void TProbirkyVEtazichMN::DeclareProperties(TPropertyBuilder<TProbirkyVEtazichMN> &p)
{
    using T = TProbirkyVEtazichMN;
    p.Integer(
         "Druh", [](T &m) { return qint32(m.Druh()); }, [](T &m, qint32 druh) { m.SetDruh(quint8(druh)); })
        .NotStored();
}

TProbirkyVEtazichMN::TProbirkyVEtazichMN()
    : TSeznamEtaziMN(TProbirkyVEtazich::StaticClass(), QStringLiteral("ProbVEt"))
{
}

TProbirkyVEtazichMN::TProbirkyVEtazichMN(quint8 druh) : TProbirkyVEtazichMN()
{
    mDruh = druh;
}

void TProbirkyVEtazichMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    // The setter accepts numbers past the end of Druhy, so the index is checked before use; kind 6
    // gives an empty list.
    if (mDruh >= std::size(Druhy))
        return;
    const TDruhZasahu &druh = Druhy[mDruh];
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        const double plocha = druh.Prorezavka ? etaz.PRO_P : etaz.TV_P;
        const qint32 pocet = druh.Prorezavka ? etaz.PRO_POC : etaz.TV_POC;
        // Area or repetitions alone will do: 0.004 ha with one repetition is listed, 0.004 ha with
        // none is skipped. Both age bounds are inclusive, so age 40 belongs to kinds 2 and 3, age
        // 41 to kinds 4 and 5.
        if ((plocha <= NejmensiPlochaZasahu && pocet < 1) || etaz.VEK < druh.VekOd || etaz.VEK > druh.VekDo ||
            (druh.JenNalehave && BezMezer(druh.Prorezavka ? etaz.PRO_NAL : etaz.TV_NAL) != QLatin1String("1")))
            continue;
        auto &radek = PridejEtaz<TProbirkyVEtazich>(podklady, etaz);
        radek.mPlochaProb = plocha;
        radek.mPSK_P = podklady.Skupina(etaz).Plocha;
    }
}

const TTabulkaVysledku &TProbirkyVEtazichMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{
        PoleSOznacenim({}, {{"PLOPROB", TDruhPole::F, 0, "NPlochaProb"}, {"PLOPSK", TDruhPole::F, 0, "NPSK_P"}}), 5};
    return tabulka;
}
