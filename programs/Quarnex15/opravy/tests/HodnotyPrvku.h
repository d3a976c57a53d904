#pragma once

#include "framework/elements/Elements.h"
#include "framework/utils/Conversions.h"

#include <QString>

// Reading the published properties of the elements the correction tests build.

inline QString S(const char *Text)
{
    return QString::fromLatin1(Text);
}

inline qint32 Cele(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsInteger(S(Vlastnost));
}

inline double Realne(TElement &Prvek, const QString &Vlastnost)
{
    return StrToFloatOrZero(Prvek.GetPropertyAsString(Vlastnost));
}
