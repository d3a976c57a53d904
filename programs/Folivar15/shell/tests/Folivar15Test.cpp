// The program block: the print program starts on the unit of vqv.ini with its
// main window shown and ends when the window is closed; a data folder that
// cannot be opened ends it after the module's message.

#include "tools/lhcgen/SpustenyVzorek.h"

#include "programs/Folivar15/shell/Folivar15.h"

#include "forest/ui/tests/PrvniZobrazeni.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(Folivar15, StartsOnTheSampleWithItsWindowAndEndsWhenTheWindowCloses)
{
    const TSpustenyVzorek vzorek;
    const TPrvniZobrazeni zobrazeni = SpustAZavriHlavniOkno(SpustFolivar15);
    EXPECT_EQ(zobrazeni.Vysledek, 0);
    EXPECT_TRUE(zobrazeni.Videt);
    EXPECT_TRUE(zobrazeni.Titulek.startsWith(QStringLiteral("Folivar 20"))) << zobrazeni.Titulek.toStdString();
    EXPECT_TRUE(zobrazeni.Titulek.endsWith(u' ' + vzorek.Data())) << zobrazeni.Titulek.toStdString();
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
