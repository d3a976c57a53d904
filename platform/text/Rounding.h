#pragma once

#include <cmath>
#include <cstdint>

namespace platform::text {

/// Nearest whole number, an exact half to the even one: the rule for every
/// computed whole-number result.
[[nodiscard]] inline double roundHalfEven(double x)
{
    const double r = std::floor(x);
    const double diff = x - r;
    if (diff > 0.5)
        return r + 1.0;
    if (diff < 0.5)
        return r;
    return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

/// The same in extended precision, for conversions the layouts compute in it.
[[nodiscard]] inline long double roundHalfEven(long double x)
{
    const long double r = std::floor(x);
    const long double diff = x - r;
    if (diff > 0.5L)
        return r + 1.0L;
    if (diff < 0.5L)
        return r;
    return std::fmod(r, 2.0L) == 0.0L ? r : r + 1.0L;
}

[[nodiscard]] inline std::int64_t roundHalfEvenToInt(double x)
{
    return static_cast<std::int64_t>(roundHalfEven(x));
}

/// roundHalfEven as a 32-bit whole number: the width of the integer fields
/// of the stand tables and the forest model.
[[nodiscard]] inline std::int32_t roundHalfEvenToInt32(double x)
{
    return static_cast<std::int32_t>(roundHalfEven(x));
}

/// Amount to hundredths: round(x * 100) / 100 with halves to even.
[[nodiscard]] inline double roundToHundredths(double x)
{
    return roundHalfEven(x * 100.0) / 100.0;
}

/// Nearest whole number, an exact half away from zero: the rule of displayed
/// (formatted) numbers.
[[nodiscard]] inline double roundHalfAwayFromZero(double x)
{
    return std::round(x);
}

} // namespace platform::text
