#include "platform/text/CzechFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::text {

namespace {

// The 18 significant decimal digits of |value| as the original number
// formatting saw them; the decimal point stands after digit `pointAt`. Kept
// in a buffer of its own: numbers are formatted in bulk, and a text made and
// dropped at each step cost more than the formatting itself.
struct Decimal
{
    QVarLengthArray<char, 64> digits;
    int pointAt = 0;
};

Decimal decimalOf(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    // buffer: d.ddddddddddddddddde±xx (the point may be a comma in some C locales)
    const char *e = std::strchr(buffer, 'e');
    Decimal number;
    number.digits.append(buffer[0]);
    number.digits.append(buffer + 2, e - (buffer + 2));
    number.pointAt = std::atoi(e + 1) + 1;
    return number;
}

// Keeps the first `keep` digits, an exact half rounding away from zero; a
// carry out of the first digit moves the point.
void roundAt(Decimal &number, int keep)
{
    if (number.digits.size() < keep + 1)
        number.digits.insert(number.digits.end(), keep + 1 - number.digits.size(), '0');
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!roundUp)
        return;
    for (int i = keep - 1; i >= 0; --i) {
        if (number.digits[i] != '9') {
            ++number.digits[i];
            return;
        }
        number.digits[i] = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.pointAt;
}

// "d,dddEx": `precision` significant digits without trailing zeros.
QString scientific(double value, int precision)
{
    Decimal number = decimalOf(value);
    roundAt(number, precision);
    qsizetype end = number.digits.size();
    while (end > 1 && number.digits[end - 1] == '0')
        --end;
    QString result = value < 0 ? QStringLiteral("-") : QString();
    result += QLatin1Char(number.digits[0]);
    if (end > 1)
        result += u',' + QLatin1StringView(number.digits.constData() + 1, end - 1);
    return result + u'E' + QString::number(number.pointAt - 1);
}

QString formatWith(double value, int decimals, QChar point, bool thousands)
{
    if (!std::isfinite(value))
        return QString();
    decimals = std::max(0, decimals);
    Decimal number = decimalOf(value);
    // Pad so that the decimal point exists.
    if (number.pointAt <= 0) {
        number.digits.insert(number.digits.begin(), 1 - number.pointAt, '0');
        number.pointAt = 1;
    }
    roundAt(number, number.pointAt + decimals);
    const char *digits = number.digits.constData();
    qsizetype first = 0;
    while (first + 1 < number.pointAt && digits[first] == '0')
        ++first;
    const qsizetype wholeLength = number.pointAt - first;
    const bool isZero = std::none_of(digits, digits + number.digits.size(), [](char c) { return c != '0'; });
    const bool negative = value < 0 && !isZero;

    QString result(negative + wholeLength + (thousands ? (wholeLength - 1) / 3 : 0) + (decimals > 0 ? 1 + decimals : 0),
                   Qt::Uninitialized);
    QChar *out = result.data();
    if (negative)
        *out++ = u'-';
    for (qsizetype i = first; i < number.pointAt; ++i) {
        if (thousands && i > first && (number.pointAt - i) % 3 == 0)
            *out++ = u' ';
        *out++ = QLatin1Char(digits[i]);
    }
    if (decimals > 0) {
        *out++ = point;
        for (qsizetype i = number.pointAt; i < number.digits.size(); ++i)
            *out++ = QLatin1Char(digits[i]);
    }
    return result;
}

} // namespace

QString formatNumber(double value, int decimals, bool thousands)
{
    return formatWith(value, decimals, u',', thousands);
}

QString formatNumberWithPoint(double value, int decimals)
{
    return formatWith(value, decimals, u'.', false);
}

QString formatFixed(double value, int decimals, int precision)
{
    if (!std::isfinite(value))
        return QString();
    decimals = std::max(0, decimals);
    precision = std::clamp(precision, 1, 18);
    // One rounding, at whichever comes first: the last significant digit or
    // the last decimal; the decimals beyond the significant digits are zeros.
    const int kept = std::min(decimals, precision - decimalOf(value).pointAt);
    if (kept >= 0) {
        QString text = formatWith(value, kept, u',', false);
        const qsizetype comma = text.indexOf(u',');
        const qsizetype whole = (comma < 0 ? text.size() : comma) - (text.startsWith(u'-') ? 1 : 0);
        if (whole <= precision) {
            if (kept < decimals)
                text += (comma < 0 ? QStringLiteral(",") : QString()) + QString(decimals - kept, u'0');
            return text;
        }
    }
    return scientific(value, precision);
}

std::optional<double> parseNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString();
}

std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace platform::text
