/*
 * Reads the whole table into memory, one record per row in cursor order. A folder without the
 * table gives nullopt, which the caller can tell from the empty list of a table without rows.
 */
#include "forest/database/ciselniky/MelDRVyhlZTabulky.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

namespace {

const QString kNazevTabulky = QStringLiteral("MelDRVyhl.DB");

} // namespace

TMelDRVyhlZTabulky::TMelDRVyhlZTabulky(platform::data::Database &Databaze)
    : mDatabaze(Databaze)
{
}

std::optional<QList<strlt_MZD>> TMelDRVyhlZTabulky::ZaznamyMelDRVyhl()
{
    if (!mDatabaze.tableExists(kNazevTabulky))
        return std::nullopt;
    const std::unique_ptr<platform::data::Table> tabulka = mDatabaze.openTable(kNazevTabulky);
    // The columns are resolved before the loop, so a missing one throws even when the table has no
    // rows.
    const int oHS = tabulka->field(u"oHS");
    const int LT = tabulka->field(u"LT");
    const int hDR = tabulka->field(u"hDR");
    const int p = tabulka->field(u"p");
    const int DR = tabulka->field(u"DR");
    QList<strlt_MZD> zaznamy;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        zaznamy.append({int(tabulka->asInteger(oHS)), tabulka->asString(LT), tabulka->asString(hDR),
                        int(tabulka->asInteger(p)), tabulka->asString(DR)});
    return zaznamy;
}
