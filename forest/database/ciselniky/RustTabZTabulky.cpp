/*
 * Loads a whole growth table into a list of rows, taking the index fields by position and the
 * three value columns by name.
 */
#include "forest/database/ciselniky/RustTabZTabulky.h"

#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

TRustTabZTabulky::TRustTabZTabulky(platform::data::Database &Databaze, QString NazevTabulky)
    : mDatabaze(Databaze)
    , mNazevTabulky(std::move(NazevTabulky))
{
}

QList<TRadekRustoveTabulky> TRustTabZTabulky::ZaznamyRustTab()
{
    const std::unique_ptr<platform::data::Table> tabulka = mDatabaze.openTable(mNazevTabulky);
    // The loop reads fields 0 to 3 by position, so a table with fewer is refused before the first
    // row. The named columns are resolved next and may stand in any order.
    if (tabulka->fields().size() < 4)
        throw platform::data::DataError(
            QStringLiteral("%1: the growth table needs four index fields").arg(tabulka->path()));
    const int beznyPrirust = tabulka->field(u"BEZNPRIR");
    const int zHrH = tabulka->field(u"Z_HR_H");
    const int celkovaProdukce = tabulka->field(u"CELKPROD");
    QList<TRadekRustoveTabulky> radky;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        radky.append({tabulka->asString(0), int(tabulka->asInteger(1)), int(tabulka->asInteger(2)),
                      int(tabulka->asInteger(3)), tabulka->asFloat(beznyPrirust), tabulka->asFloat(zHrH),
                      tabulka->asFloat(celkovaProdukce)});
    return radky;
}
