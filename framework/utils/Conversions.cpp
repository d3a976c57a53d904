/*
 * Reads numbers, truth values, names and lines from loosely written text and answers with a
 * default where the text does not fit. IsFloatStr and StrToFloatOrZero share readLenientFloat, so
 * they agree on what a number is. SplitAtEquals works through SplitAtChar, which trims both parts
 * with TrimText.
 */
#include "framework/utils/Conversions.h"

#include "platform/text/CzechFormat.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr qsizetype FloatTextLimit = 63;

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        value = u - 'A' + 10;
    // The comparison with the base refuses letters in decimal numbers: "a" has the value 10, which
    // is not below 10, and gives -1.
    return value < base ? value : -1;
}

// The C locale refusing group separators, made once: numbers are read per
// row of large tables, and setting the option copies the locale.
const QLocale &floatLocale()
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale;
}

// A whole text as a finite number with "." as the decimal separator and no
// group separators.
bool readFloat(const QString &text, double &value)
{
    bool ok = false;
    const double v = floatLocale().toDouble(text, &ok);
    // The text "inf" also converts successfully, so finiteness is checked separately. On failure
    // the caller's value stays untouched.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool readLenientFloat(const QString &text, double &value)
{
    // Works on its own copy, as the swap changes the text. "1,5" fails at first and is read as
    // "1.5"; "1.234,5" fails both times, since the swap only turns it into "1,234,5".
    QString t = text.left(FloatTextLimit);
    if (readFloat(t, value))
        return true;
    SwapDecimalSeparator(t);
    return readFloat(t, value);
}

} // namespace

int StrToIntOrZero(const QString &Text)
{
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (Text.at(i) == u'-' || Text.at(i) == u'+')) {
        negative = Text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    // The prefix comes after the sign, so "-$10" is -16.
    if (i < n && Text.at(i) == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && Text.at(i) == u'0' && (Text.at(i + 1) == u'x' || Text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    // Hexadecimal covers all 32 bits (system colours such as $8000000F are
    // negative), decimal the integer range.
    const qint64 limit = base == 16 ? qint64(0xFFFFFFFF) : qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(Text.at(i), base);
        if (digit < 0)
            break;
        value = value * base + digit;
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // The decimal limit is one above the largest int to let "-2147483648" through; without the
        // minus sign the last range check refuses it.
        if (value > limit)
            return 0;
    }
    // Folds the upper half of the 32 bits into negative numbers before the sign is applied:
    // "$FFFFFFFF" becomes -1, and "-$FFFFFFFF" becomes 1.
    if (base == 16)
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

bool IsFloatStr(const QString &Text)
{
    double value = 0;
    return readLenientFloat(Text, value);
}

double StrToFloatOrZero(const QString &Text)
{
    double value = 0;
    return readLenientFloat(Text, value) ? value : 0.0;
}

void SwapDecimalSeparator(QString &Text)
{
    for (QChar &c : Text) {
        if (c == u'.') {
            c = u',';
            return;
        }
        if (c == u',') {
            c = u'.';
            return;
        }
    }
}

QString BoolToText(bool Value)
{
    return Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool TextToBool(const QString &Text)
{
    return !Text.isEmpty() && Text.at(0).toUpper() == u'T';
}

QString AddClassPrefix(QString &Text)
{
    if (!Text.isEmpty() && Text.at(0).toUpper() != u'T')
        Text.prepend(u'T');
    return Text;
}

QString TrimText(QStringView Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    // The bound on the other end stops both loops on a text of blanks alone, which comes out
    // empty.
    while (begin < end && Text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && Text.at(end - 1).unicode() <= 32)
        --end;
    return Text.mid(begin, end - begin).toString();
}

QString TrimBlanks(const QString &Text)
{
    // Narrower than TrimText: tabs and line ends at the edges stay.
    const auto isBlank = [](QChar c) { return c == u' ' || c.unicode() == 0; };
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && isBlank(Text.at(begin)))
        ++begin;
    while (end > begin && isBlank(Text.at(end - 1)))
        --end;
    return Text.mid(begin, end - begin);
}

QString FormatFloatFixed(int Width, int Decimals, double Value)
{
    // Width is a minimum: a longer number is not cut.
    return platform::text::formatNumber(Value, Decimals).rightJustified(Width, u' ');
}

bool SplitAtChar(const QString &Text, QChar Ch, QString &Left, QString &Right)
{
    const qsizetype at = Text.indexOf(Ch);
    if (at < 0) {
        Left = TrimText(Text);
        Right.clear();
        return false;
    }
    // Only the first separator counts: "a = b = c" gives "a" and "b = c". Left is written before
    // Right is cut out of Text, so Left must not be the same string as Text.
    Left = TrimText(QStringView(Text).left(at));
    Right = TrimText(QStringView(Text).mid(at + 1));
    return true;
}

bool SplitAtEquals(const QString &Text, QString &Name, QString &Value)
{
    return SplitAtChar(Text, u'=', Name, Value);
}

QStringList SplitLines(const QString &Text)
{
    QString normalised = Text;
    // The pairs must go first; otherwise "a\r\nb" would become three lines with an empty one in
    // the middle. A line end at the end of the text yields a last empty line, and an empty text
    // yields one empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    return normalised.split(u'\n');
}
