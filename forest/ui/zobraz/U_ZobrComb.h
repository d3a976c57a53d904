#pragma once

#include "framework/elements/ElementsHandles.h"

#include <QComboBox>

#include <functional>

class TLesniCelek;

/// The compartment picker of the data-entry main window: a drop-down list of
/// the unit's compartments ("  1", " 10"); choosing one switches the unit's
/// compartment through ZmenOddeleni.
class TComboBoxMujOdd : public QComboBox
{
public:
    /// A drop-down list without free typing that saves before a switch.
    explicit TComboBoxMujOdd(QWidget *owner);

    [[nodiscard]] TLesniCelek *LesniCelek() const;
    /// Binds the unit (nil unbinds it) and refills the items.
    void NastavLesniCelek(TLesniCelek *Celek);
    /// The entries of the unit's compartment list, the first one selected,
    /// without switching; no items while no unit is bound.
    void NaplnOddeleni();

    /// Whether the current compartment is offered for saving before a switch.
    [[nodiscard]] bool UlozitNejdrive() const { return mUlozitNejdrive; }
    void SetUlozitNejdrive(bool value) { mUlozitNejdrive = value; }

    /// The window's own reaction to a choice, run with the window disabled
    /// before the switch.
    std::function<void()> OnChange;

    /// Repaints only while no unit is bound: a bound picker is repainted by
    /// the switch.
    void Repaint();

private:
    /// The user chose an item: OnChange, the switch, then the item of the
    /// compartment that is current after it (the old one when the switch
    /// did not happen).
    void Zmena();

    TWeakElement mCelek;
    bool mUlozitNejdrive = true;
};

/// Switches the unit's current compartment to number `Cislo` (blanks
/// around it allowed). The owner window is disabled meanwhile and pending
/// events run between the steps. The compartment is loaded from the unit's
/// source and given its entry colours ("Konflikt v barvách" when they
/// conflict). A number the source lacks, or one that is no number, shows
/// "Vybrané oddělení neexistuje." and keeps the old compartment. Otherwise,
/// with `UlozitNejdrive`, the old compartment is offered for saving
/// (UlozOddeleniSDotazem): a stand-database save that fails keeps the old
/// compartment current with its changes and drops the loaded one; after a
/// save, or when the user declines it, the loaded compartment becomes
/// current and the old one is freed. Switching to the current compartment
/// loads it afresh, after its save. False when the switch was refused
/// because one of the same unit is running.
bool ZmenOddeleni(QWidget *Vlastnik, TLesniCelek &Celek, const QString &Cislo, bool UlozitNejdrive);

/// What offering the current compartment for saving came to.
enum class TVysledekUlozeni {
    NicKUlozeni, ///< no compartment, or one without changes
    Ulozeno,     ///< saved
    Odmitnuto,   ///< the user answered "Ne": the changes are not saved
    Selhalo,     ///< the save failed ("Nepodařilo se uložit stávající oddělení.")
};

/// Offers the unit's current compartment for saving when it or anything in
/// it was edited, created or removed: the question "Dotaz na uložení." is
/// asked when PtatSeNaUkladani is on and always in the command-only save
/// mode (UkladatNaDiskPo "JenTlacit"), where nothing is saved unasked. The
/// entry modes are set from the colours, then the unit saves it.
TVysledekUlozeni UlozOddeleniSDotazemVysledek(TLesniCelek &Celek);
/// The same as a yes/no answer: true when the caller may go on with the
/// compartment as saved (saved, or nothing to save).
bool UlozOddeleniSDotazem(TLesniCelek &Celek);
