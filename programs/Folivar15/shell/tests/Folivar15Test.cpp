// The program block: the print program starts on the unit of vqv.ini with its
// main window shown and ends when the window is closed; a data folder that
// cannot be opened ends it after the module's message.

#include "tools/lhcgen/SpustenyVzorek.h"

#include "programs/Folivar15/shell/Folivar15.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(Folivar15, StartsOnTheSampleWithItsWindowAndEndsWhenTheWindowCloses)
{
    const TSpustenyVzorek vzorek;
    QString titulek;
    bool videt = false;
    QTimer::singleShot(0, [&] {
        QWidget *okno = static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm();
        titulek = okno->windowTitle();
        videt = okno->isVisible();
        okno->close();
    });
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(SpustFolivar15(), 0);
    EXPECT_TRUE(videt);
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Folivar 20"))) << titulek.toStdString();
    EXPECT_TRUE(titulek.endsWith(u' ' + vzorek.Data())) << titulek.toStdString();
    EXPECT_EQ(vzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

TEST(Folivar15, ADataFolderThatCannotBeOpenedEndsTheProgramAfterTheModulesMessage)
{
    const TSpustenyVzorek vzorek;
    platform::text::IniFile(vzorek.Vqv())
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\jinde\\zdroj"));
    EXPECT_EQ(SpustFolivar15(), 1);
    // The module's own messages, then the one that ends the start.
    const QStringList chyby = vzorek.mUi->texts({Kind::Error});
    ASSERT_FALSE(chyby.isEmpty());
    EXPECT_TRUE(chyby.back().contains(QStringLiteral("/zuv/jinde/"))) << chyby.back().toStdString();
    EXPECT_EQ(TheWorld(), nullptr);
}

} // namespace
