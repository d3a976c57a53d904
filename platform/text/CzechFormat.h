#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace platform::text {

// Numbers and dates as the suite shows and stores them, fixed to Czech
// conventions whatever the machine's locale: decimal comma, "d.M.yyyy".

/// The value with `decimals` places and a decimal comma; an exact half (as
/// the 18 significant digits of the value show it) rounds away from zero.
/// With `thousands` the whole part is grouped by threes with blanks.
[[nodiscard]] QString formatNumber(double value, int decimals, bool thousands = false);

/// Like formatNumber, with a decimal point (files that want one).
[[nodiscard]] QString formatNumberWithPoint(double value, int decimals);

/// A number written with "," or "." as the decimal separator, blanks around
/// it ignored; nothing when the text is not a number.
[[nodiscard]] std::optional<double> parseNumber(const QString &text);

/// "d.M.yyyy"; an invalid date gives the empty text.
[[nodiscard]] QString formatDate(const QDate &date);

/// A date written "d.M.yyyy" (leading zeros and blanks allowed); nothing when
/// the text is not a valid date.
[[nodiscard]] std::optional<QDate> parseDate(const QString &text);

} // namespace platform::text
