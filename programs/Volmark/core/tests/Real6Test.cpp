#include "programs/Volmark/core/Real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

struct TPripad
{
    double Hodnota;
    TReal6 Bajty;
};

const TPripad Pripady[] = {
    {3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x40}},
    {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {-3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0xC0}},
    {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {10.0, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}},
    {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

TEST(Real6, KnownValuesBothWays)
{
    for (const TPripad &p : Pripady) {
        SCOPED_TRACE(p.Hodnota);
        EXPECT_EQ(naReal6(p.Hodnota), p.Bajty);
        EXPECT_EQ(zReal6(p.Bajty), p.Hodnota);
    }
}

TEST(Real6, AZeroExponentIsZeroWhateverTheOtherBytes)
{
    EXPECT_EQ(zReal6({0x00, 0x12, 0x34, 0x56, 0x78, 0xFF}), 0.0);
}

TEST(Real6, ValuesComeBackToThirtyNineBits)
{
    for (const double x : {25.37, 0.1, 1.0 / 3.0, 12345.678, -0.004, 1e30}) {
        SCOPED_TRACE(x);
        const double zpet = zReal6(naReal6(x));
        EXPECT_NEAR(zpet, x, std::fabs(x) * std::ldexp(1.0, -39));
        EXPECT_EQ(naReal6(zpet), naReal6(x));
        EXPECT_EQ(vPresnostiReal6(x), zpet);
    }
}

TEST(Real6, AFractionThatRoundsUpCarriesIntoTheExponent)
{
    EXPECT_EQ(naReal6(std::nextafter(2.0, 0.0)), naReal6(2.0));
}

TEST(Real6, OutOfRangeValues)
{
    EXPECT_THROW((void)naReal6(1e40), std::range_error);
    EXPECT_THROW((void)naReal6(std::nan("")), std::range_error);
    EXPECT_EQ(naReal6(1e-40), TReal6{});
}

} // namespace
