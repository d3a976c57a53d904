// The program block: the output-tables program starts on the unit of
// vqv.ini with its main window shown and ends when the window is closed; a
// configuration that cannot be used ends it after its message.

#include "programs/Rendal13/shell/Rendal13.h"

#include "tools/lhcgen/SpustenyVzorek.h"

#include "forest/ui/tests/PrvniZobrazeni.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"

#include <QDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(Rendal13, StartsOnTheSampleWithItsWindowAndEndsWhenTheWindowCloses)
{
    const TSpustenyVzorek vzorek;
    const TPrvniZobrazeni zobrazeni = SpustAZavriHlavniOkno(SpustRendal13);
    EXPECT_EQ(zobrazeni.Vysledek, 0);
    EXPECT_TRUE(zobrazeni.Videt);
    EXPECT_EQ(zobrazeni.Titulek, QStringLiteral("LHP - Rendal"));
    EXPECT_EQ(vzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    EXPECT_TRUE(QFileInfo(QDir(vzorek.Data()).filePath(QStringLiteral("Tabulky"))).isDir());
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

TEST(Rendal13, ADataFolderAtTheRootEndsTheProgramWithoutCreatingAWorkFolder)
{
    const TSpustenyVzorek vzorek;
    // The unit's folder and its DEZ beside it, copied to the root of the drive paths.
    const QString koren = QDir(vzorek.Sada()).filePath(QStringLiteral("x"));
    const auto kopiruj = [](const QString &z, const QString &kam) {
        QDir().mkpath(kam);
        for (const QString &soubor : QDir(z).entryList(QDir::Files))
            QFile::copy(QDir(z).filePath(soubor), QDir(kam).filePath(soubor));
    };
    kopiruj(vzorek.Data(), koren);
    kopiruj(QDir(vzorek.Data()).filePath(QStringLiteral("../DEZ")), QDir(vzorek.Sada()).filePath(QStringLiteral("DEZ")));
    platform::text::IniFile(vzorek.Vqv())
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\x"));

    EXPECT_EQ(SpustRendal13(), 1);
    const QStringList chyby = vzorek.mUi->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 1) << chyby.join(u'\n').toStdString();
    EXPECT_TRUE(chyby.front().contains(QStringLiteral("nemá nadřazený adresář"))) << chyby.front().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(koren).filePath(QStringLiteral("Tabulky"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(vzorek.Sada()).filePath(QStringLiteral("Tabulky"))));
    EXPECT_EQ(TheWorld(), nullptr);
}

} // namespace
