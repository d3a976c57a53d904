/*
 * Checks the table stock against reference values and at its edges: sizes below 7, a negative
 * polynomial, a first volume that is not positive, and groups without equations. Two further tests
 * compare groups that share a volume function.
 */
#include "forest/mensuration/TabulkovaZasoba.h"

#include <gtest/gtest.h>

namespace {

// V1 stands before V2 and S before T here, the reverse of `TTabulkovaZasoba`, so rows can't be
// copied between the two.
struct TPripad
{
    const char *Skupina;
    int d;
    int h;
    double V1;
    double V2;
    double S;
    double T;
};

// Values worked out apart from this code (the equations typed again into a
// calculator in double precision).
const TPripad Pripady[] = {
    {"sm", 30, 25, 0.800021, 0.795024, 525.9896, 522.7039},
    {"sm", 7, 7, 0.016052, 0.009690, 91.2992, 55.1129},
    {"bk", 40, 28, 1.616334, 1.776991, 446.4463, 490.8212},
    {"db", 36, 24, 1.150226, 1.244041, 356.1673, 385.2171},
    {"ak", 20, 18, 0.250425, 0.265696, 174.4332, 185.0704},
    {"tp", 30, 26, 0.883728, 0.928262, 348.2957, 365.8475},
    {"js", 30, 24, 0.713757, 0.783327, 274.3236, 301.0619},
};

TEST(TabulkovaZasoba, MatchesValuesComputedApart)
{
    for (const TPripad &p : Pripady) {
        SCOPED_TRACE(testing::Message() << p.Skupina << " " << p.d << " " << p.h);
        TTabulkovaZasoba z;
        ASSERT_TRUE(TabulkovaZasoba(QString::fromLatin1(p.Skupina), p.d, p.h, z));
        EXPECT_NEAR(z.V1, p.V1, 0.001);
        EXPECT_NEAR(z.V2, p.V2, 0.001);
        EXPECT_NEAR(z.S, p.S, 0.001);
        EXPECT_NEAR(z.T, p.T, 0.01);
    }
}

TEST(TabulkovaZasoba, BelowSevenGivesZerosWhateverTheGroup)
{
    // One size below 7 is enough. The result starts with nonzero values, so the zeros must come
    // from the call.
    for (const auto &[d, h] : {std::pair{6, 30}, std::pair{30, 6}}) {
        TTabulkovaZasoba z{1, 2, 3, 4};
        EXPECT_TRUE(TabulkovaZasoba(u"sm", d, h, z));
        EXPECT_EQ(z.V1, 0);
        EXPECT_EQ(z.V2, 0);
        EXPECT_EQ(z.T, 0);
        EXPECT_EQ(z.S, 0);
    }
}

TEST(TabulkovaZasoba, OnlySpruceDropsAStockBelowFive)
{
    // At 80 m the spruce polynomial is negative, at 84 m the fir's.
    TTabulkovaZasoba smrk;
    ASSERT_TRUE(TabulkovaZasoba(u"sm", 30, 80, smrk));
    EXPECT_LT(smrk.S, 0);
    // The drop acts on the stock alone; the polynomial is still reported as negative.
    EXPECT_EQ(smrk.T, 0);
    TTabulkovaZasoba jedle;
    ASSERT_TRUE(TabulkovaZasoba(u"jd", 30, 84, jedle));
    EXPECT_LT(jedle.T, 0);
}

TEST(TabulkovaZasoba, FirAndDouglasShareTheVolumesButNotTheStock)
{
    TTabulkovaZasoba jd;
    TTabulkovaZasoba dg;
    ASSERT_TRUE(TabulkovaZasoba(u"jd", 32, 27, jd));
    ASSERT_TRUE(TabulkovaZasoba(u"dg", 32, 27, dg));
    // Exact equality holds because both groups call the same function with the same arguments.
    EXPECT_EQ(jd.V1, dg.V1);
    EXPECT_EQ(jd.V2, dg.V2);
    EXPECT_NE(jd.S, dg.S);
    EXPECT_NE(jd.T, dg.T);
}

TEST(TabulkovaZasoba, AshWithANonPositiveFirstVolumeUsesATinyOne)
{
    TTabulkovaZasoba z;
    // At d = 200 and h = 7 the cubic term outweighs the rest, so the raw first volume is negative.
    ASSERT_TRUE(TabulkovaZasoba(u"js", 200, 7, z));
    EXPECT_DOUBLE_EQ(z.V1, 1e-5);
    EXPECT_DOUBLE_EQ(z.T, z.S * z.V2 / 1e-5);
}

TEST(TabulkovaZasoba, HornbeamIsAcaciaWithTheDiameterScaledByFourThirds)
{
    TTabulkovaZasoba hb;
    TTabulkovaZasoba ak;
    ASSERT_TRUE(TabulkovaZasoba(u"hb", 30, 20, hb));
    ASSERT_TRUE(TabulkovaZasoba(u"ak", 40, 20, ak));
    // 30 / 3 · 4 = 40, so both calls reach the same equation with the same diameter; the tolerance
    // leaves room for rounding.
    EXPECT_NEAR(hb.V1, ak.V1, 1e-12);
    EXPECT_NEAR(hb.V2, ak.V2, 1e-9);
}

TEST(TabulkovaZasoba, AGroupWithoutEquationsLeavesTheCallersValues)
{
    // "SM" fails because group names are matched in lower case.
    for (const char16_t *skupina : {u"ker", u"SM", u""}) {
        TTabulkovaZasoba z{1, 2, 3, 4};
        EXPECT_FALSE(TabulkovaZasoba(skupina, 30, 25, z));
        // The braces fill V2 first, so the untouched values are V2 = 1 and V1 = 2.
        EXPECT_EQ(z.V2, 1);
        EXPECT_EQ(z.V1, 2);
        EXPECT_EQ(z.T, 3);
        EXPECT_EQ(z.S, 4);
    }
}

} // namespace
