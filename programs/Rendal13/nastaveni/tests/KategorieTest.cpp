// The category captions of the tables and the governing category of a stand.

#include "programs/Rendal13/nastaveni/Kategorie.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

// The samples sit at the edges of the groups: index 4 closes the first four captions with a total,
// 5 starts §8 odst.1, 8 and 15 are the first and last letters of §8 odst.2, and 16 is the second
// total. An inserted or dropped caption would shift them.
TEST(Kategorie, SeventeenCaptionsInCzechOrGerman)
{
    const QStringList cesky = NaplnNazvyKategorii(false);
    const QStringList nemecky = NaplnNazvyKategorii(true);
    ASSERT_EQ(cesky.size(), 17);
    ASSERT_EQ(nemecky.size(), 17);
    const QStringList ceskyUkazka{cesky.at(0), cesky.at(1), cesky.at(3), cesky.at(4),
                                  cesky.at(5), cesky.at(8), cesky.at(15), cesky.at(16)};
    EXPECT_EQ(ceskyUkazka, (QStringList{"Les hospodářský", "§7 odst.1 písm.a)", "§7 odst.1 písm.c)", "Celkem",
                                        "§8 odst.1 písm.a)", "§8 odst.2 písm.a)", "§8 odst.2 písm.h)", "Celkem"}));
    const QStringList nemeckyUkazka{nemecky.at(0), nemecky.at(2), nemecky.at(4), nemecky.at(7),
                                    nemecky.at(9), nemecky.at(16)};
    EXPECT_EQ(nemeckyUkazka, (QStringList{"Wirtschaftswald", "§7 Abs.1 bst.b)", "Gesamt", "§8 Abs.1 bst.c)",
                                          "§8 Abs.2 bst.b)", "Gesamt"}));
}

TEST(Kategorie, TheGoverningCategoryOfAStand)
{
    struct Pripad
    {
        QStringList kody;
        bool pravidlo31c;
        const char *hlavni;
    };
    // The rule flag lifts 31c above 31a and 31b only, so 32a still governs over it. The 21 codes
    // win over 31 and 32 wherever they stand in the list, and " 32E " shows that blanks and letter
    // case are removed. No codes give an empty text.
    const Pripad pripady[] = {
        {{"31a", "31c"}, true, "31c"},
        {{"31a", "31c"}, false, "31a"},
        {{"31b", "31c"}, true, "31c"},
        {{"32a", "31c"}, true, "32a"},
        {{"10", "21b"}, false, "21b"},
        {{"31b", "32a", "21a"}, false, "21a"},
        {{"21c", "21a"}, false, "21c"},
        {{" 32E ", "10"}, false, "32e"},
        {{}, true, ""},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(UrciHlavniKategorii(p.kody, p.pravidlo31c), QString::fromUtf8(p.hlavni))
            << p.kody.join(u',').toStdString() << " " << p.pravidlo31c;
}

TEST(Kategorie, TheGoverningCategoryIsReadFromTheStandsCategoryRecords)
{
    RegisterLesOddClasses();
    platform::ui::ScopedInteraction ui;
    TLHC lhc;
    TPorost *porost = lhc.AktualniPorostVzdy();
    EXPECT_EQ(UrciHlavniKategorii(*porost, true), QString());
    // The first code is stored in upper case, yet the result below is expected as "31a", so the
    // records' codes are normalized like those of a plain list.
    for (const char *kod : {"31A", "31c"}) {
        porost->Kategorie1MN()->SetNovyPrvek(QString::fromLatin1(kod));
        porost->Kategorie1MN()->Kategorie1()->SetPropertyAsString(QStringLiteral("KATEGORIE"), QString::fromLatin1(kod));
    }
    // The same two records give different answers, so only the flag makes the difference.
    EXPECT_EQ(UrciHlavniKategorii(*porost, true), QStringLiteral("31c"));
    EXPECT_EQ(UrciHlavniKategorii(*porost, false), QStringLiteral("31a"));
}

} // namespace
