#include "platform/text/CzechFormat.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::text {

namespace {

// The 18 significant decimal digits of |value| as the original number
// formatting saw them; the decimal point stands after digit `pointAt`.
struct Decimal
{
    QString digits;
    int pointAt = 0;
};

Decimal decimalOf(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    // buffer: d.ddddddddddddddddde±xx (the point may be a comma in some C locales)
    const QString text = QString::fromLatin1(buffer);
    const qsizetype ePos = text.indexOf(u'e');
    return Decimal{text.left(1) + text.mid(2, ePos - 2), text.mid(ePos + 1).toInt() + 1};
}

// Keeps the first `keep` digits, an exact half rounding away from zero; a
// carry out of the first digit moves the point.
void roundAt(Decimal &number, int keep)
{
    if (number.digits.size() < keep + 1)
        number.digits.append(QString(keep + 1 - number.digits.size(), u'0'));
    const bool roundUp = number.digits.at(keep).unicode() >= '5';
    number.digits.truncate(keep);
    if (!roundUp)
        return;
    for (int i = keep - 1; i >= 0; --i) {
        if (number.digits.at(i) != u'9') {
            number.digits[i] = QChar(number.digits.at(i).unicode() + 1);
            return;
        }
        number.digits[i] = u'0';
    }
    number.digits.prepend(u'1');
    ++number.pointAt;
}

// Digits of |value| rounded to `decimals` places, halves away from zero.
QString roundedDigits(double value, int decimals)
{
    Decimal number = decimalOf(value);
    // Pad so that the decimal point exists.
    if (number.pointAt <= 0) {
        number.digits.prepend(QString(1 - number.pointAt, u'0'));
        number.pointAt = 1;
    }
    roundAt(number, number.pointAt + decimals);
    QString whole = number.digits.left(number.pointAt);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString fraction = number.digits.mid(number.pointAt);
    return decimals > 0 ? whole + u'.' + fraction : whole;
}

// "d,dddEx": `precision` significant digits without trailing zeros.
QString scientific(double value, int precision)
{
    Decimal number = decimalOf(value);
    roundAt(number, precision);
    QString rest = number.digits.mid(1, precision - 1);
    while (rest.endsWith(u'0'))
        rest.chop(1);
    QString result = value < 0 ? QStringLiteral("-") : QString();
    result += number.digits.at(0);
    if (!rest.isEmpty())
        result += u',' + rest;
    return result + u'E' + QString::number(number.pointAt - 1);
}

QString formatWith(double value, int decimals, QChar point, bool thousands)
{
    if (!std::isfinite(value))
        return QString();
    decimals = std::max(0, decimals);
    QString digits = roundedDigits(value, decimals);
    const qsizetype dot = digits.indexOf(u'.');
    QString whole = dot < 0 ? digits : digits.left(dot);
    const QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);
    if (thousands) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u' ');
    }
    // A plain scan: a pattern compiled on every call made formatting numbers
    // in bulk (the data-standard files) cost tens of microseconds each.
    const bool isZero = std::none_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    QString result = (value < 0 && !isZero) ? u'-' + whole : whole;
    if (!fraction.isEmpty())
        result += point + fraction;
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
