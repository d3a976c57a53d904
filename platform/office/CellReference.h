#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace platform::office {

// Cell addresses of a worksheet: 1-based rows and columns as the programs
// pass them, "B5"-style texts as the file format stores them.

/// The largest row and column of a worksheet in the file format.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

/// Whether a row or column lies on a worksheet.
[[nodiscard]] constexpr bool isValidRow(long long row) { return row >= 1 && row <= kMaxRows; }
[[nodiscard]] constexpr bool isValidColumn(long long column) { return column >= 1 && column <= kMaxColumns; }

struct CellAddress
{
    int row = 0;
    int column = 0;
    friend bool operator==(const CellAddress &, const CellAddress &) = default;
};

/// A rectangle of cells, corners included; first <= last in both directions.
struct CellRange
{
    CellAddress first;
    CellAddress last;
    friend bool operator==(const CellRange &, const CellRange &) = default;

    /// The rectangle between two corners given in any order.
    [[nodiscard]] static CellRange between(int row1, int column1, int row2, int column2);
    [[nodiscard]] bool contains(int row, int column) const
    {
        return row >= first.row && row <= last.row && column >= first.column && column <= last.column;
    }
    [[nodiscard]] bool intersects(const CellRange &other) const;
};

/// "A", "B", ... "XFD" for a valid column.
[[nodiscard]] QString columnName(int column);
/// The column of "A".."XFD" (letters of either case); nothing for other texts.
[[nodiscard]] std::optional<int> parseColumnName(QStringView letters);
/// "B5" for row 5, column 2.
[[nodiscard]] QString cellName(int row, int column);
/// The address of "B5" or "$B$5"; nothing for other texts or addresses off the sheet.
[[nodiscard]] std::optional<CellAddress> parseCellName(QStringView text);
/// "A1:C3", or "A1" for a single cell.
[[nodiscard]] QString rangeName(const CellRange &range);
/// The range of "A1:C3", "A1" (either with "$" signs); nothing for other texts.
[[nodiscard]] std::optional<CellRange> parseRangeName(QStringView text);

/// A sheet name as formulas and defined names write it: quoted with
/// apostrophes (doubled inside) unless it is a plain word.
[[nodiscard]] QString quotedSheetName(const QString &sheet);

} // namespace platform::office
