// The computation on the sample unit: which species lines it lists, where
// the work table goes, and that a new computation replaces the old table
// only when it is complete.

#include "programs/Lofarin/vypocet/TGENKL.h"
#include "programs/Lofarin/vypocet/URData.h"

#include "programs/Lofarin/vypocet/tests/VzorekLofarinu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::Table;

class URDataTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString Sada() const { return mVzorek.Sada(); }
    [[nodiscard]] QString Data() const { return mVzorek.Data(); }
    void NastavTridy(const QHash<QString, QString> &tridy) const { mVzorek.NastavTridy(tridy); }

    /// Opens the unit of the data folder and finds the work folder.
    void Otevri()
    {
        mUi->pushFileName(Data());
        mVypocet.OtevriLesniCelek();
        mVypocet.UrciPracovniAdresar();
    }

    /// The tenant typed into the first row of the work table.
    void OpravNajemce() const
    {
        const std::unique_ptr<Table> t = mVypocet.Tabulky().openTable(SouborTGENKL);
        t->edit();
        t->setValue(u"NAJEMCE", QStringLiteral("Lesy obce"));
        t->post();
    }

    /// The work table's rows as "designation species class", in file order.
    [[nodiscard]] QStringList Radky(const char *dalsiPole = nullptr) const
    {
        QStringList radky;
        const std::unique_ptr<Table> t = mVypocet.Tabulky().openTable(SouborTGENKL);
        for (t->first(); !t->eof(); t->next()) {
            QString radek = QStringList{t->asString(u"ODD"), t->asString(u"DIL"), t->asString(u"POR"), t->asString(u"PSK")}.join(u'/')
                            + u'/' + t->asString(u"ETAZ").trimmed() + u' ' + t->asString(u"DR_ZKR").trimmed() + u' '
                            + t->asString(u"Fenotyp");
            if (dalsiPole)
                radek += u' ' + t->asString(QString::fromLatin1(dalsiPole));
            radky.append(radek);
        }
        return radky;
    }

    TVzorekLofarinu mVzorek;
    const platform::ui::ScopedInteraction &mUi = mVzorek.mUi;
    TFRData mVypocet;
};

TEST_F(URDataTest, TheSampleListsExactlyTheSpeciesLinesOfClassAOrB)
{
    // Three lines of class A or B (in either case) are listed, three of
    // other classes or none are not; the sample's other lines have no class.
    NastavTridy({{QStringLiteral("1/a/1/1a/1 BK"), QStringLiteral("A")},
                 {QStringLiteral("2/a/1/1a/2 JD"), QStringLiteral("b")},
                 {QStringLiteral("2/a/1/2a/1 MD"), QStringLiteral("B")},
                 {QStringLiteral("1/a/1/1a/1 JD"), QStringLiteral("C")},
                 {QStringLiteral("2/a/1/1a/1 SM"), QStringLiteral("S")},
                 {QStringLiteral("2/a/1/1a/2 BK"), QStringLiteral("D")}});
    Otevri();
    mVypocet.Vypocet();
    EXPECT_EQ(Radky(), QStringList({QStringLiteral("1/a/1/1a/1 BK A"), QStringLiteral("2/a/1/1a/2 JD B"),
                                    QStringLiteral("2/a/1/2a/1 MD B")}));
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    const QList<platform::ui::ScriptedInteraction::Record> &zaznamy = mUi->records();
    const auto maximum = std::find_if(zaznamy.cbegin(), zaznamy.cend(),
                                      [](const auto &z) { return z.kind == Kind::ProgressMaximum; });
    ASSERT_NE(maximum, zaznamy.cend());
    EXPECT_EQ(maximum->value, 5) << "one step per compartment";
}

TEST_F(URDataTest, ANewComputationReplacesTheRowsAndTheCorrectionsOfTheOldOne)
{
    NastavTridy({{QStringLiteral("1/a/1/1a/1 BK"), QStringLiteral("A")}});
    Otevri();
    mVypocet.Vypocet();
    OpravNajemce();
    EXPECT_EQ(Radky("NAJEMCE"), QStringList{QStringLiteral("1/a/1/1a/1 BK A Lesy obce")});
    mVypocet.Vypocet();
    EXPECT_EQ(Radky("NAJEMCE"), QStringList{QStringLiteral("1/a/1/1a/1 BK A ")});
}

TEST_F(URDataTest, AComputationThatStopsLeavesTheOldTableAndItsCorrections)
{
    NastavTridy({{QStringLiteral("1/a/1/1a/1 BK"), QStringLiteral("A")}});
    Otevri();
    mVypocet.Vypocet();
    OpravNajemce();
    // Stopped in the middle of the walk.
    mUi->cancelProgressAt(2);
    EXPECT_THROW(mVypocet.Vypocet(), std::runtime_error);
    EXPECT_EQ(Radky("NAJEMCE"), QStringList{QStringLiteral("1/a/1/1a/1 BK A Lesy obce")});
}

TEST_F(URDataTest, TheWorkFolderLiesUnderTheDataFolderOfTheSettingsInItsOwnLetterCase)
{
    // The prefix in lower case goes as well; an existing folder in other
    // letters is used rather than a second one.
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("path=\\zuv\\data\\zdroj"));
    ASSERT_TRUE(QDir(Data()).mkdir(QStringLiteral("TABULKY")));
    Otevri();
    EXPECT_EQ(mVypocet.PracovniAdresar(), Data() + QStringLiteral("/TABULKY/"));
    mVypocet.Vypocet();
    EXPECT_TRUE(QFileInfo::exists(Data() + QStringLiteral("/TABULKY/TGENKL.DB")));
    EXPECT_TRUE(mVypocet.ExistujeTabulka());
}

TEST_F(URDataTest, AMissingWorkFolderIsCreatedBesideTheStandTables)
{
    Otevri();
    EXPECT_EQ(mVypocet.PracovniAdresar(), Data() + QStringLiteral("/Tabulky/"));
    EXPECT_TRUE(QFileInfo(Data() + QStringLiteral("/Tabulky")).isDir());
    EXPECT_FALSE(mVypocet.ExistujeTabulka());
}

TEST_F(URDataTest, AUnitWithoutCompartmentsGivesAnEmptyTable)
{
    {
        platform::data::Database data(QStringLiteral("data"), Data());
        data.emptyTable(QStringLiteral("ODDELENI.DB"));
    }
    Otevri();
    mVypocet.Vypocet();
    EXPECT_EQ(Radky(), QStringList());
    EXPECT_TRUE(mVypocet.ExistujeTabulka());
}

TEST_F(URDataTest, NoSourceChosenEndsTheProgramAfterItsMessage)
{
    mUi->pushFileName(QString());
    EXPECT_THROW(mVypocet.OtevriLesniCelek(), EUkonceniAplikace);
    EXPECT_EQ(mUi->texts({Kind::Message}).back(), QStringLiteral("Nebyla vybrána žádná databáze."));
}

} // namespace
