#pragma once

#include "programs/Volmark/core/Oznaceni.h"
#include "platform/data/FieldDef.h"

#include <QString>
#include <QStringList>

namespace platform::data {
class Database;
class Table;
}
class TZapisnik;

// The stand database of the calipering program: five Paradox tables in a
// data folder the user chooses. `volmarkpor` holds a row per stand slot
// (a deleted stand leaves its key as a free slot), `volmarkdre` a row per
// species of a stand, `volmarktlo` its occupied diameter classes,
// `volmarkvys` its measured heights and `volmarkses` its stored summary.

inline const QString NazevDatabaze = QStringLiteral("dbvolmarkdata");

/// The five tables in the order they are created and dropped.
[[nodiscard]] const QStringList &TabulkyVolmark();

struct TStavSlozky
{
    bool DataUplna = false;    ///< every table is there, or the folder is empty
    bool DataPrazdna = false;  ///< none of them is there
};

/// What the folder holds of the database; a folder that does not exist is
/// never complete.
[[nodiscard]] TStavSlozky OverSlozkuDat(const QString &slozka);

/// The columns of one of the five tables, in their order.
[[nodiscard]] const platform::data::FieldDefs &PoleTabulky(const QString &tabulka);

/// The designation of the current row of `volmarkpor`.
[[nodiscard]] TOznaceni OznaceniRadku(const platform::data::Table &por);

/// Creates the tables the database's folder lacks; existing ones stay.
void ZalozTabulky(platform::data::Database &db);
/// Drops the tables the folder holds.
void ZrusTabulky(platform::data::Database &db);

/// Brings tables of an older program up to date: `TL_MIN` added to the
/// species and filled from the width (a width outside 1 to 4 becoming 4),
/// `VYPOCTENO` and `SOUHRN` added to the stands and filled from their
/// species, classes and summaries.
void UpravTabulky(platform::data::Database &db);

/// Stores the notebook as the stand of `klic` in one commit of the five
/// tables, in place of what the stand held. Nothing is stored without a
/// stand row of that key (false). Texts and numbers too wide for their
/// columns throw platform::data::DataError before any table changes.
bool UlozPorost(platform::data::Database &db, TZapisnik &zapisnik, int klic);

/// Replaces the notebook by the stand of `klic`. A stored class below the
/// first class goes to the first and is named in the returned messages.
QStringList NactiPorost(platform::data::Database &db, TZapisnik &zapisnik, int klic);

/// Adds the trees and heights of the stand of `klic` to the notebook; their
/// volumes are to be computed again. A stand whose class width differs from
/// the notebook's is refused (false) with "Nesouhlasí šířka tloušťkového
/// stupně" in `zpravy`; classes below the first are named there too.
bool PrictiPorost(platform::data::Database &db, TZapisnik &zapisnik, int klic, QStringList &zpravy);

/// Deletes the stand of `klic`: its stand row stays as a free slot (only the
/// key, `USED` false), its rows in the other tables go.
void ZrusPorost(platform::data::Database &db, int klic);
