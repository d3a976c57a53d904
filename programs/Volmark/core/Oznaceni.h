#pragma once

#include <QString>

// The designation of a stand: management unit, compartment, sub-compartment,
// stand, stand group and storey, split from the text a user types or a
// caliper delivers ("105025A a1/21"), and the stand code built from them.

struct TOznaceni
{
    int LHC_KOD = 0;
    int ODD = 0;
    QString DIL;
    QString POR;
    QString PSK;
    QString ETAZ;

    bool operator==(const TOznaceni &) const = default;
};

/// Splits a designation text: the number before the first letter gives the
/// unit and the compartment, the letters sub-compartment and stand, the
/// rest stand group and storey.
[[nodiscard]] TOznaceni RozlozOznaceni(const QString &text);

/// The parts one after another, numbers in decimal, without any blank.
[[nodiscard]] QString SestavKodPorostu(const TOznaceni &oznaceni);
