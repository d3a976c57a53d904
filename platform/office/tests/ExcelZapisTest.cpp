#include "OfficeTestSupport.h"

#include "platform/office/ExcelAutomatizace.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

namespace platform::office {
namespace {

using Kind = ui::ScriptedInteraction::Kind;

class ExcelZapisTest : public ::testing::Test
{
protected:
    ExcelZapisTest() { EXPECT_TRUE(otevriExcelASablonu(templatePath(QStringLiteral("Plochy.xltx")), false)); }

    [[nodiscard]] static Worksheet &list() { return aktualniSesit()->sheet(0); }
    [[nodiscard]] static CellAddress pozice(const QString &jmeno)
    {
        CellAddress at;
        pozicePojmenovaneBunky(*aktualniSesit(), jmeno, at.row, at.column);
        return at;
    }

    ui::ScopedInteraction mInteraction;
    ScratchFolder mFolder;
};

TEST_F(ExcelZapisTest, RowsInsertedAtANameAndDeletedMoveEverythingBelow)
{
    vlozRadekUJmena(QStringLiteral("celkem"));
    EXPECT_EQ(pozice(QStringLiteral("celkem")), (CellAddress{7, 1}));
    EXPECT_EQ(pozice(QStringLiteral("radek")), (CellAddress{5, 1}));
    EXPECT_EQ(list().text(7, 1), QStringLiteral("Celkem"));
    EXPECT_DOUBLE_EQ(list().rowHeight(7), 18);

    int bezici = 100;
    smazRadkyListu(1, 28, bezici);
    EXPECT_EQ(bezici, 72);
    EXPECT_EQ(pozice(QStringLiteral("konec")), (CellAddress{3, 1}));
    EXPECT_EQ(list().rowBreaks(), (std::vector<int>{4}));
    EXPECT_DOUBLE_EQ(list().rowHeight(3), 20);
}

TEST_F(ExcelZapisTest, ABlockOfRowsInsertedAtANameMovesItByTheirCount)
{
    vlozRadekUJmena(QStringLiteral("celkem"), 3);
    EXPECT_EQ(pozice(QStringLiteral("celkem")), (CellAddress{9, 1}));
    EXPECT_EQ(list().text(9, 1), QStringLiteral("Celkem"));
    EXPECT_EQ(pozice(QStringLiteral("radek")), (CellAddress{5, 1}));
    vlozRadekUJmena(QStringLiteral("celkem"), 0);
    EXPECT_EQ(pozice(QStringLiteral("celkem")), (CellAddress{9, 1}));
}

TEST_F(ExcelZapisTest, SmallNumbersAreSkippedOnlyWhenAsked)
{
    zapisText(10, 2, QStringLiteral("šablona"));
    zapisText(11, 2, QStringLiteral("šablona"));
    zapisText(12, 2, QStringLiteral("šablona"));
    struct Case
    {
        int row;
        bool skip;
        double value;
        QString expected;
    };
    const Case cases[] = {
        {10, true, 0.000009, QStringLiteral("šablona")},
        {11, true, -0.00002, QStringLiteral("-2e-05")},
        {12, false, 0.000009, QStringLiteral("9e-06")},
    };
    for (const Case &c : cases) {
        zapisCislo(c.row, 2, c.skip, c.value);
        EXPECT_EQ(list().text(c.row, 2), c.expected) << c.row;
    }
}

TEST_F(ExcelZapisTest, FormulasNumbersAndTexts)
{
    zapisVzorec(5, 2, QStringLiteral("=R[-1]C+1"));
    EXPECT_EQ(list().formula(5, 2), QStringLiteral("B4+1"));
    zapisVzorec(5, 3, QStringLiteral("125"));
    EXPECT_EQ(list().number(5, 3), 125.0);
    zapisVzorec(5, 4, QStringLiteral("12a"));
    EXPECT_EQ(list().text(5, 4), QStringLiteral("12a"));
    zapisCisloVzorcem(5, 1, 2.5);
    EXPECT_EQ(list().number(5, 1), 2.5);
    const QString hyperlink = QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"x\")");
    zapisText(6, 4, hyperlink);
    EXPECT_EQ(list().cell(6, 4)->kind, CellKind::Text);
    EXPECT_EQ(list().text(6, 4), hyperlink);
}

TEST_F(ExcelZapisTest, BordersUnderCells)
{
    caraPodBunkami(12, 2, 2, 0);
    EXPECT_EQ(list().style(12, 2).borders.bottom.style, LineStyle::Thin);
    EXPECT_EQ(list().style(12, 3).borders.bottom.style, LineStyle::None);
    teckovanaCaraPodBunkami(13, 1, 2, 3, 0);
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(list().style(13, column).borders.bottom.style, LineStyle::Dotted);
    EXPECT_EQ(list().style(13, 5).borders.bottom.style, LineStyle::None);
    caraPodBunkamiUJmena(QStringLiteral("radek"), 0, 1, -4138, 1);
    EXPECT_EQ(list().style(5, 2).borders.bottom.style, LineStyle::Medium);
    EXPECT_EQ(list().style(5, 2).numberFormat, QStringLiteral("0.00")) << "the rest of the format stays";
}

TEST_F(ExcelZapisTest, HeightsAreCountedAndRowsCopiedWithThem)
{
    EXPECT_EQ(soucetVysekRadku(5, 4), 0);
    double vyska = 100;
    kopirujRadkySVyskou(5, 6, 20, false, vyska);
    EXPECT_DOUBLE_EQ(vyska, 133);
    EXPECT_EQ(list().cell(20, 1), nullptr) << "measuring copies nothing";

    zapisCislo(5, 2, false, 3);
    kopirujRadkySVyskou(5, 6, 20, true, vyska);
    EXPECT_DOUBLE_EQ(vyska, 166);
    EXPECT_EQ(list().number(20, 2), 3.0);
    EXPECT_EQ(list().formula(21, 2), QStringLiteral("SUM(B20:B20)"));
    EXPECT_EQ(list().style(21, 1).font.bold, true);
    EXPECT_DOUBLE_EQ(list().rowHeight(21), 18);

    nastavVyskuRadku(22, true, vyska, 30, 12.75);
    EXPECT_DOUBLE_EQ(vyska, 166 + 30 - 12.75);
    EXPECT_DOUBLE_EQ(list().rowHeight(22), 30);

    kopirujRadekVExcelu(3, 24);
    EXPECT_EQ(list().text(24, 3), QStringLiteral("Zásoba"));
    EXPECT_DOUBLE_EQ(list().rowHeight(24), list().defaultRowHeight()) << "a block copy keeps the target's height";
    kopirujVExceluZem(1, 1, 1, 4, 26, 1);
    EXPECT_EQ(list().merges().back(), (CellRange{{26, 1}, {26, 4}}));
}

TEST_F(ExcelZapisTest, NamesPositionsAndWritesBesideThem)
{
    EXPECT_EQ(pozice(QStringLiteral("neni")), (CellAddress{}));
    zapisVedleJmena(QStringLiteral("radek"), 0, 1, QStringLiteral("12"));
    zapisCisloVedleJmena(QStringLiteral("radek"), 0, 2, 4.5);
    zapisDoJmena(QStringLiteral("Zacatek"), QStringLiteral("začátek"));
    EXPECT_EQ(list().text(5, 2), QStringLiteral("12"));
    EXPECT_EQ(list().number(5, 3), 4.5);
    EXPECT_EQ(list().text(4, 1), QStringLiteral("začátek"));
    EXPECT_THROW(zapisVedleJmena(QStringLiteral("neni"), 0, 0, QStringLiteral("x")), OfficeError);
}

TEST_F(ExcelZapisTest, ColoursFontsMergesAndBreaks)
{
    obarviBunku(33, 12, 2, 0, 128, 0);
    EXPECT_EQ(aktualniSesit()->paletteColor(33), 0x008000u);
    const Fill fill = list().style(12, 2).fill;
    EXPECT_TRUE(fill.solid);
    EXPECT_EQ(fill.color, (Color{Color::Kind::Indexed, 40}));

    zapisText(14, 1, QStringLiteral("Plocha ha"));
    nastavPismoZnaku(14, 1, 8, 2, QStringLiteral("Times New Roman"), 8, QStringLiteral("Bold Italic"));
    const RichText runs = list().richText(14, 1);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].text, QStringLiteral("Plocha "));
    EXPECT_EQ(runs[1].text, QStringLiteral("ha"));
    EXPECT_TRUE(runs[1].font->bold && runs[1].font->italic);
    EXPECT_EQ(runs[1].font->name, QStringLiteral("Times New Roman"));

    slucBunkyListu(15, 3, 14, 1);
    EXPECT_EQ(list().merges().back(), (CellRange{{14, 1}, {15, 3}}));
    vlozKonecStranky(20, 1);
    EXPECT_EQ(list().rowBreaks(), (std::vector<int>{8, 20, 31}));
}

TEST_F(ExcelZapisTest, SavesReplaceAtomicallyAndFailuresKeepTheOldFile)
{
    const QString data = mFolder.path();
    zapisText(5, 4, QStringLiteral("první"));
    ulozDoVypoctu(data, QStringLiteral("plochy"));
    const QString path = QDir(data).filePath(QStringLiteral("vypocty/plochy.xlsx"));
    EXPECT_EQ(readWorkbook(path)->sheet(0).text(5, 4), QStringLiteral("první"));

    zapisText(5, 4, QStringLiteral("druhý"));
    ulozDoVypoctu(data, QStringLiteral("plochy"));
    EXPECT_EQ(readWorkbook(path)->sheet(0).text(5, 4), QStringLiteral("druhý"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    zapisText(5, 4, QStringLiteral("třetí"));
    const QString folder = QDir(data).filePath(QStringLiteral("vypocty"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ulozDoVypoctu(data, QStringLiteral("plochy"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_EQ(mInteraction->texts({Kind::Error}), QStringList{QStringLiteral("Nepodařilo se uložení do souboru ") + path});
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("plochy.xlsx")}) << "no temporary file stays";
}

TEST_F(ExcelZapisTest, AFailedSaveOverAFolderKeepsItAndSaysSo)
{
    // Root may write into read-only folders: a folder in the file's place
    // fails for everybody.
    const QString path = mFolder.path(QStringLiteral("vypocty/obsazeno.xlsx"));
    ASSERT_TRUE(QDir().mkpath(path));
    ulozDoVypoctu(mFolder.path(), QStringLiteral("obsazeno"));
    EXPECT_EQ(mInteraction->texts({Kind::Error}), QStringList{QStringLiteral("Nepodařilo se uložení do souboru ") + path});
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(ExcelZapisTest, AnUnreadableTemplateGivesOneMessageAndNoWorkbook)
{
    const QString missing = mFolder.path(QStringLiteral("chybi.xltx"));
    EXPECT_FALSE(otevriExcelASablonu(missing, true));
    const QStringList errors = mInteraction->texts({Kind::Error});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(missing)) << errors.front().toStdString();
    EXPECT_EQ(aktualniSesit(), nullptr);
    EXPECT_THROW(zapisText(1, 1, QStringLiteral("x")), OfficeError);
}

TEST_F(ExcelZapisTest, VisibleOutputsOpenTheFileSavedAfterTheirChanges)
{
    ASSERT_TRUE(otevriExcelASablonu(templatePath(QStringLiteral("Plochy.xltx")), true));
    ulozSesitJako(mFolder.path(QStringLiteral("zzz.xls")));
    EXPECT_EQ(mInteraction->count(Kind::OpenDocument), 0) << "the scratch copy of the unchanged template is not shown";
    zapisText(5, 1, QStringLiteral("1"));
    const QString result = mFolder.path(QStringLiteral("plotab.xlsx"));
    ulozSesitJako(result);
    EXPECT_EQ(mInteraction->texts({Kind::OpenDocument}), QStringList{result});
    EXPECT_TRUE(QFileInfo::exists(mFolder.path(QStringLiteral("zzz.xlsx"))));

    // A finished workbook opened visibly is shown at once.
    ASSERT_TRUE(otevriSesit(result));
    EXPECT_EQ(mInteraction->count(Kind::OpenDocument), 2);
}

TEST_F(ExcelZapisTest, TheApplicationIsKeptWhileItHoldsWorkbooks)
{
    const auto first = excelAplikace();
    EXPECT_TRUE(variantPrirazen(first));
    ASSERT_TRUE(otevriExcelASablonu(templatePath(QStringLiteral("Plochy.xltx")), false));
    EXPECT_EQ(excelAplikace(), first);
    zavriVsechnySesity();
    EXPECT_EQ(aktualniSesit(), nullptr);
    ASSERT_TRUE(otevriExcelASablonu(templatePath(QStringLiteral("Plochy.xltx")), false));
    EXPECT_NE(excelAplikace(), first) << "an application without workbooks is replaced";
}

} // namespace
} // namespace platform::office
