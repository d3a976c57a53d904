#pragma once

#include <QString>

#include <stdexcept>

// The conversions of values read from data-standard files.

/// A value that should be an integer and is not.
class EPrevodStandardu : public std::runtime_error
{
public:
    explicit EPrevodStandardu(const QString &Zprava);
};

/// The whole text as an integer ("012" and " 12" are 12); throws
/// EPrevodStandardu naming the text otherwise.
[[nodiscard]] qint32 CeleCislo(const QString &Text);
/// The value without blanks ("0" when nothing remains) as an integer;
/// throws EPrevodStandardu otherwise.
[[nodiscard]] qint32 CisloBezMezer(const QString &Hodnota);
/// CisloBezMezer, 0 for a value that is not an integer.
[[nodiscard]] qint32 CisloBezMezerNeboNula(const QString &Hodnota);
