#pragma once

#include "platform/office/CellReference.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace platform::office {

// Cell references inside formulas (texts without the leading "="): the
// conversion from the R1C1 form the programs write to the A1 form the file
// stores, and the adjustments Excel makes when rows move or cells are copied.

/// One reference of a formula: a cell or a range, with the `$` marks of each
/// corner and an optional sheet prefix.
struct FormulaReference
{
    QString sheet; ///< empty without a prefix
    CellRange range;
    bool isRange = false;
    bool absoluteRow[2] = {false, false};
    bool absoluteColumn[2] = {false, false};
};

/// The A1 text of a reference as a formula writes it.
[[nodiscard]] QString formatReference(const FormulaReference &reference);

/// Calls `replace` for every cell reference outside string literals and puts
/// its result in the reference's place; an empty result keeps the reference.
[[nodiscard]] QString mapReferences(QStringView formula,
                                    const std::function<QString(const FormulaReference &)> &replace);

/// The A1 form of an R1C1 formula written into the cell (row, column):
/// "R[-1]C+1" in B5 gives "B4+1". Throws OfficeError for a reference that
/// falls off the sheet.
[[nodiscard]] QString formulaR1C1ToA1(QStringView formula, int row, int column);

/// The formula of a cell copied by (rows, columns): relative references move,
/// absolute ones stay; a reference pushed off the sheet becomes "#REF!".
[[nodiscard]] QString offsetFormula(QStringView formula, int rows, int columns);

/// Rows `at`.. moved by `delta` on sheet `movedSheet` (delta > 0: rows
/// inserted before `at`; delta < 0: rows at..at-delta-1 deleted). Adjusts the
/// references of a formula that stands on `formulaSheet` the way Excel does:
/// references below move, ranges grow or shrink, a reference wholly inside
/// deleted rows becomes "#REF!".
[[nodiscard]] QString shiftFormulaRows(QStringView formula, const QString &formulaSheet, const QString &movedSheet,
                                       int at, int delta);

/// The rows a range keeps after the same move; nothing when every row of it
/// was deleted. Shared by formulas, names, merges and page breaks.
[[nodiscard]] std::optional<std::pair<int, int>> shiftedRows(int first, int last, int at, int delta);

} // namespace platform::office
