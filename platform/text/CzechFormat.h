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

/// The value in fixed notation with `decimals` places after a decimal comma,
/// first rounded to `precision` significant digits (one rounding, an exact
/// half away from zero): 1234.567 with 2 decimals and precision 5 gives
/// "1234,60". A whole part longer than `precision` digits is written in
/// scientific notation ("1,2346E4"), as the original formatting did.
[[nodiscard]] QString formatFixed(double value, int decimals, int precision);

/// A number written with "," or "." as the decimal separator, blanks around
/// it ignored; nothing when the text is not a number.
[[nodiscard]] std::optional<double> parseNumber(const QString &text);

/// "d.M.yyyy"; an invalid date gives the empty text.
[[nodiscard]] QString formatDate(const QDate &date);

/// A date written "d.M.yyyy" (leading zeros and blanks allowed); nothing when
/// the text is not a valid date.
[[nodiscard]] std::optional<QDate> parseDate(const QString &text);

} // namespace platform::text
