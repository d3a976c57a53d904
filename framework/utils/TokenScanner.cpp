#include "framework/utils/TokenScanner.h"

#include "framework/utils/Conversions.h"

#include <algorithm>

namespace {

// The shared scan; `quotes` is empty for the plain scanners. Positions are
// 1-based, `index` below is 0-based.
void scan(const QString &text, const CharSet &delimiters, const CharSet &quotes, int start,
          QString &token, int &next, QChar &delimiter)
{
    token.clear();
    delimiter = QChar(0);
    start = std::max(start, 1);
    next = start;
    if (text.isEmpty())
        return;
    const qsizetype length = text.size();
    qsizetype index = start - 1;
    while (index < length && !delimiters.contains(text.at(index))) {
        if (quotes.contains(text.at(index))) {
            const qsizetype close = text.indexOf(text.at(index), index + 1);
            index = close < 0 ? length : close + 1;
            continue;
        }
        ++index;
    }
    if (index < length)
        delimiter = text.at(index);
    if (index > start - 1)
        token = text.mid(start - 1, index - (start - 1));
    next = static_cast<int>(index) + 2;
}

} // namespace

void ScanTokenRaw(const QString &Text, const CharSet &Delimiters, int Start, QString &Token,
                  int &Next, QChar &Delimiter)
{
    scan(Text, Delimiters, CharSet(), Start, Token, Next, Delimiter);
}

void ScanToken(const QString &Text, const CharSet &Delimiters, int Start, QString &Token,
               int &Next, QChar &Delimiter)
{
    scan(Text, Delimiters, CharSet(), Start, Token, Next, Delimiter);
    Token = TrimBlanks(Token);
}

void ScanTokenQuoted(const QString &Text, const CharSet &Delimiters, const CharSet &Quotes,
                     int Start, QString &Token, int &Next, QChar &Delimiter)
{
    scan(Text, Delimiters, Quotes, Start, Token, Next, Delimiter);
    Token = TrimBlanks(Token);
}

bool SplitAssignmentText(const QString &Text, QString &Name, QString &Value, const CharSet &Quotes)
{
    int next = 1;
    QChar delimiter;
    ScanTokenQuoted(Text, CharSet("="), Quotes, 1, Name, next, delimiter);
    if (delimiter != u'=') {
        Value.clear();
        return false;
    }
    Value = TrimText(QStringView(Text).mid(next - 1));
    return true;
}
