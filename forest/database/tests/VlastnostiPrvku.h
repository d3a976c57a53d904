#pragma once

#include "framework/elements/E_Class.h"

#include <gtest/gtest.h>

// Published properties read and written by name, as scripts and stored
// files reach them.

inline QString Cti(TElement &e, const char *vlastnost)
{
    return GetPropValueByName(&e, QString::fromLatin1(vlastnost));
}

inline void Zapis(TElement &e, const char *vlastnost, const QString &hodnota)
{
    ASSERT_TRUE(SetPropValueByName(&e, QString::fromLatin1(vlastnost), hodnota)) << vlastnost;
}
