// The species groups, their captions and the species code list.

#include "programs/Rendal13/vypocet/SeznamyDrevin.h"

#include <gtest/gtest.h>

namespace {

const QList<TRadekCiselnikuDrevin> Ciselnik{
    {1, QStringLiteral("SM"), 1, QStringLiteral("smrk ztepilý")},
    {41, QStringLiteral("DB"), 10, QStringLiteral("dub letní")},
    {70, QStringLiteral("SOJ"), 9, QStringLiteral("souše jehličnaté")},
    {71, QStringLiteral("SOL"), 24, QStringLiteral("souše listnaté")},
    {41, QStringLiteral("DB"), 11, QStringLiteral("druhý řádek")},
};

TEST(SeznamyDrevin, TheDeadTreeGroupsComeOnlyWithTheOption)
{
    const TSeznamyDrevin bez(Ciselnik, false, false);
    ASSERT_EQ(bez.ZkratkySkupin().size(), 25);
    EXPECT_EQ(bez.ZkratkySkupin().at(8), QStringLiteral("JX"));
    EXPECT_EQ(bez.ZkratkySkupin().at(9), QStringLiteral("DB"));
    EXPECT_EQ(bez.NazvySkupin().size(), 26);
    EXPECT_EQ(bez.NazvySkupin().back(), QStringLiteral("Normální pl."));

    const TSeznamyDrevin se(Ciselnik, true, true);
    ASSERT_EQ(se.ZkratkySkupin().size(), 27);
    EXPECT_EQ(se.ZkratkySkupin().at(9), QStringLiteral("SOJ"));
    EXPECT_EQ(se.ZkratkySkupin().at(25), QStringLiteral("SOL"));
    EXPECT_EQ(se.ZkratkySkupin().back(), QStringLiteral("Celkem"));
    EXPECT_EQ(se.NazvySkupin().at(9), QStringLiteral("Dürr Nadelb."));
    EXPECT_EQ(se.NazvySkupin().back(), QStringLiteral("Normale Fläche"));
}

TEST(SeznamyDrevin, TheGroupOfALine)
{
    struct Pripad
    {
        const char *zkratka;
        bool listnata, souse;
        int skupina;
    };
    const Pripad pripady[] = {
        {"SM", false, false, 1},
        {"SM", false, true, 1},
        {"DB", true, false, 10},  // the first row of an abbreviation counts
        {"DB", true, true, 11},   // broadleaves move behind "SOJ"
        {"SOJ", false, false, 9}, // without the option as the code list says
        {"SOJ", false, true, 10},
        {"SOL", true, true, 26},
        {"QQ", false, false, 9},  // unknown: another conifer (JX)
        {"QQ", true, false, 24},  // unknown: another broadleaf (LX)
        {"QQ", true, true, 25},
    };
    for (const Pripad &p : pripady) {
        const TSeznamyDrevin seznamy(Ciselnik, p.souse, false);
        EXPECT_EQ(seznamy.Skupina(QString::fromLatin1(p.zkratka), p.listnata), p.skupina)
            << p.zkratka << " " << p.listnata << " " << p.souse;
    }
    EXPECT_EQ(TSeznamyDrevin(Ciselnik, false, false).Najdi(QStringLiteral("DB"))->popis, QStringLiteral("dub letní"));
    EXPECT_EQ(TSeznamyDrevin(Ciselnik, false, false).Najdi(QStringLiteral("QQ")), nullptr);
}

TEST(SeznamyDrevin, AbbreviationsBySpeciesNumberInEitherLanguage)
{
    const std::tuple<int, bool, const char *> pripady[] = {
        {1, false, "SM"}, {1, true, "FI"}, {41, true, "EI"}, {70, true, "SOJ"}, {2, false, ""}, {100, false, ""},
        {-1, true, ""}};
    for (const auto &[cislo, nemecky, zkratka] : pripady)
        EXPECT_EQ(TSeznamyDrevin(Ciselnik, false, nemecky).Zkratka(cislo), QString::fromUtf8(zkratka))
            << cislo << " " << nemecky;
}

} // namespace
