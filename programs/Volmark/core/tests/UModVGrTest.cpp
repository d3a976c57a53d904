#include "programs/Volmark/core/UModVGr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using TVyska = long double (*)(const TVector &, long double);
using TFit = TVyrovnani (*)(const TVector &, const TVector &);

struct TModel
{
    const char *Jmeno;
    TFit Vyrovnej;
    TVyska Vyska;
    TVector b;
};

const TModel Modely[] = {
    {"Naslund", VyrovnejNaslund, VyskaNaslund, {1.5L, 0.25L}},
    {"Levakovic", VyrovnejLevakovic, VyskaLevakovic, {38, 12}},
    {"Michajlov", VyrovnejMichajlov, VyskaMichajlov, {40, -15}},
};

/// Heights of the model at 60 diameters from 8 to 67 cm with a noise of up
/// to ±0.3 % from a fixed sequence.
void Body(const TModel &m, TVector &d, TVector &h)
{
    std::uint32_t stav = 12345;
    for (int i = 0; i < 60; ++i) {
        stav = stav * 1664525u + 1013904223u;
        const long double sum = (static_cast<long double>(stav >> 8) / (1u << 24) - 0.5L) * 0.006L;
        d.push_back(8 + i);
        h.push_back(m.Vyska(m.b, 8 + i) * (1 + sum));
    }
}

TEST(UModVGr, EachModelRecoversItsParametersFromNoisyHeights)
{
    for (const TModel &m : Modely) {
        SCOPED_TRACE(m.Jmeno);
        TVector d;
        TVector h;
        Body(m, d, h);
        const TVyrovnani v = m.Vyrovnej(d, h);
        ASSERT_TRUE(v.Vyrovnano);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(static_cast<double>(v.b[i] / m.b[i]), 1.0, 0.01) << "b" << i;
        EXPECT_LT(v.S, 1);
        EXPECT_EQ(v.Q.size(), 2u);
    }
}

TEST(UModVGr, ThreePairsOnAMichajlovCurveFitExactly)
{
    const TVector b{40, -15};
    const TVector d{12, 24, 40};
    TVector h;
    for (const long double x : d)
        h.push_back(VyskaMichajlov(b, x));
    const TVyrovnani v = VyrovnejMichajlov(d, h);
    ASSERT_TRUE(v.Vyrovnano);
    EXPECT_NEAR(static_cast<double>(v.S), 0.0, 1e-20);
    EXPECT_NEAR(static_cast<double>(v.b[0]), 40.0, 1e-12);
}

TEST(UModVGr, FitsThatCannotBeMadeFailWithoutNumbers)
{
    const struct
    {
        const char *Proc;
        TVector d;
        TVector h;
    } pripady[] = {
        {"two pairs", {20, 30}, {18, 22}},
        {"one diameter", {25, 25, 25}, {20, 21, 22}},
        {"a height at breast height", {20, 30, 40}, {18, 1.3L, 25}},
        {"lengths differ", {20, 30, 40}, {18, 22}},
    };
    for (const auto &p : pripady)
        for (const TModel &m : Modely) {
            SCOPED_TRACE(testing::Message() << p.Proc << " " << m.Jmeno);
            const TVyrovnani v = m.Vyrovnej(p.d, p.h);
            EXPECT_FALSE(v.Vyrovnano);
            EXPECT_EQ(v.S, 1e300L);
        }
}

TEST(UModVGr, ADiameterOfZeroFailsOnlyTheLogarithmicModels)
{
    const TVector d{0, 20, 30, 40};
    const TVector h{1.5L, 18, 22, 25};
    EXPECT_TRUE(VyrovnejNaslund(d, h).Vyrovnano);
    EXPECT_FALSE(VyrovnejLevakovic(d, h).Vyrovnano);
    EXPECT_FALSE(VyrovnejMichajlov(d, h).Vyrovnano);
}

TEST(UModVGr, LeastSquaresRefusesShapesItCannotSolve)
{
    TNejmensiCtverce r;
    EXPECT_FALSE(NejmensiCtverce(TMatrix{{1, 2}}, TVector{1}, r));
    EXPECT_FALSE(NejmensiCtverce(TMatrix{{1, 2}, {1, 3}}, TVector{1}, r));
    ASSERT_TRUE(NejmensiCtverce(TMatrix{{1, 0}, {1, 1}, {1, 2}}, TVector{1, 3, 5}, r));
    EXPECT_NEAR(static_cast<double>(r.b[0]), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.b[1]), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.yFit[2]), 5.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.Q[1][1]), 0.5, 1e-15);
}

TEST(UModVGr, HeightsOutsideTheirDomainAreZero)
{
    const TVector b{1.5L, 0.25L};
    EXPECT_EQ(VyskaNaslund(TVector{1}, 20), 0);
    EXPECT_EQ(VyskaNaslund(b, -1), 0);
    EXPECT_EQ(VyskaNaslund(TVector{0, 0}, 20), 0);
    EXPECT_EQ(VyskaLevakovic(b, -1), 0);
    EXPECT_EQ(VyskaLevakovic(TVector{38, -12}, 0), 0);
    EXPECT_EQ(VyskaMichajlov(b, 0), 0);
    EXPECT_NEAR(static_cast<double>(VyskaNaslund(b, 0)), 1.3, 1e-15);
}

} // namespace
