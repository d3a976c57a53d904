// The program block: the conversion program starts on the sample with its
// window shown and ends when the window is closed.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Quarnex15.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(Quarnex15, StartsOnTheSampleWithItsWindowAndEndsWhenTheWindowCloses)
{
    const TSadaPrevodu sada;
    QString titulek;
    bool videt = false;
    // Queued now but run only when the program enters its event loop. The window must be examined
    // from inside that loop, since the world is gone once SpustQuarnex15 returns.
    QTimer::singleShot(0, [&] {
        QWidget *okno = static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm();
        titulek = okno->windowTitle();
        videt = okno->isVisible();
        okno->close();
    });
    QObject hlidac;
    // Ends a program that hangs after 20 seconds with code 2, which fails the expected 0. The
    // context object cancels the timer when the test ends, so it cannot stop a later test.
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(SpustQuarnex15(), 0);
    EXPECT_TRUE(videt);
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Quarnex 20"))) << titulek.toStdString();
    EXPECT_EQ(sada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

} // namespace
