#include "platform/canvas/StrankovaniSestavy.h"

#include <gtest/gtest.h>

namespace platform::canvas {
namespace {

TEST(Strankuj, AStandOpensANewPageWhenItAndTheFooterNoLongerFit)
{
    TRozmerySestavy r;
    r.Titul = 100;
    r.Hlavicka = 50;
    r.Radek = 20;
    r.Paticka = 30;
    r.HlavickaPorostu = 10;
    r.PatickaPorostu = 10;
    // Stands of 5 species need 120: page 1 holds 8 (150 + 8 × 120 = 1110),
    // page 2 starts at 170 with the ninth and holds 9 more.
    const std::vector<int> stranky = Strankuj(r, std::vector<int>(18, 5));
    EXPECT_EQ(stranky, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));

    // A stand without summary rows still takes its header and footer.
    r.Stranka = 100;
    r.Titul = r.Hlavicka = r.Paticka = r.PatickaPorostu = 0;
    r.HlavickaPorostu = 45;
    EXPECT_EQ(Strankuj(r, {0, 0, 0}), (std::vector<int>{1, 1, 2}));
}

} // namespace
} // namespace platform::canvas
