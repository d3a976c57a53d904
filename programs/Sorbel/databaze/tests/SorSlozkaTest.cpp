/*
 * Runs TSorSlozka against two temporary folders, one standing in for the program folder with the
 * ini file and one holding candidate data folders. The user's answers are queued in a scripted
 * interaction, so each Vyber or pushYesNo must come before the Start or ZmenaAdresare call that
 * uses it, in the order of the questions. The ini file carries the chosen folder from one
 * TSorSlozka to the next, which the first test uses to imitate a restart.
 */
#include "programs/Sorbel/databaze/SorSlozka.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace sorbel;

namespace {

using platform::ui::ScriptedInteraction;

class SorSlozka : public testing::Test
{
protected:
    [[nodiscard]] QString Ini() const { return QDir(mProgram.path()).filePath(NastaveniSorbelu); }
    [[nodiscard]] QString Slozka(const char *jmeno) const
    {
        const QString s = QDir(mData.path()).filePath(QString::fromLatin1(jmeno));
        QDir().mkpath(s);
        return s;
    }
    /// The chooser's answer: a table file in `slozka`.
    void Vyber(const QString &slozka) { mUi->pushFileName(QDir(slozka).filePath(QStringLiteral("SorPor.db"))); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mProgram;
    QTemporaryDir mData;
};

TEST_F(SorSlozka, AFirstStartAsksEvenWhenTheProgramFolderHoldsTheTables)
{
    {
        // The program folder gets a full set of tables first, so a start that silently took it
        // would show as a missing chooser call. The inner scope ends this database before
        // TSorSlozka begins.
        platform::data::Database db(NazevDatabaze, mProgram.path());
        ZalozTabulky(db);
    }
    const QString prazdna = Slozka("data");
    Vyber(prazdna);
    TSorSlozka s(Ini(), mProgram.path());
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(mUi->count(ScriptedInteraction::Kind::OpenFile), 1);
    EXPECT_EQ(s.AdresarDat(), QDir::cleanPath(prazdna));
    // The empty folder got the tables with the upgrade's columns.
    EXPECT_TRUE(OverSlozku(prazdna).DataUplna);
    EXPECT_FALSE(OverSlozku(prazdna).DataPrazdna);
    EXPECT_TRUE(s.Data().openTable(SorPor)->hasField(u"KODPOROSTU"));
    EXPECT_TRUE(s.Data().openTable(SorSest)->hasField(u"STRANKA"));
    EXPECT_EQ(platform::text::IniFile(Ini()).readString(QStringLiteral("DATABASE"), QStringLiteral("path"), {}),
              s.AdresarDat());

    // The next start takes the remembered folder without asking.
    s.UlozVkladani(false);
    TSorSlozka dalsi(Ini(), mProgram.path());
    ASSERT_TRUE(dalsi.Start());
    // The count runs over the whole test, so a value still at 1 means the second start opened no
    // chooser.
    EXPECT_EQ(mUi->count(ScriptedInteraction::Kind::OpenFile), 1);
    EXPECT_FALSE(dalsi.Stanoviska());
}

TEST_F(SorSlozka, AnIncompleteFolderIsMadeAnewOnlyAfterTheQuestion)
{
    const QString neuplna = Slozka("neuplna");
    // One empty file under a table's name leaves the folder neither empty nor complete, the state
    // that brings up the yes/no question.
    QFile soubor(QDir(neuplna).filePath(QStringLiteral("SorZap.db")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    const QString prazdna = Slozka("prazdna");
    // No to the incomplete folder, then the empty one.
    Vyber(neuplna);
    mUi->pushYesNo(false);
    Vyber(prazdna);
    TSorSlozka s(Ini(), mProgram.path());
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.AdresarDat(), QDir::cleanPath(prazdna));
    // A single text in the list also shows that the empty folder was accepted without a question.
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::YesNo}),
              QStringList{QStringLiteral("Databázové soubory jsou neúplné, mají se zrušit stávající a založit nové ?")});
    // OK makes every table anew.
    Vyber(neuplna);
    mUi->pushYesNo(true);
    ASSERT_TRUE(s.ZmenaAdresare());
    EXPECT_EQ(s.AdresarDat(), QDir::cleanPath(neuplna));
    EXPECT_TRUE(OverSlozku(neuplna).DataUplna);
    EXPECT_EQ(s.Data().openTable(SorZap)->recordCount(), 0);
}

TEST_F(SorSlozka, NoFolderEndsTheProgramAfterItsMessage)
{
    // An empty file name plays the part of a chooser closed without a choice.
    mUi->pushFileName(QString());
    TSorSlozka s(Ini(), mProgram.path());
    EXPECT_FALSE(s.Start());
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Message}),
              QStringList{QStringLiteral("Nebyla vybrána žádná databáze, program končí !")});
    EXPECT_FALSE(QFile::exists(Ini()));
}

} // namespace
