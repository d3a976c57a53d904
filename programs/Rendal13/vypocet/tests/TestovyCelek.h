#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/tests/CiselnikTestTabulky.h"

#include <QString>

#include <initializer_list>
#include <utility>

// A unit built in code, element by element, for the tests of the
// classification and of the runs over it. Its species code list holds
// SM (1, group 1), BO (3, group 3), DB (41, group 10), BK (51, group 12).

/// Property values set by name.
using THodnoty = std::initializer_list<std::pair<const char *, QString>>;

class TTestovyCelek
{
public:
    TTestovyCelek();

    [[nodiscard]] TLHC &LHC() { return mLhc; }
    TOddeleni &Oddeleni(int odd);
    /// A stand of a new sub-compartment with its properties and category.
    TPorost &Porost(TOddeleni &oddeleni, const QString &dil, const QString &kategorie = QStringLiteral("10"),
                    THodnoty hodnoty = {});
    TPorostniSkupina &Skupina(TPorost &porost, const QString &psk, double plocha, THodnoty hodnoty = {});
    /// A storey of the given stand area, actual area and values; rotation
    /// 100 and regeneration period 20 unless given.
    TEtaz &Etaz(TPorostniSkupina &skupina, const QString &etaz, double pp, double ps, THodnoty hodnoty = {});
    TDrevina &Drevina(TEtaz &etaz, const QString &zkratka, int zast, int zasoba, THodnoty hodnoty = {});

private:
    TLHC mLhc;
    TTestovaciCiselnik mCiselnik{mLhc};
};
