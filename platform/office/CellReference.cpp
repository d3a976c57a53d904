#include "platform/office/CellReference.h"

#include <algorithm>

namespace platform::office {

CellRange CellRange::between(int row1, int column1, int row2, int column2)
{
    return {{std::min(row1, row2), std::min(column1, column2)}, {std::max(row1, row2), std::max(column1, column2)}};
}

bool CellRange::intersects(const CellRange &other) const
{
    return first.row <= other.last.row && other.first.row <= last.row && first.column <= other.last.column
        && other.first.column <= last.column;
}

QString columnName(int column)
{
    QString name;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        name.prepend(QChar(u'A' + (rest - 1) % 26));
    return name;
}

std::optional<int> parseColumnName(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return std::nullopt;
    int column = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return std::nullopt;
        column = column * 26 + (u - u'A' + 1);
    }
    if (!isValidColumn(column))
        return std::nullopt;
    return column;
}

QString cellName(int row, int column)
{
    return columnName(column) + QString::number(row);
}

std::optional<CellAddress> parseCellName(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && text[at] == u'$')
        ++at;
    const qsizetype lettersStart = at;
    while (at < text.size() && text[at].isLetter() && text[at].unicode() < 128)
        ++at;
    const auto column = parseColumnName(text.sliced(lettersStart, at - lettersStart));
    if (!column)
        return std::nullopt;
    if (at < text.size() && text[at] == u'$')
        ++at;
    const QStringView digits = text.sliced(at);
    if (digits.isEmpty() || digits.size() > 7 || digits[0] == u'0')
        return std::nullopt;
    int row = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        row = row * 10 + (c.unicode() - u'0');
    }
    if (!isValidRow(row))
        return std::nullopt;
    return CellAddress{row, *column};
}

QString rangeName(const CellRange &range)
{
    if (range.first == range.last)
        return cellName(range.first.row, range.first.column);
    return cellName(range.first.row, range.first.column) + u':' + cellName(range.last.row, range.last.column);
}

std::optional<CellRange> parseRangeName(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    const auto first = parseCellName(colon < 0 ? text : text.first(colon));
    const auto last = colon < 0 ? first : parseCellName(text.sliced(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return CellRange::between(first->row, first->column, last->row, last->column);
}

QString quotedSheetName(const QString &sheet)
{
    const auto plainChar = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    // A name that reads as a cell or starts with a digit is quoted too.
    const bool plain = !sheet.isEmpty() && !sheet[0].isDigit() && std::all_of(sheet.begin(), sheet.end(), plainChar)
        && !parseCellName(sheet) && !sheet.startsWith(u'R', Qt::CaseInsensitive) && !sheet.startsWith(u'C', Qt::CaseInsensitive);
    if (plain)
        return sheet;
    QString quoted = sheet;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace platform::office
