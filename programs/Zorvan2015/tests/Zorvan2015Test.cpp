#include "programs/Zorvan2015/Zorvan2015.h"

#include "forest/database/tests/KopieVzorku.h"
#include "framework/tools/Tools.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/tests/WindowShots.h"
#include "programs/Zorvan2015/t_Main.h"

#include <QCoreApplication>
#include <QEvent>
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
    ui->pushYesNo(false);
    ui->pushYesNo(true);
    TChybnyPrijemce prijemce;
    QString titulek;
    bool hlavniNastroj = false;
    // Within the event loop: a failing handler, then the quit question twice.
    QTimer::singleShot(0, [&] {
        DEDEDirar *world = TheWorld();
        ASSERT_NE(world, nullptr);
        auto *tool = dynamic_cast<TMainTool *>(world->GetMainTool());
        hlavniNastroj = tool != nullptr;
        ASSERT_NE(tool, nullptr);
        titulek = tool->MainForm()->windowTitle();
        EXPECT_TRUE(tool->MainForm()->isVisible());
        platform::ui::tests::saveWindowShot(*tool->MainForm(), QStringLiteral("Zorvan2015.MainWindow"));
        QCoreApplication::postEvent(&prijemce, new QEvent(QEvent::User));
        tool->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
        tool->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
    });
    QObject hlidac;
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
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}
