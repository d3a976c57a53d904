#include "programs/Volmark/core/VyskGraf.h"

#include "programs/Volmark/core/UModVGr.h"

#include <gtest/gtest.h>

namespace {

TManual225 Zaznam(std::vector<TVyskaStromu> vysky, double tloustka = 25)
{
    TManual225 r;
    r.TLOUSTKA = tloustka;
    r.Vysky = std::move(vysky);
    return r;
}

TEST(VyskGraf, OnePairGivesItsHeightWithoutACurve)
{
    TManual225 r = Zaznam({{30, 255}});
    const TVyskovyGrafikon g = VyrovnejVysky(r, 0);
    EXPECT_EQ(g.StredniVyska, 25.5);
    EXPECT_TRUE(g.Vyrovnane.empty());
    EXPECT_TRUE(g.Model.isEmpty());
    EXPECT_FALSE(g.PrumerMisto);
    EXPECT_EQ(g.RozsahDo, 50);
}

TEST(VyskGraf, TwoPairsGiveAStraightLineAndNoModel)
{
    TManual225 r = Zaznam({{20, 180}, {40, 260}}, 30);
    const TVyskovyGrafikon g = VyrovnejVysky(r, 0);
    EXPECT_TRUE(g.Model.isEmpty());
    EXPECT_NEAR(g.StredniVyska, 22.0, 1e-12);
    ASSERT_EQ(g.Vyrovnane.size(), 51u);
    EXPECT_EQ(g.Vyrovnane.front().x(), 7);
    EXPECT_NEAR(g.Vyrovnane.front().y(), 18 + (7 - 20) * 0.4, 1e-12);
    EXPECT_NEAR(g.Vyrovnane.back().x(), 50, 1e-12);
}

TEST(VyskGraf, TheBestModelGivesTheMeanHeight)
{
    const TVector b{40, -15};
    std::vector<TVyskaStromu> vysky;
    for (const double d : {12.0, 24.0, 40.0, 55.0})
        vysky.push_back({d, static_cast<double>(VyskaMichajlov(b, d)) * 10});
    TManual225 r = Zaznam(vysky, 10);
    const TVyskovyGrafikon g = VyrovnejVysky(r, 30);
    EXPECT_EQ(r.TLOUSTKA, 30);
    EXPECT_EQ(g.Model, QStringLiteral("Michajlov"));
    EXPECT_NEAR(g.StredniVyska, static_cast<double>(VyskaMichajlov(b, 30)), 1e-9);
    EXPECT_NEAR(g.RozsahDo, 66, 1e-12);
    for (const QPointF &p : g.Vyrovnane)
        EXPECT_GE(p.y(), 0);
}

TEST(VyskGraf, PairsWithoutADiameterCountAtTheMeanDiameter)
{
    TManual225 r = Zaznam({{0, 200}}, 28);
    const TVyskovyGrafikon g = VyrovnejVysky(r, 0);
    ASSERT_EQ(g.Namerene.size(), 1u);
    EXPECT_EQ(g.Namerene[0], QPointF(28, 20));
}

TEST(VyskGraf, WithoutACurveTheMeanOfTheHeightsStandsIn)
{
    // Two pairs at one diameter make no line; three of them no model.
    for (const std::size_t n : {2u, 3u}) {
        SCOPED_TRACE(n);
        TManual225 r = Zaznam(std::vector<TVyskaStromu>(n, {0, 200}), 0);
        r.Vysky[0].Vyska = 230;
        const TVyskovyGrafikon g = VyrovnejVysky(r, 0);
        EXPECT_TRUE(g.PrumerMisto);
        EXPECT_TRUE(g.Vyrovnane.empty());
        EXPECT_NEAR(g.StredniVyska, (23 + 20 * (n - 1.0)) / n, 1e-12);
    }
}

TEST(VyskGraf, NothingWithoutPairs)
{
    TManual225 r = Zaznam({});
    const TVyskovyGrafikon g = VyrovnejVysky(r, 0);
    EXPECT_EQ(g.StredniVyska, 0);
    EXPECT_FALSE(g.PrumerMisto);
}

} // namespace
