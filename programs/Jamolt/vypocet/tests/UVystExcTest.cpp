// The list row of an entry, its deviation, and the workbook Jamolt.xlsx.

#include "programs/Jamolt/vypocet/CteniHS.h"
#include "programs/Jamolt/vypocet/SeznamHS.h"
#include "programs/Jamolt/vypocet/UEtSezHS.h"
#include "programs/Jamolt/vypocet/UVystExc.h"

#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SeznamHSTest, OneDeviationRuleWithZeroForEqualFellings)
{
    const struct { double umistena, zProcent, odchylka; } pripady[] = {
        {0, 0, 0}, {50, 0, 999.99}, {150, 100, 50}, {100, 100, 0}, {50, 100, -50}, {5000, 100, 999.99},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(OdchylkaTezby(p.umistena, p.zProcent), p.odchylka) << p.umistena << " " << p.zProcent;
}

TZaznamHS Zaznam(const char *kategorie, int hs)
{
    TZaznamHS z;
    z.Kategorie = QString::fromLatin1(kategorie);
    z.HS = QString::number(hs).rightJustified(4, u' ');
    z.Obmyti = 110;
    z.ObnDoba = 30;
    return z;
}

TEST(SeznamHSTest, TheRowShowsTheAreaWithClearingsAndItsShareOfTheTotal)
{
    TZaznamHS z = Zaznam("10a", 1);
    z.Bloky[0][PlochaHS][SlotVse] = 3;
    z.PlochaHolin = 1;
    z.Bloky[0][TezbaUmistena][SlotVse] = 50;
    const QStringList texty = TextySeznamuHS(RadekSeznamuHS(z, 16));
    ASSERT_EQ(texty.size(), 15);
    EXPECT_EQ(texty[1], QStringLiteral("   1 "));
    EXPECT_EQ(texty[2], QStringLiteral("    4,00"));
    EXPECT_EQ(texty[3], QStringLiteral(" 25,00"));
    EXPECT_EQ(texty[4], QStringLiteral("110"));
    EXPECT_EQ(texty[9], QStringLiteral("999,99"));
    EXPECT_EQ(TextySeznamuHS(RadekSeznamuHS(z, 0))[3], QString());
    z.Obmyti = 0;
    EXPECT_EQ(TextySeznamuHS(RadekSeznamuHS(z, 16))[4], QString());
}

TEST(SeznamHSTest, TheDescriptionNamesTheEntryInTheReportLanguage)
{
    TZaznamHS z = Zaznam("10a", 1);
    z.Pocatek = 91;
    const struct { const char *kategorie; bool nemecky; const char *popis; } pripady[] = {
        {"10a", false, "Kategorie 10a  Hosp. soubor   1  Obmýtí 110  Obn. doba 30  Poč. obn.  91"},
        {"10a", true, "Kategorie 10a  WK    1  Umtrieb  110  Umtr.zeit 30  Umtr.zeitanfang  91"},
        {"2", false, "Kategorie2"},
        {"Cel", false, "      Celkem"},
        {"Cel", true, "      Gesamt"},
        {"", false, ""},
    };
    for (const auto &p : pripady) {
        z.Kategorie = QString::fromLatin1(p.kategorie);
        EXPECT_EQ(PopisHS(z, p.nemecky), QString::fromUtf8(p.popis)) << p.kategorie;
    }
}

TEST(NazvyListuTest, SheetNamesAreUniqueEvenWhenTwoRecordsShareAnHS)
{
    std::vector<TZaznamHS> seznam{Zaznam("10a", 1), Zaznam("21b", 1), Zaznam("21b", 1), Zaznam("2", 0),
                                  Zaznam("Cel", 0)};
    seznam[2].Obmyti = 90;
    EXPECT_EQ(NazvyListu(seznam), (QStringList{QStringLiteral("HS    1"), QStringLiteral("HS    1 21b"),
                                               QStringLiteral("HS    1 21b (2)"), QStringLiteral("Kat 2"),
                                               QStringLiteral("Celkem")}));
}

TEST(ZapisSesitTest, TheWorkbookHasAnOverviewAndASheetPerEntry)
{
    const platform::ui::ScopedInteraction ui;
    TSoucetHS soucet;
    soucet.PridejEtaz({QStringLiteral("1a1"), QStringLiteral("10a"), 1, 110, 30, 105, 10, 4},
                      {{QStringLiteral("SM"), 1, QStringLiteral("100"), 20, std::nullopt, 1000}}, {});
    soucet.PridejEtaz({QStringLiteral("1a2"), QStringLiteral("21b"), 1, 110, 30, 45, 10, 2},
                      {{QStringLiteral("BK"), 20, QStringLiteral("100"), 20, std::nullopt, 300}},
                      {{10, 20, std::nullopt, 40}});
    const std::vector<TZaznamHS> seznam = soucet.SectiAgregace(2001, 2010);
    QTemporaryDir slozka;
    const QString vystup = slozka.filePath(QStringLiteral("Tabulky"));
    const TJednotkaLHC lhc{1, QStringLiteral("123456"), QStringLiteral("Horní Ves"), 2001, 2010, true};
    ZapisSesit(seznam, lhc, vystup);
    const auto sesit = platform::office::readWorkbook(QDir(vystup).filePath(QStringLiteral("Jamolt.xlsx")));
    ASSERT_EQ(sesit->sheetCount(), int(seznam.size()) + 1);
    const platform::office::Worksheet &prehled = sesit->sheet(0);
    EXPECT_EQ(prehled.name(), QStringLiteral("Seznam HS"));
    EXPECT_EQ(prehled.text(1, 1), QStringLiteral("LHO:"));
    EXPECT_EQ(prehled.text(1, 9), QStringLiteral("2001-2010"));
    EXPECT_EQ(prehled.text(3, 10), QStringLiteral("odch %"));
    // 10a: 50 % of 1000 from the percentages, nothing placed: −100 %.
    EXPECT_EQ(prehled.text(4, 1), QStringLiteral("10a"));
    EXPECT_DOUBLE_EQ(prehled.number(4, 9).value_or(-1), 500);
    EXPECT_DOUBLE_EQ(prehled.number(4, 10).value_or(0), -100);
    // 21b: 40 placed, nothing from the percentages at age 45: 999.99.
    EXPECT_DOUBLE_EQ(prehled.number(5, 10).value_or(0), 999.99);
    EXPECT_EQ(prehled.style(4, 3).numberFormat, QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(prehled.number(4, 4).value_or(0), 100.0 * 4 / 6);
    EXPECT_EQ(sesit->sheet(1).name(), QStringLiteral("HS    1"));
    EXPECT_EQ(sesit->sheet(2).name(), QStringLiteral("HS    1 21b"));
    const platform::office::Worksheet &zaznam = sesit->sheet(1);
    EXPECT_EQ(zaznam.text(2, 4), QStringLiteral("Hosp. soubor:"));
    EXPECT_EQ(zaznam.text(2, 9), QStringLiteral(" 110/30"));
    EXPECT_EQ(zaznam.text(11, 1), QStringLiteral("Jehličnaté"));
    EXPECT_DOUBLE_EQ(zaznam.number(6, 2).value_or(0), 1000);
    EXPECT_DOUBLE_EQ(zaznam.number(6, 13).value_or(0), 1000); // class 11
    EXPECT_DOUBLE_EQ(zaznam.number(13, 2).value_or(0), 1000); // conifers
    EXPECT_EQ(sesit->sheet(sesit->sheetCount() - 1).name(), QStringLiteral("Celkem"));
    EXPECT_EQ(sesit->sheet(sesit->sheetCount() - 1).text(2, 3), QStringLiteral("Celkem"));
}

TEST(ZapisSesitTest, AnEmptyListGivesTheOverviewAlone)
{
    QTemporaryDir slozka;
    ZapisSesit({}, TJednotkaLHC{}, slozka.path());
    const auto sesit = platform::office::readWorkbook(QDir(slozka.path()).filePath(QStringLiteral("Jamolt.xlsx")));
    EXPECT_EQ(sesit->sheetCount(), 1);
}

} // namespace
