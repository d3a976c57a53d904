#include "forest/model/tabulky/SkupinyDrevin.h"

#include <gtest/gtest.h>

namespace {

struct KodASkupina
{
    const char *kod;
    int skupina;
};

TEST(SkupinyDrevin, SkupinaDrevinyThroughAliases)
{
    const KodASkupina cases[] = {
        {"sm", 0},   {"SM", 0},   {"SMI", 0},  {"BOB", 1},  {"BOX", 1}, {"MDJ", 2},  {"JDR", 3},
        {"DBJ", 4},  {"VRC", 9},  {"BRC", 5},  {"CDA", 0},  {"STO", 5}, {"TPK", 9},  {"OS", 9},
        {"DG", 12},  {"KR", 13},  {"SOU", 14}, {"", 14},    {"XY", 14}, {"SMXY", 0}, {" S M", 14},
        {"JX", 0},   {"SOJ", 0},  {"SOL", 4},  {"AK", 11},  {"HB", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SkupinaDreviny(QString::fromLatin1(c.kod)), c.skupina) << c.kod;
}

TEST(SkupinyDrevin, SkupinaRustovehoModeluWithoutAliases)
{
    const KodASkupina cases[] = {
        {"BOB", 4}, {"SOJ", 4}, {"SOU", 4}, {"sm", 0}, {"BO", 1}, {"MD", 1},
        {"DBZ", 3}, {"BK", 2},  {"HB", 2},  {"KR", 4}, {"DG", 0}, {"", 4},
        {"dbz", 3}, {"Bo", 1},  {"S", 4},   {"SMXY", 4}, {"SM  ", 4}, {"BO ", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SkupinaRustovehoModelu(QString::fromLatin1(c.kod)), c.skupina) << c.kod;
    // Only the letters a to z are upper-cased.
    EXPECT_EQ(SkupinaRustovehoModelu(QStringLiteral("šm")), 4);
    const int skupinyTrid[] = {0, 1, 5, 4, 14};
    for (int trida = 0; trida < 5; ++trida)
        EXPECT_EQ(SkupinaZRustovehoModelu(trida), skupinyTrid[trida]);
    EXPECT_EQ(SkupinaZRustovehoModelu(7), 14);
}

TEST(SkupinyDrevin, KodSkupinyAndConifers)
{
    EXPECT_EQ(KodSkupinyDreviny(0), QStringLiteral("SM "));
    EXPECT_EQ(KodSkupinyDreviny(13), QStringLiteral("KR "));
    EXPECT_EQ(KodSkupinyDreviny(14), QStringLiteral("XXX"));
    EXPECT_TRUE(KodSkupinyDreviny(15).isEmpty());
    EXPECT_TRUE(KodSkupinyDreviny(-1).isEmpty());
    for (const char *kod : {"SM", "BO", "MD", "JD", "DG", "BOB"})
        EXPECT_TRUE(JeJehlicnan(QString::fromLatin1(kod))) << kod;
    for (const char *kod : {"BK", "DB", "KR", "SOU", ""})
        EXPECT_FALSE(JeJehlicnan(QString::fromLatin1(kod))) << kod;
}

TEST(SkupinyDrevin, BarkFactors)
{
    EXPECT_EQ(ObjemBezKury(100, QStringLiteral("SM")), 91);
    EXPECT_EQ(ObjemBezKury(100, QStringLiteral("BK")), 87);
    EXPECT_EQ(ObjemSKurou(91, QStringLiteral("SM")), 100);
    EXPECT_EQ(ObjemSKurou(87, QStringLiteral("BK")), 100);
    // 11 × 0.90909 = 9.99999 and 5 × 0.86956 = 4.3478.
    EXPECT_EQ(ObjemBezKury(11, QStringLiteral("JD")), 10);
    EXPECT_EQ(ObjemBezKury(5, QStringLiteral("XX")), 4);
    EXPECT_DOUBLE_EQ(ObjemBezKuryPresne(QStringLiteral("SM"), 100.0), 90.909);
}

TEST(SkupinyDrevin, SiteClassesOfTheDecree)
{
    EXPECT_DOUBLE_EQ(RelBonitaDleVyhlasky(0, 28), 4.0);
    EXPECT_DOUBLE_EQ(RelBonitaDleVyhlasky(0, 10), 9.0);
    EXPECT_DOUBLE_EQ(RelBonitaDleVyhlasky(0, 40), 1.0);
    EXPECT_DOUBLE_EQ(RelBonitaDleVyhlasky(3, 31), 3.5);
    EXPECT_DOUBLE_EQ(RelBonitaDleVyhlasky(13, 20), 0.0);
    const struct
    {
        int skupina;
        double k;
    } konstanty[] = {{0, 36}, {5, 36}, {2, 34}, {6, 34}, {3, 38}, {7, 30}, {8, 30},
                     {10, 24}, {11, 26}, {12, 40}, {1, 32}, {4, 32}, {9, 32}};
    for (const auto &c : konstanty)
        EXPECT_DOUBLE_EQ(AbsBonitaDleVyhlasky(c.skupina, 3), c.k - 6) << c.skupina;
    EXPECT_DOUBLE_EQ(AbsBonitaDleVyhlasky(14, 3), 0.0);
}

TEST(SkupinyDrevin, RelativniBonitaRowsAndColumns)
{
    const struct
    {
        const char *kod;
        int vek;
        int bonita;
        int trida;
    } cases[] = {
        {"SM", 60, 10, 9},  // row 1, column 1
        {"SM", 61, 20, 6},  // row 2, column 6
        {"SM", 81, 40, 1},  // row 3, column 16
        {"BO", 70, 26, 2},  // row 5, column 9
        {"OS", 50, 20, 3},  // group 7's row 19 (OS is group 9 in the tables)
        {"TP", 50, 20, 9},  // group 9: row 23
        {"BK", 90, 22, 6},  // row 13, column 7
        {"DG", 50, 40, 3},  // row 11, column 16
        {"KR", 50, 20, 6},  // group 13 counts as 0
        {"SM", 50, 9, 0},   // column 0
        {"SM", 50, 42, 0},  // column 17
    };
    for (const auto &c : cases)
        EXPECT_EQ(RelativniBonita(QString::fromLatin1(c.kod), c.vek, c.bonita), c.trida) << c.kod << " " << c.vek;
}

TEST(SkupinyDrevin, CHSzHS)
{
    EXPECT_EQ(CHSzHS(245), 24);
    EXPECT_EQ(CHSzHS(1305), 30);
    EXPECT_EQ(CHSzHS(1003), 0); // the group of the sets below 10 is 0, their target set is 1
    EXPECT_EQ(CHSzHS(7), 0);
}

TEST(SkupinyDrevin, CilovyHSzHS)
{
    EXPECT_EQ(CilovyHSzHS(1305), 30);
    EXPECT_EQ(CilovyHSzHS(1003), 1);
    EXPECT_EQ(CilovyHSzHS(1015), 2);
    EXPECT_EQ(CilovyHSzHS(245), 24);
}

} // namespace
