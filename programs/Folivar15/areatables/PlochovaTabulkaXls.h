#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The work tables of the area-table exports and the workbooks filled from
// them: the compartments' rows, the unit sum and the summary by kind of land,
// each written into our templates through the workbook writer.

namespace platform::data {
class Database;
class Table;
} // namespace platform::data

/// The layouts of the work table ploTab.db.
enum class TDruhPloTab {
    Oddeleni,           ///< "XLS" of the compartments: ends with OST_PUD
    OddeleniSMajitelem, ///< the same with the owner in every row: ends with MAJIT
    Soucet,             ///< the unit sum: ends with OST_PUD
    Sestava,            ///< "XLS-sestava": DIL after ODD, KU of 40, ends with OST_PUD
};

/// Creates ploTab.db anew in the database's folder and opens it.
std::unique_ptr<platform::data::Table> VytvorPloTab(platform::data::Database &xls, TDruhPloTab druh);
/// Creates PoKatast.db anew in the database's folder and opens it.
std::unique_ptr<platform::data::Table> VytvorPoKatast(platform::data::Database &xls);

/// The captions of a work table's fields, as the pages head the columns they
/// come from: the area-table page for ploTab.db, the summary by kind of land
/// for PoKatast.db.
[[nodiscard]] QStringList PopiskyPoli(const platform::data::Table &tabulka);

/// The records of ploTab.db (layout Sestava) from sheet row 8 on, each on a
/// copy of its template row (5 a cadastral row, 6 a stand total, 7 a
/// compartment total, followed by a page break); the rows named "konec",
/// "celkem" and "radek" are deleted at the end.
void ZapisPlotabS(platform::data::Table &ploTab);
/// The unit sum (the first record of ploTab.db) beside the name "celkem".
void ZapisSumPlTabS(platform::data::Table &ploTab);
/// The records of PoKatast.db below the name "Zacatek", the totals underlined.
void ZapisPoKatastS(platform::data::Table &poKatast);

/// The frame of every "XLS-sestava": opens the template, saves the scratch
/// copy "zzz.xls" into `slozkaXls`, fills the workbook and saves it there as
/// `cil`. A template that cannot be opened ends the output after its
/// message; a failed save is told with the path (after "** " when
/// `hvezdicky`) and leaves an older file whole. Whether the result was saved.
bool SestavaXls(const QString &sablona, const QString &slozkaXls, const QString &cil, bool hvezdicky,
                const std::function<void()> &vypln);
