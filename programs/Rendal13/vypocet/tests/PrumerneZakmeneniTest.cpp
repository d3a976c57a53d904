// The average stocking store of the thinning estimates.

#include "programs/Rendal13/vypocet/PrumerneZakmeneni.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PrumerneZakmeneni, MeansWeightTheStockingsByStandAndActualArea)
{
    THSDrevPrIntVek zasobnik;
    // Two lines of spruce (1), HS 25, degree 5, deductive: areas 1 and 3.
    zasobnik.PridejZakmeneni("25", 1, 8, 10, 0.5, 1, OdvozEtatu::Deduktivni, 5);
    zasobnik.PridejZakmeneni("25", 1, 10, 9, 1.5, 3, OdvozEtatu::Deduktivni, 5);
    EXPECT_DOUBLE_EQ(zasobnik.PrumZakmSkupiny("25", 1, OdvozEtatu::Deduktivni, 5), (10 + 27) / 4.0);
    EXPECT_DOUBLE_EQ(zasobnik.PrumZakmEtaze("25", 1, OdvozEtatu::Deduktivni, 5), (8 + 30) / 4.0);
    EXPECT_DOUBLE_EQ(zasobnik.PrumZakmEtazeSkut("25", 1, OdvozEtatu::Deduktivni, 5), (4 + 15) / 2.0);

    struct Chybejici
    {
        const char *hs;
        int cislo;
        OdvozEtatu odvoz;
        int stupen;
    };
    const Chybejici chybejici[] = {
        {"26", 1, OdvozEtatu::Deduktivni, 5}, // a set without species lines: no entry
        {"25", 1, OdvozEtatu::Induktivni, 5},
        {"25", 2, OdvozEtatu::Deduktivni, 5},
        {"25", 1, OdvozEtatu::Deduktivni, 6},
        {"25", 1, OdvozEtatu::Deduktivni, 21},
    };
    for (const Chybejici &c : chybejici) {
        EXPECT_EQ(zasobnik.PrumZakmSkupiny(c.hs, c.cislo, c.odvoz, c.stupen), 0) << c.hs << " " << c.stupen;
        EXPECT_EQ(zasobnik.PrumZakmEtaze(c.hs, c.cislo, c.odvoz, c.stupen), 0) << c.hs << " " << c.stupen;
        EXPECT_EQ(zasobnik.PrumZakmEtazeSkut(c.hs, c.cislo, c.odvoz, c.stupen), 0) << c.hs << " " << c.stupen;
    }
}

TEST(PrumerneZakmeneni, MeansAreComputedOnceAndLaterSumsDoNotChangeThem)
{
    THSDrevPrIntVek zasobnik;
    zasobnik.PridejZakmeneni("25", 1, 8, 8, 1, 1, OdvozEtatu::Deduktivni, 5);
    zasobnik.SpoctiPrumery();
    zasobnik.PridejZakmeneni("25", 1, 10, 10, 1, 1, OdvozEtatu::Deduktivni, 5);
    EXPECT_DOUBLE_EQ(zasobnik.PrumZakmEtaze("25", 1, OdvozEtatu::Deduktivni, 5), 8);
}

TEST(PrumerneZakmeneni, RowsOfTheDeductiveVariantInOrderOfSetSpeciesAndDegree)
{
    THSDrevPrIntVek zasobnik;
    zasobnik.PridejZakmeneni("31", 50, 9, 9, 1, 2, OdvozEtatu::Deduktivni, 7);
    zasobnik.PridejZakmeneni("25", 20, 7, 7, 1, 1, OdvozEtatu::Deduktivni, 3);
    zasobnik.PridejZakmeneni("31", 1, 9, 9, 1, 1, OdvozEtatu::Deduktivni, 9);
    zasobnik.PridejZakmeneni("31", 1, 9, 9, 1, 1, OdvozEtatu::Induktivni, 2);
    zasobnik.PridejZakmeneni("31", 2, 9, 9, 1, 0, OdvozEtatu::Deduktivni, 2); // no stand area
    QStringList radky;
    for (const auto &r : zasobnik.RadkyDeduktivni())
        radky << QStringLiteral("%1/%2/%3/%4/%5").arg(r.hs).arg(r.cisloDreviny).arg(r.stupen).arg(r.plocha).arg(
            r.redukovanaPlocha);
    EXPECT_EQ(radky, (QStringList{"31/1/9/1/9", "31/50/7/2/18", "25/20/3/1/7"}));
}

TEST(PrumerneZakmeneni, ASpeciesOrDegreeOutsideTheStoreIsRefused)
{
    THSDrevPrIntVek zasobnik;
    EXPECT_THROW(zasobnik.PridejZakmeneni("25", 100, 8, 8, 1, 1, OdvozEtatu::Deduktivni, 5), std::out_of_range);
    EXPECT_THROW(zasobnik.PridejZakmeneni("25", 1, 8, 8, 1, 1, OdvozEtatu::Deduktivni, 21), std::out_of_range);
    EXPECT_THROW(zasobnik.PridejZakmeneni("25", -1, 8, 8, 1, 1, OdvozEtatu::Deduktivni, 0), std::out_of_range);
}

} // namespace
