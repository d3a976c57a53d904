#include "platform/office/Formula.h"

#include "platform/office/OfficeError.h"

namespace platform::office {

namespace {

using Parsed = std::optional<std::pair<FormulaReference, qsizetype>>;
using Parser = std::function<Parsed(QStringView, qsizetype)>;

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Digits at `at` as a number (at most 7 of them); -1 when there are none.
long long readNumber(QStringView f, qsizetype &at)
{
    const qsizetype start = at;
    long long value = 0;
    while (at < f.size() && isDigit(f[at]) && at - start < 8)
        value = value * 10 + (f[at++].unicode() - u'0');
    return at == start ? -1 : value;
}

/// Whether a reference may end at `at`: a function name or a longer name
/// does not.
bool endsReference(QStringView f, qsizetype at)
{
    return at >= f.size() || (!isNameChar(f[at]) && f[at] != u'(' && f[at] != u'[' && f[at] != u'!');
}

/// One corner "$B$5" at `at`.
bool parseA1Corner(QStringView f, qsizetype &at, FormulaReference &ref, int corner)
{
    qsizetype i = at;
    const bool absColumn = i < f.size() && f[i] == u'$';
    if (absColumn)
        ++i;
    const qsizetype letters = i;
    while (i < f.size() && isAsciiLetter(f[i]) && i - letters < 4)
        ++i;
    const auto column = parseColumnName(f.sliced(letters, i - letters));
    if (!column)
        return false;
    const bool absRow = i < f.size() && f[i] == u'$';
    if (absRow)
        ++i;
    if (i < f.size() && f[i] == u'0')
        return false;
    const long long row = readNumber(f, i);
    if (!isValidRow(row))
        return false;
    CellAddress &address = corner == 0 ? ref.range.first : ref.range.last;
    address = {int(row), *column};
    ref.absoluteRow[corner] = absRow;
    ref.absoluteColumn[corner] = absColumn;
    at = i;
    return true;
}

using CornerParser = std::function<bool(QStringView, qsizetype &, FormulaReference &, int)>;

/// A corner, optionally ":" and a second corner, ending where a reference may end.
Parsed parseCorners(QStringView f, qsizetype at, const CornerParser &corner)
{
    FormulaReference ref;
    if (!corner(f, at, ref, 0))
        return std::nullopt;
    ref.range.last = ref.range.first;
    ref.absoluteRow[1] = ref.absoluteRow[0];
    ref.absoluteColumn[1] = ref.absoluteColumn[0];
    if (at < f.size() && f[at] == u':') {
        qsizetype second = at + 1;
        if (corner(f, second, ref, 1)) {
            ref.isRange = true;
            at = second;
        }
    }
    if (!endsReference(f, at))
        return std::nullopt;
    return std::pair{ref, at};
}

Parsed parseA1(QStringView f, qsizetype at)
{
    return parseCorners(f, at, parseA1Corner);
}

/// One part "R[-1]", "R5" or "R" of an R1C1 corner: the absolute number.
bool parseR1C1Part(QStringView f, qsizetype &at, QChar letter, int base, int &value, bool &absolute)
{
    if (at >= f.size() || f[at].toUpper() != letter)
        return false;
    qsizetype i = at + 1;
    absolute = false;
    value = base;
    if (i < f.size() && f[i] == u'[') {
        ++i;
        const bool negative = i < f.size() && f[i] == u'-';
        if (negative)
            ++i;
        const long long offset = readNumber(f, i);
        if (offset < 0 || i >= f.size() || f[i] != u']')
            return false;
        value = int(base + (negative ? -offset : offset));
        ++i;
    } else if (i < f.size() && isDigit(f[i])) {
        value = int(readNumber(f, i));
        absolute = true;
    }
    at = i;
    return true;
}

Parser r1c1Parser(int row, int column)
{
    return [row, column](QStringView f, qsizetype at) -> Parsed {
        return parseCorners(f, at, [row, column](QStringView text, qsizetype &i, FormulaReference &ref, int k) {
            int r = 0;
            int c = 0;
            if (!parseR1C1Part(text, i, u'R', row, r, ref.absoluteRow[k])
                || !parseR1C1Part(text, i, u'C', column, c, ref.absoluteColumn[k]))
                return false;
            if (!isValidRow(r) || !isValidColumn(c))
                throw OfficeError(QStringLiteral("Odkaz vzorce leží mimo list: ") + text.toString());
            (k == 0 ? ref.range.first : ref.range.last) = {r, c};
            return true;
        });
    };
}

/// Walks a formula and replaces each reference `parse` finds; an empty
/// replacement keeps the original text. String literals stay as they are.
QString scan(QStringView f, const Parser &parse, const std::function<QString(const FormulaReference &)> &replace)
{
    QString out;
    out.reserve(f.size() + 8);
    qsizetype i = 0;
    const auto tryReference = [&](qsizetype start, qsizetype refAt, const QString &sheet) {
        Parsed parsed = parse(f, refAt);
        if (!parsed)
            return false;
        parsed->first.sheet = sheet;
        const QString replacement = replace(parsed->first);
        out += replacement.isEmpty() ? f.sliced(start, parsed->second - start) : QStringView(replacement);
        i = parsed->second;
        return true;
    };
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == u'"') {
            const qsizetype start = i++;
            while (i < f.size()) {
                if (f[i] == u'"' && (i + 1 >= f.size() || f[i + 1] != u'"')) {
                    ++i;
                    break;
                }
                i += f[i] == u'"' ? 2 : 1;
            }
            out += f.sliced(start, std::min(i, f.size()) - start);
            continue;
        }
        const bool atStart = i == 0 || !isNameChar(f[i - 1]);
        if (c == u'\'' && atStart) {
            qsizetype j = i + 1;
            QString sheet;
            while (j < f.size()) {
                if (f[j] == u'\'') {
                    if (j + 1 < f.size() && f[j + 1] == u'\'') {
                        sheet += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                sheet += f[j++];
            }
            if (j + 1 < f.size() && f[j + 1] == u'!' && tryReference(i, j + 2, sheet))
                continue;
        }
        if (atStart && (c.isLetter() || c == u'$' || c == u'_')) {
            qsizetype j = i;
            while (j < f.size() && (isNameChar(f[j]) || f[j] == u'$'))
                ++j;
            if (j < f.size() && f[j] == u'!' && tryReference(i, j + 1, f.sliced(i, j - i).toString()))
                continue;
            if (tryReference(i, i, QString()))
                continue;
            // A name, a function or a number: copied whole, so that its tail
            // is not read as a reference.
            out += f.sliced(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString cornerText(const CellAddress &address, bool absRow, bool absColumn)
{
    return (absColumn ? QStringLiteral("$") : QString()) + columnName(address.column) + (absRow ? QStringLiteral("$") : QString())
        + QString::number(address.row);
}

QString refError(const FormulaReference &reference)
{
    return reference.sheet.isEmpty() ? QStringLiteral("#REF!") : quotedSheetName(reference.sheet) + QStringLiteral("!#REF!");
}

} // namespace

QString formatReference(const FormulaReference &reference)
{
    QString text;
    if (!reference.sheet.isEmpty())
        text = quotedSheetName(reference.sheet) + u'!';
    text += cornerText(reference.range.first, reference.absoluteRow[0], reference.absoluteColumn[0]);
    if (reference.isRange)
        text += u':' + cornerText(reference.range.last, reference.absoluteRow[1], reference.absoluteColumn[1]);
    return text;
}

QString mapReferences(QStringView formula, const std::function<QString(const FormulaReference &)> &replace)
{
    return scan(formula, parseA1, replace);
}

QString formulaR1C1ToA1(QStringView formula, int row, int column)
{
    return scan(formula, r1c1Parser(row, column), formatReference);
}

QString offsetFormula(QStringView formula, int rows, int columns)
{
    if (rows == 0 && columns == 0)
        return formula.toString();
    return mapReferences(formula, [rows, columns](const FormulaReference &reference) {
        FormulaReference moved = reference;
        for (int corner = 0; corner < 2; ++corner) {
            CellAddress &address = corner == 0 ? moved.range.first : moved.range.last;
            if (!moved.absoluteRow[corner])
                address.row += rows;
            if (!moved.absoluteColumn[corner])
                address.column += columns;
            if (!isValidRow(address.row) || !isValidColumn(address.column))
                return refError(reference);
        }
        return formatReference(moved);
    });
}

std::optional<std::pair<int, int>> shiftedRows(int first, int last, int at, int delta)
{
    if (delta >= 0)
        return std::pair{first >= at ? first + delta : first, last >= at ? last + delta : last};
    const int lastDeleted = at - delta - 1;
    const int newFirst = first < at ? first : first > lastDeleted ? first + delta : at;
    const int newLast = last < at ? last : last > lastDeleted ? last + delta : at - 1;
    if (newFirst > newLast)
        return std::nullopt;
    return std::pair{newFirst, newLast};
}

QString shiftFormulaRows(QStringView formula, const QString &formulaSheet, const QString &movedSheet, int at, int delta)
{
    return mapReferences(formula, [&](const FormulaReference &reference) -> QString {
        const QString &sheet = reference.sheet.isEmpty() ? formulaSheet : reference.sheet;
        if (sheet.compare(movedSheet, Qt::CaseInsensitive) != 0)
            return {};
        const auto rows = shiftedRows(reference.range.first.row, reference.range.last.row, at, delta);
        if (!rows || !isValidRow(rows->second))
            return refError(reference);
        if (rows->first == reference.range.first.row && rows->second == reference.range.last.row)
            return {};
        FormulaReference moved = reference;
        moved.range.first.row = rows->first;
        moved.range.last.row = rows->second;
        return formatReference(moved);
    });
}

} // namespace platform::office
