#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Lenient text and number conversions used throughout the suite. Numbers are
// read with fixed conventions, never the machine's locale, and none of these
// routines raises.

/// 0 for an empty text; otherwise leading blanks, an optional sign, "$" or
/// "0x" for hexadecimal and the digits as far as they go ("12abc" gives 12,
/// "abc" 0). Hexadecimal takes all 32 bits ("$FFFFFFFF" is -1); a value
/// beyond that range gives 0.
[[nodiscard]] int StrToIntOrZero(const QString &Text);

/// Whether the first 63 characters read as a number with "." as the decimal
/// separator, as they stand or after SwapDecimalSeparator.
[[nodiscard]] bool IsFloatStr(const QString &Text);

/// The number read as by IsFloatStr, so "1,5" and "1.5" both give 1.5; 0 when
/// the text is not a number.
[[nodiscard]] double StrToFloatOrZero(const QString &Text);

/// Turns the first "." or "," of the text into the other one.
void SwapDecimalSeparator(QString &Text);

/// The lines of a text broken at CR LF, LF or CR.
[[nodiscard]] QStringList SplitLines(const QString &Text);

/// "TRUE" or "FALSE".
[[nodiscard]] QString BoolToText(bool Value);

/// Whether the first character, upper-cased, is "T"; false for an empty text.
[[nodiscard]] bool TextToBool(const QString &Text);

/// Puts "T" in front of a class name that does not start with "T" or "t";
/// changes the argument and gives it back. An empty text stays empty.
QString AddClassPrefix(QString &Text);

/// The text without blanks and control characters (codes up to 32) at both
/// ends: the trim of names, values and "trimmed" texts.
[[nodiscard]] QString TrimText(QStringView Text);

/// The text without blanks and NUL characters at both ends.
[[nodiscard]] QString TrimBlanks(const QString &Text);

/// The value right-aligned in Width characters with Decimals places, shown
/// as the suite shows numbers: decimal comma, an exact half away from zero.
[[nodiscard]] QString FormatFloatFixed(int Width, int Decimals, double Value);

/// Splits "name = value" at the first "=" into trimmed parts. Without "=",
/// Name is the trimmed text, Value is empty and the answer is false.
bool SplitAtEquals(const QString &Text, QString &Name, QString &Value);

/// SplitAtEquals for any separator character.
bool SplitAtChar(const QString &Text, QChar Ch, QString &Left, QString &Right);
