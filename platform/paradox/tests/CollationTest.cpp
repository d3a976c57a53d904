#include "platform/paradox/format/Collation.h"
#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/LanguageDriver.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace platform::paradox;

TEST(ParadoxCollation, CzechAlphabet)
{
    // Each list is in Czech order: háček letters and "ch" are letters of
    // their own, acute and ring only break ties, lower case first.
    const QList<QStringList> orders{
        {u"cesta"_qs, u"čelo"_qs},
        {u"hrad"_qs, u"chata"_qs, u"isté"_qs},
        {u"hůl"_qs, u"chůze"_qs},
        {u"rys"_qs, u"řeka"_qs, u"sova"_qs, u"šach"_qs, u"tma"_qs},
        {u"zub"_qs, u"žába"_qs},
        {u"a"_qs, u"á"_qs, u"b"_qs},
        {u"tuk"_qs, u"ťuk"_qs, u"tul"_qs},
        {u"lesy"_qs, u"Lesy"_qs},
        {u"1. LHC"_qs, u"LHC"_qs},
    };
    for (const QStringList &order : orders)
        for (qsizetype i = 1; i < order.size(); ++i) {
            SCOPED_TRACE((order[i - 1] + u" < "_qs + order[i]).toStdString());
            EXPECT_LT(compareText(Collation::Czech, 1250, order[i - 1], order[i]), 0);
            EXPECT_GT(compareText(Collation::Czech, 1250, order[i], order[i - 1]), 0);
        }
    EXPECT_EQ(compareText(Collation::Czech, 1250, u"Chata", u"Chata"), 0);
}

TEST(ParadoxCollation, TextKeysTakeTheLowerCaseOfEachCharacterWhereItIsTheWholeOne)
{
    // Below U+0250 a character's lower case is that of the whole text, but
    // for U+0130; a text with that character keeps the longer lower case.
    for (char16_t u = 1; u < 0x0250; ++u) {
        if (u != 0x0130) {
            EXPECT_EQ(QString(QChar(u)).toLower(), QString(QChar(u).toLower())) << int(u);
        }
    }
    EXPECT_EQ(QString(QChar(0x0130)).toLower().size(), 2);
    EXPECT_LT(compareText(Collation::Czech, 1250, u"I", u"\u0130"), 0);
    EXPECT_LT(compareText(Collation::Czech, 1250, u"\u0130", u"J"), 0);
}

TEST(ParadoxCollation, AsciiAndInternational)
{
    EXPECT_LT(compareText(Collation::Ascii, 1252, u"Zebra", u"apple"), 0);
    EXPECT_GT(compareText(Collation::International, 1252, u"Zebra", u"apple"), 0);
    EXPECT_LT(compareText(Collation::International, 1252, u"cote", u"côte"), 0);
    EXPECT_LT(compareText(Collation::International, 1252, u"côte", u"coter"), 0);
    // Ascii orders by the code-page bytes: in 1250 'č' (0xE8) comes after 'z'.
    EXPECT_GT(compareText(Collation::Ascii, 1250, u"č", u"z"), 0);
}

TEST(ParadoxLanguageDriver, CzechDrivers)
{
    struct Case
    {
        const char16_t *id;
        int sortOrder;
        int codePage;
        const char *name;
    };
    const QList<Case> cases{
        {u"anczech", 0xDC, 1250, "Pdox ANSI Czech"},
        {u"czech", 13, 852, "Paradox Czech 852"},
        {u"cskamen", 226, 867, "Paradox Czech 867"},
        {u"anczechw", 83, 1250, "pdx ANSI Czech 'CH'"},
    };
    for (const Case &c : cases) {
        const LanguageDriver *driver = findLanguageDriver(QStringView(c.id));
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->sortOrder, c.sortOrder);
        EXPECT_EQ(driver->codePage, c.codePage);
        EXPECT_EQ(driver->name, QLatin1StringView(c.name));
        EXPECT_EQ(driver->collation, Collation::Czech);
        EXPECT_EQ(findLanguageDriver(c.sortOrder, c.codePage), driver);
    }
    EXPECT_EQ(findLanguageDriver(u"ANSII850")->collation, Collation::International);
    EXPECT_EQ(findLanguageDriver(u"nonsense"), nullptr);
}

TEST(ParadoxPassword, ChecksumOfTheHeader)
{
    // The corpus's encrypted tables were protected with "123".
    EXPECT_EQ(passwordChecksum("123"), 0x0A25E09Au);
    EXPECT_TRUE(checkPassword(0x0A25E09Au, "123"));
    EXPECT_FALSE(checkPassword(0x0A25E09Au, "124"));
    EXPECT_EQ(passwordChecksum(""), 0u);
}
