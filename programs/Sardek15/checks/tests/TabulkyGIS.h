#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

class TOddeleni;

// The GIS area tables of a unit as the GIS program would map it: P0110 with
// a row per stand group and land of their base and measured areas, P0135
// with a row per stand group of its storeys' felling area (0 when none).

struct TTabulkyGISCelku
{
    QList<QVariantList> P0110, P0135;

    /// The rows of one compartment added.
    void Pridej(TOddeleni &oddeleni);
    /// Both tables written into `slozka` as P0110.dbf and P0135.dbf.
    void Zapis(const QString &slozka) const;
};

/// The column of a P0110 row's base area PLOCHA, of P0135's area PLOCHA.
inline constexpr int SloupecPlochyP0110 = 5;
inline constexpr int SloupecPlochyP0135 = 5;
