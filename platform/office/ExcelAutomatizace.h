#pragma once

#include "platform/office/Workbook.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::office {


// The lowest layer of the workbook outputs. The programs once drove an
// outside spreadsheet program; here its "application" is the set of
// workbooks the writer holds in memory, and its clipboard a range copy.

/// The writer's spreadsheet application: the open workbooks (the last one
/// opened is current) and the clipboard of the copy operations.
struct ExcelAplikace
{
    std::vector<std::shared_ptr<Workbook>> sesity;
    std::optional<RangeCopy> schranka;
};

/// Whether an automation reference holds anything.
template <class T> [[nodiscard]] bool variantPrirazen(const std::shared_ptr<T> &odkaz)
{
    return odkaz != nullptr;
}

/// A new application into `vysledek`.
void vytvorExcel(std::shared_ptr<ExcelAplikace> &vysledek);
/// Reads the workbook or template `soubor` and adds it to the application's
/// workbooks. When it cannot be read the reason is shown and nothing is
/// returned.
[[nodiscard]] std::shared_ptr<Workbook> otevriSesitVExcelu(ExcelAplikace &aplikace, const QString &soubor);
/// Closes a workbook without saving.
void zavriSesit(ExcelAplikace &aplikace, const std::shared_ptr<Workbook> &sesit);
/// Row and column of the first cell of the range a workbook name refers to;
/// (0, 0) for a name the workbook lacks or one that names no cell.
void pozicePojmenovaneBunky(const Workbook &sesit, const QString &jmeno, int &radek, int &sloupec);

void vlozRadekListu(Worksheet &list, int radek, int pocet = 1);
void smazRadekListu(Worksheet &list, int radek);
/// Copies a range (or whole rows) to the application's clipboard.
void kopirujOblast(ExcelAplikace &aplikace, const Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2);
void kopirujRadky(ExcelAplikace &aplikace, const Worksheet &list, int prvni, int posledni);
void smazOblast(Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2);
void slucOblast(Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2);
void smazRadky(Worksheet &list, int prvni, int posledni);
/// Pastes the clipboard with its corner at the cell, or at column 1 of the
/// row. Throws OfficeError when the clipboard is empty.
void vlozDoBunky(const ExcelAplikace &aplikace, Worksheet &list, int radek, int sloupec);
void vlozNaRadek(const ExcelAplikace &aplikace, Worksheet &list, int radek);
/// Copies a range to a cell of a sheet. A failed copy shows its coordinates
/// and does not propagate.
void kopirujOblastNaList(const Worksheet &zdroj, int radek1, int sloupec1, int radek2, int sloupec2, Worksheet &cil,
                         int cilovyRadek, int cilovySloupec);

} // namespace platform::office
