#include "programs/Volmark/prumerka/Uprumvad.h"

#include "programs/Volmark/core/Zapisnik.h"

#include <gtest/gtest.h>

namespace {

/// A line with the texts starting at their columns (from 1).
QString Sloupce(std::initializer_list<std::pair<int, const char *>> pole)
{
    QString radek;
    for (const auto &[sloupec, text] : pole)
        radek = radek.leftJustified(sloupec - 1, QLatin1Char(' ')) + QString::fromUtf8(text);
    return radek;
}

QStringList Vaduz()
{
    // The labels own columns 1 to 15, so the values start after them.
    return {Sloupce({{1, "Oddeleni:"}, {16, "105"}, {43, "~Lesy~"}}),
            Sloupce({{1, "Porast:"}, {16, "25A1"}, {43, "Horni les"}}),
            Sloupce({{1, "Datum:"}, {16, "12.05.2020"}}),
            QString(),
            Sloupce({{1, "Cis.stromu"}, {13, "Drevina"}, {30, "Kvalita"}, {45, "d1.3"}}),
            Sloupce({{1, "1"}, {15, "SM"}, {30, "A"}, {45, "12.0"}}),
            Sloupce({{1, "2"}, {15, "SM"}, {30, "B"}, {45, "16,0"}}),
            Sloupce({{1, "3"}, {15, "BK"}, {30, "A"}, {45, "30"}}),
            Sloupce({{1, "4"}, {15, "JD"}, {30, "A"}, {45, "7"}}),
            Sloupce({{1, "celkem"}, {15, "BO"}, {45, "40"}}),
            QString(),
            Sloupce({{1, "Drevina"}, {30, "Pocetnost"}, {45, "d1.3"}, {53, "pv"}}),
            Sloupce({{1, "SM"}, {30, "2"}, {51, "25.5"}}),
            Sloupce({{1, "SM"}, {30, "2"}, {51, "24,5"}}),
            Sloupce({{1, "JD"}, {30, "1"}, {51, "20"}})};
}

TEST(Uprumvad, ATextWithATreeListAndACompartmentOrStandIsVaduz)
{
    EXPECT_TRUE(JeVaduz(Vaduz()));
    EXPECT_TRUE(JeVaduz(Vaduz().mid(1)));
    EXPECT_FALSE(JeVaduz(Vaduz().mid(2))) << "no compartment or stand line";
    QStringList bezSeznamu = Vaduz();
    bezSeznamu.removeAt(4);
    EXPECT_FALSE(JeVaduz(bezSeznamu));
    EXPECT_FALSE(JeVaduz({}));
}

TEST(Uprumvad, OnlySpeciesWithATreeOfEightCentimetresAreOffered)
{
    EXPECT_EQ(DrevinyVaduz(Vaduz()), (QStringList{QStringLiteral("SM"), QStringLiteral("BK")}));
}

TEST(Uprumvad, TwoSpeciesOfOneCodeAreRefused)
{
    EXPECT_EQ(KontrolaVaduz({{QStringLiteral("SM"), QStringLiteral("SM")}, {QStringLiteral("BK"), QStringLiteral("SM")}}),
              OpravteDrevinu);
    EXPECT_EQ(KontrolaVaduz({}), PrazdnyDatovySoubor);
    EXPECT_EQ(KontrolaVaduz({{QStringLiteral("SM"), QStringLiteral("SM")}}), QString());
}

TEST(Uprumvad, TheTreesAndMeanHeightsFillTheNotebookInGridOrder)
{
    TZapisnik z;
    z.KlicZaznamu = 3;
    PrevedVaduz(Vaduz(), {{QStringLiteral("BK"), QStringLiteral("BK")}, {QStringLiteral("SM"), QStringLiteral("SM")}}, z);
    ASSERT_EQ(z.Manualy.Count(), 2);
    EXPECT_EQ(z.Manualy.POPIS, QStringLiteral("105 Lesy25A1"));
    EXPECT_EQ(z.Manualy.LHC_NAZ, QStringLiteral("Horni les"));
    EXPECT_EQ(z.Manualy.DATUM, QStringLiteral("12.05.2020"));
    const TManual225 &bk = z.Manualy[0];
    const TManual225 &sm = z.Manualy[1];
    EXPECT_EQ(bk.DR_ZKR, QStringLiteral("BK"));
    EXPECT_EQ(bk.TlStupne[6].CETNOST, 1);
    EXPECT_EQ(bk.VYSKA, 0);
    EXPECT_EQ(sm.TlStupne[1].CETNOST, 1) << "12 cm in the class of 10";
    EXPECT_EQ(sm.TlStupne[3].CETNOST, 1) << "16 cm in the class of 18";
    EXPECT_EQ(sm.TlStupne[0].CETNOST, 2) << "the summary row is no tree";
    EXPECT_EQ(sm.VYSKA, 25);
    EXPECT_EQ(sm.VOLMARK, 0);
    EXPECT_EQ(z.KlicZaznamu, 0);
    EXPECT_FALSE(z.Priznaky.Ulozeno);
}

} // namespace
