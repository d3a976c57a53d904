/*
 * Checks the height grid's three helpers: the fault number KontrolaVysek returns for rows of typed
 * text, the message ChybaVRadku makes of it, and the numbers PrevezmiVysky takes over.
 */
#include "programs/Volmark/core/Vysky.h"

#include <gtest/gtest.h>

namespace {

TRadekVysky R(const char *d, const char *h)
{
    return {QString::fromLatin1(d), QString::fromLatin1(h)};
}

TEST(Vysky, TheFirstFaultyRowIsNamedByItsGridRow)
{
    const struct
    {
        const char *Proc;
        std::vector<TRadekVysky> Radky;
        // The index of the first faulty row plus 2, so a fault in the second pair gives 3; -1 when
        // there is none.
        int Chyba;
    } pripady[] = {
        {"all good, a blank row skipped", {R("20", "18,5"), R("", ""), R(" 30 ", "25.5")}, -1},
        {"only a diameter", {R("20", "18"), R("25", "")}, 3},
        {"only a height", {R("", "18")}, 2},
        {"not a number", {R("20", "18"), R("x", "20")}, 3},
        {"zero height", {R("20", "0")}, 2},
        {"negative diameter", {R("-5", "12")}, 2},
        {"blanks only", {R("  ", " ")}, -1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Proc);
        EXPECT_EQ(KontrolaVysek(p.Radky), p.Chyba);
    }
    EXPECT_EQ(ChybaVRadku(3), QStringLiteral("Chyba v řádku 3"));
}

TEST(Vysky, HeightsAreKeptInDecimetresInRowOrder)
{
    // Comma and point both work as the decimal mark, and the blank middle row leaves no entry.
    const std::vector<TVyskaStromu> vysky = PrevezmiVysky({R("30", "25,5"), R("", ""), R("12.5", "25.5")});
    EXPECT_EQ(vysky, (std::vector<TVyskaStromu>{{30, 255}, {12.5, 255}}));
}

} // namespace
