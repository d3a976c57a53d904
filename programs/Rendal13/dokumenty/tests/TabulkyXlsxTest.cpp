// The spreadsheet copies of the output tables: the sheets, the map of
// table 1 with its subtotals, the formats and where the two workbooks differ.

#include "programs/Rendal13/dokumenty/TabulkyXlsx.h"

#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::office::Worksheet;

// Fills both workbooks through the same calls and checks them in memory through List or from the
// saved files. The input is mostly empty; the few values set in the constructor are chosen so that
// each can be recognised in its cell. Saving errors go to the scripted mUi.
class TabulkyXlsx : public ::testing::Test
{
protected:
    // The folder is passed as a function on mSlozka, which is therefore declared before mTabulky.
    // The three numbers are the maximum fellings, found again in row 27 of table 1.
    TabulkyXlsx() : mTabulky([this] { return mSlozka.path(); }, [] { return std::array<double, 3>{900, 600, 300}; })
    {
        // Category i has the area i + 0.25 and the stock 10 i; 21b is empty.
        for (std::size_t i = 1; i < mKategorie.size(); ++i) {
            // Categories 2 to 4 land in rows 6 to 8 of table 1 with the areas 2.25, 0 and 4.25.
            // The zero lets a test see how an empty area is formatted.
            mKategorie[i][TZaznamKategorie::Plocha] = i == 3 ? 0 : double(i) + 0.25;
            mKategorie[i][TZaznamKategorie::Zasoba] = 10.0 * double(i);
            mKategorie[i][TZaznamKategorie::Zalesneni3] = 1.5;
        }
        // The two areas differ so that a test can tell which one a workbook took. Both appear in
        // row 8, column 4 of Tabulka_2, and the stock in row 5.
        mStrany[1](3, TStranaStupnu::PlochaDreviny) = 2.5;
        mStrany[1](3, TStranaStupnu::PlochaSkutDreviny) = 2.25;
        mStrany[1](3, TStranaStupnu::Zasoba) = 400;
    }

    // The hand-off of one computation, in the computation's order.
    void Predej()
    {
        // Zacni comes first and Zavri last. The order of the calls between them is not the order
        // of the sheets: the felling indicators are handed over last but stand on the first sheet.
        mTabulky.Zacni({512007, QStringLiteral("Zkušební LHC"), QStringLiteral("2020-2029")}, false);
        mTabulky.Tabulka2(mStrany);
        mTabulky.Tabulka3({});
        // The first two values are the stand area 5 and the actual area 4, of which each workbook
        // shows one.
        mTabulky.Tabulka4({{QStringLiteral("1100"), {5, 4, 100, 50, 150}}});
        mTabulky.Tabulka5({});
        mTabulky.Tabulka6({{600011, {QStringLiteral("Katastr"), 1, 2, 3, 4, 5, 6}}});
        mTabulky.Tabulka1(mKategorie);
        mTabulky.TezebniUkazatele({});
        mTabulky.Zavri();
    }

    // Looks at the workbook in memory, not at the saved file. `nazev` must name an existing sheet,
    // as the result is dereferenced at once.
    [[nodiscard]] const Worksheet &List(bool skutecne, const char *nazev) const
    {
        return *mTabulky.Sesit(skutecne).sheet(QString::fromLatin1(nazev));
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TTabulkyXlsx mTabulky;
    std::array<TZaznamKategorie, KodyKategorii.size()> mKategorie{};
    std::array<TStranaStupnu, 4> mStrany{};
};

TEST_F(TabulkyXlsx, BothWorkbooksHoldTheSevenSheetsInOrderAndReadBackAsWritten)
{
    Predej();
    for (const QString &soubor : {SouborTabulek, SouborTabulekSkutecnych}) {
        // Read back from disk, so this checks the saved files and not the objects that wrote them.
        const auto sesit = platform::office::readWorkbook(QDir(mSlozka.path()).filePath(soubor));
        QStringList listy;
        for (int i = 0; i < sesit->sheetCount(); ++i)
            listy << sesit->sheet(i).name();
        // Tables 3 and 5 and the indicators were handed over empty, yet their sheets are there.
        EXPECT_EQ(listy, (QStringList{"Tezebni ukazatele", "Tabulka_1", "Tabulka_2", "Tabulka_3", "Tabulka_4",
                                      "Tabulka_5", "Tabulka_6"}));
        for (int i = 0; i < sesit->sheetCount(); ++i) {
            EXPECT_EQ(sesit->sheet(i).text(1, 1), QStringLiteral("512007")) << i;
            EXPECT_EQ(sesit->sheet(i).text(1, 2), QStringLiteral("Zkušební LHC")) << i;
        }
        // The saved subtotal carries its result for readers that do not recalculate.
        EXPECT_EQ(sesit->sheet(1).valueText(9, 2), QStringLiteral("6.5"));
    }
}

TEST_F(TabulkyXlsx, Table1FollowsTheCategoryMapWithSubtotalFormulasAndNoneInColumnK)
{
    Predej();
    const Worksheet &t = List(false, "Tabulka_1");
    const std::pair<int, const char *> popisky[] = {
        {4, "Les hospodářský"},        {5, "Les Ochranný"},           {6, "§7 odst.1 písm.a)"},
        {8, "§7 odst.1 písm.c)"},      {9, "Celkem"},                 {10, "Les zvláštního určení"},
        {11, "§8 odst.1 písm.a)"},     {21, "§8 odst.2 písm.h)"},     {22, "Celkem"},
        {25, "CELKEM"},
    };
    for (const auto &[radek, popisek] : popisky)
        EXPECT_EQ(t.text(radek, 1), QString::fromUtf8(popisek)) << radek;
    // The first subtotal starts below the caption row 5, while the one in row 22 includes its
    // caption row 10. A row added to the map moves both ranges.
    EXPECT_EQ(t.formula(9, 2), QStringLiteral("sum(B6:B8)"));
    EXPECT_EQ(t.formula(22, 2), QStringLiteral("sum(B10:B21)"));
    EXPECT_EQ(t.formula(22, 10), QStringLiteral("sum(J10:J21)"));
    EXPECT_EQ(t.text(22, 11), QString()) << "column K has no subtotal";
    EXPECT_EQ(t.valueText(9, 2), QString::number(2.25 + 4.25)) << "the subtotal keeps the sum of its rows";
    EXPECT_EQ(t.text(27, 1).trimmed(), QStringLiteral("Maximální výše těžeb"));
    // The maximum fellings 900, 600 and 300 start at column 4, so the third is in column 6.
    EXPECT_EQ(t.text(27, 4), QStringLiteral("900"));
    EXPECT_EQ(t.text(27, 6), QStringLiteral("300"));
    // A value above 0 has two decimals, a zero is a number without a format.
    EXPECT_EQ(t.style(6, 2).numberFormat, QStringLiteral("#0.00"));
    // Row 7 is category 3, the one whose area the constructor set to 0.
    EXPECT_EQ(t.number(7, 2), 0.0);
    EXPECT_EQ(t.style(7, 2).numberFormat, QStringLiteral("General"));
    EXPECT_EQ(t.style(6, 3).numberFormat, QStringLiteral("General")) << "the stock is plain";
}

TEST_F(TabulkyXlsx, TheWorkbooksDifferInTheAreasOnly)
{
    Predej();
    EXPECT_EQ(List(false, "Tabulka_2").text(8, 1), QStringLiteral("Plocha porostní"));
    EXPECT_EQ(List(true, "Tabulka_2").text(8, 1), QStringLiteral("Plocha skutečná"));
    // The same cell holds 2.5 in one workbook and 2.25 in the other, while the stock 400 does not
    // depend on the variant.
    EXPECT_EQ(List(false, "Tabulka_2").number(8, 4), 2.5);
    EXPECT_EQ(List(true, "Tabulka_2").number(8, 4), 2.25);
    EXPECT_EQ(List(true, "Tabulka_2").number(5, 4), 400.0);
    EXPECT_EQ(List(false, "Tabulka_4").number(4, 3), 5.0);
    EXPECT_EQ(List(true, "Tabulka_4").number(4, 3), 4.0);
    EXPECT_EQ(List(true, "Tabulka_4").text(3, 3), QStringLiteral("skutečná"));
    // These sheets are compared cell by cell, as nothing on them depends on the kind of area. The
    // row counts must agree first, because the loops run over the extent of the first sheet only.
    for (const char *nazev : {"Tabulka_1", "Tabulka_6", "Tezebni ukazatele"}) {
        const Worksheet &a = List(false, nazev);
        const Worksheet &b = List(true, nazev);
        ASSERT_EQ(a.lastRow(), b.lastRow()) << nazev;
        for (int r = 1; r <= a.lastRow(); ++r)
            for (int c = 1; c <= a.lastColumn(); ++c)
                EXPECT_EQ(a.text(r, c), b.text(r, c)) << nazev << " " << r << "," << c;
    }
}

TEST_F(TabulkyXlsx, AWorkbookThatCannotBeSavedIsToldAndTheRunGoesOn)
{
    // A file stands where the work folder should be.
    ASSERT_TRUE(QDir(mSlozka.path()).removeRecursively());
    // With a plain file under the folder's name, no workbook can be created inside it, so both
    // saves fail.
    QFile zabrano(mSlozka.path());
    ASSERT_TRUE(zabrano.open(QIODevice::WriteOnly));
    zabrano.close();
    Predej();
    // One error per workbook: the failure of the first does not keep the second from being tried.
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::Error}).size(), 2);
    // Frees the path again, since the file took the place of the temporary folder.
    ASSERT_TRUE(zabrano.remove());
}

} // namespace
