#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

// The uniform volume curves: "VOLMARK.KRI" tabulates per curve group a
// family of straight height-over-diameter curves, "VOLMARK.HMO" the volume of
// one tree for 22 diameters of each curve. The mean tree of a species picks
// the nearest curve; its volume row then gives the unit volume of each
// diameter class. Both files belong to the user's installation and are read
// from the folder the caller names.

inline const QString SouborKrivek = QStringLiteral("VOLMARK.KRI");
inline const QString SouborObjemu = QStringLiteral("VOLMARK.HMO");

/// A diameter row or a volume row of "VOLMARK.HMO": bytes 0–1 the curve
/// number (volume rows), byte 2 the first value, bytes 3–23 the increments.
using TRadekObjemu = std::array<std::uint8_t, 24>;

/// A curve file that is missing, cannot be read or holds a directory that
/// points outside it. The message names the file and the record.
class TChybaKrivek : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TNalezenaKrivka
{
    int Cislo = 0;         ///< curve number; 0 when none was found
    int PriznakTl = 0;     ///< 1 the mean diameter lay below the group's curves, 2 above
    int PriznakVys = 0;    ///< 1 the mean tree lies below the lowest curve, 2 above the highest
    TRadekObjemu Prumery{};
    TRadekObjemu Objemy{};  ///< zeros when no curve was found
};

/// The curve of group `skupina` (three characters, "sm ") nearest to the
/// mean tree of diameter `d` (cm) and height `h` (m), with its group's
/// diameter row and its volume row, read from `slozka`. Throws TChybaKrivek.
[[nodiscard]] TNalezenaKrivka NajdiKrivku(const QString &slozka, const QString &skupina, double d, double h);

/// The volume of one tree of diameter `x` (cm), m³: the straight line
/// between the tabulated diameters around x, a volume increment of 0
/// continued by the basal area, and beyond the last diameter by x².
[[nodiscard]] double JednotkovyObjem(const TRadekObjemu &prumery, const TRadekObjemu &objemy, double x);
