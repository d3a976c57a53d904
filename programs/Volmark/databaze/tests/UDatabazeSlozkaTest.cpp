#include "programs/Volmark/databaze/UDatabazeSlozka.h"

#include "platform/data/Database.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class VyberDat : public testing::Test
{
protected:
    QString Ini() const { return mProgram.filePath(QStringLiteral("VOLMARK.INI")); }
    QString Zapamatovana() const
    {
        return platform::text::IniFile(Ini()).readString(QStringLiteral("DataBase"), QStringLiteral("Path"), QString());
    }
    QString Slozka(const char *jmeno) const
    {
        const QString cesta = mData.filePath(QString::fromLatin1(jmeno));
        QDir().mkpath(cesta);
        return cesta;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mProgram;
    QTemporaryDir mData;
};

TEST_F(VyberDat, ANewEmptyFolderGetsTheTablesWithoutAQuestion)
{
    const QString nova = Slozka("nova");
    mUi->pushFileName(nova);
    TFDatabaze db(Ini(), mProgram.path());
    ASSERT_TRUE(db.VyberData());
    EXPECT_EQ(db.SlozkaDat(), nova);
    EXPECT_EQ(mUi->count(Kind::YesNo), 0);
    EXPECT_TRUE(OverSlozkuDat(nova).DataUplna);
    EXPECT_FALSE(OverSlozkuDat(nova).DataPrazdna);
    EXPECT_EQ(Zapamatovana(), nova);

    // The next start takes the remembered folder without asking.
    TFDatabaze znovu(Ini(), mProgram.path());
    ASSERT_TRUE(znovu.VyberData());
    EXPECT_EQ(znovu.SlozkaDat(), nova);
    EXPECT_EQ(mUi->count(Kind::Folder), 1);
}

TEST_F(VyberDat, AnIncompleteFolderIsMadeAnewOnlyAfterOK)
{
    const QString neuplna = Slozka("neuplna");
    {
        platform::data::Database db(NazevDatabaze, neuplna);
        ZalozTabulky(db);
        db.deleteTable(QStringLiteral("volmarkvys"));
    }
    mUi->pushFileName(neuplna);
    mUi->pushYesNo(false);
    mUi->pushFileName(neuplna);
    mUi->pushYesNo(true);
    TFDatabaze db(Ini(), mProgram.path());
    ASSERT_TRUE(db.VyberSlozkuDat());
    EXPECT_EQ(mUi->texts({Kind::YesNo}),
              QStringList(2, QStringLiteral("Databázové soubory jsou neúplné, mají se založit nové ?")));
    EXPECT_TRUE(OverSlozkuDat(neuplna).DataUplna);
    EXPECT_FALSE(OverSlozkuDat(neuplna).DataPrazdna);
    EXPECT_EQ(db.Databaze().folder(), neuplna);
}

TEST_F(VyberDat, NoChoiceEndsTheProgram)
{
    platform::text::IniFile(Ini()).writeString(QStringLiteral("DataBase"), QStringLiteral("Path"),
                                               mData.filePath(QStringLiteral("chybi")));
    mUi->pushFileName(QString());
    TFDatabaze db(Ini(), mProgram.path());
    EXPECT_FALSE(db.VyberData());
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Nebyla vybrána žádná databáze, program končí !")});
    EXPECT_EQ(mUi->texts({Kind::Folder}), QStringList{mProgram.path()});
}

} // namespace
