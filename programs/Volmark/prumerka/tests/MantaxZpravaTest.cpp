#include "programs/Volmark/prumerka/MantaxZprava.h"

#include <gtest/gtest.h>

namespace {

using Z = TZaznamMantax;

QByteArray Zprava(const std::vector<TZaznamMantax> &zaznamy)
{
    return ZpravaZeZaznamu(zaznamy);
}

TEST(MantaxZprava, DecodesStandsTreesHeightsAndExtendedSpecies)
{
    const struct
    {
        const char *Co;
        std::vector<TZaznamMantax> Zaznamy;
        bool ZahrnVysky;
        QStringList Vystup;
    } pripady[] = {
        {"an empty message", {}, true, {QStringLiteral("$A "), QStringLiteral("$9 ")}},
        {"identification 12, 20, 35 (3.5 tens round to 4) and a tree",
         {{7, 12}, {7, 20}, {7, 35}, {1, 243}},
         true,
         {QStringLiteral("$A "), QStringLiteral("$B 12 B 4 "), QStringLiteral("$d "), QStringLiteral("$1 1 24,3"),
          QStringLiteral("$9 ")}},
        {"a second field of 5 rounds to 0 and gives A; a fourth is the area",
         {{7, 12}, {7, 5}, {7, 31}, {7, 250}, {2, 300}},
         true,
         {QStringLiteral("$A "), QStringLiteral("$B 12 A 3 "), QStringLiteral("$d "), QStringLiteral("$p 250"),
          QStringLiteral("$1 2 30"), QStringLiteral("$9 ")}},
        {"an identification 0, 0, 0 starts no stand",
         {{7, 0}, {7, 0}, {7, 0}, {1, 200}},
         true,
         {QStringLiteral("$A "), QStringLiteral("$1 1 20"), QStringLiteral("$9 ")}},
        {"two identifications give two stands",
         {{7, 1}, {7, 10}, {7, 10}, {1, 200}, {7, 2}, {7, 20}, {7, 20}, {3, 150}},
         true,
         {QStringLiteral("$A "), QStringLiteral("$B 1 A 1 "), QStringLiteral("$d "), QStringLiteral("$1 1 20"),
          QStringLiteral("$9 "), QStringLiteral("$A "), QStringLiteral("$B 2 B 2 "), QStringLiteral("$d "),
          QStringLiteral("$1 3 15"), QStringLiteral("$9 ")}},
        {"a tree and its height", {{1, 243}, {8, 255}}, true,
         {QStringLiteral("$A "), QStringLiteral("$1 1 24,3"), QStringLiteral("$2 1 24,3 255"), QStringLiteral("$9 ")}},
        {"a tree and its height without the heights' trees", {{1, 243}, {8, 255}}, false,
         {QStringLiteral("$A "), QStringLiteral("$2 1 24,3 255"), QStringLiteral("$9 ")}},
        {"an extended species announced by 6/0", {{6, 0}, {6, 25}, {6, 243}, {6, 120}}, true,
         {QStringLiteral("$A "), QStringLiteral("$1 625 24,3"), QStringLiteral("$1 625 12"), QStringLiteral("$9 ")}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(DekodujZpravu(Zprava(p.Zaznamy), p.ZahrnVysky), p.Vystup) << p.Co;
}

TEST(MantaxZprava, BytesBeyondTheLengthAndACutMessageGiveOnlyTheRecordsInIt)
{
    QByteArray zprava = Zprava({{1, 243}, {2, 300}});
    EXPECT_EQ(ZaznamyZpravy(zprava + QByteArray("\x31\x11\x99", 3)), (std::vector<Z>{{1, 243}, {2, 300}}));
    EXPECT_EQ(ZaznamyZpravy(zprava.first(7)), (std::vector<Z>{{1, 243}}));
    EXPECT_TRUE(ZaznamyZpravy(zprava.first(3)).empty());
    EXPECT_TRUE(ZaznamyZpravy({}).empty());
}

TEST(MantaxZprava, AMessageIsCompleteOnlyWithItsLastByteWhateverItsClusters)
{
    const QByteArray zprava = Zprava({{1, 243}, {8, 255}, {2, 300}});
    TPrijemMantax prijem;
    for (qsizetype i = 0; i + 1 < zprava.size(); ++i) {
        EXPECT_FALSE(prijem.Prijmi(zprava.sliced(i, 1))) << "byte " << i;
        EXPECT_TRUE(prijem.Prenasi());
    }
    EXPECT_TRUE(prijem.Prijmi(zprava.last(1)));
    EXPECT_EQ(prijem.Buffer(), zprava);
    EXPECT_FALSE(prijem.Prenasi());

    // The next transfer replaces it; one with extra bytes completes at once.
    EXPECT_TRUE(prijem.Prijmi(Zprava({}) + "xyz"));
    EXPECT_EQ(DekodujZpravu(prijem.Buffer(), true), (QStringList{QStringLiteral("$A "), QStringLiteral("$9 ")}));
}

TEST(MantaxZprava, TreelistGroupsCountTheLineBreaks)
{
    EXPECT_EQ(ZaznamyTreelistu({QStringLiteral("12431300")}), (std::vector<Z>{{1, 243}, {1, 300}}));
    EXPECT_EQ(ZaznamyTreelistu({QStringLiteral("1243130012")}), (std::vector<Z>{{1, 243}, {1, 300}, {1, 0}}));
    // "x2a3", then the line break and "72": no group reads.
    EXPECT_EQ(ZaznamyTreelistu({QStringLiteral("x2a3"), QStringLiteral("72")}), (std::vector<Z>{{0, 0}, {0, 0}}));
    EXPECT_EQ(ZaznamyTreelistu({QStringLiteral("1 240-12-1-2")}), (std::vector<Z>{{1, 24}, {0, -12}, {0, 0}}));
    EXPECT_TRUE(ZaznamyTreelistu({}).empty());
}

TEST(MantaxZprava, RecordsMakeAMessageAndTheDumpReadsBack)
{
    const std::vector<Z> zaznamy{{7, 12}, {1, 5}, {8, 255}, {9, 999}};
    const QByteArray zprava = ZpravaZeZaznamu(zaznamy);
    EXPECT_EQ(zprava.first(4), QByteArray("\x02\x44\x00\x08", 4));
    EXPECT_EQ(ZaznamyZpravy(zprava), zaznamy);
    EXPECT_EQ(VypisZaznamu(zaznamy), QStringLiteral("7012100582559999"));
    EXPECT_EQ(ZaznamyTreelistu({VypisZaznamu(zaznamy)}), zaznamy);
    for (const Z &chybny : {Z{16, 0}, Z{1, 4096}, Z{-1, 5}})
        EXPECT_THROW((void)ZpravaZeZaznamu({chybny}), std::invalid_argument);
}

TEST(MantaxZprava, TheByteCountIsToldInCzech)
{
    const struct
    {
        qsizetype Pocet;
        bool ZeSouboru;
        const char *Text;
    } pripady[] = {
        {1, false, "Načten 1 byte z průměrky"},   {2, false, "Načteny 2 byty z průměrky"},
        {4, true, "Načteny 4 byty ze souboru"},  {5, false, "Načteno 5 bytů z průměrky"},
        {0, true, "Načteno 0 bytů ze souboru"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(NactenoBajtu(p.Pocet, p.ZeSouboru), QString::fromUtf8(p.Text));
}

} // namespace
