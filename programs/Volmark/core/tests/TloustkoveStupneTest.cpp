#include "programs/Volmark/core/TloustkoveStupne.h"

#include <gtest/gtest.h>

namespace {

TEST(TloustkoveStupne, NumberOfClassesRoundsHalvesToEven)
{
    const struct
    {
        int Sirka;
        double Prvni;
        int Pocet;
    } pripady[] = {{4, 10, 36}, {4, 8, 37}, {2, 8, 72}, {1, 8, 143}, {3, 9, 48}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Sirka << " " << p.Prvni);
        TTlStupne stupne;
        TTridniPole pole;
        NastavTlStupne(stupne, pole, p.Sirka, p.Prvni);
        EXPECT_EQ(stupne.Pocet, p.Pocet);
        EXPECT_EQ(pole.Cetnost.size(), static_cast<std::size_t>(p.Pocet + 1));
        EXPECT_EQ(pole.Kruhova.size(), pole.Cetnost.size());
        EXPECT_EQ(stupne.Stred(stupne.Pocet), p.Prvni + (p.Pocet - 1) * p.Sirka);
    }
}

TEST(TloustkoveStupne, ResizingKeepsTheValuesItKeeps)
{
    TTlStupne stupne;
    TTridniPole pole;
    NastavTlStupne(stupne, pole, 4, 10);
    pole.Cetnost[0] = 5;
    pole.Cetnost[36] = 2;
    NastavTlStupne(stupne, pole, 2, 8);
    EXPECT_EQ(pole.Cetnost[0], 5);
    EXPECT_EQ(pole.Cetnost[36], 2);
    EXPECT_EQ(pole.Cetnost[72], 0);
}

TEST(TloustkoveStupne, FirstCentreOfAWidth)
{
    EXPECT_EQ(PrvniStredProSirku(1), 8);
    EXPECT_EQ(PrvniStredProSirku(2), 8);
    EXPECT_EQ(PrvniStredProSirku(3), 9);
    EXPECT_EQ(PrvniStredProSirku(4), 10);
    EXPECT_EQ(PrvniStredProSirku(7), 10);
}

TEST(TloustkoveStupne, AWidthBelowOneIsRefused)
{
    EXPECT_THROW((void)PocetTlStupnu(0, 10, 150), std::invalid_argument);
}

} // namespace
