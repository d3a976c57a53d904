#include "forest/model/tabulky/RustoveKrivky.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RustoveKrivky, HeightAtAgeHundredIsTheParameter)
{
    for (int typ = 1; typ <= 4; ++typ) {
        for (int skupina : {0, 1, 4, 5})
            EXPECT_NEAR(VyskaZRustoveKrivky(100, typ, skupina, 28.0), 28.0, 1e-9) << typ << "/" << skupina;
    }
}

TEST(RustoveKrivky, HandComputedHeights)
{
    EXPECT_NEAR(VyskaZRustoveKrivky(50, 1, 0, 30.0), 16.3772142, 1e-6);
    EXPECT_NEAR(VyskaZRustoveKrivky(60, 4, 5, 32.0), 19.4560666, 1e-6);
    EXPECT_DOUBLE_EQ(VyskaZRustoveKrivky(0, 2, 1, 30.0), 0.0);
    EXPECT_THROW((void)VyskaZRustoveKrivky(50, 5, 0, 30.0), std::invalid_argument);
    EXPECT_THROW((void)VyskaZRustoveKrivky(50, 1, 3, 30.0), std::invalid_argument);
}

TEST(RustoveKrivky, ParameterAboveTheAsymptoteStaysFinite)
{
    // Type 1 of spruce has the asymptote 46.1221 m; a tall stand pushes the
    // bisection past it.
    const double h = VyskaZRustoveKrivky(60, 1, 0, 50.0);
    EXPECT_DOUBLE_EQ(h, 46.1221);
    const double e = ParametrKrivkyZVysky(60, 1, 0, 45.0);
    EXPECT_GT(e, 45.0);
    EXPECT_LT(e, 55.0);
}

TEST(RustoveKrivky, ParameterFromHeightInvertsTheCurve)
{
    for (int typ = 1; typ <= 4; ++typ) {
        const double h = VyskaZRustoveKrivky(70, typ, 5, 27.0);
        EXPECT_NEAR(ParametrKrivkyZVysky(70, typ, 5, h), 27.0, 0.01) << typ;
    }
    // The first parameter tried, when it fits, is the result.
    EXPECT_DOUBLE_EQ(ParametrKrivkyZVysky(100, 3, 1, 30.0), 30.0);
}

TEST(RustoveKrivky, YoungStandHeights)
{
    EXPECT_NEAR(VyskaDleBonityAVeku(0, 28, 30), 11.5632408, 1e-6);
    EXPECT_NEAR(VyskaDleBonityAVeku(5, 30, 40), 17.2739100, 1e-6);
    // Site index 50 of Douglas fir is limited to its range end 40.
    EXPECT_NEAR(VyskaDleBonityAVeku(12, 50, 20), 11.6490707, 1e-6);
    EXPECT_DOUBLE_EQ(VyskaDleBonityAVeku(12, 50, 20), VyskaDleBonityAVeku(12, 40, 20));
    EXPECT_NEAR(VyskaDleBonityAVeku(1, 20, 100), 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(VyskaDleBonityAVeku(13, 20, 30), 0.0);
    EXPECT_DOUBLE_EQ(VyskaDleBonityAVeku(0, 28, 0), 0.0);
}

TEST(RustoveKrivky, AbsBonitaZVyskyAVeku)
{
    // 15.66998 m is the spruce height of site index 28 at age 40.
    const TBonitaZVysky b = AbsBonitaZVyskyAVeku(QStringLiteral("SM"), 40, 15.66998 + 0.3);
    EXPECT_EQ(b.AbsBonita, 28);
    EXPECT_NEAR(b.Rozdil, 0.3, 1e-5);
    EXPECT_EQ(AbsBonitaZVyskyAVeku(QStringLiteral("SM"), 15, 10.0).AbsBonita, 0);
    EXPECT_EQ(AbsBonitaZVyskyAVeku(QStringLiteral("KR"), 40, 10.0).AbsBonita, 0);
    // Far above every curve: the top of the range.
    EXPECT_EQ(AbsBonitaZVyskyAVeku(QStringLiteral("BO"), 40, 60.0).AbsBonita, 34);
}

} // namespace
