#pragma once

#include "platform/office/CellReference.h"
#include "platform/office/CellStyle.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::office {

class Workbook;

enum class CellKind : std::uint8_t { Empty, Number, Text, Formula, RichText, Boolean, Error };

/// A formula cell's formula, an index into the workbook's text pool, and the
/// value the formula had when its workbook was saved: 1 + its index among
/// the workbook's formula values, 0 when the file kept none.
struct FormulaIndexes
{
    std::uint32_t text;
    std::uint32_t value;
};

/// One cell of a row: its column, its kind, its format and its value. Texts
/// and errors are indexes into the workbook's text pool, rich texts into its
/// rich-text list.
struct Cell
{
    std::uint16_t column = 0;
    CellKind kind = CellKind::Empty;
    std::uint32_t style = 0;
    union {
        double number = 0;
        std::uint32_t index;
        bool boolean;
        FormulaIndexes formula;
    };
};

/// A stretch of a rich text; without its own font it shows in the cell's.
struct TextRun
{
    QString text;
    std::optional<Font> font;
    friend bool operator==(const TextRun &, const TextRun &) = default;
};
using RichText = QList<TextRun>;

/// A row that holds cells or has a height of its own.
struct Row
{
    std::uint32_t number = 0;
    float height = -1; ///< points; below 0 for the sheet's default height
    /// Set whenever a formula is put into the row, so that moving rows
    /// visits only the rows that may hold one.
    bool mayHoldFormulas = false;
    std::vector<Cell> cells; ///< ordered by column
};

struct ColumnInfo
{
    int first = 1;
    int last = 1;
    double width = 0; ///< characters of the default font; 0 for the default width
    bool hidden = false;
    std::uint32_t style = 0;
};

struct PageSetup
{
    bool landscape = false;
    int paperSize = 9; ///< A4
    int scale = 100;
    int fitToWidth = 0; ///< 0: not fitted
    int fitToHeight = 0;
    double leftMargin = 0.7;
    double rightMargin = 0.7;
    double topMargin = 0.75;
    double bottomMargin = 0.75;
    double headerMargin = 0.3;
    double footerMargin = 0.3;
};

/// The cells of a rectangle as a copy took them, for a later paste (the
/// clipboard of the programs). Whole-row copies carry the row heights.
struct RangeCopy
{
    std::shared_ptr<const Workbook> source;
    CellRange range;
    bool wholeRows = false;
    std::vector<std::pair<CellAddress, Cell>> cells; ///< addresses relative to the range's corner
    std::vector<CellRange> merges; ///< relative as well
    std::vector<float> heights; ///< one per row of a whole-row copy
};

/// A worksheet: a sparse store of rows ordered by number, with merges, page
/// breaks and column widths. Moving rows shifts cells, heights, merges,
/// breaks, and the workbook's names and formulas once per call.
class Worksheet
{
public:
    Worksheet(Workbook &book, QString name);

    [[nodiscard]] const QString &name() const { return mName; }
    void setName(const QString &name) { mName = name; }
    [[nodiscard]] Workbook &workbook() const { return *mBook; }

    // Cells. Reads of cells that do not exist give nullptr or empty values.
    [[nodiscard]] const Cell *cell(int row, int column) const;
    void setNumber(int row, int column, double value);
    void setText(int row, int column, const QString &text);
    /// A formula in A1 form without the leading "=".
    void setFormula(int row, int column, const QString &formula);
    /// A formula put over the cell's value, which stays as the value the
    /// formula had when its workbook was saved (none when the cell is empty):
    /// a reader's formula cell with its stored result.
    void setFormulaKeepingValue(int row, int column, const QString &formula);
    /// A formula with the result it has now, which saving stores beside it
    /// for readers that show stored results without recalculating.
    void setFormula(int row, int column, const QString &formula, double result);
    void setRichText(int row, int column, const RichText &text);
    void setBoolean(int row, int column, bool value);
    void setError(int row, int column, const QString &error);
    /// Removes the value; the format stays.
    void clearValue(int row, int column);
    /// Removes value and format.
    void clearCell(int row, int column);
    /// Removes values and formats of every cell of the range.
    void clearRange(const CellRange &range);
    [[nodiscard]] std::uint32_t styleIndex(int row, int column) const;
    [[nodiscard]] const CellStyle &style(int row, int column) const;
    void setStyle(int row, int column, const CellStyle &style);
    void setStyleIndex(int row, int column, std::uint32_t style);
    /// The cell's value as text: numbers in their shortest exact form, formulas
    /// with "=", rich texts joined.
    [[nodiscard]] QString text(int row, int column) const;
    /// The text a spreadsheet shows in the cell: as text() gives it, but for
    /// a formula the value it had when its workbook was saved, empty when the
    /// file kept none.
    [[nodiscard]] QString valueText(int row, int column) const;
    [[nodiscard]] std::optional<double> number(int row, int column) const;
    [[nodiscard]] QString formula(int row, int column) const;
    [[nodiscard]] RichText richText(int row, int column) const;

    // Rows.
    [[nodiscard]] const std::vector<Row> &rows() const { return mRows; }
    /// The last row and column that hold a cell (0 when none).
    [[nodiscard]] int lastRow() const;
    [[nodiscard]] int lastColumn() const;
    [[nodiscard]] double defaultRowHeight() const { return mDefaultRowHeight; }
    void setDefaultRowHeight(double height) { mDefaultRowHeight = height; }
    /// The height of a row in points (its own or the default).
    [[nodiscard]] double rowHeight(int row) const;
    [[nodiscard]] bool hasCustomHeight(int row) const;
    void setRowHeight(int row, double height);
    /// Inserts `count` empty rows before `row`. Throws OfficeError when cells
    /// would be pushed off the sheet.
    void insertRows(int row, int count);
    /// Deletes rows first..last; the rows below move up.
    void deleteRows(int first, int last);
    /// Deletes a rectangle: the cells below move up when it is at least as
    /// wide as it is tall, otherwise the cells to its right move left.
    void deleteRange(const CellRange &range);

    // Merges and page breaks.
    [[nodiscard]] const std::vector<CellRange> &merges() const { return mMerges; }
    /// Merges a range; merges it overlaps are undone first.
    void merge(const CellRange &range);
    /// Rows before which a manual page break stands, ascending.
    [[nodiscard]] const std::vector<int> &rowBreaks() const { return mRowBreaks; }
    void addRowBreak(int row);

    // Columns and page.
    [[nodiscard]] const std::vector<ColumnInfo> &columns() const { return mColumns; }
    void setColumns(std::vector<ColumnInfo> columns) { mColumns = std::move(columns); }
    [[nodiscard]] double defaultColumnWidth() const { return mDefaultColumnWidth; }
    void setDefaultColumnWidth(double width) { mDefaultColumnWidth = width; }
    [[nodiscard]] PageSetup &pageSetup() { return mPage; }
    [[nodiscard]] const PageSetup &pageSetup() const { return mPage; }

    /// Copies a rectangle (or whole rows) for a later paste.
    [[nodiscard]] RangeCopy copy(const CellRange &range, bool wholeRows = false) const;
    /// Pastes a copy with its top-left corner at (row, column): values,
    /// formulas (relative references moved), formats, merges and, for whole
    /// rows, heights.
    void paste(const RangeCopy &copy, int row, int column);

    /// For the reader: appends a row that must follow every row held.
    Row &appendRow(int number);
    /// The workbook's rows-moved adjustments for this sheet's own content.
    void shiftRowsOfFormulas(const QString &movedSheet, int at, int delta);

private:
    friend class Workbook;
    [[nodiscard]] Row *findRow(int row);
    [[nodiscard]] const Row *findRow(int row) const;
    Row &rowForWrite(int row);
    Cell &cellForWrite(int row, int column);
    [[nodiscard]] QString cellText(const Cell &cell) const;
    /// Puts a whole cell (value, kind and format) at a place.
    void putCell(int row, const Cell &cell);
    void setValue(int row, int column, CellKind kind, std::uint32_t index);
    /// Shifts the row numbers of rows from `from` on (an index into mRows).
    void renumberFrom(std::size_t from, int delta);
    void shiftMergesAndBreaks(int at, int delta);
    // Merges are kept ordered by their first row, so that those meeting a
    // band of rows are found without looking at every merge of a long sheet.
    void eraseMergesMeeting(const CellRange &range);
    void addMerge(const CellRange &range);

    Workbook *mBook;
    QString mName;
    std::vector<Row> mRows;
    std::vector<CellRange> mMerges;
    /// The most rows any merge spans, less one.
    int mMergeSpan = 0;
    std::vector<int> mRowBreaks;
    std::vector<ColumnInfo> mColumns;
    double mDefaultRowHeight = 12.75;
    double mDefaultColumnWidth = 0;
    PageSetup mPage;
};

/// A workbook-level name and the formula it refers to ("List1!$A$5").
struct DefinedName
{
    QString name;
    QString formula;
    int localSheet = -1; ///< the sheet a local name belongs to; -1 for the workbook
};

/// A workbook in memory: sheets, the text pool, the formats, the colour
/// palette and the defined names. Read from .xlsx/.xltx by XlsxReader,
/// written by XlsxWriter.
class Workbook : public std::enable_shared_from_this<Workbook>
{
public:
    /// The 56 colours of Excel's default palette (colour indexes 1..56) as 0xRRGGBB.
    static const std::array<std::uint32_t, 56> kDefaultPalette;

    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    [[nodiscard]] int sheetCount() const { return int(mSheets.size()); }
    [[nodiscard]] Worksheet &sheet(int index) const { return *mSheets[std::size_t(index)]; }
    /// The sheet of that name (without regard to case); nullptr when none.
    [[nodiscard]] Worksheet *sheet(const QString &name) const;
    [[nodiscard]] int sheetIndex(const QString &name) const;
    Worksheet &addSheet(const QString &name);
    void removeSheet(int index);

    [[nodiscard]] StyleTable &styles() { return mStyles; }
    [[nodiscard]] const StyleTable &styles() const { return mStyles; }

    /// The text pool: each distinct text once.
    [[nodiscard]] std::uint32_t internText(const QString &text);
    [[nodiscard]] const QString &textAt(std::uint32_t index) const { return mTexts[index]; }
    [[nodiscard]] std::uint32_t addRichText(const RichText &text);
    [[nodiscard]] const RichText &richTextAt(std::uint32_t index) const { return mRichTexts[index]; }
    /// The values formulas had when their workbook was saved, as cells of
    /// this workbook; referred to by 1 + their index (FormulaIndexes::value).
    /// A value kept from a read file is not saved again, since later edits
    /// may have made it stale; a result the program put in (`saved`) is.
    [[nodiscard]] std::uint32_t addFormulaValue(const Cell &value, bool saved = false);
    [[nodiscard]] const Cell &formulaValueAt(std::uint32_t value) const { return mFormulaValues[value - 1]; }
    [[nodiscard]] bool formulaValueSaved(std::uint32_t value) const { return mSavedFormulaValues[value - 1]; }

    /// The palette colour of Excel colour index 1..56.
    [[nodiscard]] std::uint32_t paletteColor(int colorIndex) const;
    void setPaletteColor(int colorIndex, std::uint32_t rgb);
    [[nodiscard]] bool paletteChanged() const;
    [[nodiscard]] const std::array<std::uint32_t, 56> &palette() const { return mPalette; }

    [[nodiscard]] const QList<DefinedName> &definedNames() const { return mNames; }
    void addDefinedName(const DefinedName &name);
    /// The sheet and first cell of the range that a name refers to; nothing
    /// for a missing name or one that refers to no cell.
    [[nodiscard]] std::optional<std::pair<int, CellAddress>> nameTarget(const QString &name) const;

    /// Whether it was read from a template (.xltx).
    [[nodiscard]] bool isTemplate() const { return mTemplate; }
    void setTemplate(bool value) { mTemplate = value; }

    /// Rows moved on one sheet: names and every formula follow.
    void rowsMoved(const Worksheet &sheet, int at, int delta);

private:
    std::vector<std::unique_ptr<Worksheet>> mSheets;
    StyleTable mStyles;
    std::vector<QString> mTexts;
    std::unordered_map<QString, std::uint32_t> mTextIndex;
    std::vector<RichText> mRichTexts;
    std::vector<Cell> mFormulaValues;
    std::vector<bool> mSavedFormulaValues;
    std::array<std::uint32_t, 56> mPalette;
    QList<DefinedName> mNames;
    bool mTemplate = false;
};

} // namespace platform::office
