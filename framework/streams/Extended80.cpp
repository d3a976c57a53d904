#include "framework/streams/Extended80.h"

#include <bit>
#include <cstring>

namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr quint64 IntegerBit = quint64(1) << 63;
constexpr quint64 DoubleFraction = (quint64(1) << 52) - 1;

TExtended80 Pack(bool negative, quint32 exponent, quint64 mantissa)
{
    TExtended80 out{};
    for (int i = 0; i < 8; ++i)
        out[size_t(i)] = quint8(mantissa >> (8 * i));
    const quint32 top = (negative ? 0x8000u : 0u) | (exponent & 0x7FFFu);
    out[8] = quint8(top);
    out[9] = quint8(top >> 8);
    return out;
}

double FromBits(quint64 bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

TExtended80 DoubleToExtended(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exponent = int((bits >> 52) & 0x7FF);
    const quint64 fraction = bits & DoubleFraction;

    if (exponent == 0x7FF) // infinity or NaN (payload kept, moved to the top)
        return Pack(negative, 0x7FFF, IntegerBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0)
            return Pack(negative, 0, 0);
        // A subnormal double is a normal extended value.
        const int shift = std::countl_zero(fraction);
        const int unbiased = (63 - shift) - 1074;
        return Pack(negative, quint32(unbiased + ExtendedBias), fraction << shift);
    }
    return Pack(negative, quint32(exponent - DoubleBias + ExtendedBias), IntegerBit | (fraction << 11));
}

double ExtendedToDouble(const TExtended80 &bytes)
{
    quint64 mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= quint64(bytes[size_t(i)]) << (8 * i);
    const quint32 top = quint32(bytes[8]) | (quint32(bytes[9]) << 8);
    const quint64 sign = quint64(top >> 15) << 63;
    const int exponent = int(top & 0x7FFF);

    if (exponent == 0x7FFF) {
        const quint64 fraction = mantissa & ~IntegerBit;
        if (fraction == 0)
            return FromBits(sign | (quint64(0x7FF) << 52));
        quint64 payload = (fraction >> 11) & DoubleFraction;
        if (payload == 0) // payload bits only below what a double keeps
            payload = quint64(1) << 51;
        return FromBits(sign | (quint64(0x7FF) << 52) | payload);
    }
    if (mantissa == 0)
        return FromBits(sign);

    // value = mantissa * 2^(e - bias - 63); exponent 0 counts as 1 (denormals).
    const int shift = std::countl_zero(mantissa);
    mantissa <<= shift;
    // The value is now 1.f * 2^power, with f the 63 bits below the top bit.
    const int power = (exponent == 0 ? 1 : exponent) - ExtendedBias - shift;
    if (power > DoubleBias)
        return FromBits(sign | (quint64(0x7FF) << 52));

    // Bits to drop from the 64-bit mantissa: 11 for a normal double, more
    // for a subnormal one.
    const int drop = power >= -1022 ? 11 : 11 + (-1022 - power);
    if (drop > 64)
        return FromBits(sign);
    quint64 kept;
    bool roundUp;
    if (drop == 64) {
        kept = 0;
        roundUp = mantissa > IntegerBit; // exactly half rounds to the even zero
    } else {
        kept = mantissa >> drop;
        const quint64 rest = mantissa & ((quint64(1) << drop) - 1);
        const quint64 half = quint64(1) << (drop - 1);
        roundUp = rest > half || (rest == half && (kept & 1) != 0);
    }
    if (roundUp)
        ++kept;

    if (power >= -1022) {
        int biased = power + DoubleBias;
        if (kept == (quint64(1) << 53)) { // the rounding carried into a new bit
            kept >>= 1;
            ++biased;
        }
        if (biased >= 0x7FF)
            return FromBits(sign | (quint64(0x7FF) << 52));
        return FromBits(sign | (quint64(biased) << 52) | (kept & DoubleFraction));
    }
    // Subnormal: a carry into bit 52 yields the smallest normal by itself.
    return FromBits(sign | kept);
}
