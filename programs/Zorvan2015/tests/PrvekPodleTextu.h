#pragma once

#include "forest/model/obec/ELesObec.h"

#include <QString>

// The tests write the unit's values as UTF-8 literals.

inline QString U(const char *text)
{
    return QString::fromUtf8(text);
}

/// The element of the set whose property `Vlastnost` reads `Hodnota`; nil without one.
template <class E> E *Prvek(TLesniMnozina *Mnozina, const char *Vlastnost, const char *Hodnota)
{
    return static_cast<E *>(Mnozina->PrvekPodleHodnotyProperty(QString::fromLatin1(Vlastnost), U(Hodnota)));
}
