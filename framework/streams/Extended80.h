#pragma once

#include <QtGlobal>

#include <array>

// The 80-bit extended float of the stored element files: a 64-bit mantissa
// with an explicit integer bit, a 15-bit exponent biased by 16383 and the
// sign, little-endian. Our own codec, so that it does not depend on the
// compiler's long double.

using TExtended80 = std::array<quint8, 10>;

/// The exact extended form of a double (every double has one); a NaN keeps
/// its payload and sign.
[[nodiscard]] TExtended80 DoubleToExtended(double value);

/// The double nearest to the extended value (ties to even); values beyond the
/// double range give an infinity, values below it a zero of the same sign.
/// Unnormal forms are read by their value; a NaN stays a NaN.
[[nodiscard]] double ExtendedToDouble(const TExtended80 &bytes);
