/*
 * Translates both ways between species numbers and table positions through one sorted array. The
 * abbreviation look-up goes from number to position and then to the species table of Dreviny97.
 */
#include "forest/database/ciselniky/CislaDrevin.h"

#include "forest/model/tabulky/Dreviny97.h"

#include <algorithm>
#include <array>

namespace {

/// The species number of each position 1 to 82; rising, so that a number's
/// position is found by binary search.
constexpr std::array<int, 82> CislaDrevin = {
    1,  2,  3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 16, 18, 20, 21, 22, 23, 24, 25, 27,
    28, 29, 30, 31, 33, 35, 39, 40, 41, 42, 43, 44, 45, 47, 48, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 71, 72, 74, 75, 76, 77, 79,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 97, 98, 99};
static_assert(std::is_sorted(CislaDrevin.begin(), CislaDrevin.end()));

// One past the last valid position, 82, so it cannot be taken for a real one.
constexpr int PoradiMimoTabulku = 83;

} // namespace

int CisloDrevinyPodlePoradi(int Poradi)
{
    if (Poradi < 1 || Poradi > static_cast<int>(CislaDrevin.size()))
        return 0;
    return CislaDrevin[Poradi - 1];
}

int PoradiCislaDreviny(int Cislo)
{
    const auto it = std::lower_bound(CislaDrevin.begin(), CislaDrevin.end(), Cislo);
    // lower_bound stops at the first number not below `Cislo`: 7 lands on 9 and is refused, while
    // 6 is found at index 5, position 6.
    if (it == CislaDrevin.end() || *it != Cislo)
        return PoradiMimoTabulku;
    return static_cast<int>(it - CislaDrevin.begin()) + 1;
}

QString ZkratkaDrevinyZCisla(int Cislo)
{
    const QString zkratka = ZkratkaDreviny97(PoradiCislaDreviny(Cislo));
    return zkratka.isEmpty() ? QStringLiteral("   ") : zkratka;
}
