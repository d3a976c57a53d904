// The step table of the batch corrections: every option once, option 23
// twice, each step calling a correction of the landed tables.

#include "programs/Quarnex15/davky/KrokyUprav.h"

#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include <gtest/gtest.h>

#include <set>

TEST(KrokyUpravTest, EveryOptionHasItsStepAndOption23RunsAtSteps15And76)
{
    const auto kroky = PoradiUprav();
    ASSERT_EQ(kroky.size(), 79u);
    std::multiset<int> volby;
    for (const TKrokUprav &k : kroky)
        volby.insert(k.Volba);
    for (int v = 0; v < PocetVolebUprav; ++v)
        EXPECT_EQ(volby.count(v), v == 23 ? 2u : 1u) << v;
    EXPECT_EQ(kroky[14].Volba, 23);
    EXPECT_EQ(kroky[75].Volba, 23);
    // Sorting comes before removing the XXX groups, whatever the ticks' order.
    EXPECT_LT(&KrokVolby(1), &KrokVolby(2));
}

TEST(KrokyUpravTest, EveryStepCallsTheCorrectionOfItsCaption)
{
    for (const TKrokUprav &k : PoradiUprav()) {
        const TOpravaOddeleni &o = OpravaKroku(k);
        EXPECT_STREQ(o.Popis, k.Popis);
        EXPECT_NE(o.Proved, nullptr);
    }
}
