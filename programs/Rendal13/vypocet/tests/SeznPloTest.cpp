// The area lists of the forest offices and regions and the texts built
// from them.

#include "programs/Rendal13/vypocet/SeznPlo.h"

#include <gtest/gtest.h>

namespace {

QStringList Kody(const TSeznPlo &seznam)
{
    QStringList kody;
    for (const TObPlocha &p : seznam.polozky())
        kody << p.kod;
    return kody;
}

TEST(SeznPlo, AddsAreasToTheEntryOfACodeWhichKeepsItsFirstName)
{
    TSeznPlo seznam;
    EXPECT_EQ(seznam.addplo("12", "Písek", 1.5), 0);
    EXPECT_EQ(seznam.addplo("3a", "Tábor", 2), 1);
    EXPECT_EQ(seznam.addplo("3A", "Jiný název", 0.25), 1);
    EXPECT_EQ(seznam.addplo("12", "Písek", 1), 0);
    ASSERT_EQ(seznam.polozky().size(), 2u);
    EXPECT_EQ(seznam.polozky()[1].nazev, QStringLiteral("Tábor"));
    EXPECT_DOUBLE_EQ(seznam.polozky()[0].plocha, 2.5);
    EXPECT_DOUBLE_EQ(seznam.polozky()[1].plocha, 2.25);
}

TEST(SeznPlo, SortsByAreaLargestFirstKeepingTheOrderOfEqualAreas)
{
    TSeznPlo seznam;
    const std::pair<const char *, double> plochy[] = {{"a", 1}, {"b", 5}, {"c", 1}, {"d", 3}, {"e", 5}};
    for (const auto &[kod, plocha] : plochy)
        seznam.addplo(kod, kod, plocha);
    seznam.SortPlo();
    EXPECT_EQ(Kody(seznam), (QStringList{"b", "e", "d", "a", "c"}));
}

TEST(SeznPlo, TextsHoldFourNamesEachAndLeaveOutTheRest)
{
    struct Pripad
    {
        int uradu;
        int textu;
        QStringList texty;
    };
    const Pripad pripady[] = {
        {0, 3, {"", "", ""}},
        {1, 3, {"U1", "", ""}},
        {5, 3, {"U1, U2, U3, U4, ", "U5", ""}},
        // Thirteen offices: twelve in the texts, each ending in ", " as more follow.
        {13, 3, {"U1, U2, U3, U4, ", "U5, U6, U7, U8, ", "U9, U10, U11, U12, "}},
        {9, 2, {"U1, U2, U3, U4, ", "U5, U6, U7, U8, "}},
    };
    for (const Pripad &p : pripady) {
        TSeznPlo seznam;
        // Names with blanks around them, areas falling so that the order stays.
        for (int i = 1; i <= p.uradu; ++i)
            seznam.addplo(QString::number(i), QStringLiteral(" U%1 ").arg(i), 100.0 - i);
        seznam.SortPlo();
        EXPECT_EQ(TextyNazvu(seznam, p.textu), p.texty) << p.uradu;
    }
}

TEST(SeznPlo, TheLargestOfficesReachTheTexts)
{
    TSeznPlo seznam;
    for (int i = 1; i <= 13; ++i)
        seznam.addplo(QString::number(i), QStringLiteral("U%1").arg(i), i);
    seznam.SortPlo();
    const QStringList texty = TextyNazvu(seznam, 3);
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("U13, U12, ")));
    EXPECT_FALSE(texty.join(QString()).contains(QStringLiteral("U1,")));
}

} // namespace
