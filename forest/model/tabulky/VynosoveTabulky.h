#pragma once

#include <QString>

// Yield-table values of a species line from its mean tree, the low-forest
// stock table and the felling percentage by age and rotation.

/// The yield-table values of a mean tree.
struct TObjemAZasoba
{
    double V1 = 0.0; // auxiliary volume
    double V = 0.0;  // stem volume of the mean tree, m³
    double S = 0.0;  // table stock per hectare at full stocking, m³
    double Z = 0.0;  // stock per hectare, m³
};

/// The yield-table values of a species at the mean tree's diameter d (cm)
/// and height h (m); all zero for trees too small for the tables and for
/// species groups 13 and 14.
[[nodiscard]] TObjemAZasoba ObjemAZasobaZTabulek(const QString &Kod, double d, double h);
/// The basal area per hectare (m²) of the yield tables.
[[nodiscard]] double VycetniZakladnaZTabulek(const QString &Kod, double h, double d);
/// The stock per hectare of a low-forest stand from its age and height.
[[nodiscard]] int TabZasobaHaDleVekuAVysky(int Vek, int Vyska);
/// The felling percentage by age, rotation and regeneration period.
[[nodiscard]] int ProcentoTODleObmytiAObnovy(int Vek, int Obmyti, int Obnova);
