// The difference table Rozdily.DB: its fields and the row of each difference.

#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two rows are appended, a full one and one with a note alone, and read back in that order by
// first() and next(). The values of the full row differ from one another, so two columns written
// to each other's fields would show.
TEST(TabulkaRozdiluTest, EveryColumnGoesToItsFieldAndALongTextIsCutToItsWidth)
{
    QTemporaryDir prace;
    platform::data::Database db(QStringLiteral("Prace"), prace.path());
    const std::unique_ptr<platform::data::Table> tabulka = VytvorTabulkuRozdilu(db);

    // Every column of its own value; Hodnota1 longer than its field.
    TRadekRozdilu plny{QStringLiteral("Pozn"), 12, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("10"),
                       QStringLiteral("21"), QStringLiteral("1a"), QStringLiteral("01"), QStringLiteral("SM"),
                       QStringLiteral("2"), QStringLiteral("BK"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("ZAST"), QString(300, u'x'), QStringLiteral("35")};
    TRadekRozdilu prazdny;
    prazdny.Poznamka = QStringLiteral("Jen poznámka");
    TTabulkaRozdilu rozdily(*tabulka);
    rozdily.Pridej(plny);
    rozdily.Pridej(prazdny);

    // Listed in the order of the table's fields, since the loop below compares entry i with field
    // i. Delka 0 marks Odd, the one field that is not a text, whose width is not checked. Hodnota1
    // goes in with 300 characters and is expected back with 250.
    const struct
    {
        const char *Pole;
        int Delka; ///< of a text
        QString Plny;
    } sloupce[] = {
        {"Poznamka", 250, QStringLiteral("Pozn")}, {"Odd", 0, QStringLiteral("12")},
        {"Dil", 1, QStringLiteral("a")},           {"Por", 1, QStringLiteral("1")},
        {"Ktg", 3, QStringLiteral("10")},          {"ZvlSt", 3, QStringLiteral("21")},
        {"Skup", 16, QStringLiteral("1a")},        {"Etaz", 3, QStringLiteral("01")},
        {"drev", 3, QStringLiteral("SM")},         {"Posk", 3, QStringLiteral("2")},
        {"Zales", 3, QStringLiteral("BK")},        {"Bzl", 3, QStringLiteral("3")},
        {"Jine", 3, QStringLiteral("4")},          {"Ost", 3, QStringLiteral("5")},
        {"Vlastnost", 20, QStringLiteral("ZAST")}, {"Hodnota1", 250, QString(250, u'x')},
        {"Hodnota2", 250, QStringLiteral("35")},
    };
    // Stops the test if the count is not 17, before the loop uses its index on fields().
    ASSERT_EQ(tabulka->fields().size(), std::size(sloupce));
    tabulka->first();
    for (size_t i = 0; i < std::size(sloupce); ++i) {
        const auto &s = sloupce[i];
        EXPECT_EQ(tabulka->fields()[int(i)].name, QString::fromLatin1(s.Pole));
        if (s.Delka > 0) {
            EXPECT_EQ(tabulka->fields()[int(i)].size, s.Delka) << s.Pole;
        }
        EXPECT_EQ(tabulka->asString(QString::fromLatin1(s.Pole)), s.Plny) << s.Pole;
    }
    tabulka->next();
    EXPECT_EQ(tabulka->asString(u"Poznamka"), u"Jen poznámka");
    // Fields without a value must be null and not an empty text or a zero; that holds for the
    // number Odd too.
    for (const auto &s : sloupce) {
        if (QLatin1String(s.Pole) != QLatin1String("Poznamka")) {
            EXPECT_TRUE(tabulka->isNull(QString::fromLatin1(s.Pole))) << s.Pole;
        }
    }
}

} // namespace
