#pragma once

#include <QList>
#include <QVariantList>

#include <functional>

// The form lines of the field notebook: each storey of a stand gives a line
// of up to six slots, continued on further lines when its species and damage
// entries need more; a stand's lines are completed to a multiple of three
// by filler lines, so that each sheet of the form belongs to one stand.

class TLHC;
class TOddeleni;
namespace platform::data {
class NewRows;
}

/// One damage entry of a species: its kind and its extent in per cent.
struct TPoskozeniZapisniku
{
    qint32 Druh = 0;
    qint32 Rozsah = 0;
};

/// One species of a storey: the seven species fields of a slot in their
/// order, and its damage entries.
struct TDrevinaZapisniku
{
    QVariantList Pole;
    QList<TPoskozeniZapisniku> Poskozeni;
};

/// Writes the lines of one stand into the rows.
class TZapisPorostu
{
public:
    /// `porost`: the eight fields of the stand (LHC to KOD_POR) that every
    /// line repeats; at most `maxPoskozeni` damage entries of a species are
    /// written.
    TZapisPorostu(platform::data::NewRows &radky, QVariantList porost, int maxPoskozeni);

    /// The lines of a storey. `etaz`: its fields PSK to TT; the stock
    /// ZASOBA is set here, as the sum of the species' stocks. `textSkupiny`
    /// goes on its first line alone (the group's first storey).
    void Etaz(QVariantList etaz, bool textSkupiny, const QList<TDrevinaZapisniku> &dreviny);
    /// Filler lines up to a multiple of three.
    void Konec();
    /// The stand's lines so far, fillers included.
    [[nodiscard]] int PocetRadku() const { return mRadku; }

private:
    /// Appends a line with the stand's and the storey's fields.
    void ZacniRadek(const QVariantList &etaz);
    /// The next slot, on a continuation line when the line is full.
    void DalsiSlot(const QVariantList &pokracovani);
    void Nastav(int pole, const QVariant &hodnota);

    platform::data::NewRows &mRadky;
    QVariantList mPorost;
    int mMaxPoskozeni;
    int mSlot = 0;
    int mRadku = 0;
};

/// Writes the lines of every stand of the compartment, sub-compartment by
/// sub-compartment; `predPorostem` (when given) runs before each stand.
/// Volumes are read as the model's bark switch says.
void ZapisOddeleni(platform::data::NewRows &radky, TLHC &lhc, TOddeleni &oddeleni, int maxPoskozeni,
                   const std::function<void()> &predPorostem = {});
