/*
 * Holds workbooks in memory: a sheet keeps sorted rows of sorted cells, so lookups are binary
 * searches and absent rows or cells cost nothing. Writes find or create their cell through
 * cellForWrite, then set its kind together with the matching union member. Texts, rich texts,
 * styles and saved formula results live in the workbook, and cells hold indexes into them, so a
 * cell means nothing without its own workbook. Inserting or deleting rows first renumbers the
 * sheet's rows, then shifts its merges and breaks, and last has the workbook rewrite defined names
 * and the formulas of its sheets.
 */
#include "platform/office/Workbook.h"

#include "platform/office/Formula.h"
#include "platform/office/OfficeError.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace platform::office {

namespace {

// The cast makes a negative row number huge, so a search for row -1 runs to the end and finds
// nothing, while a search for row 0 stops at the first row and fails the equality test that
// follows.
bool rowBefore(const Row &row, int number)
{
    return row.number < std::uint32_t(number);
}

// The stored 16-bit column widens to int here, so a column such as 65537 is compared as it is and
// does not wrap round to column 1.
bool cellBefore(const Cell &cell, int column)
{
    return cell.column < column;
}

// Callers run this before they change anything, so a bad address throws and leaves the sheet as it
// was.
void checkAddress(int row, int column)
{
    if (!isValidRow(row) || !isValidColumn(column))
        throw OfficeError(QStringLiteral("Buňka (%1, %2) leží mimo list.").arg(row).arg(column));
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, so
// 0.1 gives "0.1". The longest such text has 24 characters, which fits the buffer, and the decimal
// point does not depend on the locale.
QString numberText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

// ---------------------------------------------------------------- Worksheet

Worksheet::Worksheet(Workbook &book, QString name)
    : mBook(&book)
    , mName(std::move(name))
{
}

// Shares the const search; the cast is sound because this overload runs on a non-const sheet.
Row *Worksheet::findRow(int row)
{
    return const_cast<Row *>(std::as_const(*this).findRow(row));
}

const Row *Worksheet::findRow(int row) const
{
    const auto found = std::lower_bound(mRows.begin(), mRows.end(), row, rowBefore);
    return found != mRows.end() && found->number == std::uint32_t(row) ? &*found : nullptr;
}

// Finds the row or creates it in its sorted place. Creating one may move the rows in memory, so a
// Row or Cell reference taken earlier must not be used after a call that can insert. The row
// number must already have been checked.
Row &Worksheet::rowForWrite(int row)
{
    // A row past the last one is appended without a search, which keeps filling a sheet from top
    // to bottom cheap.
    if (mRows.empty() || mRows.back().number < std::uint32_t(row)) {
        mRows.push_back(Row{std::uint32_t(row), -1, false, {}});
        return mRows.back();
    }
    const auto found = std::lower_bound(mRows.begin(), mRows.end(), row, rowBefore);
    if (found != mRows.end() && found->number == std::uint32_t(row))
        return *found;
    return *mRows.insert(found, Row{std::uint32_t(row), -1, false, {}});
}

// Numbers must rise strictly: after row 7, row 8 or 12 is accepted, while 7 or 5 throws. The
// binary searches rely on this order. The returned reference lasts until mRows next grows or
// shrinks.
Row &Worksheet::appendRow(int number)
{
    if (!isValidRow(number) || (!mRows.empty() && mRows.back().number >= std::uint32_t(number)))
        throw OfficeError(QStringLiteral("Řádky listu %1 nejdou po sobě (řádek %2).").arg(mName).arg(number));
    mRows.push_back(Row{std::uint32_t(number), -1, false, {}});
    return mRows.back();
}

// Finds the cell or creates an empty one with style 0, creating its row too when needed. An
// existing cell comes back untouched, so the setters that change just kind and value keep its
// format.
Cell &Worksheet::cellForWrite(int row, int column)
{
    // Checked before rowForWrite, so that a bad column does not leave a new, empty row behind.
    checkAddress(row, column);
    std::vector<Cell> &cells = rowForWrite(row).cells;
    if (cells.empty() || cells.back().column < column) {
        cells.push_back(Cell{std::uint16_t(column), CellKind::Empty, 0, {}});
        return cells.back();
    }
    const auto found = std::lower_bound(cells.begin(), cells.end(), column, cellBefore);
    if (found != cells.end() && found->column == column)
        return *found;
    return *cells.insert(found, Cell{std::uint16_t(column), CellKind::Empty, 0, {}});
}

// Addresses outside the sheet are not an error here; they simply match nothing and give nullptr.
const Cell *Worksheet::cell(int row, int column) const
{
    const Row *r = findRow(row);
    if (!r)
        return nullptr;
    const auto found = std::lower_bound(r->cells.begin(), r->cells.end(), column, cellBefore);
    return found != r->cells.end() && found->column == column ? &*found : nullptr;
}

// For the kinds whose payload is a single pool index. The index must come from this sheet's own
// workbook and from the pool that belongs to the kind.
void Worksheet::setValue(int row, int column, CellKind kind, std::uint32_t index)
{
    Cell &c = cellForWrite(row, column);
    c.kind = kind;
    c.index = index;
}

void Worksheet::setNumber(int row, int column, double value)
{
    Cell &c = cellForWrite(row, column);
    c.kind = CellKind::Number;
    c.number = value;
}

void Worksheet::setText(int row, int column, const QString &text)
{
    setValue(row, column, CellKind::Text, mBook->internText(text));
}

// Value index 0 marks the formula as having no stored result, so valueText gives an empty text for
// it.
void Worksheet::setFormula(int row, int column, const QString &formula)
{
    Cell &c = cellForWrite(row, column);
    c.kind = CellKind::Formula;
    c.formula = {mBook->internText(formula), 0};
    // The row exists by now, so this lookup inserts nothing. Without the flag, shiftRowsOfFormulas
    // would skip the row and leave its references behind when rows move.
    rowForWrite(row).mayHoldFormulas = true;
}

void Worksheet::setFormulaKeepingValue(int row, int column, const QString &formula)
{
    Cell &c = cellForWrite(row, column);
    // The old value must be copied out before kind and union are overwritten below. An empty cell
    // has nothing to keep, and a formula is not taken as the value of another formula; both give
    // 0.
    const std::uint32_t value =
        c.kind == CellKind::Empty || c.kind == CellKind::Formula ? 0 : mBook->addFormulaValue(c);
    c.kind = CellKind::Formula;
    c.formula = {mBook->internText(formula), value};
    rowForWrite(row).mayHoldFormulas = true;
}

void Worksheet::setFormula(int row, int column, const QString &formula, double result)
{
    Cell value;
    value.kind = CellKind::Number;
    value.number = result;
    // Passing true marks the result as one to be written when the workbook is saved, unlike a
    // value kept by setFormulaKeepingValue.
    const std::uint32_t index = mBook->addFormulaValue(value, true);
    Cell &c = cellForWrite(row, column);
    c.kind = CellKind::Formula;
    c.formula = {mBook->internText(formula), index};
    rowForWrite(row).mayHoldFormulas = true;
}

// Overwrites format and value alike, at the column the cell itself carries. Pool and style indexes
// are taken as they are, so paste converts cells from another workbook before calling this.
void Worksheet::putCell(int row, const Cell &cell)
{
    cellForWrite(row, cell.column) = cell;
    if (cell.kind == CellKind::Formula)
        rowForWrite(row).mayHoldFormulas = true;
}

void Worksheet::setRichText(int row, int column, const RichText &text)
{
    setValue(row, column, CellKind::RichText, mBook->addRichText(text));
}

void Worksheet::setBoolean(int row, int column, bool value)
{
    Cell &c = cellForWrite(row, column);
    c.kind = CellKind::Boolean;
    c.boolean = value;
}

void Worksheet::setError(int row, int column, const QString &error)
{
    setValue(row, column, CellKind::Error, mBook->internText(error));
}

// The cell stays in its row with its style, so lastRow and lastColumn still count it. The old
// payload remains in the union, which is harmless as readers look at the kind first.
void Worksheet::clearValue(int row, int column)
{
    if (const Cell *c = cell(row, column))
        const_cast<Cell *>(c)->kind = CellKind::Empty;
}

// The row stays even when this was its last cell, since it may carry a height of its own.
void Worksheet::clearCell(int row, int column)
{
    Row *r = findRow(row);
    if (!r)
        return;
    const auto found = std::lower_bound(r->cells.begin(), r->cells.end(), column, cellBefore);
    if (found != r->cells.end() && found->column == column)
        r->cells.erase(found);
}

// Erases cells but no rows, so heights stay, and merges are left alone. A row's mayHoldFormulas
// may remain set without need; shiftRowsOfFormulas corrects it on its next visit.
void Worksheet::clearRange(const CellRange &range)
{
    for (auto r = std::lower_bound(mRows.begin(), mRows.end(), range.first.row, rowBefore);
         r != mRows.end() && r->number <= std::uint32_t(range.last.row); ++r)
        std::erase_if(r->cells, [&](const Cell &c) { return c.column >= range.first.column && c.column <= range.last.column; });
}

// An existing cell decides by itself, even with style 0. Without a cell, the first column entry
// covering the column applies, and then style 0.
std::uint32_t Worksheet::styleIndex(int row, int column) const
{
    if (const Cell *c = cell(row, column))
        return c->style;
    for (const ColumnInfo &info : mColumns)
        if (column >= info.first && column <= info.last)
            return info.style;
    return 0;
}

const CellStyle &Worksheet::style(int row, int column) const
{
    return mBook->styles().at(styleIndex(row, column));
}

void Worksheet::setStyle(int row, int column, const CellStyle &style)
{
    setStyleIndex(row, column, mBook->styles().intern(style));
}

void Worksheet::setStyleIndex(int row, int column, std::uint32_t style)
{
    // Tested before cellForWrite, so a rejected index does not create a cell.
    if (style >= mBook->styles().size())
        throw OfficeError(QStringLiteral("Neznámý formát buňky %1.").arg(style));
    cellForWrite(row, column).style = style;
}

QString Worksheet::cellText(const Cell &c) const
{
    switch (c.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Number:
        return numberText(c.number);
    case CellKind::Text:
    case CellKind::Error:
        return mBook->textAt(c.index);
    case CellKind::Formula:
        return u'=' + mBook->textAt(c.formula.text);
    case CellKind::RichText: {
        QString joined;
        for (const TextRun &run : mBook->richTextAt(c.index))
            joined += run.text;
        return joined;
    }
    case CellKind::Boolean:
        return c.boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    return {};
}

QString Worksheet::text(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c ? cellText(*c) : QString();
}

// A formula's value index is 1 + its position among the saved values, and 0 means there is none,
// so it has to be tested before formulaValueAt subtracts the 1.
QString Worksheet::valueText(int row, int column) const
{
    const Cell *c = cell(row, column);
    if (!c)
        return {};
    if (c->kind != CellKind::Formula)
        return cellText(*c);
    return c->formula.value ? cellText(mBook->formulaValueAt(c->formula.value)) : QString();
}

// Gives nothing for a formula, even when its saved result is a number.
std::optional<double> Worksheet::number(int row, int column) const
{
    const Cell *c = cell(row, column);
    if (!c || c->kind != CellKind::Number)
        return std::nullopt;
    return c->number;
}

QString Worksheet::formula(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c && c->kind == CellKind::Formula ? mBook->textAt(c->formula.text) : QString();
}

RichText Worksheet::richText(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c && c->kind == CellKind::RichText ? mBook->richTextAt(c->index) : RichText();
}

// Walks back from the end past rows that hold no cells, such as those kept just for their height.
int Worksheet::lastRow() const
{
    for (auto r = mRows.rbegin(); r != mRows.rend(); ++r)
        if (!r->cells.empty())
            return int(r->number);
    return 0;
}

// Columns are sorted within a row, so the last cell of a row is its rightmost, but the rows still
// have to be compared with one another.
int Worksheet::lastColumn() const
{
    int last = 0;
    for (const Row &r : mRows)
        if (!r.cells.empty())
            last = std::max(last, int(r.cells.back().column));
    return last;
}

// A height of 0 is a height of its own; just a negative one stands for the default.
double Worksheet::rowHeight(int row) const
{
    const Row *r = findRow(row);
    return r && r->height >= 0 ? double(r->height) : mDefaultRowHeight;
}

bool Worksheet::hasCustomHeight(int row) const
{
    const Row *r = findRow(row);
    return r && r->height >= 0;
}

void Worksheet::setRowHeight(int row, double height)
{
    checkAddress(row, 1);
    // Refusing negative heights also keeps the -1 that means "default height" from being set
    // through here.
    if (height < 0 || height > 409.5)
        throw OfficeError(QStringLiteral("Výška řádku %1 není mezi 0 a 409,5 body.").arg(row));
    rowForWrite(row).height = float(height);
}

/// The merges of a list ordered by first row that may meet rows first..last
/// (those spanning at most `span` more rows): a superset, in order.
template <class V> auto mergesNear(V &merges, int span, int first, int last)
{
    // A merge starting above the band can still reach into it, so the search begins `span` rows
    // earlier. For rows 10 to 12 and a span of 3 it begins at first row 7, since a merge starting
    // at 6 ends at row 9 at the latest. Callers must still test what they get.
    const auto begin = std::lower_bound(merges.begin(), merges.end(), first - span,
                                        [](const CellRange &m, int row) { return m.first.row < row; });
    const auto end =
        std::upper_bound(begin, merges.end(), last, [](int row, const CellRange &m) { return row < m.first.row; });
    return std::pair{begin, end};
}

// The rows from `from` on move by the same amount, so their order holds as long as the caller has
// made room: deleteRows erases the rows in between before it passes a negative delta.
void Worksheet::renumberFrom(std::size_t from, int delta)
{
    for (std::size_t i = from; i < mRows.size(); ++i)
        mRows[i].number = std::uint32_t(int(mRows[i].number) + delta);
}

void Worksheet::shiftMergesAndBreaks(int at, int delta)
{
    std::vector<CellRange> merges;
    merges.reserve(mMerges.size());
    // Rebuilt from the shifted merges, because a shift can change how many rows a merge spans.
    mMergeSpan = 0;
    for (CellRange range : mMerges) {
        const auto rows = shiftedRows(range.first.row, range.last.row, at, delta);
        if (!rows)
            continue;
        range.first.row = rows->first;
        range.last.row = rows->second;
        // A merge that has shrunk to a single cell is dropped.
        if (range.first != range.last) {
            merges.push_back(range);
            mMergeSpan = std::max(mMergeSpan, range.last.row - range.first.row);
        }
    }
    const auto byFirstRow = [](const CellRange &a, const CellRange &b) { return a.first.row < b.first.row; };
    // mergesNear searches by first row, so the order must be restored if the shift disturbed it.
    if (!std::is_sorted(merges.begin(), merges.end(), byFirstRow))
        std::stable_sort(merges.begin(), merges.end(), byFirstRow);
    mMerges = std::move(merges);

    std::vector<int> breaks;
    for (const int row : mRowBreaks) {
        // A break stands before its row; it goes when that row is deleted.
        const auto rows = shiftedRows(row, row, at, delta);
        // Keeps the rules of addRowBreak: no break before row 1, and no row listed twice.
        // Comparing with the last entry is enough because the breaks are in ascending order.
        if (rows && rows->first > 1 && (breaks.empty() || breaks.back() != rows->first))
            breaks.push_back(rows->first);
    }
    mRowBreaks = std::move(breaks);
}

void Worksheet::insertRows(int row, int count)
{
    checkAddress(row, 1);
    if (count <= 0)
        return;
    // Applies just when stored rows would move: inserting below the last one is always possible.
    // Rows that hold nothing but a height count as well. The test comes before any change, so a
    // refusal leaves the sheet intact.
    if (!mRows.empty() && mRows.back().number >= std::uint32_t(row) && int(mRows.back().number) + count > kMaxRows)
        throw OfficeError(QStringLiteral("Vložením řádků by se obsah listu %1 dostal za jeho poslední řádek.").arg(mName));
    const auto from = std::lower_bound(mRows.begin(), mRows.end(), row, rowBefore) - mRows.begin();
    renumberFrom(std::size_t(from), count);
    shiftMergesAndBreaks(row, count);
    // Comes last, once this sheet's own rows, merges and breaks stand at their new places.
    mBook->rowsMoved(*this, row, count);
}

void Worksheet::deleteRows(int first, int last)
{
    if (last < first)
        return;
    checkAddress(first, 1);
    // Clamping also keeps the last + 1 below from overflowing when a caller passes a very large
    // number to mean "to the end".
    last = std::min(last, kMaxRows);
    const auto begin = std::lower_bound(mRows.begin(), mRows.end(), first, rowBefore);
    const auto end = std::lower_bound(begin, mRows.end(), last + 1, rowBefore);
    // Kept as an index because the erase invalidates the iterators. Afterwards the same index
    // names the first row that was below the deleted ones.
    const auto from = begin - mRows.begin();
    mRows.erase(begin, end);
    // Deleting rows 3 to 5 gives 3 - 5 - 1 = -3, so row 6 becomes row 3.
    const int delta = first - last - 1;
    renumberFrom(std::size_t(from), delta);
    shiftMergesAndBreaks(first, delta);
    mBook->rowsMoved(*this, first, delta);
}

void Worksheet::deleteRange(const CellRange &range)
{
    checkAddress(range.first.row, range.first.column);
    checkAddress(range.last.row, range.last.column);
    const int height = range.last.row - range.first.row + 1;
    const int width = range.last.column - range.first.column + 1;
    // A range across the full width is a deletion of whole rows, so it takes the path that also
    // moves heights, breaks, names and formulas.
    if (range.first.column == 1 && range.last.column == kMaxColumns) {
        deleteRows(range.first.row, range.last.row);
        return;
    }
    // A range of 2 rows by 2 columns closes upwards; one of 3 rows by 1 column closes to the left.
    const bool up = width >= height;
    const auto inBand = [&](const Cell &c) { return c.column >= range.first.column && c.column <= range.last.column; };
    if (up) {
        // The cells of the range go; those below it in its columns move up.
        std::vector<std::pair<int, Cell>> moving;
        for (Row &r : mRows) {
            if (r.number < std::uint32_t(range.first.row))
                continue;
            const bool below = r.number > std::uint32_t(range.last.row);
            std::erase_if(r.cells, [&](const Cell &c) {
                if (!inBand(c))
                    return false;
                // Cells are set aside and put back after the loop, since putCell may insert a row
                // into mRows and so break the iteration. With a height of 2, a cell from row 7
                // returns in row 5. Its new place is free, because the band was emptied from the
                // first row of the range downwards.
                if (below)
                    moving.push_back({int(r.number) - height, c});
                return true;
            });
        }
        for (const auto &[row, c] : moving)
            putCell(row, c);
    } else {
        // The cells of the range go; those right of it in its rows move left.
        for (Row &r : mRows) {
            if (r.number < std::uint32_t(range.first.row) || r.number > std::uint32_t(range.last.row))
                continue;
            std::erase_if(r.cells, inBand);
            // The cells keep their order: those right of the range move by the same width into the
            // gap just emptied. Deleting columns 2 to 3 takes column 4 to 2 and leaves column 1
            // alone.
            for (Cell &c : r.cells)
                if (c.column > range.last.column)
                    c.column = std::uint16_t(c.column - width);
        }
    }
    eraseMergesMeeting(range);
}

// Removing merges keeps the rest in order. mMergeSpan is not lowered here; too large a span merely
// makes mergesNear return more candidates.
void Worksheet::eraseMergesMeeting(const CellRange &range)
{
    const auto [begin, end] = mergesNear(mMerges, mMergeSpan, range.first.row, range.last.row);
    mMerges.erase(std::remove_if(begin, end, [&](const CellRange &m) { return m.intersects(range); }), end);
}

// Inserts after merges with the same first row and widens mMergeSpan to fit, without which
// mergesNear could miss this merge. It does not look for overlaps, so callers first clear the
// target with eraseMergesMeeting.
void Worksheet::addMerge(const CellRange &range)
{
    const auto at = std::upper_bound(mMerges.begin(), mMerges.end(), range.first.row,
                                     [](int row, const CellRange &m) { return row < m.first.row; });
    mMerges.insert(at, range);
    mMergeSpan = std::max(mMergeSpan, range.last.row - range.first.row);
}

void Worksheet::merge(const CellRange &range)
{
    checkAddress(range.first.row, range.first.column);
    checkAddress(range.last.row, range.last.column);
    eraseMergesMeeting(range);
    // A single cell is not stored as a merge, so merging one cell just undoes the merges that
    // cover it.
    if (range.first != range.last)
        addMerge(range);
}

void Worksheet::addRowBreak(int row)
{
    checkAddress(row, 1);
    // Nothing stands above row 1, so a break there is ignored.
    if (row == 1)
        return;
    const auto at = std::lower_bound(mRowBreaks.begin(), mRowBreaks.end(), row);
    if (at == mRowBreaks.end() || *at != row)
        mRowBreaks.insert(at, row);
}

RangeCopy Worksheet::copy(const CellRange &range, bool wholeRows) const
{
    checkAddress(range.first.row, range.first.column);
    checkAddress(range.last.row, range.last.column);
    RangeCopy result;
    // The copied cells hold indexes into this workbook's pools, so the copy shares ownership to
    // keep them readable until the paste. The workbook must itself be held by a shared_ptr,
    // otherwise shared_from_this throws.
    result.source = mBook->shared_from_this();
    result.range = range;
    result.wholeRows = wholeRows;
    const auto begin = std::lower_bound(mRows.begin(), mRows.end(), range.first.row, rowBefore);
    for (auto r = begin; r != mRows.end() && r->number <= std::uint32_t(range.last.row); ++r)
        for (const Cell &c : r->cells)
            if (c.column >= range.first.column && c.column <= range.last.column)
                result.cells.push_back({{int(r->number) - range.first.row, c.column - range.first.column}, c});
    const auto [near, nearEnd] = mergesNear(mMerges, mMergeSpan, range.first.row, range.last.row);
    // A merge is taken when both its corners lie in the range; one that sticks out is left behind.
    for (const CellRange &m : std::ranges::subrange(near, nearEnd))
        if (range.contains(m.first.row, m.first.column) && range.contains(m.last.row, m.last.column))
            result.merges.push_back({{m.first.row - range.first.row, m.first.column - range.first.column},
                                     {m.last.row - range.first.row, m.last.column - range.first.column}});
    if (wholeRows)
        for (int row = range.first.row; row <= range.last.row; ++row) {
            // One entry per row of the range, with -1 for rows that are not stored, so that paste
            // can match heights to rows by position.
            const Row *r = findRow(row);
            result.heights.push_back(r ? r->height : -1.0f);
        }
    return result;
}

void Worksheet::paste(const RangeCopy &copy, int row, int column)
{
    const int rows = copy.range.last.row - copy.range.first.row;
    const int columns = copy.range.last.column - copy.range.first.column;
    checkAddress(row, column);
    // Checking the far corner as well means a copy that would run off the sheet is refused before
    // the target is touched.
    checkAddress(row + rows, column + columns);
    const CellRange target{{row, column}, {row + rows, column + columns}};
    const Workbook &source = *copy.source;
    // Within one workbook the style, text and rich-text indexes stay valid as they are; for
    // another one they must be looked up in the source and added here.
    const bool sameBook = &source == mBook;
    const int dRow = row - copy.range.first.row;
    const int dColumn = column - copy.range.first.column;

    // Convert first, then clear: the source may overlap the target.
    std::vector<std::pair<CellAddress, Cell>> cells;
    cells.reserve(copy.cells.size());
    for (const auto &[offset, original] : copy.cells) {
        Cell c = original;
        c.column = std::uint16_t(column + offset.column);
        if (!sameBook)
            c.style = mBook->styles().intern(source.styles().at(original.style));
        switch (c.kind) {
        case CellKind::Formula:
            // Moved references compute another value than the one saved.
            c.formula = {mBook->internText(offsetFormula(source.textAt(original.formula.text), dRow, dColumn)), 0};
            break;
        case CellKind::Text:
        case CellKind::Error:
            if (!sameBook)
                c.index = mBook->internText(source.textAt(original.index));
            break;
        case CellKind::RichText:
            if (!sameBook)
                c.index = mBook->addRichText(source.richTextAt(original.index));
            break;
        default:
            break;
        }
        cells.push_back({{row + offset.row, column + offset.column}, c});
    }
    // Emptied first, because the copy lists just the cells that existed; places that were blank in
    // the source must not keep old content.
    for (auto r = std::lower_bound(mRows.begin(), mRows.end(), row, rowBefore);
         r != mRows.end() && r->number <= std::uint32_t(target.last.row); ++r)
        std::erase_if(r->cells, [&](const Cell &c) { return c.column >= column && c.column <= target.last.column; });
    for (const auto &[address, c] : cells)
        putCell(address.row, c);

    eraseMergesMeeting(target);
    for (const CellRange &m : copy.merges)
        addMerge({{row + m.first.row, column + m.first.column}, {row + m.last.row, column + m.last.column}});
    if (copy.wholeRows)
        for (std::size_t i = 0; i < copy.heights.size(); ++i)
            if (copy.heights[i] >= 0 || findRow(row + int(i)))
                rowForWrite(row + int(i)).height = copy.heights[i];
}

// Rewrites references to the moved sheet in this sheet's formulas. Its own name goes along because
// a reference without a sheet name means the sheet the formula is on.
void Worksheet::shiftRowsOfFormulas(const QString &movedSheet, int at, int delta)
{
    for (Row &r : mRows) {
        if (!r.mayHoldFormulas)
            continue;
        bool found = false;
        for (Cell &c : r.cells)
            if (c.kind == CellKind::Formula) {
                found = true;
                // A reference into the text pool, which internText may reallocate, so it must not
                // be used after that call.
                const QString &before = mBook->textAt(c.formula.text);
                const QString after = shiftFormulaRows(before, mName, movedSheet, at, delta);
                if (after != before)
                    c.formula.text = mBook->internText(after);
            }
        // Clears a flag left over from formulas since removed, so the row is skipped next time.
        r.mayHoldFormulas = found;
    }
}

// ----------------------------------------------------------------- Workbook

const std::array<std::uint32_t, 56> Workbook::kDefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

Workbook::Workbook()
    : mPalette(kDefaultPalette)
{
}

Workbook::~Workbook() = default;

Worksheet *Workbook::sheet(const QString &name) const
{
    const int index = sheetIndex(name);
    return index < 0 ? nullptr : mSheets[std::size_t(index)].get();
}

// A linear scan that ignores case, the same comparison addSheet uses to refuse duplicates: "List1"
// and "LIST1" are one name.
int Workbook::sheetIndex(const QString &name) const
{
    for (std::size_t i = 0; i < mSheets.size(); ++i)
        if (mSheets[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Worksheet &Workbook::addSheet(const QString &name)
{
    if (name.isEmpty() || name.size() > 31 || sheet(name))
        throw OfficeError(QStringLiteral("Neplatný nebo opakovaný název listu: %1").arg(name));
    // Sheets are allocated one by one, so references to them survive later additions to the list.
    mSheets.push_back(std::make_unique<Worksheet>(*this, name));
    return *mSheets.back();
}

void Workbook::removeSheet(int index)
{
    mSheets.erase(mSheets.begin() + index);
}

// The first text gets index 0, a different one 1, and repeating the first gives 0 again. Entries
// are not removed, so an index stays valid for the life of the workbook, but a reference from
// textAt may not survive a new text.
std::uint32_t Workbook::internText(const QString &text)
{
    const auto found = mTextIndex.find(text);
    if (found != mTextIndex.end())
        return found->second;
    const auto index = std::uint32_t(mTexts.size());
    mTexts.push_back(text);
    mTextIndex.emplace(text, index);
    return index;
}

// Unlike internText, this does not look for an equal entry; each call adds one.
std::uint32_t Workbook::addRichText(const RichText &text)
{
    mRichTexts.push_back(text);
    return std::uint32_t(mRichTexts.size() - 1);
}

std::uint32_t Workbook::addFormulaValue(const Cell &value, bool saved)
{
    mFormulaValues.push_back(value);
    mSavedFormulaValues.push_back(saved);
    // The size after the push is the new position plus 1, so the first value gets 1 and 0 stays
    // free for "no value". Both lists must grow together, as one index serves them.
    return std::uint32_t(mFormulaValues.size());
}

std::uint32_t Workbook::paletteColor(int colorIndex) const
{
    if (colorIndex < 1 || colorIndex > 56)
        throw OfficeError(QStringLiteral("Index barvy %1 není mezi 1 a 56.").arg(colorIndex));
    return mPalette[std::size_t(colorIndex - 1)];
}

void Workbook::setPaletteColor(int colorIndex, std::uint32_t rgb)
{
    if (colorIndex < 1 || colorIndex > 56)
        throw OfficeError(QStringLiteral("Index barvy %1 není mezi 1 a 56.").arg(colorIndex));
    // Drops the bits above the 24 colour bits, so 0xFF112233 is stored as 0x112233 and compares
    // equal to a default written without them.
    mPalette[std::size_t(colorIndex - 1)] = rgb & 0xFFFFFF;
}

// Compares contents, so setting a colour back to its default counts as unchanged.
bool Workbook::paletteChanged() const
{
    return mPalette != kDefaultPalette;
}

void Workbook::addDefinedName(const DefinedName &name)
{
    mNames.append(name);
}

// The first name that matches without regard to case decides; later ones of the same name are not
// tried even when it names no cell.
std::optional<std::pair<int, CellAddress>> Workbook::nameTarget(const QString &name) const
{
    for (const DefinedName &defined : mNames) {
        if (defined.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Only a name that is one plain reference names a cell; a formula or
        // "#REF!" does not.
        std::optional<FormulaReference> single;
        const QString marker = QStringLiteral("\x01");
        // Replaces each reference with the marker and looks at what is left. "List1!$A$5" leaves
        // the marker alone, while "A1+1" leaves the marker followed by "+1" and is turned down.
        const QString rest = mapReferences(defined.formula.trimmed(), [&](const FormulaReference &reference) {
            single = reference;
            return marker;
        });
        if (rest != marker)
            return std::nullopt;
        // A reference without a sheet belongs to the name's own sheet. For a workbook-wide name
        // that is -1, so there is no target, just as when the named sheet does not exist.
        const int sheet = single->sheet.isEmpty() ? defined.localSheet : sheetIndex(single->sheet);
        if (sheet < 0)
            return std::nullopt;
        return std::pair{sheet, single->range.first};
    }
    return std::nullopt;
}

// Called by insertRows and deleteRows after their sheet has changed. The sheets are all visited,
// not just the moved one, since a formula anywhere may refer to it.
void Workbook::rowsMoved(const Worksheet &moved, int at, int delta)
{
    for (DefinedName &defined : mNames)
        defined.formula = shiftFormulaRows(defined.formula,
                                           defined.localSheet >= 0 ? sheet(defined.localSheet).name() : QString(),
                                           moved.name(), at, delta);
    for (const auto &s : mSheets)
        s->shiftRowsOfFormulas(moved.name(), at, delta);
}

} // namespace platform::office
