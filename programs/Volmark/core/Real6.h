#pragma once

#include <array>
#include <cstdint>

// The 6-byte real of the notebook files: byte 0 the exponent with bias 129
// (0 for the value 0), bytes 1 to 5 a little-endian field whose top bit is
// the sign and whose lower 39 bits are the fraction.

using TReal6 = std::array<std::uint8_t, 6>;

/// The value of six bytes; any bytes decode.
[[nodiscard]] double zReal6(const TReal6 &b);

/// The six bytes of a value, the fraction rounded to the nearest (an exact
/// half to even). Values too small for the format become 0; throws
/// std::range_error for values too large and for NaN.
[[nodiscard]] TReal6 naReal6(double x);

/// The value as the format holds it: what reading back `naReal6(x)` gives.
[[nodiscard]] double vPresnostiReal6(double x);
