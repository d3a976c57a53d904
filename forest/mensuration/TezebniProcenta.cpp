/*
 * Derives felling and thinning percentages from fixed tables. Regeneration felling turns rotation
 * and period into decades and reads one cell by the distance of the age class from the rotation.
 * Thinning goes from species code to group, from group to block, then interpolates by age in the
 * row of the stocking. `VekovyStupen` also serves the thinning side, where it finds the age
 * interval. Inputs are clamped or rejected before they become table indices.
 */
#include "forest/mensuration/TezebniProcenta.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Species group of the codes 0 to 99.
constexpr std::array<std::int8_t, 100> SkupinyKodu = {
    0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 0 to 9
    4,  4,  4,  4,  4,  4,  4,  4,  13, 0,  // 10 to 19
    2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 20 to 29
    3,  3,  0,  1,  0,  1,  0,  0,  1,  1,  // 30 to 39
    5,  5,  5,  5,  5,  5,  5,  5,  5,  0,  // 40 to 49
    6,  11, 6,  6,  6,  6,  6,  7,  7,  7,  // 50 to 59
    5,  5,  5,  12, 8,  8,  8,  8,  8,  0,  // 60 to 69
    5,  5,  6,  0,  6,  6,  6,  6,  6,  6,  // 70 to 79
    6,  6,  6,  9,  9,  9,  10, 10, 10, 10, // 80 to 89
    10, 10, 10, 6,  6,  10, 6,  10, 6,  1,  // 90 to 99
};

// Thinning block of the species groups 0 to 13; block 1 becomes block 2 on
// sites above 26.
constexpr std::array<std::int8_t, 14> BlokySkupin = {0, 1, 3, 3, 1, 5, 4, 4, 4, 4, 4, 4, 5, 1};

// Regeneration-felling percentages: rows d = age class − rotation in decades
// from −7 to +7, columns the regeneration period in decades from 1 to 14.
constexpr std::array<std::array<std::uint8_t, 14>, 15> TabulkaTezby = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},                                   // −7
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 7, 7},                                   // −6
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 8, 9, 8, 8},                                   // −5
    {0, 0, 0, 0, 0, 0, 2, 6, 10, 11, 10, 10, 9, 9},                               // −4
    {0, 0, 0, 0, 2, 8, 13, 13, 13, 12, 11, 11, 10, 10},                           // −3
    {0, 0, 4, 12, 18, 18, 17, 15, 14, 13, 13, 12, 11, 11},                        // −2
    {12, 25, 30, 29, 25, 22, 20, 18, 17, 15, 14, 13, 13, 12},                     // −1
    {86, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15, 14, 13},                     // 0
    {100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15},                   // +1
    {100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18},                 // +2
    {100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22},               // +3
    {100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29},             // +4
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40},           // +5
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67},         // +6
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},       // +7
}};

// Thinning percentages of the blocks 1 to 5 at the stockings 7 to 10, nodes
// at the ages 10 to 110; block 0 and stocking 6 are all zero.
constexpr std::array<std::array<std::array<std::uint8_t, 11>, 4>, 5> TabulkaProbirek = {{
    {{
        {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0},
        {2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 0},
        {7, 7, 7, 4, 3, 3, 3, 3, 2, 2, 0},
        {14, 14, 14, 12, 11, 9, 8, 7, 6, 6, 0},
    }},
    {{
        {10, 10, 4, 4, 4, 3, 2, 2, 2, 2, 0},
        {29, 29, 4, 4, 4, 4, 3, 3, 3, 2, 0},
        {38, 38, 16, 7, 5, 4, 4, 3, 3, 3, 0},
        {47, 47, 24, 17, 12, 10, 8, 7, 6, 6, 0},
    }},
    {{
        {4, 4, 4, 5, 5, 4, 3, 3, 3, 2, 0},
        {6, 6, 4, 6, 6, 5, 4, 3, 3, 3, 0},
        {14, 14, 7, 7, 6, 6, 5, 4, 3, 3, 0},
        {19, 19, 15, 14, 12, 11, 10, 9, 8, 8, 0},
    }},
    {{
        {2, 2, 2, 1, 2, 2, 2, 1, 1, 1, 0},
        {10, 10, 10, 4, 2, 2, 2, 2, 1, 1, 0},
        {16, 16, 16, 13, 10, 6, 4, 2, 1, 1, 0},
        {21, 21, 21, 21, 18, 16, 13, 11, 10, 9, 0},
    }},
    {{
        {3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 0},
        {8, 8, 8, 3, 4, 3, 3, 2, 2, 2, 0},
        {17, 17, 17, 9, 3, 3, 3, 2, 2, 2, 0},
        {26, 26, 26, 17, 12, 10, 8, 7, 6, 6, 0},
    }},
}};

} // namespace

int VekovyStupen(int vek)
{
    // Ages 1 to 10 give 1, 11 gives 2. Age 0 needs its own case, since -1 / 10 truncates to 0 and
    // would give class 1.
    return vek <= 0 ? 0 : (vek - 1) / 10 + 1;
}

int SkupinaDreviny(int kodDreviny)
{
    // The -1 passes through `ProcentoProbirkySkupiny` as an invalid group and ends as 0 percent.
    return kodDreviny >= 0 && kodDreviny < int(SkupinyKodu.size()) ? SkupinyKodu[std::size_t(kodDreviny)] : -1;
}

double ProcentoTezbyObnovni(int obmyti, int obnovniDoba, int vekovyStupen)
{
    // Rounded up to whole decades: 100 years give 10, 105 give 11.
    const int r = (obmyti + 9) / 10;
    // The value 99 is not taken as years but replaced by a period derived from the rotation: a
    // rotation of 60 gives 100. This has to come before the cap at 140 below.
    if (obnovniDoba == 99)
        obnovniDoba = 2 * obmyti - 20;
    const int p = (std::min(obnovniDoba, 140) + 9) / 10;
    const int d = vekovyStupen - r;
    // Rotation 100, period 30 and age class 10 give d = 0 and p = 3, which reads 50.
    if (d >= -7 && d <= 7 && p >= 1 && p <= 14)
        return TabulkaTezby[std::size_t(d + 7)][std::size_t(p - 1)];
    // Off the table everything is felled past the rotation class and nothing up to it. A period of
    // 0 also ends here, as its p is 0.
    return vekovyStupen > r ? 100 : 0;
}

double ProcentoProbirkySkupiny(int skupina, int vek, int zakmeneni, int bonita)
{
    if (skupina < 0 || skupina >= int(BlokySkupin.size()))
        return 0;
    // Keeps k below within 1 to 9, so both k - 1 and k are valid columns; the last column, for age
    // 110, is not read.
    vek = std::clamp(vek, 20, 100);
    zakmeneni = std::min(zakmeneni, 10);
    int blok = BlokySkupin[std::size_t(skupina)];
    if (blok == 1 && bonita > 26)
        blok = 2;
    // Must precede the lookup: the indices subtract 7 from the stocking and 1 from the block and
    // would go negative.
    if (zakmeneni < 7 || blok == 0)
        return 0;
    const auto &radek = TabulkaProbirek[std::size_t(blok - 1)][std::size_t(zakmeneni - 7)];
    const int k = VekovyStupen(vek) - 1;
    const double dolni = radek[std::size_t(k - 1)];
    const double horni = radek[std::size_t(k)];
    // Linear between the nodes at ages 10k and 10k + 10. Group 1, age 45, stocking 9 and site 24
    // use block 1 and k = 4, with nodes 4 and 3: 4 + (3 - 4) · 5 / 10 = 3.5. At age 20, k is 1 and
    // the weight is 1, so the node itself comes out.
    return dolni + (horni - dolni) * (vek - 10 * k) / 10.0;
}

double ProcentoProbirky(int kodDreviny, int vek, int zakmeneni, int bonita)
{
    return ProcentoProbirkySkupiny(SkupinaDreviny(kodDreviny), vek, zakmeneni, bonita);
}
