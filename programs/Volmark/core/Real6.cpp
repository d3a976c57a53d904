/*
 * Converts between double and the six-byte real by taking the exponent and the fraction apart
 * arithmetically, so the byte order of the machine does not matter. vPresnostiReal6 chains both
 * directions to show what precision survives.
 */
#include "programs/Volmark/core/Real6.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int Bias = 129;
constexpr int BityZlomku = 39;
constexpr std::uint64_t Znamenko = std::uint64_t{1} << BityZlomku;

} // namespace

double zReal6(const TReal6 &b)
{
    if (b[0] == 0)
        return 0;
    std::uint64_t pole = 0;
    for (int i = 5; i >= 1; --i)
        pole = (pole << 8) | b[i];
    const double zlomek = 1.0 + std::ldexp(static_cast<double>(pole & (Znamenko - 1)), -BityZlomku);
    const double hodnota = std::ldexp(zlomek, b[0] - Bias);
    return (pole & Znamenko) ? -hodnota : hodnota;
}

// Example: -2.5 is -1.25 · 2^1, so byte 0 is 130, the fraction 0.25 sets bit 37 and the sign bit
// 39, which makes byte 5 0xA0 and the others 0.
TReal6 naReal6(double x)
{
    if (std::isnan(x))
        throw std::range_error("Range check error");
    TReal6 b{};
    if (x == 0)
        return b;
    int exponent = 0;
    // frexp gives [0.5, 1); the format keeps [1, 2).
    const double mantisa = std::frexp(std::fabs(x), &exponent);
    --exponent;
    std::uint64_t zlomek = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(mantisa * 2 - 1, BityZlomku)));
    // Rounding can lift the fraction to a full 1, which would spill into the sign bit; it becomes
    // fraction 0 with the next exponent.
    if (zlomek == Znamenko) {
        zlomek = 0;
        ++exponent;
    }
    const int e = exponent + Bias;
    if (e < 1)
        return b;
    if (e > 255)
        throw std::range_error("Range check error");
    b[0] = static_cast<std::uint8_t>(e);
    const std::uint64_t pole = zlomek | (x < 0 ? Znamenko : 0);
    for (int i = 1; i <= 5; ++i)
        b[i] = static_cast<std::uint8_t>(pole >> (8 * (i - 1)));
    return b;
}

double vPresnostiReal6(double x)
{
    return zReal6(naReal6(x));
}
