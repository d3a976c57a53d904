#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/rutiny/LesRutiny.h"

#include "framework/elements/Elements.h"
#include "framework/utils/Conversions.h"

// The reads and comparisons the felling, area, storey, species and
// afforestation checks share.

/// A published property read as a number (0 for an empty text); the texts
/// of decimal properties have a decimal comma.
[[nodiscard]] inline double Cislo(TElement &prvek, const char *vlastnost)
{
    return StrToFloatOrZero(TextVlastnosti(prvek, vlastnost));
}

[[nodiscard]] inline qint32 Cele(TElement &prvek, const char *vlastnost)
{
    return prvek.GetPropertyAsInteger(QString::fromLatin1(vlastnost));
}

/// An area as the messages write it: fixed point, 3 decimals.
[[nodiscard]] inline QString Plocha3(double plocha)
{
    return CisloNaTextSTeckou(plocha, TFloatFormat::ffFixed, 6, 3);
}

/// Equality to 2 decimals, and 0 to 2 decimals.
[[nodiscard]] inline bool Shoda2(double a, double b)
{
    return ShodaNaDesetinnaMista(a, b, 2);
}
[[nodiscard]] inline bool Nula2(double a)
{
    return ShodaNaDesetinnaMista(a, 0, 2);
}
