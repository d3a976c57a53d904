/*
 * Turns text from the standard's files into 32-bit integers by way of ParseInteger. CeleCislo and
 * CisloBezMezer throw EPrevodStandardu for text that does not parse, while CisloBezMezerNeboNula
 * gives 0 instead.
 */
#include "forest/database/standard/PrevodyStandardu.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"

EPrevodStandardu::EPrevodStandardu(const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
{
}

qint32 CeleCislo(const QString &Text)
{
    if (const std::optional<qint32> cislo = ParseInteger(Text))
        return *cislo;
    throw EPrevodStandardu(u'\'' + Text + QStringLiteral("' is not a valid integer value"));
}

qint32 CisloBezMezer(const QString &Hodnota)
{
    return CeleCislo(BezMezerNeboNula(Hodnota));
}

qint32 CisloBezMezerNeboNula(const QString &Hodnota)
{
    return ParseInteger(BezMezerNeboNula(Hodnota)).value_or(0);
}
