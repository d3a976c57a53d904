#pragma once

#include <QList>
#include <QString>

#include <memory>

class TOvr98;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;

namespace platform::data {
class Table;
}
namespace platform::ui {
class Progress;
}

// A compartment moved whole between the element tree and the stand tables of
// the stand database module: the load walks the master links from the
// compartment row down (child VAZBA = parent ID, the storey hook for the
// proposal views), the saves write a new compartment row by row and a stored
// one by the rows of what was edited, added or removed. The columns are the
// level readers' and writers' (RadkyPorostu98.h, RadkySkupiny98.h,
// RadkyVedlejsi98.h, RadkyEtaze98.h). `BezBarev`: no colour column is read or
// written.
//
// Duplicates, bad designations and rows not found are told through the
// interaction service with the system's own texts; the walk goes on.

/// The compartment of that number (blanks ignored) under the current unit
/// row, loaded whole; nullptr without a message when no row has the number.
[[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni98(const QString &Cislo, TOvr98 &Modul, bool BezBarev);
/// The compartment on the current ODDELENI row with everything below it.
/// Leaves ODDELENI on the next row, so that loading from the first row until
/// the end visits every compartment once, in table order.
[[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniCele_DB98(TOvr98 &Modul, bool BezBarev);
// The main window completes a sub-compartment, stand or stand group that was
// read as its header row only. The load reads every compartment whole, so
// the elements they get are complete and they return at once.
void NactiDilec98(TDilec &Dilec, TOvr98 &Modul, bool BezBarev);
void NactiPorost98(TPorost &Porost, TOvr98 &Modul, bool BezBarev);
void NactiPorostniSkupinu98(TPorostniSkupina &Skupina, TOvr98 &Modul, bool BezBarev);

/// Writes a compartment that has no rows yet: a new row for it and for
/// everything below it (the placeholders a read made and nothing filled are
/// left out), each element taking its row's ID and VAZBA. The rules of the
/// species and proposal tables are detached meanwhile and put back however
/// it ends. Progress texts go to `Prubeh` when given. Failures of the level
/// writers are told (false: some element was not stored); any other error
/// ends the save and reaches the caller.
bool UlozOddeleni_DB98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev, platform::ui::Progress *Prubeh = nullptr);
/// Writes what changed in a stored compartment: first deletes the rows of
/// removed elements, then writes the rows of edited elements and appends
/// those of new ones, descending only where something below changed. A
/// compartment without rows is saved whole. False (after a message) when the
/// compartment's row or the row of an edited element is not found, or when
/// a row of a removed element could not be deleted; what could be written is
/// written.
bool UlozZmenyOddeleni_DB98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev,
                            platform::ui::Progress *Prubeh = nullptr);

/// The stand tables the saves write, the identifier counters first. A commit
/// group over them that spans several saves (a whole unit written at once)
/// commits each table once, at its end.
[[nodiscard]] QList<platform::data::Table *> TabulkyDat98(TOvr98 &Modul);
