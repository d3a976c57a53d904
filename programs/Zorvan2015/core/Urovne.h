#pragma once

#include <QString>

class TLesniCelek;
class TLHC;

// Adding, deleting and renumbering the compartment and the levels below it
// in the unit's current compartment, as the main window's level buttons,
// Ctrl+Delete and the compartment field ask for them. Refusals and
// questions go through the interaction service; nothing here repaints.

/// The level of a designation field.
enum class TUroven { Oddeleni, Dilec, Porost, Skupina, Etaz };

/// A storey "XXX" in the current stand group. False, after its message,
/// when there is no stand group or the storey exists.
bool PridejEtaz(TLHC &Lhc);
/// A stand group "XXX" in the current stand, copied from a template stand
/// group of the compartment when there is one, then its storey.
bool PridejPorostniSkupinu(TLHC &Lhc);
/// A stand "-" in the current sub-compartment, copied from the last stand
/// of the compartment when there is one, then its stand group and storey.
bool PridejPorost(TLHC &Lhc);
/// A sub-compartment of that designation in the current compartment, then
/// its stand, stand group and storey.
bool PridejDilec(TLHC &Lhc, const QString &Oznaceni);
/// A new compartment 0 after the current one was offered for saving. Its
/// first sub-compartment copies the current compartment's last stand and
/// stand group. Nothing is added while compartment 0 is listed, or when
/// the current compartment could not be saved (its changes stay). Saved and
/// read back with its entry marks; false when nothing was added.
bool PridejOddeleni(TLesniCelek &Celek);

/// Ctrl+Delete in the level's designation field: the refusals and the
/// question "Ověření příkazu" ("Ne" focused), then the current element goes
/// to its parent's deleted ones; a compartment is deleted from the source
/// at once with everything below it, and the next listed one is loaded.
/// Whether something was deleted.
bool SmazUroven(TLesniCelek &Celek, TUroven Uroven);

/// The compartment field changed from `Stary` to `Novy` (blanks do not
/// count): a number not listed yet renumbers the compartment in the source
/// at once; a listed one saves the compartment under its old number and
/// jumps to the listed one. Whether anything was done.
bool PrecislujOddeleni(TLesniCelek &Celek, const QString &Stary, const QString &Novy);
