#pragma once

#include <QString>

#include <memory>

namespace platform::office {

struct ExcelAplikace;
class Workbook;

// The workbook writer: every workbook output opens a template (or a
// workbook) as the current workbook, writes into its sheet "List1" by row
// and column or by workbook names, and saves it under the data folder. The
// application and the current workbook live in the session state.
//
// Formulas come only from the programs' own texts; data texts go through
// zapisText, which never makes a formula of a text that starts with "=".

/// The writer's application; empty until the first open.
[[nodiscard]] std::shared_ptr<ExcelAplikace> excelAplikace();
/// The current workbook; empty before the first open and after a failed one.
[[nodiscard]] std::shared_ptr<Workbook> aktualniSesit();

/// Opens a template (.xltx) or workbook (.xlsx; the names .xlt and .xls
/// stand for them) as the current workbook. With `viditelny` the next file
/// saved after the workbook was changed is opened with the desktop's program
/// (a workbook that is no template at once). A file that cannot be read
/// gives one message naming it; the result is then false and the caller
/// ends its output.
bool otevriExcelASablonu(const QString &soubor, bool viditelny);
/// Opens a further file as the current workbook in the running writer.
bool otevriSesit(const QString &soubor);
/// Lets go of every workbook without saving.
void zavriVsechnySesity();
/// Saves the current workbook as .xlsx (a ".xls" name becomes ".xlsx"),
/// creating missing folders, through a temporary file renamed into place.
/// Throws OfficeError "Nepodařilo se uložení do souboru " + path.
void ulozSesitJako(const QString &cesta);
/// The file `soubor` in "vypocty" of the data folder, whatever the letter
/// case of that folder on disk.
[[nodiscard]] QString cestaVeVypoctech(const QString &datovaSlozka, const QString &soubor);
/// Saves into "vypocty/<jmeno>.xlsx" under the data folder; a failure shows
/// "Nepodařilo se uložení do souboru " + path and leaves an older file whole.
void ulozDoVypoctu(const QString &datovaSlozka, const QString &jmeno);

// Cells of sheet "List1" of the current workbook. Each throws OfficeError
// without a current workbook or for a cell off the sheet.
void zapisText(int radek, int sloupec, const QString &text);
/// With `vynechatMale` a value whose size is below 0.00001 leaves the cell as it is.
void zapisCislo(int radek, int sloupec, bool vynechatMale, double hodnota);
/// Excel's FormulaR1C1: "=..." is a formula (converted to A1), a plain
/// number a number, anything else a text.
void zapisVzorec(int radek, int sloupec, const QString &text);
void zapisCisloVzorcem(int radek, int sloupec, double hodnota);
void zapisDoJmena(const QString &jmeno, const QString &text);
void zapisVedleJmena(const QString &jmeno, int posunRadku, int posunSloupce, const QString &text);
void zapisCisloVedleJmena(const QString &jmeno, int posunRadku, int posunSloupce, double hodnota);

// Rows, ranges and page layout of sheet "List1".
/// Inserts `pocet` empty rows at the row of the named cell, which moves
/// down with everything below it.
void vlozRadekUJmena(const QString &jmeno, int pocet = 1);
void smazRadekUJmena(const QString &jmeno);
/// Deletes rows prvni..posledni; `bezici` (the next free row) moves up by their count.
void smazRadkyListu(int prvni, int posledni, int &bezici);
void smazOblastListu(int radek1, int sloupec1, int radek2, int sloupec2);
void slucBunkyListu(int radek1, int sloupec1, int radek2, int sloupec2);
/// Copies a block (values, formulas, formats, merges) to a cell; a failure
/// is shown with its coordinates and does not propagate.
void kopirujVExceluZem(int radek1, int sloupec1, int radek2, int sloupec2, int cilovyRadek, int cilovySloupec);
/// Columns 1 to 40 of a row to column 1 of another row.
void kopirujRadekVExcelu(int zdroj, int cil);
/// Adds the heights of rows prvni..posledni to `vyskaStrany`; with `kopirovat`
/// copies the whole rows (heights too) to row `cil`.
void kopirujRadkySVyskou(int prvni, int posledni, int cil, bool kopirovat, double &vyskaStrany);
void kopirujBlokSVyskou(int radek1, int sloupec1, int radek2, int sloupec2, int cilovyRadek, int cilovySloupec,
                        bool kopirovat, double &vyskaStrany);
/// The sum of the heights of rows prvni..posledni in points; 0 when posledni < prvni.
[[nodiscard]] double soucetVysekRadku(int prvni, int posledni);
/// With `nastavit` the row gets the new height; `vyskaStrany` grows by novaVyska − staraVyska.
void nastavVyskuRadku(int radek, bool nastavit, double &vyskaStrany, double novaVyska, double staraVyska);
void vlozKonecStranky(int radek, int sloupec);
/// A continuous bottom border of Excel's weight under cells sloupec..sloupec + posledniPosun.
void caraPodBunkami(int radek, int sloupec, int tloustka, int posledniPosun);
void teckovanaCaraPodBunkami(int radek, int sloupec, int tloustka, int posledniPosun, int nepouzito);
void caraPodBunkamiUJmena(const QString &jmeno, int posunRadku, int posunSloupce, int tloustka, int posledniPosun);
/// Font name, size and style ("Bold", "Italic", "Bold Italic", "Regular")
/// of characters prvni..prvni + pocet − 1 of a cell's text.
void nastavPismoZnaku(int radek, int sloupec, int prvni, int pocet, const QString &pismo, double velikost,
                      const QString &styl);
/// Palette entry `indexBarvy` (1..56) becomes the colour; the cell is filled with it.
void obarviBunku(int indexBarvy, int radek, int sloupec, quint8 cervena, quint8 zelena, quint8 modra);

} // namespace platform::office
