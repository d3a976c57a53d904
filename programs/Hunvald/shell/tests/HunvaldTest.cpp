// The program on the sample unit: it starts headless with its main window,
// leads from "Výběr" over "Zpracování" to "Tisk", prints a form per stand to
// PDF, keeps each preview in its variant and reads its one option.

#include "programs/Hunvald/shell/Hunvald.h"
#include "programs/Hunvald/shell/UMenu.h"
#include "programs/Hunvald/shell/UOptions.h"
#include "programs/Hunvald/vypocet/HunvaldDB.h"
#include "programs/Hunvald/vypocet/UData.h"

#include "tools/lhcgen/SpustenyVzorek.h"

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
#include "platform/text/CzechFormat.h"
#include "platform/text/IniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

// Each test gets its own sample unit, with scripted answers in place of dialogs and a printer that
// records its jobs.
class HunvaldTest : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, although they are declared further down,
    // so `mTiskarny` is ready here.
    HunvaldTest() { platform::canvas::installPrinterSystem(mTiskarny); }
    // The installed printer system outlives the fixture unless it is replaced; without this a
    // later test would print into this one's recorder.
    ~HunvaldTest() override
    {
        platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
    }

    /// "Výběr" on the sample's data folder.
    void Vyber(TFMenu &okno)
    {
        // The answer has to be waiting before Vyber asks for a file name.
        mVzorek.mUi->pushFileName(mVzorek.Data());
        okno.Vyber();
    }

    [[nodiscard]] bool Povolena(const TFMenu &okno, const char *akce) const
    {
        return okno.Akce(QString::fromUtf8(akce))->isEnabled();
    }

    /// The stands of the work table in its order, with their designation
    /// and area as the form's head prints them.
    [[nodiscard]] QList<QStringList> Porosty(TFMenu &okno) const
    {
        QList<QStringList> porosty;
        const std::unique_ptr<platform::data::Table> t = okno.Program().Data().Tabulky().openTable(SouborHunvald);
        QString posledni;
        for (t->first(); !t->eof(); t->next()) {
            // Only a change of the code starts a new entry: 12a1, 12a1, 12a2 give two stands. This
            // counts on the rows of a stand lying next to each other in the table.
            if (t->asString(u"KOD_POR") == posledni)
                continue;
            posledni = t->asString(u"KOD_POR");
            // The page's texts are compared whole, so the padding has to be the form's own: 2
            // becomes "  2" and 3.456 becomes "    3,46".
            porosty.append({t->asString(u"ODD").rightJustified(3), t->asString(u"DIL"), t->asString(u"POR"),
                            platform::text::formatNumber(t->value(u"DIL_P").toDouble(), 2).rightJustified(8)});
        }
        return porosty;
    }

    TSpustenyVzorek mVzorek;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny =
        std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{QStringLiteral("Tiskárna")},
                                                                   QStringLiteral("Tiskárna"));
};

TEST_F(HunvaldTest, StartsOnTheSampleWithPrintDisabledEvenOverAnOldWorkTable)
{
    // A work table from an earlier run.
    {
        // The inner block ends the life of this object, and with it its hold on the unit, before
        // the program starts.
        TFRDataZapisniku data;
        mVzorek.mUi->pushFileName(mVzorek.Data());
        data.OtevriLesniCelek();
        data.UrciPracovniAdresar();
        data.Vypocet({QStringLiteral("1")}, 2);
    }
    // The window exists only while SpustHunvald runs, so its state is copied into these variables
    // and checked afterwards.
    bool videt = false;
    QStringList povolene;
    bool prazdny = false;
    // A timer of 0 fires once the event loop is running, which is the only chance to act:
    // SpustHunvald does not return before the loop ends.
    QTimer::singleShot(0, [&] {
        auto *okno = static_cast<TFMenu *>(static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm());
        videt = okno->isVisible();
        for (const char *a : {"Výběr", "Zpracování", "Tisk", "Prázdný formulář", "Konec", "O programu"})
            if (okno->Akce(QString::fromUtf8(a))->isEnabled())
                povolene.append(QString::fromUtf8(a));
        // The blank form works before any "Výběr".
        okno->Prazdny();
        prazdny = okno->Program().NahledPrazdneho() != nullptr;
        // Closing the window ends the loop with 0, the value expected below.
        okno->close();
    });
    // The timer is tied to this object and is dropped with it when the test ends. If the program
    // hangs, the loop is stopped after 20 seconds with 2, and the test fails instead of waiting
    // for ever.
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(SpustHunvald(), 0);
    EXPECT_TRUE(videt);
    // "Zpracování" and "Tisk" are missing here although a work table exists: the actions follow
    // the steps taken in this window, not the files on disk.
    EXPECT_EQ(povolene, QStringList({QStringLiteral("Výběr"), QStringLiteral("Prázdný formulář"),
                                     QStringLiteral("Konec"), QStringLiteral("O programu")}));
    EXPECT_TRUE(prazdny);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    EXPECT_EQ(TheWorld(), nullptr);
}

TEST_F(HunvaldTest, TheFormsOfTheSamplePrintToPdfOnePerStandInOrder)
{
    TFMenu okno;
    Vyber(okno);
    EXPECT_EQ(okno.LBOdd()->count(), 5);
    EXPECT_EQ(okno.VybranaOddeleni().size(), 5) << "every compartment chosen";
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("STLHC"))->text(),
              QStringLiteral("LHC Horní Ves – ukázkový celek"));
    EXPECT_FALSE(Povolena(okno, "Výběr"));
    EXPECT_TRUE(Povolena(okno, "Zpracování"));
    EXPECT_FALSE(Povolena(okno, "Tisk"));
    okno.Zpracovani();
    EXPECT_TRUE(Povolena(okno, "Tisk"));
    const QList<QStringList> porosty = Porosty(okno);
    // Without enough stands the comparison page by page would say little about their order.
    ASSERT_GT(porosty.size(), 5);

    okno.Tisk();
    platform::canvas::TFSestCanvas *nahled = okno.Program().NahledVyplneneho();
    ASSERT_NE(nahled, nullptr);
    nahled->Tiskni();
    ASSERT_EQ(mTiskarny->jobs().size(), 1);
    const auto &stranky = *mTiskarny->jobs().front()->pages;
    EXPECT_TRUE(mTiskarny->jobs().front()->setup.landscape);
    // One sheet takes three lines, so here the number of pages equals the number of stands.
    ASSERT_EQ(stranky.pageCount(), porosty.size()) << "the sample's stands have at most three lines each";
    for (int i = 0; i < porosty.size(); ++i) {
        // Page i is compared with stand i of the table, so a page in the wrong place fails even if
        // its content is right.
        const QStringList texty = stranky.texts(i);
        for (const QString &hodnota : porosty.at(i))
            EXPECT_TRUE(texty.contains(hodnota)) << "page " << i + 1 << ": " << hodnota.toStdString();
    }

    const QString pdf = okno.Program().Data().PracovniAdresar() + QStringLiteral("zapisnik.pdf");
    // From here the same printer name leads to a PDF file, and the preview that is already open is
    // printed a second time.
    platform::canvas::tests::TiskniDoPdf(QStringLiteral("Tiskárna"), pdf);
    nahled->Tiskni();
    EXPECT_TRUE(platform::canvas::tests::JePdf(pdf));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
}

TEST_F(HunvaldTest, OnlyTheChosenCompartmentsAreProcessed)
{
    TFMenu okno;
    Vyber(okno);
    // Vyber leaves all items selected, so the selection is cleared before one item is chosen. Item
    // 1 is the second in the list, compartment 2.
    okno.LBOdd()->clearSelection();
    okno.LBOdd()->item(1)->setSelected(true);
    okno.Zpracovani();
    for (const QStringList &porost : Porosty(okno))
        EXPECT_EQ(porost.front(), QStringLiteral("  2"));
}

TEST_F(HunvaldTest, EachPreviewKeepsTheVariantItWasOpenedWith)
{
    TFMenu okno;
    Vyber(okno);
    okno.Zpracovani();
    okno.Tisk();
    // The pointer is kept to show that the second Tisk raises this preview and does not make
    // another.
    platform::canvas::TFSestCanvas *nahled = okno.Program().NahledVyplneneho();
    ASSERT_NE(nahled, nullptr);
    // Ticked after the preview opened: the open preview stays normal.
    okno.CheckBoxBsl()->setChecked(true);
    okno.Tisk();
    EXPECT_EQ(okno.Program().NahledVyplneneho(), nahled) << "no second preview";
    // "TVL" is printed only in the BSL variant, so its absence shows the normal one.
    EXPECT_FALSE(nahled->Sestava().Stranka(2, 96)->recording().texts(0).contains(QStringLiteral("TVL")));
    // A blank form opened now is in the BSL variant.
    okno.Prazdny();
    platform::canvas::TFSestCanvas *prazdny = okno.Program().NahledPrazdneho();
    ASSERT_NE(prazdny, nullptr);
    EXPECT_TRUE(prazdny->Sestava().Stranka(1, 96)->recording().texts(0).contains(QStringLiteral("TVL")));
}

TEST_F(HunvaldTest, PrintWithoutAWorkTableHasNothingToPrint)
{
    // The class is used without its window, where "Tisk" would still be disabled. The unit is
    // opened but Zpracovani is not called, so there is no work table.
    TMenuZapisniku program;
    mVzorek.mUi->pushFileName(mVzorek.Data());
    (void)program.Vyber();
    EXPECT_EQ(program.Tisk(false, nullptr), nullptr);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}), QStringList{QStringLiteral("Není co tisknout !")});
}

TEST_F(HunvaldTest, TheOptionIsReadAsAWholeNumberAndKeptInTheSettingsFile)
{
    struct Pripad
    {
        const char *text;
        int pocet;
    };
    // The order matters for the file: "3" and then "x" each change the stored number, the next two
    // give 2 again and leave it, and " 0" shows that zero is a valid number and not a missing one.
    for (const Pripad p : {Pripad{"3", 3}, Pripad{"x", 2}, Pripad{"", 2}, Pripad{"-1", 2}, Pripad{" 0", 0}}) {
        TFOptions moznosti;
        moznosti.EPocPosk()->setText(QString::fromLatin1(p.text));
        EXPECT_EQ(moznosti.PocetPoskozeni(), p.pocet) << p.text;
        EXPECT_EQ(moznosti.EPocPosk()->text(), QString::number(p.pocet)) << p.text;
        // A new dialog takes its text from the settings file, so this checks what was stored and
        // not what the first edit still shows.
        EXPECT_EQ(TFOptions().EPocPosk()->text(), QString::number(p.pocet)) << "read back from the settings";
    }
    // The last case left 0 in the file. The default is an empty string here, so a missing key
    // could not pass for it.
    EXPECT_EQ(platform::text::IniFile(SouborNastaveniZapisniku())
                  .readString(QStringLiteral("Nastaveni"), QStringLiteral("PocetPoskozeni"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(QFileInfo(SouborNastaveniZapisniku()).absolutePath(), QDir(mVzorek.Sada()).absolutePath());
}

TEST_F(HunvaldTest, NoSourceChosenEndsTheProgram)
{
    TFMenu okno;
    // An empty file name stands for a choice that was cancelled.
    mVzorek.mUi->pushFileName(QString());
    okno.Vyber();
    // No event loop runs in this test, so the exit code cannot be seen. What is checked is that
    // the window stayed as it was and that the user was told.
    EXPECT_EQ(okno.LBOdd()->count(), 0);
    EXPECT_TRUE(Povolena(okno, "Výběr"));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}).back(), QStringLiteral("Nebyla vybrána žádná databáze."));
}

} // namespace
