#pragma once

#include <QString>

class QWidget;
class TLesniCelek;

// The copy of the current stand group, or of the whole current stand, to
// another place of the stand tree, as the copy dialog asks for it. The copy
// is made in memory as new elements; the compartment's usual save writes
// them as new rows.

/// What is copied: the stand group with its storeys, or the stand with
/// everything in it.
enum class TRezimKopie { Skupina, Porost };

/// A place of the stand tree as the dialog's edits hold it (the stand group
/// only in stand-group mode).
struct TMistoKopie
{
    QString Odd;
    QString Dil;
    QString Por;
    QString PSK;
};

/// Copies the unit's current stand group (or stand) from `Odkud` to `Kam`:
/// a missing target sub-compartment, and in stand-group mode a missing
/// target stand, is created from the source's own data and announced. The
/// whole target is checked before anything changes: the same place, a
/// target compartment that is no listed number ("Vybrané oddělení
/// neexistuje.") and a target that exists already ("... již existuje.")
/// are refused with their messages and insert nothing. A different target
/// compartment is switched to first (`Vlastnik` owns the switch, which
/// offers the source compartment for saving). The copy becomes current.
/// Whether it was inserted.
bool KopirujNaMisto(QWidget *Vlastnik, TLesniCelek &Celek, TRezimKopie Rezim, const TMistoKopie &Odkud,
                    const TMistoKopie &Kam);
