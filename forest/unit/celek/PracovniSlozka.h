#pragma once

#include <QString>

#include <memory>

class TLesniCelek;

// What the side programs with work tables share when they start: the unit
// whose source the user chooses and the work folder beside its data.

/// A new unit on the source the user chooses (no preset folder, vqv.ini's
/// key MANAGER not written; the storey table's compatibility check skipped
/// when `bezKontroly`), not yet connected. No source chosen: the message
/// "Nebyla vybrána žádná databáze." and EUkonceniAplikace.
[[nodiscard]] std::unique_ptr<TLesniCelek> CelekZVybranehoZdroje(bool bezKontroly);

/// The work folder "Tabulky" of the side programs' work tables, outputs and
/// printouts, under the data folder that key Data of section Database of
/// vqv.ini names ("PATH=" in any case removed where it first occurs; the
/// unit's own data folder when the key is empty and a unit is given),
/// created when missing. The letter case of the path is kept and an
/// existing "Tabulky" is found in any case. Gives the folder without a
/// separator at its end; throws std::runtime_error naming a data folder
/// that does not exist or a folder that cannot be created.
[[nodiscard]] QString PracovniSlozkaTabulek(const TLesniCelek *celek);
