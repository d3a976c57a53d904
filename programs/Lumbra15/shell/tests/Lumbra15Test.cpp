// The program block: the editor starts on the sample's management-set folder
// with its main window shown and ends when the window is closed; closing
// with "Ne" writes nothing, with "Ano" the tables and their outputs.

#include "programs/Lumbra15/shell/Lumbra15.h"
#include "programs/Lumbra15/shell/SP_PHSW.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "forest/ui/nastroje/T_maintl.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// Every file below the folder with a digest of its bytes.
QMap<QString, QByteArray> Otisky(const QString &Slozka)
{
    // Keys are paths relative to the folder, so two maps are equal when the same files hold the
    // same bytes; a file that cannot be opened is left out.
    QMap<QString, QByteArray> otisky;
    QDirIterator it(Slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            otisky.insert(QDir(Slozka).relativeFilePath(f.fileName()),
                          QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return otisky;
}

TFSp_PHSW &Okno()
{
    // The casts are unchecked, so a world with this program's main tool must exist; the timer in
    // Spust tests TheWorld() before it calls this.
    return *static_cast<TFSp_PHSW *>(static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm());
}

/// Runs the program, doing `Akce` in its window once it is shown and then
/// closing it; the program's exit code.
int Spust(const std::function<void(TFSp_PHSW &)> &Akce)
{
    // The start-up lets posted events run: act once the window is shown.
    auto *cekani = new QTimer;
    // `Akce` is captured by reference, which holds because Spust stays inside SpustLumbra15 until
    // the program has ended. TheWorld() is tested first, since the timer can fire before the world
    // is there.
    QObject::connect(cekani, &QTimer::timeout, [cekani, &Akce] {
        if (!TheWorld() || !Okno().isVisible())
            return;
        // Stopped before the action, as an action may run an event loop of its own, for instance
        // that of a modal dialog, in which the timer would fire again and start it twice.
        cekani->stop();
        cekani->deleteLater();
        Akce(Okno());
        // Closing brings up the question about saving, which takes the answer the test pushed
        // beforehand.
        Okno().close();
    });
    cekani->start(10);
    QObject hlidac;
    // A run that hangs ends after 20 seconds with code 2, which fails the tests' comparison with
    // 0. `hlidac` is the timer's context: it dies with this call, so a pending timeout cannot hit
    // the next test's run.
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });
    return SpustLumbra15();
}

QPushButton *Tlacitko(QWidget &Okno, const QString &Popisek, int Zalozka)
{
    // The search is limited to one tab, so an equal caption on another tab is not picked up;
    // nullptr means that the tab has no such button.
    auto *stranky = Okno.findChild<QTabWidget *>(QStringLiteral("pageContDEZ"));
    for (QPushButton *tlacitko : stranky->widget(Zalozka)->findChildren<QPushButton *>())
        if (tlacitko->text() == Popisek)
            return tlacitko;
    return nullptr;
}

class Lumbra15 : public ::testing::Test
{
protected:
    platform::ui::ScopedInteraction mUi; // first: its reset of the session state comes before the copy's places
    TKopieVzorku mKopie;
};

TEST_F(Lumbra15, StartsOnTheSampleWithItsWindowAndClosingWithNoWritesNothing)
{
    // Taken before the program starts, to be compared with the files after it has ended.
    const QMap<QString, QByteArray> pred = Otisky(mKopie.Sada());
    // Spust returns only when the window is closed, so the answer has to be waiting before the
    // call.
    mUi->pushAnswer(platform::ui::Answer::No);
    QString titulek;
    // Starts with the value that fails the test, so an action that never ran does not go
    // unnoticed.
    bool videt = false;
    int sloupcu = 0;
    EXPECT_EQ(Spust([&](TFSp_PHSW &okno) {
                  titulek = okno.windowTitle();
                  videt = okno.isVisible();
                  sloupcu = okno.findChild<TStringGridMuj *>(QStringLiteral("StGrmHSZasahDez"))->RowCount();
                  // The import changes the tables in memory only.
                  Tlacitko(okno, QStringLiteral("Načti z původního textového DEZ.POM"), 4)->click();
              }),
              0);
    EXPECT_TRUE(videt);
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Lumbra 20"))) << titulek.toStdString();
    EXPECT_EQ(sloupcu, 3) << "the header row and the sample's two management sets";
    // The closing asked exactly once; a second question or another one would lengthen the list.
    EXPECT_EQ(mUi->captions({Kind::Repeated}), QStringList{QStringLiteral("Dotaz na uložení.")});
    EXPECT_EQ(Otisky(mKopie.Sada()), pred);
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

TEST_F(Lumbra15, ClosingWithYesSavesWhatTheButtonsChanged)
{
    mUi->pushAnswer(platform::ui::Answer::Yes);
    EXPECT_EQ(Spust([&](TFSp_PHSW &okno) {
                  auto *zasahy = okno.findChild<TStringGridMuj *>(QStringLiteral("StGrmHSZasahDez"));
                  // Row 0 is the header, so row 1 is the first management set, the one that the
                  // button on tab 2 then removes.
                  zasahy->SetLRow(1);
                  Tlacitko(okno, QStringLiteral("Uber řádek"), 2)->click();
                  okno.findChild<QRadioButton *>(QStringLiteral("RBZvlast"))->click();
              }),
              0);
    // Read after the run: the interaction belongs to the fixture and outlives the window.
    const QStringList zpravy = mUi->texts({Kind::Message});
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Ulozeno do číselníku tab_HS."))) << zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(mUi->texts({Kind::Error}).isEmpty());

    // A separate container reads the files back from the disk, so the checks below see what was
    // stored and not what the program had in memory.
    TCiselNexor nexor;
    nexor.NactiDezCiselniky(QDir(mKopie.Sada()).filePath(QStringLiteral("zuv/data/DEZ")), true);
    // An ASSERT, because the next line takes the first element and needs one to be there.
    ASSERT_EQ(nexor.CisHsMN()->PocetPrvku(), 1);
    EXPECT_EQ(PrvkyMnoziny<TCisHs>(nexor.CisHsMN()).front()->mCISLO_HS, 255);
    const THospSoubDez &radek = *PrvkyMnoziny<THospSoubDez>(nexor.HospSoubDezMN()).front();
    EXPECT_EQ(radek.mSlHospSoub[0], "255") << "the removed set's cells cleared and the first filled again";
    // The choice made with the radio button came back with the stored tables.
    EXPECT_FALSE(nexor.DrKtgDezMN()->KTGaZvlStDohromady());
}

TEST_F(Lumbra15, TheManagersButtonOpensTheManagersTableOfTheManagementSetFolder)
{
    mUi->pushAnswer(platform::ui::Answer::No);
    QString titulek;
    // Starts as true, so the expectation at the end fails if the editor was never reached.
    bool jenProCteni = true;
    EXPECT_EQ(Spust([&](TFSp_PHSW &okno) {
                  // Queued before the click, because click() does not return while the modal
                  // editor is open; the callback runs in the editor's event loop.
                  QTimer::singleShot(0, [&] {
                      auto *editor = dynamic_cast<TFEditorTabulek *>(QApplication::activeModalWidget());
                      // Inside a lambda ASSERT leaves just the lambda; the test goes on and the
                      // title, still empty, fails it too.
                      ASSERT_NE(editor, nullptr);
                      titulek = editor->windowTitle();
                      jenProCteni = editor->Mrizky().front()->JenProCteni();
                      // Lets the click below return, after which Spust can close the main window.
                      editor->close();
                  });
                  okno.findChild<QPushButton *>(QStringLiteral("BOLH"))->click();
              }),
              0);
    EXPECT_EQ(titulek, QStringLiteral("Odborní lesní hospodáři"));
    EXPECT_FALSE(jenProCteni);
    EXPECT_TRUE(mUi->texts({Kind::Error}).isEmpty());
}

} // namespace
