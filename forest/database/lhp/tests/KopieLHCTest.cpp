/*
 * Checks the row copy TKopieLHC, which writes one unit's rows of a table under another unit's key,
 * and the connections made by SpojeniLHC. The tests seed a SQLite file through ProvedVLHP, run
 * KopirujTabulkuLHC over a connection from Databaze, and read the result through that connection
 * or straight from the file with RadkyJednotkyLHP. Two modes are set against each other: CeleLHC
 * commits as it goes, VOkne leaves the transaction open for its caller to decide. Rows still
 * uncommitted are therefore counted through the copying connection.
 */
#include "forest/database/lhp/KopieLHC.h"
#include "forest/database/lhp/SpojeniLHC.h"
#include "forest/database/lhp/tests/LHPTest.h"
#include "forest/database/tests/KopieVzorku.h"
#include "platform/data/DataError.h"

// The row copy between units of the LHP database and the unit's connection.

using platform::data::ColumnValues;
using platform::data::DataError;
using platform::ui::Answer;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The key pair serves both as the filter on the source rows and, joined with more columns by +, as
// the condition of a count.
ColumnValues Jednotka(qint32 Kod, qint32 Varianta)
{
    return {{QStringLiteral("LHC_KOD"), Kod}, {QStringLiteral("LHC_KOD_ID"), Varianta}};
}

/// `Pocet` stands of unit 1/0, compartment i with ODD_ID 10·i.
void VlozPorosty(const QString &Soubor, int Pocet)
{
    // The query counts i up to Pocet: 3 gives compartments 1, 2, 3 with ODD_ID 10, 20, 30. The
    // first row comes out before the bound is tested, so a Pocet of 0 would still insert one
    // stand.
    ProvedVLHP(Soubor,
               QStringLiteral("INSERT INTO POROST (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, LES_OBL) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "SELECT 1, 0, i, i * 10, 'a', '1', '16' FROM n"),
               {Pocet});
}

class KopieLHC : public LHPTest
{
protected:
    QStringList mLog;
    TZaznamPrubehu mPrubeh;

    [[nodiscard]] TLogLHC Log()
    {
        // The callback holds a pointer to the fixture, so it must not be called after the test
        // object is gone.
        return [this](const QString &Radek) { mLog.append(Radek); };
    }
};

} // namespace

TEST_F(KopieLHC, TheBulkCopyCommitsEveryHundredRowsAndAtTheEnd)
{
    // 250 rows make two full hundreds and a rest of 50, so both the periodic commit and the final
    // one are reached.
    VlozPorosty(Soubor(), 250);
    auto db = Databaze();
    TKopieLHC kopie(TRezimKopieLHC::CeleLHC, *db, {"7", "2", ""}, Log(), &mPrubeh);
    kopie.KopirujTabulkuLHC(QStringLiteral("POROST"), *db, Jednotka(1, 0));

    // Three closings are reported, after rows 100, 200 and 250, while the log line with a row
    // count appears just for the two full hundreds.
    EXPECT_EQ(mPrubeh.Texty.count(QStringLiteral("Zavíráni tabulky commit")), 3);
    EXPECT_EQ(mLog.filter(QStringLiteral(" proveden commit")),
              QStringList({"V tabulce POROST 100 proveden commit", "V tabulce POROST 200 proveden commit"}));
    EXPECT_EQ(mLog.first(), QStringLiteral("V tabulce POROST začínám kopírovat."));
    EXPECT_EQ(mLog.last(), QStringLiteral("V tabulce POROST jsem všechno zkopíroval."));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(kopie.Zapsano(), 250);
    // The compartment keeps its ODD_ID when no other is given.
    const QList<QVariantList> radky = RadkyJednotkyLHP(Soubor(), QStringLiteral("POROST"), 7, 2);
    ASSERT_EQ(radky.size(), 250);
    // The rows read back begin with ODD because the unit key is left out: compartment 1, ODD_ID
    // 10, part a, stand 1.
    EXPECT_EQ(radky.first().mid(0, 4), QVariantList({1, 10, "a", "1"}));
}

TEST_F(KopieLHC, TheWindowsCopyLeavesItsTransactionOpenAndWritesTheGivenOddId)
{
    VlozPorosty(Soubor(), 3);
    auto db = Databaze();
    // The third value of the target is the ODD_ID to write. Here 99 replaces the source's 10, 20
    // and 30.
    TKopieLHC kopie(TRezimKopieLHC::VOkne, *db, {"7", "2", "99"}, Log(), &mPrubeh);
    kopie.KopirujTabulkuLHC(QStringLiteral("POROST"), *db, Jednotka(1, 0));
    EXPECT_TRUE(db->inTransaction());
    EXPECT_FALSE(mPrubeh.Texty.contains(QStringLiteral("Zavíráni tabulky commit")));
    EXPECT_TRUE(mLog.isEmpty());
    EXPECT_EQ(db->count(QStringLiteral("POROST"), Jednotka(7, 2) + ColumnValues{{"ODD_ID", 99}}), 3);
    // The rollback takes the three rows away again, which proves that the copy committed none of
    // them.
    db->rollback();
    EXPECT_EQ(db->count(QStringLiteral("POROST"), Jednotka(7, 2)), 0);
}

TEST_F(KopieLHC, ARefusedRowIsTriedWithOddIdMinusOneOnlyInTheWindowAndWhenTheUserAgrees)
{
    // Unit 7/2 takes only rows of compartment identity -1, unit 7/3 none.
    ProvedVLHP(Soubor(), QStringLiteral("CREATE TRIGGER jen_minus_jedna BEFORE INSERT ON POROST "
                                        "WHEN NEW.LHC_KOD = 7 AND (NEW.ODD_ID <> -1 OR NEW.LHC_KOD_ID = 3) "
                                        "BEGIN SELECT RAISE(ABORT, 'odmitnuto'); END"));
    // The trigger tests for unit 7, so this row of unit 1 goes in although its ODD_ID is 10.
    VlozPorosty(Soubor(), 1);
    struct Pripad
    {
        TRezimKopieLHC Rezim;
        QString Varianta;
        QString OddId;
        // Empty where no question is expected; then no answer is queued either.
        std::optional<Answer> Odpoved;
        int Zapsano;
    };
    const Pripad pripady[] = {
        {TRezimKopieLHC::VOkne, "2", "", Answer::Yes, 1}, // the source's 10 fails, -1 goes in
        {TRezimKopieLHC::VOkne, "2", "", Answer::No, 0},
        {TRezimKopieLHC::VOkne, "3", " -1 ", std::nullopt, 0}, // already -1: no retry, no question
        {TRezimKopieLHC::CeleLHC, "2", "", std::nullopt, 0},
    };
    for (const Pripad &pripad : pripady) {
        SCOPED_TRACE(pripad.OddId.toStdString() + " " + std::to_string(int(pripad.Rezim)));
        auto db = Databaze();
        // The scripted service lives through the whole test and its counts add up, so each case
        // compares against the counts at its start.
        const int otazek = mUi->count(Kind::Repeated);
        const int pipnuti = mUi->count(Kind::Beep);
        mLog.clear();
        if (pripad.Odpoved)
            mUi->pushAnswer(*pripad.Odpoved);
        TKopieLHC kopie(pripad.Rezim, *db, {"7", pripad.Varianta, pripad.OddId}, Log());
        kopie.KopirujTabulkuLHC(QStringLiteral("POROST"), *db, Jednotka(1, 0));
        EXPECT_EQ(kopie.Zapsano(), pripad.Zapsano);
        // There is one source row, so written and refused rows add up to 1. A row saved by the
        // retry with -1 counts as written, not as refused.
        EXPECT_EQ(kopie.Chybnych(), 1 - pripad.Zapsano);
        EXPECT_EQ(mUi->count(Kind::Repeated) - otazek, pripad.Odpoved ? 1 : 0);
        EXPECT_EQ(mLog.contains(QStringLiteral("Zkusím to nahrát s ODD_ID=-1")), pripad.Odpoved == Answer::Yes);
        const QStringList nelze = mLog.filter(QStringLiteral("Nelze provést"));
        // The refused first attempt is logged even in the case where the retry then succeeds, so
        // each case has at least one such line.
        ASSERT_FALSE(nelze.isEmpty());
        // The logged values start with the target's key, followed by compartment 1: "7,2,1," for
        // variant 2.
        EXPECT_TRUE(nelze.first().startsWith(QStringLiteral("Nelze provést 'INSERT into POROST VALUES (7,%1,1,").arg(pripad.Varianta)))
            << nelze.first().toStdString();
        // The beep marks a row that was finally lost; a successful retry stays silent.
        EXPECT_EQ(mUi->count(Kind::Beep) - pipnuti, pripad.Zapsano == 0 ? 1 : 0);
        // The log names statements and values, never the login.
        EXPECT_TRUE(mLog.filter(Heslo).isEmpty());
        // Removes the row that the first case wrote, so that the next case meets unit 7/2 empty
        // again.
        db->rollback();
    }
}

TEST_F(KopieLHC, TextsArriveAsTheyWereAndEmptyNumbersAsNull)
{
    // The quotes would break a statement that had the values pasted into it. "1,5" looks like a
    // decimal number but has to stay as it is in a text column.
    const QStringList texty{"O'Brien", "'); DROP TABLE POROST; --", "1,5"};
    for (int i = 0; i < texty.size(); ++i)
        ProvedVLHP(Soubor(),
                   QStringLiteral("INSERT INTO POROST (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, POR_TEXT, MAJ_KOD) "
                                  "VALUES (1, 0, ?, 1, 'a', '1', ?, ?)"),
                   {i + 1, texty[i], QStringList{"", " ", "1,5"}[i]});
    auto db = Databaze();
    TKopieLHC kopie(TRezimKopieLHC::CeleLHC, *db, {"7", "2", ""});
    kopie.KopirujTabulkuLHC(QStringLiteral("POROST"), *db, Jednotka(1, 0));
    const QList<QVariantList> radky = RadkyJednotkyLHP(Soubor(), QStringLiteral("POROST"), 7, 2);
    ASSERT_EQ(radky.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(radky[i][7], texty[i]); // POR_TEXT
    EXPECT_TRUE(radky[0][6].isNull());    // MAJ_KOD ""
    EXPECT_TRUE(radky[1][6].isNull());    // MAJ_KOD " "
    // The decimal comma is understood in a number column: "1,5" arrives as 1.5.
    EXPECT_EQ(radky[2][6].toDouble(), 1.5);
    // Three source rows and three copies; the table is still there despite the text that spells a
    // DROP.
    EXPECT_EQ(db->count(QStringLiteral("POROST")), 6);
}

TEST_F(KopieLHC, AFailureSaysHowManyRowsWereWrittenAndTheBulkCopyKeepsOnlyWhatItCommitted)
{
    // 150 rows are more than one batch, so the count in the message has to include the rest
    // written after the first hundred.
    VlozPorosty(Soubor(), 150);
    // The target's storey table lacks a column of the source.
    VytvorVrstvuLHP(Soubor(QStringLiteral("cil.sqlite")));
    // The table is narrowed in the target's own file, so the source keeps its full ETAZ and the
    // copy fails on the difference between them.
    ProvedVLHP(Soubor(QStringLiteral("cil.sqlite")), QStringLiteral("DROP TABLE ETAZ"));
    ProvedVLHP(Soubor(QStringLiteral("cil.sqlite")), QStringLiteral("CREATE TABLE ETAZ (LHC_KOD INTEGER, LHC_KOD_ID INTEGER)"));
    struct Pripad
    {
        TRezimKopieLHC Rezim;
        QString Zprava;
        // Stands in the target after the case. Both cases write to the same file, so the second
        // adds its 150 to the 150 kept from the first.
        int VCili;
    };
    const Pripad pripady[] = {
        {TRezimKopieLHC::CeleLHC, "Zapsáno a potvrzeno zůstalo 150 řádků.", 150},
        {TRezimKopieLHC::VOkne, "Zapsáno bylo 150 řádků, transakce zůstává otevřená.", 300},
    };
    auto zdroj = Databaze();
    for (const Pripad &pripad : pripady) {
        auto cil = Databaze(QStringLiteral("cil.sqlite"));
        TKopieLHC kopie(pripad.Rezim, *cil, {"7", "2", ""});
        // The same copy object handles both tables, so the 150 stands written here are what the
        // later failure on ETAZ reports.
        kopie.KopirujTabulkuLHC(QStringLiteral("POROST"), *zdroj, Jednotka(1, 0));
        ProvedVLHP(Soubor(), QStringLiteral("INSERT INTO ETAZ (LHC_KOD, LHC_KOD_ID, ODD, ETAZ) VALUES (1, 0, 1, '1')"));
        try {
            kopie.KopirujTabulkuLHC(QStringLiteral("ETAZ"), *zdroj, Jednotka(1, 0));
            // Without an exception the catch block would be skipped and its checks with it, so
            // that outcome is recorded as a failure here.
            ADD_FAILURE() << "the copy did not fail";
        } catch (const DataError &chyba) {
            EXPECT_TRUE(chyba.message().startsWith(QStringLiteral("Tabulku ETAZ se nepodařilo zkopírovat: ")));
            EXPECT_TRUE(chyba.message().endsWith(pripad.Zprava)) << chyba.message().toStdString();
        }
        // The window's transaction stays for the user to decide.
        EXPECT_EQ(cil->inTransaction(), pripad.Rezim == TRezimKopieLHC::VOkne);
        // In the window's mode this makes the 150 rows permanent, which shows that the failure had
        // not rolled them back.
        cil->commit();
        EXPECT_EQ(cil->count(QStringLiteral("POROST")), pripad.VCili);
    }
    // sqlite_master is SQLite's own schema table, not a table of a unit; a request to copy it has
    // to end in a DataError.
    EXPECT_THROW(TKopieLHC(TRezimKopieLHC::CeleLHC, *zdroj, {"7", "2", ""})
                     .KopirujTabulkuLHC(QStringLiteral("sqlite_master"), *zdroj, {}),
                 DataError);
}

TEST_F(KopieLHC, TheSampleUnitCopiedIntoAnotherDatabaseReadsBackValueByValue)
{
    const TKopieVzorku vzorek;
    VlozJednotkuDoLHP(Soubor(), vzorek.Data(), 410, 1, QStringLiteral("Vzorek"));
    // The file holds just the sample unit, so rowid 1 and 2 are stand groups of unit 410/1 and
    // these texts travel with the copy.
    ProvedVLHP(Soubor(), QStringLiteral("UPDATE POROST_SKUP SET TXTNEPIS = ? WHERE rowid = 1"), {"O'Brien"});
    ProvedVLHP(Soubor(), QStringLiteral("UPDATE POROST_SKUP SET TXTNEPIS = ? WHERE rowid = 2"),
               {"'); DROP TABLE POROST; --"});
    VytvorVrstvuLHP(Soubor(QStringLiteral("cil.sqlite")));
    auto zdroj = Databaze();
    auto cil = Databaze(QStringLiteral("cil.sqlite"));
    TKopieLHC kopie(TRezimKopieLHC::CeleLHC, *cil, {"411", "2", ""});
    for (const QString &tabulka : TabulkyLHP())
        kopie.KopirujTabulkuLHC(tabulka, *zdroj, Jednotka(410, 1));
    EXPECT_EQ(kopie.Chybnych(), 0);
    for (const QString &tabulka : TabulkyLHP()) {
        SCOPED_TRACE(tabulka.toStdString());
        const QList<QVariantList> puvodni = RadkyJednotkyLHP(Soubor(), tabulka, 410, 1);
        // The lists can be equal although the units differ, 410/1 against 411/2, because the rows
        // are read without their key columns.
        EXPECT_EQ(RadkyJednotkyLHP(Soubor(QStringLiteral("cil.sqlite")), tabulka, 411, 2), puvodni);
        // Guards against comparing empty with empty: apart from DREV_ZALES, each table must have
        // sample rows.
        EXPECT_EQ(puvodni.isEmpty(), tabulka == QStringLiteral("DREV_ZALES"));
    }
    const QList<QVariantList> skupiny = RadkyJednotkyLHP(Soubor(QStringLiteral("cil.sqlite")), QStringLiteral("POROST_SKUP"), 411, 2);
    QStringList texty;
    for (const QVariantList &radek : skupiny)
        texty.append(radek.last().toString());
    EXPECT_TRUE(texty.contains(QStringLiteral("O'Brien")));
    EXPECT_TRUE(texty.contains(QStringLiteral("'); DROP TABLE POROST; --")));
}

TEST_F(KopieLHC, AUnitsConnectionIsHeldByOneWindowAtATime)
{
    // The name joins the code and the variant with an I, so two variants of one code get different
    // connections.
    EXPECT_EQ(JmenoSpojeniLHC(410, 1), QStringLiteral("ORAC410I1"));
    auto volajici = Databaze();
    {
        auto prvni = SpojeniLHC(*volajici, 410, 1);
        EXPECT_TRUE(ZkusPripojitLHC(*prvni));
        // ZkusPripojitLHC is just a trial: it leaves the connection closed, and the unit is not
        // held until open() is called.
        EXPECT_FALSE(prvni->isOpen());
        EXPECT_TRUE(prvni->open());
        auto druhe = SpojeniLHC(*volajici, 410, 1);
        EXPECT_FALSE(ZkusPripojitLHC(*druhe));
        EXPECT_EQ(mUi->texts({Kind::Message}),
                  QStringList{"Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC."});
        // The lock belongs to the pair of code and variant: 410/2 can be connected while 410/1 is
        // held.
        EXPECT_TRUE(ZkusPripojitLHC(*SpojeniLHC(*volajici, 410, 2)));
    }
    // The block above destroyed the connection that held 410/1, so the unit is free again.
    EXPECT_TRUE(ZkusPripojitLHC(*SpojeniLHC(*volajici, 410, 1)));
    EXPECT_EQ(mUi->count(Kind::Login), 1); // the opener's login only
}
