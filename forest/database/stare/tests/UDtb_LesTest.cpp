/*
 * Runs the form TDtbLesIDC against two SQLite files in a temporary folder and checks what listing,
 * deleting, copying, renumbering, emptying and reading units leave behind. The fixture seeds the
 * source file with three units and installs a scripted interaction, so logins and answers must be
 * queued before the call that asks for them. Tests then compare row counts taken before and after
 * an operation, the messages shown and the unit the list stands on. Failures in the middle of an
 * operation are forced with SQLite triggers. A last group of settings is read from an ini file
 * without the fixture.
 */
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The IDC operations on two SQLite files standing for LHP_ORAC and LHP_NOVA.

using platform::ui::Answer;
using platform::ui::Login;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The order matters: Radky() returns its counts in this order, and tests cut that list by
// position. Eleven names here put LHC at index 11 and PARC_PL_JP at index 12.
const QStringList DatoveTabulky{"MAJETEK", "POROST",  "PREKRYV", "POROST_SKUP", "PS_V_KU",  "ETAZ",
                                "DREVINA", "SKODY",   "DREV_ZALES", "BEZLESI",  "JINE_POZ"};
// The login test searches the recorded texts for the first part of this value, so the two have to
// change together.
const QString Heslo = QStringLiteral("tajne-heslo");

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and freshly seeded files.
class DatabazeIDC : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QtSql loads its drivers through the application object.
        static int argc = 1;
        // QCoreApplication keeps using argc and argv for as long as it lives, so they are static
        // like the application itself.
        static char name[] = "forest_database_stare_tests";
        static char *argv[] = {name, nullptr};
        // Qt allows one application object per process, so an existing one is reused.
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
    }

    void SetUp() override
    {
        mOrac = QDir(mSlozka.path()).filePath(QStringLiteral("orac.sqlite"));
        mNova = QDir(mSlozka.path()).filePath(QStringLiteral("nova.sqlite"));
        VytvorDatabaziIDC(mOrac);
        VytvorDatabaziIDC(mNova);
        // The number after the name sets how many compartments are seeded, each with 1 POROST, 5
        // POROST_SKUP, 10 ETAZ and 50 DREVINA rows. Here 3 gives 3, 15, 30 and 150, the figures
        // the tests below expect. The apostrophe in the group name makes every operation on this
        // unit cope with quoting.
        VlozJednotkuIDC(mOrac, 1234, 1, QStringLiteral("Prvni"), 3, QStringLiteral("a'b"));
        VlozJednotkuIDC(mOrac, 1234, 5, QStringLiteral("Druhy"), 2);
        VlozJednotkuIDC(mOrac, 2000, 0, QStringLiteral("Treti"), 1);
        auto ui = std::make_unique<platform::ui::ScriptedInteraction>();
        // Ownership moves to the installed interaction on the next line; this raw pointer stays
        // behind so that tests can queue answers and read the records.
        mUi = ui.get();
        mPredchozi = platform::ui::installInteraction(std::move(ui));
        // Begun only after the scripted interaction is installed, so that the progress texts are
        // recorded there.
        mPrubeh = platform::ui::interaction().beginProgress(QStringLiteral("Seznam LHC"), 0);
    }

    void TearDown() override
    {
        // The progress object came from the scripted interaction, so it is released before the
        // previous interaction is put back.
        mPrubeh.reset();
        platform::ui::installInteraction(std::move(mPredchozi));
    }

    [[nodiscard]] TNastaveniIDC Nastaveni() const
    {
        TNastaveniIDC nastaveni;
        nastaveni.Orac = {QStringLiteral("QSQLITE"), {}, -1, mOrac, {}, QStringLiteral("LHP")};
        nastaveni.Nova = {QStringLiteral("QSQLITE"), {}, -1, mNova, {}, QStringLiteral("LHP")};
        // The working folder is the temporary one, so files the form creates there disappear with
        // the fixture.
        nastaveni.PracovniSlozka = mSlozka.path();
        return nastaveni;
    }

    /// The form logged in with its list standing on (code, variant).
    [[nodiscard]] std::unique_ptr<TDtbLesIDC> Form(qint32 Kod, qint32 Varianta)
    {
        auto form = std::make_unique<TDtbLesIDC>(Nastaveni());
        // The form only borrows the progress object. Forms are locals of the test body and so are
        // gone before TearDown() releases it.
        form->NastavEditPrubehu(mPrubeh.get());
        // Queued before OtevriLHC(), which asks for it. Each form made here therefore adds one
        // login to the count.
        mUi->pushLogin(Login{QStringLiteral("LHP"), Heslo});
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(form->OtevriLHC(), nullptr);
        form->NastavLHC(Kod, Varianta);
        return form;
    }

    /// The unit's rows per data table of a database, LHC and PARC_PL_JP last.
    [[nodiscard]] QList<int> Radky(const QString &Soubor, qint32 Kod, qint32 Varianta) const
    {
        QList<int> radky;
        for (const QString &tabulka : DatoveTabulky + QStringList{"LHC", "PARC_PL_JP"})
            radky.append(RadkuJednotky(Soubor, tabulka, Kod, Varianta));
        return radky;
    }

    [[nodiscard]] QStringList Prubeh() const { return mUi->texts({Kind::ProgressText}); }

    // Declared first and so destroyed last; its destructor removes the folder with both databases.
    QTemporaryDir mSlozka;
    QString mOrac;
    QString mNova;
    platform::ui::ScriptedInteraction *mUi = nullptr;
    // Whatever was installed before the test, held here so that TearDown() can restore it.
    std::unique_ptr<platform::ui::Interaction> mPredchozi;
    std::unique_ptr<platform::ui::Progress> mPrubeh;
};

/// A dialog "Zadej LHC" answering the pairs in turn and remembering what it was pre-filled with.
struct ZadaniLHC
{
    // One entry is used up per question, and nullopt stands for a cancelled dialog. takeFirst()
    // needs a non-empty list, so there must be an entry for every question the operation asks.
    QList<std::optional<TKlicLHC_IDC>> Odpovedi;
    QList<TKlicLHC_IDC> Predvyplneno;

    TZadejLHC operator()()
    {
        // The callable captures this object by pointer, so the ZadaniLHC must outlive the
        // operation it is passed to.
        return [this](const TKlicLHC_IDC &Navrh) {
            Predvyplneno.append(Navrh);
            return Odpovedi.takeFirst();
        };
    }
};

} // namespace

TEST_F(DatabazeIDC, LoginIsAskedUntilItConnectsOrIsCancelledAndNeverShowsThePassword)
{
    TNastaveniIDC nastaveni = Nastaveni();
    // SQLite creates a missing file but not a missing folder, so connecting to this path fails
    // whatever the login is.
    nastaveni.Orac.databaseName = QDir(mSlozka.path()).filePath(QStringLiteral("chybi/idc.sqlite"));
    TDtbLesIDC spatna(nastaveni);
    // The first login fails to connect and brings an error and a request to retry; the second
    // prompt is cancelled, which ends the attempt. That makes two logins, one error and two
    // messages.
    mUi->pushLogin(Login{QStringLiteral("LHP"), Heslo});
    mUi->pushLogin(std::nullopt);
    EXPECT_EQ(spatna.OtevriLHC(), nullptr);
    EXPECT_EQ(mUi->count(Kind::Login), 2);
    EXPECT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_EQ(mUi->texts({Kind::Message}), (QStringList{"Databázi nelze připojit. Zkuste to znovu.",
                                                        "Databáze LHC nebude otevřena."}));
    EXPECT_EQ(mUi->texts({Kind::Login}), (QStringList{"LHP", "LHP"}));

    const auto form = Form(1234, 1);
    EXPECT_TRUE(form->PripojDatabazi(form->LHP_DATABASE())); // connected: no question left to answer
    // Two prompts from the failed form and one from Form(); PripojDatabazi() on the open
    // connection added none.
    EXPECT_EQ(mUi->count(Kind::Login), 3);
    for (const auto &zaznam : mUi->records())
        EXPECT_FALSE(zaznam.text.contains(QStringLiteral("tajne")) || zaznam.detail.contains(QStringLiteral("tajne")))
            << zaznam.text.toStdString();
}

TEST_F(DatabazeIDC, TheListLandsOnTheFirstUnitAtOrAfterThePairOrOnTheLast)
{
    const auto form = Form(1234, 1);
    struct Pripad
    {
        TKlicLHC_IDC Hledany;
        TKlicLHC_IDC Nalezeny;
    };
    // Pairs are ordered by code and then by variant. 1234/3 moves on to 1234/5, 1234/6 runs past
    // the last variant of that code to 2000/0, and 9999/0 lies beyond every unit, so the last one
    // is taken.
    for (const Pripad &pripad : {Pripad{{1234, 3}, {1234, 5}}, Pripad{{1234, 5}, {1234, 5}},
                                 Pripad{{1234, 6}, {2000, 0}}, Pripad{{1, 0}, {1234, 1}},
                                 Pripad{{9999, 0}, {2000, 0}}}) {
        form->NastavLHC(pripad.Hledany.LHC_KOD, pripad.Hledany.LHC_KOD_ID);
        EXPECT_EQ(form->AktualniLHC(), pripad.Nalezeny) << pripad.Hledany.LHC_KOD << "/" << pripad.Hledany.LHC_KOD_ID;
    }
    // Without a window callback the result is the unit the list stands on, here left by the last
    // case of the loop.
    EXPECT_EQ(form->VyberLHC(), (TKlicLHC_IDC{2000, 0}));

    // The callback plays the user: it asks for 1234/4, which does not exist, and the list lands on
    // 1234/5. This form was not opened beforehand, so VyberLHC() itself asks for the login.
    TDtbLesIDC sOknem(Nastaveni(), [](TDtbLesIDC &Form) { Form.NastavLHC(1234, 4); });
    mUi->pushLogin(Login{QStringLiteral("LHP"), Heslo});
    EXPECT_EQ(sOknem.VyberLHC(), (TKlicLHC_IDC{1234, 5})) << "the unit the user picked in the window";
}

TEST_F(DatabazeIDC, DeletingAUnitIsOneTransactionThatLeavesParcelsAndOtherUnits)
{
    const QList<int> prvni = Radky(mOrac, 1234, 1);
    const QList<int> druhy = Radky(mOrac, 1234, 5);
    struct Pripad
    {
        const char *Nazev;
        Answer Odpoved;
        bool ChybaVDevateTabulce;
        bool Smazano;
    };
    // The cases share one database and their order counts: the first two must leave the unit
    // whole, and only the last removes it.
    for (const Pripad &pripad : {Pripad{"cancelled", Answer::No, false, false},
                                 Pripad{"failing on BEZLESI", Answer::Yes, true, false},
                                 Pripad{"deleted", Answer::Yes, false, true}}) {
        SCOPED_TRACE(pripad.Nazev);
        // The trigger aborts the delete on BEZLESI, so rows already deleted from other tables have
        // to come back for the counts below to match.
        if (pripad.ChybaVDevateTabulce)
            ProvedVDatabaziIDC(mOrac, QStringLiteral("CREATE TRIGGER chyba BEFORE DELETE ON BEZLESI "
                                                     "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const auto form = Form(1234, 1);
        mUi->pushAnswer(pripad.Odpoved);
        if (pripad.ChybaVDevateTabulce) {
            EXPECT_THROW(form->ZrusLHC(), platform::data::DataError);
        } else {
            EXPECT_EQ(form->ZrusLHC(), pripad.Smazano);
        }
        if (pripad.ChybaVDevateTabulce)
            ProvedVDatabaziIDC(mOrac, QStringLiteral("DROP TRIGGER chyba"));
        QList<int> ocekavane = prvni;
        // Twelve zeros for the data tables and LHC, then the old PARC_PL_JP count, because parcels
        // survive the deletion.
        if (pripad.Smazano)
            ocekavane = QList<int>(prvni.size() - 1, 0) << prvni.last();
        EXPECT_EQ(Radky(mOrac, 1234, 1), ocekavane);
        EXPECT_EQ(Radky(mOrac, 1234, 5), druhy);
        // After a deletion the list stands on the next unit, 1234/5; otherwise it stays where it
        // was.
        EXPECT_EQ(form->AktualniLHC(), (TKlicLHC_IDC{1234, pripad.Smazano ? 5 : 1}));
    }
    const QStringList otazka = mUi->texts({Kind::Repeated});
    ASSERT_FALSE(otazka.isEmpty());
    EXPECT_EQ(otazka.first(), QStringLiteral("LHC_KOD:1234 ID:1  Prvni\nbude nenávratně smazán (bez možnosti "
                                             "rollbacku). Mám to opravdu učinit ?"));
}

TEST_F(DatabazeIDC, DeletingTheOnlyUnitLeavesAnEmptyList)
{
    // Removing only the LHC rows is enough, since the list of units is read from that table.
    for (const auto &[kod, varianta] : {std::pair{1234, 1}, std::pair{1234, 5}})
        ProvedVDatabaziIDC(mOrac, QStringLiteral("DELETE FROM LHC WHERE LHC_KOD = %1 AND LHC_KOD_ID = %2")
                                      .arg(kod)
                                      .arg(varianta));
    const auto form = Form(2000, 0);
    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(form->ZrusLHC());
    EXPECT_TRUE(form->SeznamLHC()->isEmpty());
    EXPECT_EQ(form->AktualniLHC(), std::nullopt);
    EXPECT_EQ(Prubeh().last(), QStringLiteral("LHC smazáno"));
}

TEST_F(DatabazeIDC, CopyingRefusesAnExistingPairAndCopiesEveryTableIntoTheOtherDatabase)
{
    VlozJednotkuIDC(mNova, 1234, 3, QStringLiteral("Obsazeno"), 1);
    const auto form = Form(1234, 1);
    // This second login is for LHP_NOVA; the one queued in Form() was used for LHP_ORAC.
    mUi->pushLogin(Login{QStringLiteral("LHP"), Heslo});
    // 1234/3 is taken in the target, so the question is repeated and 1234/2 is accepted.
    ZadaniLHC zadani{{TKlicLHC_IDC{1234, 3}, TKlicLHC_IDC{1234, 2}}, {}};
    ASSERT_TRUE(form->KopirujLHC(zadani()));
    // The dialog is first offered the source pair, then the pair that was just refused.
    EXPECT_EQ(zadani.Predvyplneno, (QList<TKlicLHC_IDC>{{1234, 1}, {1234, 3}}));
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{"Nelze zkopírovat. LHC_KOD \"1234\", LHC_KOD_ID \"3\" již existuje. Zadej znovu."});
    // The first twelve counts, data tables and LHC, must equal the source; the appended 0 says
    // that PARC_PL_JP is not copied.
    EXPECT_EQ(Radky(mNova, 1234, 2), Radky(mOrac, 1234, 1).mid(0, DatoveTabulky.size() + 1) << 0);
    EXPECT_EQ(RadkuJednotky(mNova, QStringLiteral("LHC"), 1234, 3), 1);
    const auto skupiny = form->NOVA_DATABASE().select(
        QStringLiteral("POROST_SKUP"), {{"LHC_KOD", 1234}, {"LHC_KOD_ID", 2}, {"PSK", QStringLiteral("a'b")}});
    // One group named a'b in each of the three compartments.
    EXPECT_EQ(skupiny->recordCount(), 3);

    // Later operations act on LHP_ORAC again.
    mUi->pushAnswer(Answer::Yes);
    form->NastavLHC(1234, 1);
    ASSERT_TRUE(form->ZrusLHC());
    EXPECT_EQ(RadkuJednotky(mOrac, QStringLiteral("POROST"), 1234, 1), 0);
    EXPECT_EQ(RadkuJednotky(mNova, QStringLiteral("POROST"), 1234, 2), 3);
}

TEST_F(DatabazeIDC, ACopyThatFailsKeepsTheRowsCommittedEveryHundred)
{
    // The trigger lets 120 of the 150 species rows in and aborts the 121st.
    ProvedVDatabaziIDC(mNova, QStringLiteral("CREATE TRIGGER chyba BEFORE INSERT ON DREVINA WHEN (SELECT COUNT(*) "
                                             "FROM DREVINA) >= 120 BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    const auto form = Form(1234, 1);
    mUi->pushLogin(Login{QStringLiteral("LHP"), Heslo});
    ZadaniLHC zadani{{TKlicLHC_IDC{1234, 2}}, {}};
    EXPECT_THROW(form->KopirujLHC(zadani()), platform::data::DataError);
    // The first hundred were committed and the 20 after them rolled back. The 30 ETAZ rows never
    // filled a hundred yet are there, so the remainder of a finished table is committed too.
    EXPECT_EQ(RadkuJednotky(mNova, QStringLiteral("DREVINA"), 1234, 2), 100);
    EXPECT_EQ(RadkuJednotky(mNova, QStringLiteral("ETAZ"), 1234, 2), 30);
}

TEST_F(DatabazeIDC, RenumberingMovesEveryTableInOneTransaction)
{
    const QList<int> prvni = Radky(mOrac, 1234, 1);
    ProvedVDatabaziIDC(mOrac, QStringLiteral("CREATE TRIGGER chyba BEFORE UPDATE ON BEZLESI "
                                             "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    {
        const auto form = Form(1234, 1);
        ZadaniLHC zadani{{TKlicLHC_IDC{1234, 3}}, {}};
        EXPECT_THROW(form->PreciselujLHC(zadani()), platform::data::DataError);
        // The failure leaves all thirteen counts under the old pair and none under the new one.
        EXPECT_EQ(Radky(mOrac, 1234, 1), prvni);
        EXPECT_EQ(Radky(mOrac, 1234, 3), QList<int>(prvni.size(), 0));
    }
    ProvedVDatabaziIDC(mOrac, QStringLiteral("DROP TRIGGER chyba"));

    const auto form = Form(1234, 1);
    // 1234/5 exists, so the first answer is refused; the nullopt cancels the repeated question and
    // the call returns false.
    ZadaniLHC zadani{{TKlicLHC_IDC{1234, 5}, std::nullopt}, {}};
    EXPECT_FALSE(form->PreciselujLHC(zadani()));
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{"Nelze přejmenovat. LHC_KOD \"1234\", LHC_KOD_ID \"5\" již existuje. Zadej znovu."});
    EXPECT_EQ(Radky(mOrac, 1234, 1), prvni);

    zadani = {{TKlicLHC_IDC{1234, 3}}, {}};
    ASSERT_TRUE(form->PreciselujLHC(zadani()));
    // The slices leave out the last position, PARC_PL_JP, so nothing is asserted about parcels
    // here.
    EXPECT_EQ(Radky(mOrac, 1234, 3).mid(0, prvni.size() - 1), prvni.mid(0, prvni.size() - 1));
    EXPECT_EQ(Radky(mOrac, 1234, 1).mid(0, prvni.size() - 1), QList<int>(prvni.size() - 1, 0));
    EXPECT_EQ(form->AktualniLHC(), (TKlicLHC_IDC{1234, 3}));
    // Filtering by variant alone is enough, because the renumbered unit is the only one with
    // variant 3.
    EXPECT_EQ(form->LHP_DATABASE()
                  .select(QStringLiteral("POROST_SKUP"), {{"LHC_KOD_ID", 3}, {"PSK", QStringLiteral("a'b")}})
                  ->recordCount(),
              3);
}

TEST_F(DatabazeIDC, EmptyingAsksFirstAndKeepsTheUnitListAndCadastralGroups)
{
    const auto form = Form(1234, 1);
    mUi->pushAnswer(Answer::No);
    EXPECT_FALSE(form->VyprazdniTabulky());
    EXPECT_EQ(RadkuJednotky(mOrac, QStringLiteral("DREVINA"), 1234, 1), 150);

    mUi->pushAnswer(Answer::Yes);
    ASSERT_TRUE(form->VyprazdniTabulky());
    // LHC is not in this list; it is covered by the unit count after the loop. Unlike deleting a
    // unit, emptying also clears PARC_PL_JP, and only PS_V_KU keeps its rows.
    for (const QString &tabulka : DatoveTabulky + QStringList{"PARC_PL_JP"}) {
        const bool zustava = tabulka == QStringLiteral("PS_V_KU");
        EXPECT_EQ(RadkuJednotky(mOrac, tabulka, 1234, 1) > 0, zustava) << tabulka.toStdString();
    }
    EXPECT_EQ(form->SeznamLHC()->recordCount(), 3);
}

TEST_F(DatabazeIDC, TheKeyTableNumbersSpeciesRowsAndGivesAStoreyWithoutSpeciesOneRow)
{
    // A storey with no DREVINA rows, which must still get one row in the key table.
    ProvedVDatabaziIDC(mOrac, QStringLiteral("INSERT INTO ETAZ (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK, ETAZ, ETAZ_PS, VEK) "
                                              "VALUES (1234, 5, 2, 20, 'A', '1', '2', '3', 1, 5)"));
    // The species of one storey come last, after the other storeys' rows.
    ProvedVDatabaziIDC(mOrac, QStringLiteral("UPDATE DREVINA SET rowid = rowid + 100000 WHERE LHC_KOD_ID = 5 AND "
                                             "ODD = 1 AND PSK = '1' AND ETAZ = '1'"));
    const auto form = Form(1234, 5);
    const auto tabulka = form->tabulkaDrevinychRad1();
    EXPECT_EQ(QFileInfo(tabulka->path()).dir(), QDir(mSlozka.path()));
    // Two compartments of 50 species rows each, plus one row for the storey without species.
    ASSERT_EQ(tabulka->recordCount(), 2 * 50 + 1);
    QList<double> id;
    int bezDreviny = 0;
    int drevinyEtaze = 0;
    for (tabulka->first(); !tabulka->eof(); tabulka->next()) {
        id.append(tabulka->asFloat(u"ID"));
        if (tabulka->asString(u"DR_ZKR").isEmpty()) {
            ++bezDreviny;
            EXPECT_EQ(tabulka->asString(u"ETAZ"), QStringLiteral("3"));
        }
        if (tabulka->asInteger(u"ODD") == 1 && tabulka->asString(u"PSK") == QStringLiteral("1")
            && tabulka->asString(u"ETAZ") == QStringLiteral("1"))
            ++drevinyEtaze;
    }
    // Sorted first, so the check is that the numbers run from 1 to 101 without gaps or repeats,
    // whatever the order of the rows.
    std::sort(id.begin(), id.end());
    for (int i = 0; i < id.size(); ++i)
        EXPECT_EQ(id[i], i + 1);
    EXPECT_EQ(bezDreviny, 1);
    // The moved species rows are found once each: 50 rows over 10 storeys make 5 per storey.
    EXPECT_EQ(drevinyEtaze, 5);
}

TEST_F(DatabazeIDC, StandGroupsWithAnApostropheAreListedWithTheApostrophesDoubled)
{
    // Units 1234/1, 123456/0 and 123457/1 all have a group with an apostrophe, but only 123456,
    // the one with variant 0, is expected in the result.
    VlozJednotkuIDC(mOrac, 123456, 0, QStringLiteral("Ctvrty"), 2, QStringLiteral("a'b"));
    VlozJednotkuIDC(mOrac, 123457, 1, QStringLiteral("Paty"), 1, QStringLiteral("c'd"));
    // Apostrophes in PSK_TEXT must not matter: every group of 1234 gets one and none of them is
    // listed.
    ProvedVDatabaziIDC(mOrac, QStringLiteral("UPDATE POROST_SKUP SET PSK_TEXT = 'it''s' WHERE PSK IN ('a''b', "
                                             "'c''d') OR LHC_KOD = 1234"));
    const auto form = Form(1234, 1);
    // The form stands on 1234/1 while the result names 123456, so the list does not depend on the
    // current unit. There is one condition for each of its two compartments.
    EXPECT_EQ(form->VybCarka(),
              (QStringList{"or( LHC_KOD=123456 and ODD=1 and DIL='A' and POR='1' and PSK='a''b' )",
                           "or( LHC_KOD=123456 and ODD=2 and DIL='A' and POR='1' and PSK='a''b' )"}));
}

TEST(NastaveniIDC, EachDatabaseHasItsSectionAndTheLoginOffersLHPUnlessOneIsNamed)
{
    const QTemporaryDir slozka;
    platform::text::IniFile vqv(QDir(slozka.path()).filePath(QStringLiteral("vqv.ini")));
    // Each section leaves one key out: LHP_ORAC has no User, which yields LHP, and LHP_NOVA has no
    // Database, which stays empty.
    vqv.writeString(QStringLiteral("LHP_ORAC"), QStringLiteral("Driver"), QStringLiteral("QODBC"));
    vqv.writeString(QStringLiteral("LHP_ORAC"), QStringLiteral("Database"), QStringLiteral("IDC"));
    vqv.writeString(QStringLiteral("LHP_NOVA"), QStringLiteral("Driver"), QStringLiteral("QSQLITE"));
    vqv.writeString(QStringLiteral("LHP_NOVA"), QStringLiteral("User"), QStringLiteral("kopie"));
    const TNastaveniIDC nastaveni = NactiNastaveniIDC(vqv, slozka.path());
    struct Pripad
    {
        // A reference into nastaveni, which outlives the cases.
        const platform::data::RemoteSettings &Databaze;
        QString Ovladac;
        QString Jmeno;
        QString Uzivatel;
    };
    for (const Pripad &pripad : {Pripad{nastaveni.Orac, "QODBC", "IDC", "LHP"},
                                 Pripad{nastaveni.Nova, "QSQLITE", "", "kopie"}}) {
        EXPECT_EQ(pripad.Databaze.driver, pripad.Ovladac);
        EXPECT_EQ(pripad.Databaze.databaseName, pripad.Jmeno);
        EXPECT_EQ(pripad.Databaze.user, pripad.Uzivatel);
    }
    EXPECT_EQ(nastaveni.PracovniSlozka, slozka.path());
}

TEST_F(DatabazeIDC, TheFormReadsTheUnitAndItsCompartmentsAlsoAfterReconnecting)
{
    RegisterLesOddClasses();
    std::unique_ptr<TDtbLesIDC> form = Form(1234, 1);
    // The second pass repeats the same reads after closing and reopening, and no further login is
    // queued for it.
    for (int pripojeni = 0; pripojeni < 2; ++pripojeni) {
        if (pripojeni == 1) {
            // The selections prepared on the first connection are gone with it.
            form->ZavriTabulky();
            ASSERT_NE(form->OtevriLHC(), nullptr);
        }
        TLHC lhc;
        form->NactiLHC_IDC(lhc, {1234, 1});
        EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Prvni"));
        EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TV")), 150);
        const auto porosty = form->LHP_DATABASE().select(QStringLiteral("POROST"), {{"LHC_KOD", 1234}, {"LHC_KOD_ID", 1}},
                                                         {"ODD", "ODD_ID", "DIL", "POR"});
        QStringList oddeleni;
        // The loop has no next() because NactiOddeleni_IDC() moves the cursor past the rows of the
        // compartment it reads.
        for (porosty->first(); !porosty->eof();) {
            const std::unique_ptr<TOddeleni> odd = form->NactiOddeleni_IDC(*porosty, mPrubeh.get());
            // The objects reached from here are used only while odd is alive in this pass.
            TPorost *porost = PrvkyMnoziny<TDilec>(odd->DilecMN()).at(0)->AktualniPorost();
            const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
            oddeleni.append(QStringLiteral("%1: %2 skupin, první %3")
                                .arg(odd->ODD())
                                .arg(skupiny.size())
                                .arg(skupiny.at(0)->GetPropertyAsString(QStringLiteral("PSK"))));
        }
        EXPECT_EQ(oddeleni, (QStringList{"1: 5 skupin, první a'b", "2: 5 skupin, první a'b", "3: 5 skupin, první a'b"}));
    }
}
