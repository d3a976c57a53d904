/*
 * Checks the species lookups against known codes: the order and size of the list, the values of
 * single codes and the way back from a number.
 */
#include "forest/mensuration/Ladeni.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(Ladeni, EightyOneSpeciesInChooserOrder)
{
    const QStringList zkratky = DrevZkratky();
    ASSERT_EQ(zkratky.size(), 81);
    EXPECT_EQ(zkratky.front(), QStringLiteral("SM"));
    EXPECT_EQ(zkratky[15], QStringLiteral("SMP"));
    EXPECT_EQ(zkratky.back(), QStringLiteral("KR"));
    // A set drops duplicates, so an unchanged size shows that the codes are unique.
    EXPECT_EQ(QSet<QString>(zkratky.begin(), zkratky.end()).size(), 81);
}

TEST(Ladeni, GroupsOfTheSpecies)
{
    // "LPP" is a species without a number, "SOJ" and "LPS" come from the supplementary list, and
    // "XX" is unknown to both lists.
    const struct
    {
        const char *Zkratka;
        const char *Volmark;
        const char *Tab;
        bool Jehl;
        int Kod;
    } pripady[] = {{"JV", "bk", "bk", false, 52}, {"DG", "jd", "dg", true, 18}, {"KOS", "bo", "ker", true, 28},
                   {"OS", "os", "tp", false, 86},  {"AK", "db", "ak", false, 63}, {"LPP", "db", "bk", false, 0},
                   {"SOJ", "", "sm", false, 38},   {"LPS", "", "", false, 82},    {"XX", "", "", false, 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Zkratka);
        const QString kod = QString::fromLatin1(p.Zkratka);
        EXPECT_EQ(DrevVolmark(kod), QString::fromLatin1(p.Volmark));
        // The added blank checks that the code is trimmed on both lookup paths.
        EXPECT_EQ(DrevTab(kod + QLatin1Char(' ')), QString::fromLatin1(p.Tab));
        EXPECT_EQ(DrevJehlicnan(kod), p.Jehl);
        EXPECT_EQ(DrevKod(kod), p.Kod);
    }
    EXPECT_EQ(DrevJmCs(QStringLiteral("MD")), QStringLiteral("Modřín evropský"));
}

TEST(Ladeni, CodeOfASpeciesNumber)
{
    EXPECT_EQ(ZkratkaDleKodu(1), QStringLiteral("SM"));
    EXPECT_EQ(ZkratkaDleKodu(96), QStringLiteral("SOL"));
    // Stays empty although "LPP" carries the number 0.
    EXPECT_EQ(ZkratkaDleKodu(0), QString());
    EXPECT_EQ(ZkratkaDleKodu(99), QString());
}

} // namespace
