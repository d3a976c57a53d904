// Species numbers and the small routines of the stand-table layer.

#include "forest/database/ciselniky/CislaDrevin.h"
#include "forest/database/ovr98/MaleRutiny.h"

#include "framework/elements/Elements.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;

TEST(CislaDrevin, AbbreviationsOfUsedAndUnusedNumbers)
{
    // The answers have three characters throughout: shorter abbreviations are padded with spaces
    // on the right, and an unused number such as 7 or 96, or one outside the range such as -1 or
    // 100, gives three spaces.
    const std::pair<int, const char *> cases[] = {
        {1, "SM "}, {2, "SMP"}, {9, "SMX"}, {10, "JD "}, {48, "CER"}, {50, "BK "}, {97, "LMX"}, {99, "SOU"},
        {7, "   "}, {0, "   "}, {100, "   "}, {-1, "   "}, {96, "   "},
    };
    for (const auto &[cislo, zkratka] : cases)
        EXPECT_EQ(ZkratkaDrevinyZCisla(cislo), QString::fromLatin1(zkratka)) << cislo;
}

TEST(CislaDrevin, EveryPositionRoundTripsThroughItsNumber)
{
    QSet<QString> zkratky;
    // Starting from 0, the strict comparison also proves that the first number is at least 1 and
    // that none repeats.
    int predchozi = 0;
    for (int poradi = 1; poradi <= 82; ++poradi) {
        const int cislo = CisloDrevinyPodlePoradi(poradi);
        EXPECT_GT(cislo, predchozi) << "numbers rise with the position";
        predchozi = cislo;
        EXPECT_EQ(PoradiCislaDreviny(cislo), poradi);
        const QString zkratka = ZkratkaDrevinyZCisla(cislo);
        EXPECT_EQ(zkratka.size(), 3);
        EXPECT_NE(zkratka.trimmed(), QString()) << cislo;
        zkratky.insert(zkratka);
    }
    EXPECT_EQ(zkratky.size(), 82) << "each species has its own abbreviation";
    // These are the seventeen unused numbers from 1 to 99 and one number on either side. Their
    // position is 83, one past the last, and asking for position 83 or 0 gives 0, so an unused
    // number turns to 0 on the way back.
    for (int nepouzite : {7, 8, 15, 17, 19, 26, 32, 34, 36, 37, 38, 46, 49, 69, 73, 78, 96, 0, 100})
        EXPECT_EQ(PoradiCislaDreviny(nepouzite), 83) << nepouzite;
    EXPECT_EQ(CisloDrevinyPodlePoradi(0), 0);
    EXPECT_EQ(CisloDrevinyPodlePoradi(83), 0);
}

TEST(MaleRutiny, JeDatasetPrazdny)
{
    const FieldDefs pole{{QStringLiteral("DR_ZKR"), FieldType::String, 3}};
    auto tabulka = Table::createInMemory(QStringLiteral("DREVINA"), pole);
    EXPECT_TRUE(JeDatasetPrazdny(nullptr));
    EXPECT_TRUE(JeDatasetPrazdny(tabulka.get()));
    tabulka->append();
    tabulka->setValue(0, QStringLiteral("SM"));
    tabulka->post();
    EXPECT_FALSE(JeDatasetPrazdny(tabulka.get()));
    tabulka->close();
    EXPECT_TRUE(JeDatasetPrazdny(tabulka.get())) << "a closed data set counts as empty even with rows";
    // The table is opened again first, so that the filter alone makes it count as empty.
    tabulka->open();
    tabulka->setFilter([](const platform::data::Record &) { return false; });
    EXPECT_TRUE(JeDatasetPrazdny(tabulka.get())) << "what the data set shows counts";
}

TEST(MaleRutiny, ZaokrouhliNaSetinyTakesHalvesToEven)
{
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves and go to the even 12
    // and 38.
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(0.375), 0.38);
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(-0.125), -0.12);
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(2.344), 2.34);
    // The product with 100 decides: 1.005 gives just below the half, 0.035
    // just above it.
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(1.005), 1.0);
    EXPECT_DOUBLE_EQ(ZaokrouhliNaSetiny(0.035), 0.04);
}

TEST(MaleRutiny, SeznamRuznychJmenComparesNamesWhole)
{
    // Names keep the order of first appearance. In the fourth case A and B are parts of AB, which
    // is already listed; a plain search in the joined text would drop both.
    const std::pair<QStringList, const char *> cases[] = {
        {{}, ""},
        {{"A", "B", "A"}, "A,B"},
        {{"A", "B", "A", "AB"}, "A,B,AB"},
        {{"AB", "A", "B"}, "AB,A,B"},
        {{"SM"}, "SM"},
    };
    for (const auto &[jmena, ocekavane] : cases) {
        TOwnerEntity mnozina;
        for (const QString &jmeno : jmena) {
            auto *prvek = new TOwnerEntity;
            prvek->SetName(jmeno);
            mnozina.SetNextElement(prvek);
        }
        EXPECT_EQ(SeznamRuznychJmen(mnozina), QString::fromLatin1(ocekavane)) << jmena.join(u',').toStdString();
    }
}
