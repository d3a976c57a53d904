#pragma once

#include "forest/model/obec/ELesObec.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

// Small forest classes and a fixture for the tests of the forest base.

/// A forest element with one text and one number.
class TTestPrvek : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TTestPrvek)
public:
    TTestPrvek() = default;
    QString mHodnota;
    qint32 mCislo = 0;
};

/// A set of TTestPrvek with the prefix given.
class TTestMN : public TLesniMnozina
{
    NEXOR_CLASS(TTestMN)
public:
    explicit TTestMN(const QString &prefix = QStringLiteral("ODD"));
};

/// Scripted interaction and registered classes.
class LesniTest : public ::testing::Test
{
protected:
    LesniTest();
    /// Messages shown so far.
    [[nodiscard]] QStringList Zpravy() const;
    /// Adds an element of that name with the values.
    TTestPrvek *Pridej(TLesniMnozina &set, const QString &name, const QString &hodnota = {}, qint32 cislo = 0);

    platform::ui::ScopedInteraction mInteraction;
};
