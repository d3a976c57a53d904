// The outlook growth table on a small synthetic table: which cells a lookup
// reads, how it interpolates, and how sites fall into blocks.

#include "programs/Dremsik/vypocet/UKoef.h"

#include <gtest/gtest.h>

namespace {

TRadekRustTab R(const char *skupina, int bonita, int vek, int vekPred, double zasoba)
{
    return {QString::fromLatin1(skupina), bonita, vek, vekPred, zasoba};
}

class UKoefTest : public ::testing::Test
{
protected:
    UKoefTest()
    {
        mKoef.NactiTabulkuZasob({
            // SM, site 20 (block 5), first row age 60.
            R("SM", 20, 60, 60, 200), R("SM", 20, 70, 70, 300), R("SM", 20, 60, 80, 410), R("SM", 20, 70, 90, 999),
            R("SM", 20, 120, 120, 500),
            // SM, site 30 (block 10): the young-stand row at age 10.
            R("SM", 30, 10, 10, 5), R("SM", 30, 10, 15, 15),
            // SM, sites 12 and 40: the lowest and the highest blocks.
            R("SM", 12, 50, 50, 77), R("SM", 40, 50, 50, 88),
            // BO, sites 20 to 24 only.
            R("BO", 20, 50, 50, 100), R("BO", 24, 50, 50, 300),
            // Skipped: no age followed to, or a group the outlook lacks.
            R("BK", 20, 50, 0, 1), R("XX", 20, 50, 50, 1),
        });
    }

    TKoefic mKoef;
};

TEST_F(UKoefTest, GrowthValuesReadTheRowsAroundTheBaseAgeAtTheSameElapsedTime)
{
    const struct { int bonita, vek, zakladni; double hodnota; const char *proc; } pripady[] = {
        {20, 65, 65, 250, "rows 6 and 7 at the columns of 60 and 70: halfway"},
        {20, 87, 60, 410, "row 6 at the column of 80, weight 0"},
        {20, 125, 125, 500, "base age 125: rows 12 and 12"},
        {13, 50, 50, 77, "site 13 shares block 1 with 12"},
        {36, 50, 50, 88, "site 36 shares block 13 with 40"},
        {0, 65, 65, 0, "site 0"},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(0, p.bonita, p.vek, p.zakladni), p.hodnota) << p.proc;
}

TEST_F(UKoefTest, SitesOutsideTheGroupsRangeUseItsNearestSite)
{
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(1, 30, 50, 50), 300); // above 24: 24
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(1, 14, 50, 50), 100); // below 20: 20
}

TEST_F(UKoefTest, AGroupWithoutRowsGivesZero)
{
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(2, 20, 50, 50), 0);
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(3, 20, 50, 50), 0); // its only row followed to no age
    EXPECT_DOUBLE_EQ(mKoef.ZasobaMladehoPorostu(2, 20, 12), 0);
}

TEST_F(UKoefTest, YoungStandValuesInterpolateAlongTheFirstRowOfTheBlock)
{
    EXPECT_DOUBLE_EQ(mKoef.ZasobaMladehoPorostu(0, 30, 12), 9); // 5 + (15 − 5) × 0.4
    EXPECT_DOUBLE_EQ(mKoef.ZasobaMladehoPorostu(0, 30, 10), 5);
    EXPECT_DOUBLE_EQ(mKoef.ZasobaMladehoPorostu(0, 30, 15), 15); // the next column is empty
    EXPECT_DOUBLE_EQ(mKoef.ZasobaMladehoPorostu(0, 0, 12), 0);
}

TEST_F(UKoefTest, TheFirstRowAgeOfABlockIsItsLowestRowHoldingAValue)
{
    EXPECT_EQ(mKoef.PrvniVekBloku(0, 20), 60);
    EXPECT_EQ(mKoef.PrvniVekBloku(0, 31), 10);
    EXPECT_EQ(mKoef.PrvniVekBloku(0, 24), 0); // block 7 of SM is empty
}

TEST_F(UKoefTest, ReloadingStartsFromAnEmptyTable)
{
    mKoef.NactiTabulkuZasob({R("DB", 20, 50, 50, 42)});
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(0, 20, 65, 65), 0);
    EXPECT_DOUBLE_EQ(mKoef.ZasobaZTabulky(2, 20, 50, 50), 42);
}

} // namespace
