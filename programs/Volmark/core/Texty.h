#pragma once

#include <QString>

// The small text routines of the calipering program: species codes of three
// blank-padded characters, numbers typed with either decimal mark, and the
// "name=value" lines of its lists.

/// The code without its leading and trailing blanks.
[[nodiscard]] QString KodNaText(const QString &kod);

/// The first three characters of the text, padded with blanks to three.
[[nodiscard]] QString TextNaKod(const QString &text);

/// The trimmed text read as a number with "." or "," as the decimal mark;
/// an empty text or one that is not a number gives `vychozi`.
[[nodiscard]] double TextNaCislo(const QString &text, double vychozi);

/// Whether the text is empty or holds only blanks.
[[nodiscard]] bool JePrazdny(const QString &text);

/// The text without the leading and trailing characters found in `znaky`.
[[nodiscard]] QString OrizniZnaky(const QString &text, const QString &znaky);

/// The text without leading and trailing blanks (only the blank itself).
[[nodiscard]] QString OrizniMezery(const QString &text);

/// The trimmed name of a "name=value" line; a text without "=" as it is.
[[nodiscard]] QString JmenoPredRovnitkem(const QString &text);

/// A number as "%8.4g" shows it, with a decimal comma.
[[nodiscard]] QString G84(double x);
