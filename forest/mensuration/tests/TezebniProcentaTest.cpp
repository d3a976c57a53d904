// The built-in felling and thinning percentages, case by case at the edges
// of their tables.

#include "forest/mensuration/TezebniProcenta.h"

#include <gtest/gtest.h>

namespace {

TEST(TezebniProcentaTest, AgeClassesStartAtOneAboveZeroAndHaveNoUpperBound)
{
    const struct { int vek, stupen; } pripady[] = {
        {-5, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {100, 10}, {301, 31},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(VekovyStupen(p.vek), p.stupen) << "age " << p.vek;
}

TEST(TezebniProcentaTest, SpeciesCodesMapToTheirGroupsAndOutsideCodesToNone)
{
    const struct { int kod, skupina; } pripady[] = {
        {0, 0},  {19, 0},  {73, 0},  {1, 1},   {39, 1},  {99, 1},  {20, 2},  {29, 2},  {30, 3},
        {31, 3}, {10, 4},  {17, 4},  {40, 5},  {71, 5},  {50, 6},  {98, 6},  {57, 7},  {64, 8},
        {83, 9}, {86, 10}, {97, 10}, {51, 11}, {63, 12}, {18, 13}, {-1, -1}, {100, -1},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(SkupinaDreviny(p.kod), p.skupina) << "code " << p.kod;
}

TEST(TezebniProcentaTest, RegenerationFellingFollowsTheTableNearTheRotationAndTheDefaultBeyond)
{
    const struct { int obmyti, doba, stupen; double procento; } pripady[] = {
        {110, 30, 11, 50},  // d = 0
        {110, 30, 12, 88},  // d = +1
        {110, 30, 14, 100}, // d = +3
        {110, 30, 10, 30},  // d = −1
        {110, 30, 3, 0},    // d = −8: the default below the rotation
        {110, 30, 19, 100}, // d = +8: the default above it
        {110, 0, 12, 100},  // period 0: the default above the rotation
        {110, 0, 11, 0},    // and at it
        {110, 150, 4, 4},   // period 150 counts as 140 (p = 14), d = −7
        {100, 99, 3, 4},    // period 99 with rotation 100 is 180, so 140
        {105, 5, 10, 12},   // rotation 105 is 11 decades, period 5 one: d = −1
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(ProcentoTezbyObnovni(p.obmyti, p.doba, p.stupen), p.procento)
            << p.obmyti << "/" << p.doba << " class " << p.stupen;
}

TEST(TezebniProcentaTest, ThinningInterpolatesBetweenTheDecadeNodesOfItsBlock)
{
    // Code 1 lies in group 1 (block 1, or 2 on sites above 26), code 20 in
    // group 2 (block 3), code 0 in group 0 (always nothing).
    const struct { int kod, vek, zakm, bonita; double procento; } pripady[] = {
        {1, 20, 10, 20, 14},   {1, 45, 10, 20, 11.5}, {1, 10, 10, 20, 14}, {1, 130, 10, 20, 6},
        {1, 100, 10, 20, 6},   {1, 21, 10, 20, 14},   {1, 35, 10, 20, 13},  {1, 45, 5, 20, 0},
        {1, 45, 6, 20, 0},     {1, 45, 12, 20, 11.5}, {1, 20, 10, 27, 47}, {1, 20, 10, 26, 14},
        {20, 50, 9, 20, 6},    {0, 50, 10, 20, 0},    {-3, 50, 10, 20, 0},  {100, 50, 10, 20, 0},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(ProcentoProbirky(p.kod, p.vek, p.zakm, p.bonita), p.procento)
            << "code " << p.kod << " age " << p.vek << " stocking " << p.zakm << " site " << p.bonita;
}

TEST(TezebniProcentaTest, ThinningByGroupUsesTheBlockOfTheGroup)
{
    // Groups 4 and 13 share block 1 with group 1; group 12 lies in block 5.
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(4, 40, 9, 20), 4);
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(13, 40, 9, 30), 7);
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(12, 40, 9, 30), 9);
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(14, 40, 9, 30), 0);
}

} // namespace
