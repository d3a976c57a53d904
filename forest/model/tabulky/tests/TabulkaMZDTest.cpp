#include "forest/model/tabulky/TabulkaMZD.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ZdrojMZD : public MelDRVyhlSource
{
public:
    std::optional<QList<strlt_MZD>> mZaznamy;
    std::optional<QList<strlt_MZD>> ZaznamyMelDRVyhl() override { return mZaznamy; }
};

TEST(TabulkaMZD, BuiltInTable)
{
    const TTabulkaMZD tabulka;
    EXPECT_TRUE(tabulka.JeVestavena());
    const strlt_MZD prvni = tabulka.MZDZaznam(1);
    EXPECT_EQ(prvni.oHS, 13);
    EXPECT_EQ(prvni.LT, QStringLiteral("0M,0K,0C,0Q,0P,0O,"));
    EXPECT_TRUE(prvni.hDR.isEmpty());
    EXPECT_EQ(prvni.p, 5);
    EXPECT_EQ(prvni.DR, QStringLiteral(",BK,DB,DBZ,JR,JD,DBC,BR,"));
    const strlt_MZD posledni = tabulka.MZDZaznam(89);
    EXPECT_EQ(posledni.oHS, 3);
    EXPECT_EQ(posledni.LT, QStringLiteral("9K,9Z,9Y,"));
    EXPECT_EQ(posledni.DR, QStringLiteral(",JR,"));
    EXPECT_EQ(tabulka.MZDZaznam(85).LT, QStringLiteral("0R5,0R6"));
    EXPECT_EQ(tabulka.MZDZaznam(75).DR, QStringLiteral(",BK,DB,DBZ,LP,LPV,BR,HP,"));
    EXPECT_THROW((void)tabulka.MZDZaznam(0), std::out_of_range);
    EXPECT_THROW((void)tabulka.MZDZaznam(90), std::out_of_range);
}

TEST(TabulkaMZD, MZDDleLTRanksTheKindsOfMatch)
{
    const TTabulkaMZD tabulka;
    const struct
    {
        const char *lt;
        const char *hdr;
        int p;
        const char *dr;
    } cases[] = {
        // No row lists 3K1: the key "3K," applies, and row 35 (for BK) wins
        // over rows 33 and 34.
        {"3K1", "BK", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,"},
        {"3K1", "SM", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,DG,"},       // row 33 (no prevailing species)
        {"1N", "DB", 30, ",BK,LP,LPV,HB,BR,JD,DB,DBZ,"},        // row 8: the type itself, for DB
        {"1N", "SM", 30, ",BK,DB,DBZ,LP,LPV,HB,JD,BR,"},        // row 7
        {" 3 S 9", "BK", 30, ",BK,JD,JV,KL,JS,JL,JLV,JLH,LP,LPV,HB,"}, // row 32, blanks dropped
        {"9K", "", 0, ",JR,"},                                  // row 89
        {"QQ1", "SM", -1, ""},
        {"", "SM", -1, ""},
    };
    for (const auto &c : cases) {
        const TMZDDleLT mzd = tabulka.MZDDleLT(QString::fromLatin1(c.lt), QString::fromLatin1(c.hdr));
        EXPECT_EQ(mzd.p, c.p) << c.lt << " " << c.hdr;
        EXPECT_EQ(mzd.DR, QString::fromLatin1(c.dr)) << c.lt << " " << c.hdr;
    }
    EXPECT_TRUE(tabulka.JeMelioracniDleMZD(QStringLiteral(" dbz"), QStringLiteral("3K1"), QStringLiteral("BK")));
    EXPECT_FALSE(tabulka.JeMelioracniDleMZD(QStringLiteral("DG"), QStringLiteral("3K1"), QStringLiteral("BK")));
    EXPECT_FALSE(tabulka.JeMelioracniDleMZD(QStringLiteral("DB"), QStringLiteral("QQ1"), QStringLiteral("BK")));
}

TEST(TabulkaMZD, ReadTableIsNormalisedAndReplacesTheBuiltInOne)
{
    ZdrojMZD zdroj;
    zdroj.mZaznamy = QList<strlt_MZD>{{41, QStringLiteral("3k, 4k"), QStringLiteral("BK"), 40, QStringLiteral("bk, jd")},
                                      {43, QStringLiteral("3K,"), QString(), 20, QString()}};
    TTabulkaMZD tabulka;
    tabulka.NactiMelDrVyhl(zdroj);
    EXPECT_FALSE(tabulka.JeVestavena());
    EXPECT_EQ(tabulka.MZDZaznam(1).LT, QStringLiteral("3K,4K,"));
    EXPECT_EQ(tabulka.MZDZaznam(1).DR, QStringLiteral(",BK,JD,"));
    EXPECT_EQ(tabulka.MZDZaznam(2).LT, QStringLiteral("3K,"));
    EXPECT_TRUE(tabulka.MZDZaznam(2).DR.isEmpty());
    EXPECT_EQ(tabulka.MZDZaznam(89).oHS, 0); // beyond the read rows: empty
    const TMZDDleLT mzd = tabulka.MZDDleLT(QStringLiteral("3K1"), QStringLiteral("BK"));
    EXPECT_EQ(mzd.p, 40);
    EXPECT_EQ(mzd.DR, QStringLiteral(",BK,JD,"));

    // A folder without the file: back to the built-in table.
    zdroj.mZaznamy.reset();
    tabulka.NactiMelDrVyhl(zdroj);
    EXPECT_TRUE(tabulka.JeVestavena());
    EXPECT_EQ(tabulka.MZDDleLT(QStringLiteral("3K1"), QStringLiteral("BK")).p, 25);
}

TEST(TabulkaMZD, ALoadLeavesNothingOfAnEarlierOne)
{
    ZdrojMZD zdroj;
    QList<strlt_MZD> dlouha;
    for (int i = 0; i < 5; ++i)
        dlouha.append({i, QStringLiteral("%1X,").arg(i), QString(), 10 + i, QStringLiteral(",SM,")});
    zdroj.mZaznamy = dlouha;
    TTabulkaMZD tabulka;
    tabulka.NactiMelDrVyhl(zdroj);
    zdroj.mZaznamy = QList<strlt_MZD>{{1, QStringLiteral("0X,"), QString(), 50, QStringLiteral(",BK,")}};
    tabulka.NactiMelDrVyhl(zdroj);
    EXPECT_EQ(tabulka.MZDDleLT(QStringLiteral("3X"), QString()).p, -1);
    EXPECT_EQ(tabulka.MZDZaznam(3).oHS, 0);
}

TEST(TabulkaMZD, MoreThanEightyNineRows)
{
    ZdrojMZD zdroj;
    QList<strlt_MZD> radky;
    for (int i = 1; i <= 90; ++i)
        radky.append({i, QStringLiteral("R%1,").arg(i), QString(), i, QStringLiteral(",SM,")});
    zdroj.mZaznamy = radky;
    TTabulkaMZD tabulka;
    tabulka.NactiMelDrVyhl(zdroj);
    EXPECT_EQ(tabulka.MZDZaznam(90).oHS, 90);
    EXPECT_EQ(tabulka.MZDDleLT(QStringLiteral("R90"), QStringLiteral("BK")).p, 90);
}

TEST(TabulkaMZD, AFileWithoutRecordsSelectsTheBuiltInTable)
{
    ZdrojMZD zdroj;
    zdroj.mZaznamy = QList<strlt_MZD>();
    TTabulkaMZD tabulka;
    tabulka.NactiMelDrVyhl(zdroj);
    EXPECT_TRUE(tabulka.JeVestavena());
}

} // namespace
