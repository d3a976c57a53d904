#pragma once

#include <QString>

// Height growth curves of the model groups 0 (spruce), 1 (pine), 4 (oak) and
// 5 (beech), and heights of young stands by absolute site index. Ages in
// years, heights and site indexes in metres.

/// The height at Vek on the curve of type 1 to 4 of model group 0, 1, 4 or 5
/// whose height at age 100 is Parametr. Throws std::invalid_argument for
/// another type or group.
[[nodiscard]] double VyskaZRustoveKrivky(int Vek, int Typ, int Skupina, double Parametr);
/// The curve parameter (height at age 100) whose curve passes through Vyska
/// at Vek, by bisection.
[[nodiscard]] double ParametrKrivkyZVysky(int Vek, int Typ, int Skupina, double Vyska);

/// The height of a young stand of a species group 0 to 12 at an absolute
/// site index (limited to the group's range) and an age; 0 for other groups.
[[nodiscard]] double VyskaDleBonityAVeku(int Skupina, double AbsBonita, int Vek);

/// The absolute site index that fits a measured height at an age.
struct TBonitaZVysky
{
    int AbsBonita = 0;    // an even index; 0 when none applies
    double Rozdil = 0.0;  // |curve height − measured height|; 0 when none applies
};
/// The even absolute site index of the group's range whose young-stand
/// curve comes nearest to Vyska at Vek; 0 for groups 13 and 14 and for ages
/// below 16.
[[nodiscard]] TBonitaZVysky AbsBonitaZVyskyAVeku(const QString &Kod, int Vek, double Vyska);
