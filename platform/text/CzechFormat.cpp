#include "platform/text/CzechFormat.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace platform::text {

namespace {

// Digits of |value| rounded to `decimals` places, halves away from zero,
// decided on the 18 significant digits of the value as the original number
// formatting saw them.
QString roundedDigits(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    // buffer: d.ddddddddddddddddde±xx
    const QString text = QString::fromLatin1(buffer);
    const qsizetype ePos = text.indexOf(u'e');
    const int exponent = text.mid(ePos + 1).toInt();
    QString digits = text.left(1) + text.mid(2, ePos - 2); // 18 digits
    // The decimal point stands after digit (exponent + 1); pad so that it exists.
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        digits.prepend(QString(1 - pointAt, u'0'));
        pointAt = 1;
    }
    const int keep = pointAt + decimals;
    if (digits.size() < keep + 1)
        digits.append(QString(keep + 1 - digits.size(), u'0'));
    const bool roundUp = digits.at(keep).unicode() >= '5';
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(u'1');
            ++pointAt;
        }
    }
    QString whole = digits.left(pointAt);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString fraction = digits.mid(pointAt);
    return decimals > 0 ? whole + u'.' + fraction : whole;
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
    const bool isZero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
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
