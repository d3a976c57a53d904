// The program on the sample unit: it starts headless with its main window,
// asks before a computation replaces corrections, keeps an edit made in the
// grid, and prints the list to PDF with a line per listed species line.

#include "programs/Lofarin/shell/Lofarin.h"
#include "programs/Lofarin/shell/UGKDB.h"
#include "programs/Lofarin/shell/UGenKl.h"
#include "programs/Lofarin/sestavy/SeznamUznanych.h"
#include "programs/Lofarin/vypocet/TGENKL.h"
#include "programs/Lofarin/vypocet/URData.h"
#include "programs/Lofarin/vypocet/tests/VzorekLofarinu.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/canvas/tests/TiskDoPdf.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

/// Three species lines of class A or B in the sample.
const QHash<QString, QString> Tridy{{QStringLiteral("1/a/1/1a/1 BK"), QStringLiteral("A")},
                                    {QStringLiteral("2/a/1/1a/2 JD"), QStringLiteral("b")},
                                    {QStringLiteral("2/a/1/2a/1 MD"), QStringLiteral("B")}};

class LofarinTest : public ::testing::Test
{
protected:
    // The classes are set before a test body runs, so they are in the sample by the time a program
    // opens it.
    LofarinTest() { mVzorek.NastavTridy(Tridy); }

    /// The program without its window, started on the sample and computed.
    void Spocti(TGenKl &program)
    {
        // Start takes the unit's source from this queued answer, so it has to be queued first.
        mVzorek.mUi->pushFileName(mVzorek.Data());
        program.Start();
        // A fatal assertion leaves only this helper, not the test that called it, and needs the
        // void return type.
        ASSERT_TRUE(program.Vypocet());
    }

    // Reads through a table opened for this call, so it sees what was posted and not what a grid
    // still holds in its edits.
    [[nodiscard]] QString Hodnota(TGenKl &program, int radek, const char *pole) const
    {
        const std::unique_ptr<platform::data::Table> t = program.Data().Tabulky().openTable(SouborTGENKL);
        t->first();
        // The move is relative to the first row, so rows count from 0.
        t->moveBy(radek);
        return t->asString(QString::fromLatin1(pole));
    }

    TVzorekLofarinu mVzorek;
};

// Runs the whole program through SpustLofarin instead of driving TGenKl directly.
TEST_F(LofarinTest, StartsOnTheSampleWithItsWindowAndNothingToListYet)
{
    mVzorek.mUi->pushFileName(mVzorek.Data());
    // Both flags start at the opposite of what is expected, so the test also fails if the timer's
    // function never runs.
    bool videt = false;
    bool vypis = true;
    // SpustLofarin does not return until the program ends, so the window is examined from a timer
    // that fires once the event loop runs. Closing the window there lets the call return.
    QTimer::singleShot(0, [&] {
        auto *okno = static_cast<TFGenKl *>(static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm());
        videt = okno->isVisible();
        vypis = okno->TlacitkoVypisu()->isEnabled();
        okno->close();
    });
    QObject hlidac;
    // Ends a hanging program after 20 seconds with code 2, which the check for 0 then reports. The
    // timer is tied to the local object, so it cannot fire into a later test.
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(SpustLofarin(), 0);
    EXPECT_TRUE(videt);
    EXPECT_FALSE(vypis) << "no work table yet";
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    // The world must be gone once the program returns, otherwise it would carry over into the
    // tests that follow.
    EXPECT_EQ(TheWorld(), nullptr);
}

// Three computations run here: one with no table yet, one refused and one accepted.
TEST_F(LofarinTest, AComputationOverAnExistingTableAsksFirstAndNoKeepsTheCorrections)
{
    TGenKl program;
    Spocti(program);
    EXPECT_EQ(mVzorek.mUi->count(Kind::YesNo), 0) << "the first computation asks nothing";
    {
        // The correction goes straight into the table, without the grid, into the row that Hodnota
        // later reads as row 0.
        const std::unique_ptr<platform::data::Table> t = program.Data().Tabulky().openTable(SouborTGENKL);
        t->edit();
        t->setValue(u"NAJEMCE", QStringLiteral("Lesy obce"));
        t->post();
    }
    mVzorek.mUi->pushYesNo(false);
    EXPECT_FALSE(program.Vypocet());
    EXPECT_EQ(Hodnota(program, 0, "NAJEMCE"), QStringLiteral("Lesy obce"));
    mVzorek.mUi->pushYesNo(true);
    EXPECT_TRUE(program.Vypocet());
    // The tenant is empty again because a computed row carries an empty NAJEMCE, so a new table
    // drops what the user typed.
    EXPECT_EQ(Hodnota(program, 0, "NAJEMCE"), QString());
    // Two questions for three computations, since the first had no table to replace.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::YesNo}).size(), 2);
    EXPECT_TRUE(mVzorek.mUi->texts({Kind::YesNo}).front().startsWith(
        QStringLiteral("Pro tato data již byl proveden výpočet.")));
}

// Edits two fields of one row without posting them, closes the window and looks for both values in
// a new one.
TEST_F(LofarinTest, AnEditInTheGridIsSavedAndShownAfterReopening)
{
    // Typed and left unposted when the window closes.
    TGenKl program;
    Spocti(program);
    {
        TFGKDB mrizka(program.Data().Tabulky(), {});
        mrizka.Priprav();
        // This row starts with class B, so the change to A below can be told from the computed
        // value.
        mrizka.NaRadek(1);
        QLineEdit *fenotyp = mrizka.Editace(QStringLiteral("Fenotyp"));
        ASSERT_NE(fenotyp, nullptr);
        EXPECT_EQ(fenotyp->text(), QStringLiteral("B"));
        fenotyp->setText(QStringLiteral("A"));
        // In Qt, setText does not emit textEdited, which reports only typing. The signal is
        // therefore sent by hand to make the change count as the user's.
        emit fenotyp->textEdited(fenotyp->text());
        mrizka.Editace(QStringLiteral("NAJEMCE"))->setText(QStringLiteral("Lesy obce"));
        emit mrizka.Editace(QStringLiteral("NAJEMCE"))->textEdited(QStringLiteral("Lesy obce"));
        // The block ends right after closing, so the first window is destroyed before the second
        // opens and the values can come only from the table.
        mrizka.close();
    }
    TFGKDB znovu(program.Data().Tabulky(), {});
    znovu.Priprav();
    znovu.NaRadek(1);
    EXPECT_EQ(znovu.Editace(QStringLiteral("Fenotyp"))->text(), QStringLiteral("A"));
    EXPECT_EQ(znovu.Editace(QStringLiteral("NAJEMCE"))->text(), QStringLiteral("Lesy obce"));
    znovu.close();
    // Checks the stored value as well, past the edits and the grid's own table.
    EXPECT_EQ(Hodnota(program, 1, "Fenotyp"), QStringLiteral("A"));
}

// Prints one preview twice, first to a recording printer whose texts can be read, then to a PDF
// file.
TEST_F(LofarinTest, ThePrintedListGoesToPdfWithALinePerListedSpeciesLine)
{
    // A fixed date keeps the printed list the same on whatever day the test runs.
    TGenKl program([] { return QDate(2026, 12, 18); });
    Spocti(program);
    auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{QStringLiteral("Tiskárna")},
                                                                               QStringLiteral("Tiskárna"));
    // The printer system is shared by the whole process, so it is exchanged before the preview is
    // made and again at the end of the test.
    platform::canvas::installPrinterSystem(tiskarny);
    platform::canvas::TFSestCanvas *nahled = program.NahledUznanych(nullptr);
    ASSERT_NE(nahled, nullptr);
    EXPECT_EQ(program.NahledUznanych(nullptr), nahled) << "a second opening brings no second window";
    nahled->Tiskni();
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    // Only texts ending in a group's designation are kept, which leaves out headings and other
    // columns. The parts are printed without separators: stand 2/a/1 with group 1a gives "2a11a".
    QStringList radky;
    for (const QString &t : tiskarny->jobs().front()->pages->texts(0))
        if (t.endsWith(QStringLiteral("1a")) || t.endsWith(QStringLiteral("2a")))
            radky.append(t);
    // Compartment 2's stand lies in a region of a lower code than compartment 1's.
    EXPECT_EQ(radky, QStringList({QStringLiteral("2a11a"), QStringLiteral("2a12a"), QStringLiteral("1a11a")}));

    // The work folder already ends with a separator, so the name is simply appended.
    const QString pdf = program.Data().PracovniAdresar() + QStringLiteral("seznam.pdf");
    platform::canvas::tests::TiskniDoPdf(QStringLiteral("Tiskárna"), pdf);
    nahled->Tiskni();
    EXPECT_TRUE(platform::canvas::tests::JePdf(pdf));
    nahled->close();
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    // Takes the recording printer out again, so that later tests do not print into it.
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

// Needs no sample unit or work table, because the list is built directly from field names and no
// rows.
TEST(SeznamUznanychNahled, AnEmptyListHasNoPagesToChooseAndPrintsNothing)
{
    const platform::ui::ScopedInteraction ui;
    auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{QStringLiteral("Tiskárna")},
                                                                               QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    // The names come from the table's definition, so the list has its full set of columns and is
    // empty only in rows.
    QStringList pole;
    for (const platform::data::FieldDef &f : PoleTGENKL())
        pole.append(f.name);
    auto *nahled = new platform::canvas::TFSestCanvas(NazevSeznamuUznanych,
                                                      SeznamUznanych({pole, {}}, QDate(2026, 12, 18)), false);
    EXPECT_EQ(nahled->findChild<QComboBox *>(QStringLiteral("CBStranka"))->count(), 0);
    // With no pages the current page is -1, not 0, which would be the first page.
    EXPECT_EQ(nahled->AktualniStranka(), -1);
    nahled->Tiskni();
    EXPECT_TRUE(tiskarny->jobs().isEmpty());
    // A printer with a job open is busy.
    platform::canvas::Printer().BeginDoc();
    nahled->Tiskni();
    // Exactly one message in all, which also shows that the earlier print of the empty list said
    // nothing.
    EXPECT_EQ(ui->texts({Kind::Message}), QStringList{QStringLiteral("Tiskárna je zaneprázdněna !")});
    platform::canvas::Printer().EndDoc();
    nahled->close();
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

// Checks that the file lands under its fixed name and begins as RTF, not what the list contains.
TEST_F(LofarinTest, TheRtfListIsSavedInTheWorkFolder)
{
    TGenKl program;
    Spocti(program);
    ASSERT_TRUE(program.UlozRTF());
    QFile soubor(program.Data().PracovniAdresar() + QStringLiteral("SLofarin.rtf"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_TRUE(soubor.readAll().startsWith("{\\rtf1"));
}

} // namespace
