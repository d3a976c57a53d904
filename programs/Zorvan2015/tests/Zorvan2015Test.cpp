/*
 * Runs the whole program on a copied sample unit through SpustZorvan2015, which returns the exit
 * code once the event loop has ended. Each test queues its answers to the dialogs first; where it
 * must act on the running program, it sets a zero timer that fires inside the loop. A second timer
 * ends a run that hangs, with exit code 2. Between them the tests then check the exit code, the
 * recorded texts, the files on disk and that the world is gone.
 */
#include "programs/Zorvan2015/Zorvan2015.h"

#include "forest/database/tests/KopieVzorku.h"
#include "framework/tools/Tools.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/tests/WindowShots.h"
#include "forest/ui/vyvoj/T_Explor.h"
#include "forest/ui/vyvoj/f_Explor.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/t_Main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::ui::ScriptedInteraction;

namespace {

/// An object whose event handler fails.
class TChybnyPrijemce : public QObject
{
public:
    // Throws only for QEvent::User, the event the test posts; other events take QObject's normal
    // path.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("obsluha selhala");
        return QObject::event(event);
    }
};

} // namespace

TEST(Zorvan2015, StartsWithItsMainWindowAndEndsOnlyWhenTheQuitQuestionIsAnsweredYes)
{
    platform::ui::ScopedInteraction ui;
    const TKopieVzorku kopie;
    ui->pushFileName(kopie.Data());
    // The answers are taken in this order: the first quit question gets no and the program goes
    // on, the second gets yes and ends it.
    ui->pushYesNo(false);
    ui->pushYesNo(true);
    TChybnyPrijemce prijemce;
    QString titulek;
    bool hlavniNastroj = false;
    // Within the event loop: a failing handler, then the quit question twice.
    QTimer::singleShot(0, [&] {
        DEDEDirar *world = TheWorld();
        // A failed ASSERT here leaves only the lambda: no close request is posted, the watchdog
        // ends the loop with 2, and the exit code check below fails as well.
        ASSERT_NE(world, nullptr);
        auto *tool = dynamic_cast<TMainTool *>(world->GetMainTool());
        hlavniNastroj = tool != nullptr;
        ASSERT_NE(tool, nullptr);
        titulek = tool->MainForm()->windowTitle();
        EXPECT_TRUE(tool->MainForm()->isVisible());
        platform::ui::tests::saveWindowShot(*tool->MainForm(), QStringLiteral("Zorvan2015.MainWindow"));
        // The event queue owns the posted event and deletes it. It is posted before the close
        // requests, so the program has to survive the exception to ask its two questions.
        QCoreApplication::postEvent(&prijemce, new QEvent(QEvent::User));
        tool->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
        tool->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
    });
    QObject hlidac;
    // hlidac is the timer's context: when the test ends first, its destruction drops the timer,
    // which could otherwise stop the loop of a later test.
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });

    const int konec = SpustZorvan2015(*platform::ui::Application::instance());

    EXPECT_EQ(konec, 0);
    EXPECT_TRUE(hlavniNastroj);
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Zorvan 20")));
    EXPECT_EQ(ui->texts({ScriptedInteraction::Kind::Message}),
              QStringList{QStringLiteral("World Level Error :obsluha selhala")});
    EXPECT_EQ(ui->texts({ScriptedInteraction::Kind::YesNo}),
              QStringList(2, QStringLiteral("Opravdu ukončit aplikaci ?")));
    EXPECT_EQ(ui->count(ScriptedInteraction::Kind::Repeated), 0) << "a compartment only looked at is not offered for saving";
    // A start-up that succeeded remembers its data folder.
    EXPECT_EQ(platform::text::IniFile(QDir(kopie.Sada()).filePath(QStringLiteral("vqv.ini")))
                  .readString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE"), QString()),
              kopie.Data());
    QFile zdroje(QDir(kopie.Sada()).filePath(QStringLiteral("ZdrojeAdr.NEX")));
    ASSERT_TRUE(zdroje.open(QIODevice::ReadOnly));
    EXPECT_TRUE(zdroje.readAll().contains(kopie.Data().toUtf8()));
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

namespace {

/// Each file of the folder with its bytes.
QMap<QString, QByteArray> Soubory(const QString &slozka)
{
    QMap<QString, QByteArray> soubory;
    // Only files directly in the folder are taken. One that cannot be opened counts as empty, so
    // its name still takes part in the comparison.
    for (const QString &jmeno : QDir(slozka).entryList(QDir::Files)) {
        QFile f(QDir(slozka).filePath(jmeno));
        soubory.insert(jmeno, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return soubory;
}

} // namespace

TEST(Zorvan2015, AStartUpThatFailsWritesNoSettingsAndEndsWithAnError)
{
    platform::ui::ScopedInteraction ui;
    const TKopieVzorku kopie;
    // A compartment table cut in half.
    QFile oddeleni(QDir(kopie.Data()).filePath(QStringLiteral("ODDELENI.DB")));
    // ReadWrite keeps the contents; WriteOnly alone would truncate the file on opening and leave
    // no half to keep.
    ASSERT_TRUE(oddeleni.open(QIODevice::ReadWrite));
    ASSERT_TRUE(oddeleni.resize(oddeleni.size() / 2));
    oddeleni.close();
    // Taken after the damage and before the start, so the comparison at the end shows only what
    // the start-up changed.
    const QMap<QString, QByteArray> nastaveni = Soubory(kopie.Sada());
    ui->pushFileName(kopie.Data());
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(SpustZorvan2015(*platform::ui::Application::instance()), 1);
    EXPECT_EQ(ui->texts({ScriptedInteraction::Kind::Message, ScriptedInteraction::Kind::Error}).size(), 1)
        << "why it ends";
    EXPECT_EQ(Soubory(kopie.Sada()), nastaveni) << "vqv.ini as it was, no remembered sources";
    EXPECT_EQ(TheWorld(), nullptr);
}

namespace {

/// What the developer tools showed over the loaded unit.
struct TVyvojoveOkno
{
    // Filled while the program runs and read after it has ended, so the struct holds copies of
    // texts and no pointers to widgets.
    QStringList koreny;
    QString stav;
    QStringList okna;
};

// Waits for the unit, clicks the button that opens the explorer, reads its tree and status line,
// then runs two of its commands and records the visible windows. A failed ASSERT leaves only this
// function: the caller still closes the program, and vysledek keeps what was gathered so far.
void OtevriVyvojoveNastroje(TMainTool &tool, TVyvojoveOkno &vysledek)
{
    auto &hlavni = static_cast<TMainForm &>(*tool.MainForm());
    // The unit is loaded by the first showing's start-up.
    for (int i = 0; i < 400 && !hlavni.LesniCelek(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    auto *nexor = hlavni.findChild<QAbstractButton *>(QStringLiteral("ButNexor"));
    ASSERT_NE(nexor, nullptr);
    nexor->click();
    // Delivers what the click posted, so that the explorer is among the tools when they are
    // searched.
    QCoreApplication::sendPostedEvents();
    TExplorer *explorer = nullptr;
    for (int i = 0; i < tool.ToolCount(); ++i)
        if (auto *t = dynamic_cast<TExplorer *>(tool.ToolAt(i)))
            explorer = t;
    ASSERT_NE(explorer, nullptr);
    QTreeWidget &strom = explorer->Form()->TreeView();
    strom.topLevelItem(0)->setExpanded(true);
    for (int i = 0; i < strom.topLevelItem(0)->childCount(); ++i)
        vysledek.koreny.append(strom.topLevelItem(0)->child(i)->text(0));
    vysledek.stav = explorer->Form()->StatusText();
    // The explorer's commands: the property editor and the script dialog on the unit.
    explorer->Form()->Prikaz(ExplorerMessage::Properties);
    explorer->Form()->Prikaz(ExplorerMessage::ScriptDialog);
    QCoreApplication::sendPostedEvents();
    for (QWidget *okno : QApplication::topLevelWidgets())
        if (okno->isVisible() && okno != &hlavni) {
            vysledek.okna.append(okno->windowTitle());
            platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.") + okno->windowTitle());
        }
}

} // namespace

TEST(Zorvan2015, TheDeveloperToolsOpenOverTheLoadedUnit)
{
    platform::ui::ScopedInteraction ui;
    const TKopieVzorku kopie;
    ui->pushFileName(kopie.Data());
    // Yes/no questions get yes by default, the quit question included, so no answers need queuing.
    ui->setDefaultYesNo(true);
    TVyvojoveOkno vysledek;
    QTimer::singleShot(0, [&] {
        auto *tool = dynamic_cast<TMainTool *>(TheWorld()->GetMainTool());
        ASSERT_NE(tool, nullptr);
        OtevriVyvojoveNastroje(*tool, vysledek);
        // Closes the developer windows before the quit request; topLevelWidgets returns a list of
        // its own, which closing a window does not alter.
        for (QWidget *okno : QApplication::topLevelWidgets())
            if (okno != tool->MainForm())
                okno->close();
        QCoreApplication::sendPostedEvents();
        tool->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
    });
    QObject hlidac;
    QTimer::singleShot(60000, &hlidac, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(SpustZorvan2015(*platform::ui::Application::instance()), 0);
    EXPECT_FALSE(vysledek.koreny.isEmpty()) << "the unit's parts under its node";
    EXPECT_TRUE(vysledek.stav.startsWith(QStringLiteral("TLesniCelek (TLesniCelek) R"))) << vysledek.stav.toStdString();
    for (const char *titulek : {"Prohlížeč modelu", "Properties", "New NXL - Editor"})
        EXPECT_TRUE(vysledek.okna.contains(QString::fromUtf8(titulek))) << vysledek.okna.join(u'|').toStdString();
}
