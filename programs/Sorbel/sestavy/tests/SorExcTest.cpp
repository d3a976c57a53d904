/*
 * Exports stands made by ZapisPorosty and reads the workbooks back to check the split into files,
 * sheet names, cell positions and messages. Each test works on its own temporary folder, which
 * holds both the tables and the exported files. One test also records the printed report from the
 * same tables and looks for the sheet's figures among its texts. User messages and the cancel go
 * through a scripted interaction, so a cancel has to be set before the export starts.
 */
#include "programs/Sorbel/sestavy/SorExc.h"

#include "programs/Sorbel/databaze/SorData.h"
#include "programs/Sorbel/sestavy/SorTel.h"
#include "programs/Sorbel/sestavy/tests/PorostyTestu.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace sorbel;

namespace {

using platform::data::Database;
using platform::ui::ScriptedInteraction;

// A cell without a number reads as -1, a value the test stands never hold, so a missing cell
// cannot pass for a zero.
double N(const platform::office::Worksheet &list, int radek, int sloupec)
{
    return list.number(radek, sloupec).value_or(-1);
}

class SorExc : public testing::Test
{
protected:
    SorExc()
    {
        platform::canvas::tests::useTestFonts();
        ZalozTabulky(mDb);
        (void)UpgradeStruktury(mDb);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    // Declared after mSlozka because it is built from that folder's path, and so it is also
    // destroyed before the folder is removed.
    Database mDb{NazevDatabaze, mSlozka.path()};
};

TEST_F(SorExc, ThreeHundredStandsFillTwoWorkbooksAndStandsWithoutANotebookGetNoSheet)
{
    std::vector<sorbel_testy::TPorostTestu> porosty(300, {1, {"SM"}, 1});
    // The added stand has no species and no points, so 301 stands should give 300 sheets.
    porosty.insert(porosty.begin() + 5, {1, {}, 0});
    // Numbered after the insertion, so from the seventh stand on Odd runs one ahead of the sheet
    // number.
    for (std::size_t i = 0; i < porosty.size(); ++i)
        porosty[i].Odd = static_cast<int>(i) + 1;
    sorbel_testy::ZapisPorosty(mDb, porosty);
    const QStringList soubory = UlozDoExcelu(mDb, mSlozka.path());
    ASSERT_EQ(soubory, (QStringList{NazevSesitu(mSlozka.path(), 1), NazevSesitu(mSlozka.path(), 2)}));
    EXPECT_TRUE(soubory[0].endsWith(QStringLiteral("/Sorbel001.xlsx")));
    const auto prvni = platform::office::readWorkbook(soubory[0]);
    const auto druhy = platform::office::readWorkbook(soubory[1]);
    // 300 sheets split into a full workbook of 256 and a rest of 44.
    EXPECT_EQ(prvni->sheetCount(), 256);
    EXPECT_EQ(druhy->sheetCount(), 44);
    EXPECT_EQ(prvni->sheet(5).name(), QStringLiteral("6.7A1"));  // the stand without points has no sheet
    EXPECT_EQ(druhy->sheet(43).name(), QStringLiteral("300.301A1"));
}

TEST_F(SorExc, ACancelAfterTenStandsWritesNoWorkbook)
{
    // With 100 stands the 256-sheet limit is never reached, so no workbook is due for saving
    // before the cancel.
    sorbel_testy::ZapisPorosty(mDb, std::vector<sorbel_testy::TPorostTestu>(100, {1, {"SM"}, 1}));
    mUi->cancelProgressAt(10);
    EXPECT_TRUE(UlozDoExcelu(mDb, mSlozka.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(NazevSesitu(mSlozka.path(), 1)));
}

TEST_F(SorExc, TheSheetOfAStandAgreesWithItsPrintedReport)
{
    sorbel_testy::ZapisPorosty(mDb, {{12, {"SM", "BK", "JD"}, 2}});
    const QStringList soubory = UlozDoExcelu(mDb, mSlozka.path());
    ASSERT_EQ(soubory.size(), 1);
    const auto sesit = platform::office::readWorkbook(soubory[0]);
    ASSERT_EQ(sesit->sheetCount(), 1);
    const platform::office::Worksheet &l = sesit->sheet(0);
    EXPECT_EQ(l.name(), QStringLiteral("1.12A1"));
    EXPECT_EQ(l.text(1, 1), QStringLiteral("Kód LHC"));
    EXPECT_EQ(N(l, 1, 2), 105);
    EXPECT_EQ(N(l, 2, 2), 12);
    EXPECT_EQ(l.text(2, 4), QStringLiteral("A"));
    EXPECT_EQ(N(l, 3, 3), 1);
    // Three species: counts in columns 3 to 5, the title in column 7, the
    // diameters and heights from columns 8 and 9 on.
    EXPECT_EQ(l.text(5, 3), QStringLiteral("SM"));
    EXPECT_EQ(l.text(5, 5), QStringLiteral("JD"));
    EXPECT_EQ(l.text(4, 7), QStringLiteral("Tloušťky a výšky"));
    EXPECT_EQ(l.text(5, 8), QStringLiteral("SM (d)"));
    EXPECT_EQ(l.text(5, 9), QStringLiteral("SM (h)"));
    EXPECT_EQ(l.text(5, 13), QStringLiteral("JD (h)"));
    EXPECT_EQ(l.text(6, 1), QStringLiteral("1"));
    // Row 7 is point 2, with slope 5 * 2 = 10 and, for the third species in column 5, the count 2
    // + 2 = 4.
    EXPECT_EQ(N(l, 7, 2), 10);
    EXPECT_EQ(N(l, 7, 5), 4);
    // The last point is in row 7, so G/ha comes in row 9 and Z/ha and JVT in row 10; the JVT label
    // stands in column n + 4 = 7.
    EXPECT_EQ(l.text(9, 1), QStringLiteral("G/ha"));
    EXPECT_EQ(l.text(10, 7), QStringLiteral("JVT"));
    EXPECT_EQ(l.style(9, 3).numberFormat, QStringLiteral("#0.00"));
    EXPECT_EQ(l.style(9, 3).font.name, QStringLiteral("Arial CE"));

    // The printed report shows the same G/ha, Z/ha and JVT.
    const platform::canvas::BandReport sestava = SestavaSorbelu(false);
    // Stores the pages first, since RadkySestavy takes STRANKA from the table.
    StrankujPorosty(mDb, sestava);
    const auto stranky = sestava.record(platform::canvas::ReportRows(PoleSestavy(), RadkySestavy(mDb, 1, 1)), 72);
    const QStringList texty = stranky->recording().texts(0);
    // Columns 3 to 5 hold the three species. The report prints a decimal comma, and its Z/ha
    // column has no decimals, so the sheet's numbers are turned into that form before the search.
    for (int c = 3; c <= 5; ++c) {
        EXPECT_TRUE(texty.contains(QString::number(N(l, 9, c), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))))
            << c;
        EXPECT_TRUE(texty.contains(QString::number(N(l, 10, c), 'f', 0))) << c;
    }
    // Column 9 is the height column of the first species, where the export also puts its JVT.
    EXPECT_TRUE(texty.contains(QString::number(N(l, 10, 9), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));
}

TEST_F(SorExc, AWorkbookThatCannotBeWrittenIsToldAndNoStandsWriteNothing)
{
    // The tables are still empty here, so the export returns before it opens a progress display.
    EXPECT_TRUE(UlozDoExcelu(mDb, mSlozka.path()).isEmpty());
    EXPECT_EQ(mUi->count(ScriptedInteraction::Kind::ProgressBegin), 0);
    sorbel_testy::ZapisPorosty(mDb, {{1, {"SM"}, 1}});
    // A folder in the workbook's place.
    ASSERT_TRUE(QDir().mkpath(QDir(NazevSesitu(mSlozka.path(), 1)).filePath(QStringLiteral("x"))));
    // QFile::remove does not delete a folder, so the path stays occupied and the save fails. The
    // error names the file and the returned list stays empty.
    EXPECT_TRUE(UlozDoExcelu(mDb, mSlozka.path()).isEmpty());
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Error}),
              QStringList{QStringLiteral("Nelze zapisovat do souboru ") + NazevSesitu(mSlozka.path(), 1)});
}

} // namespace
