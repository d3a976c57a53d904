// The trial MySQL window: the statement that makes Bezlesi, the listing
// refused before a connection, and the statements run over an SQLite
// stand-in of the server (no MySQL server nor driver is needed).

#include "programs/Quarnex15/shell/FSQL.h"

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Compares the statement as one string, so a change of a column's order, type, letter case,
// spacing or line break fails here. The last column has no comma before the closing bracket.
TEST(TFSQL, TheBezlesiTableIsMadeWithEveryColumnInItsOrder)
{
    // Written out once: NPP_KOD_BR without NPP_KOD, every column nullable.
    const QString ocekavany = QStringLiteral(
        "CREATE TABLE Bezlesi (\n"
        "  `VAZBA` float DEFAULT NULL,\n"
        "  `BZL` float DEFAULT NULL,\n"
        "  `ID` float DEFAULT NULL,\n"
        "  `MAJ_KOD` float DEFAULT NULL,\n"
        "  `MAJ_DRUH` smallint(6) DEFAULT NULL,\n"
        "  `KU_KOD` float DEFAULT NULL,\n"
        "  `LES_URAD` float DEFAULT NULL,\n"
        "  `BZL_P0` float DEFAULT NULL,\n"
        "  `BZL_P` float DEFAULT NULL,\n"
        "  `BZL_V` float DEFAULT NULL,\n"
        "  `KVAL_P` float DEFAULT NULL,\n"
        "  `DRUH_POZ` float DEFAULT NULL,\n"
        "  `POT_VLAST` float DEFAULT NULL,\n"
        "  `SKUPPARC` varchar(8) DEFAULT NULL,\n"
        "  `BZL_DRUH` varchar(2) DEFAULT NULL,\n"
        "  `BZL_br` int(11) DEFAULT NULL,\n"
        "  `MAJ_KOD_br` int(11) DEFAULT NULL,\n"
        "  `MAJ_DRUH_br` int(11) DEFAULT NULL,\n"
        "  `KU_KOD_br` int(11) DEFAULT NULL,\n"
        "  `LES_URAD_br` int(11) DEFAULT NULL,\n"
        "  `BZL_P0_br` int(11) DEFAULT NULL,\n"
        "  `BZL_P_br` int(11) DEFAULT NULL,\n"
        "  `BZL_V_br` int(11) DEFAULT NULL,\n"
        "  `KVAL_P_br` int(11) DEFAULT NULL,\n"
        "  `DRUH_POZ_br` int(11) DEFAULT NULL,\n"
        "  `BZL_VYUZ_br` int(11) DEFAULT NULL,\n"
        "  `POT_VLAST_br` int(11) DEFAULT NULL,\n"
        "  `SKUPPARC_br` int(11) DEFAULT NULL,\n"
        "  `BZL_DRUH_br` int(11) DEFAULT NULL,\n"
        "  `VYUZITI_br` int(11) DEFAULT NULL,\n"
        "  `INV_CIS` varchar(6) DEFAULT NULL,\n"
        "  `INV_CIS_br` int(11) DEFAULT NULL,\n"
        "  `BZL_VYUZ` varchar(70) DEFAULT NULL,\n"
        "  `Vyuziti` varchar(2) DEFAULT NULL,\n"
        "  `LVS` int(11) DEFAULT NULL,\n"
        "  `LVS_BR` int(11) DEFAULT NULL,\n"
        "  `PLT` varchar(5) DEFAULT NULL,\n"
        "  `EVL_KOD` varchar(25) DEFAULT NULL,\n"
        "  `PO_KOD` int(11) DEFAULT NULL,\n"
        "  `CHKO_KOD` int(11) DEFAULT NULL,\n"
        "  `CHKO_Z_KOD` int(11) DEFAULT NULL,\n"
        "  `NP_KOD` int(11) DEFAULT NULL,\n"
        "  `NP_Z_KOD` int(11) DEFAULT NULL,\n"
        "  `NPR_KOD` varchar(25) DEFAULT NULL,\n"
        "  `PP_KOD` int(11) DEFAULT NULL,\n"
        "  `PR_KOD` int(11) DEFAULT NULL,\n"
        "  `SCHU_KOD` int(11) DEFAULT NULL,\n"
        "  `PLT_BR` int(11) DEFAULT NULL,\n"
        "  `EVL_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `PO_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `CHKO_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `CHKO_Z_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `NP_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `NP_Z_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `NPP_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `NPR_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `PP_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `PR_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `SCHU_KOD_BR` int(11) DEFAULT NULL,\n"
        "  `LT` varchar(5) DEFAULT NULL,\n"
        "  `LT_BR` int(11) DEFAULT NULL,\n"
        "  `SLT` varchar(3) DEFAULT NULL,\n"
        "  `SLT_BR` int(11) DEFAULT NULL\n"
        ") ENGINE=InnoDB DEFAULT CHARSET=utf8");
    EXPECT_EQ(PrikazBezlesi(), ocekavany);
}

// Holds the window, its SQLite file and two marks that divide the texts already checked from the
// new ones. The connection is registered with Qt under a name shared by the whole process, so the
// destructor removes it and the next test starts unconnected.
class TFSQLTest : public ::testing::Test
{
protected:
    ~TFSQLTest() override { QSqlDatabase::removeDatabase(TFSQL::Spojeni); }

    /// Connects to the stand-in with the password given at the question.
    void Pripoj()
    {
        // The answer is queued before the click, because the login question is asked and answered
        // while the click is being handled.
        mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("root"), QStringLiteral("tajne")});
        mOkno.ButPripojitClick();
        ASSERT_EQ(Nove(Kind::Message), QStringList{"pripojeni probehlo v poradku"});
        // Moves past the success message, so that a test calling this sees only what its own steps
        // tell.
        Oznac();
    }

    /// The texts of a kind since the last Oznac.
    [[nodiscard]] QStringList Nove(Kind Druh) const
    {
        // Drops the texts before the mark: with mZpravy at 1 and three messages told, the last two
        // are returned. Errors are counted from mChyby, and a kind other than Error is counted
        // from mZpravy.
        return mSada.mUi->texts({Druh}).mid(Druh == Kind::Error ? mChyby : mZpravy);
    }
    // Sets both marks to the present ends of their lists. The texts themselves stay in the script,
    // so without this call Nove would return the checked ones again.
    void Oznac()
    {
        mZpravy = mSada.mUi->texts({Kind::Message}).size();
        mChyby = mSada.mUi->texts({Kind::Error}).size();
    }

    // Runs a statement over the window's own named connection, so the tables made here are the
    // ones its buttons work on. Pripoj must have come first.
    void Proved(const QString &Prikaz) const
    {
        QSqlQuery dotaz(QSqlDatabase::database(TFSQL::Spojeni));
        ASSERT_TRUE(dotaz.exec(Prikaz)) << Prikaz.toStdString();
    }

    TSadaPrevodu mSada;
    // At zero Nove returns everything told since the start of the test.
    qsizetype mZpravy = 0, mChyby = 0;
    // Must be declared after mSada, whose folder its settings read. SQLite makes the file when the
    // connection is opened, so nothing has to prepare it.
    TFSQL mOkno{TNastaveniSQL{QStringLiteral("QSQLITE"), mSada.Sada() + QStringLiteral("/pokus.sqlite")}};
};

TEST_F(TFSQLTest, TheCodesAreListedOnlyOnceConnectedAndAsOftenAsAsked)
{
    mOkno.Button1Click();
    // Asked before a connection exists, the listing is refused with a message and not with a
    // driver's error.
    EXPECT_EQ(Nove(Kind::Message), QStringList{"napřed se připoj"});
    Oznac();

    Pripoj();
    Proved(QStringLiteral("CREATE TABLE lhc (LHC_KOD varchar(6))"));
    mOkno.Button1Click();
    EXPECT_EQ(Nove(Kind::Message) + Nove(Kind::Error), QStringList()) << "an empty table shows nothing";
    Proved(QStringLiteral("INSERT INTO lhc VALUES ('512000'), ('512001')"));
    mOkno.Button1Click();
    mOkno.Button1Click();
    // One message per row, in the order of the rows. There is no mark between the two clicks, so
    // two rows listed twice give four texts.
    EXPECT_EQ(Nove(Kind::Message), QStringList({"512000", "512001", "512000", "512001"}));
}

TEST_F(TFSQLTest, TheInsertWritesItsRowAndAFailingStatementTellsTheDriversError)
{
    mOkno.ButInsertClick();
    EXPECT_EQ(Nove(Kind::Message), QStringList());
    // Unlike the listing, the insert without a connection is told as an error and gives no
    // message.
    EXPECT_EQ(Nove(Kind::Error).size(), 1) << "no connection yet";
    Oznac();

    Pripoj();
    // ODD is the primary key, which is what makes the second insert of the same row fail.
    Proved(QStringLiteral("CREATE TABLE oddeleni (VAZBA float, ODD int, ID float, PRIMARY KEY (ODD))"));
    mOkno.ButInsertClick();
    EXPECT_EQ(Nove(Kind::Message), QStringList{"Provedeno."});
    QSqlQuery dotaz(QStringLiteral("SELECT VAZBA, ODD, ID FROM oddeleni"), QSqlDatabase::database(TFSQL::Spojeni));
    ASSERT_TRUE(dotaz.next());
    // Value 1 is ODD and value 2 is ID, by their order in the SELECT. VAZBA, value 0, is read but
    // not compared.
    EXPECT_EQ(dotaz.value(1).toInt(), 12);
    EXPECT_EQ(dotaz.value(2).toInt(), 2);
    Oznac();
    mOkno.ButInsertClick();
    // The mark was moved after the first insert, so its "Provedeno." is not counted here and the
    // failing one must add none.
    EXPECT_EQ(Nove(Kind::Message), QStringList());
    EXPECT_EQ(Nove(Kind::Error).size(), 1) << "the row exists";
}

TEST_F(TFSQLTest, AConnectionThatCannotBeOpenedIsTold)
{
    // SQLite makes a missing file but not a missing folder, so a path through "chibi", which
    // nothing creates, cannot be opened. The login is still given, which leaves the path as the
    // cause of the failure.
    TFSQL okno{TNastaveniSQL{QStringLiteral("QSQLITE"), mSada.Sada() + QStringLiteral("/chybi/pokus.sqlite")}};
    mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("root"), QStringLiteral("tajne")});
    okno.ButPripojitClick();
    EXPECT_EQ(Nove(Kind::Message), QStringList{"pripojeni se nezdařilo"});
    okno.Button1Click();
    // A failed attempt must count as no connection: the listing is refused just as if connecting
    // had never been tried. Only the last text is taken, since the failure message stands before
    // it.
    EXPECT_EQ(Nove(Kind::Message).last(), QStringLiteral("napřed se připoj"));
}

} // namespace
