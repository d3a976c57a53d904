// The compartment list and the walk of the unit over the older stand
// database (a handed module) and the two Oracle databases (SQLite files in
// their place), the owner renamings after a load, and sources without
// readers.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/tests/CtenariZkusebni.h"

#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/NacitaniZIR.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/FOraZIR.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Checks the compartment list by itself and then TLesniCelek over sources that are replaced by
// small test classes. The older database is a module handed to the unit with its row numbers; the
// Oracle kinds go through TCtenariOracle, which creates the modules that read a SQLite file
// prepared in SetUp. The list is ordered by number, while a walk follows the source: the older one
// goes through its rows in table order, and the Oracle ones stop after the first compartment. What
// the test classes record, such as row counts, shows which rows a load selected.
TEST(SeznamOddeleni, EntriesKeepThreeWidePaddingAndFollowTheNumbers)
{
    TSeznamOddeleni seznam;
    // Holds 2 twice and numbers of one to four digits in mixed order.
    for (const qint32 cislo : {10, 1000, 2, 999, 1, 2, 12})
        seznam.Pridej(cislo);
    // The second 2 adds no entry, and 1000 comes after 999, which a comparison of unpadded text
    // would turn round.
    EXPECT_EQ(seznam.Polozky(), (QStringList{"  1", "  2", " 10", " 12", "999", "1000"}));
    EXPECT_TRUE(seznam.Obsahuje(999));
    EXPECT_FALSE(seznam.Obsahuje(3));
    EXPECT_EQ(KlicOddeleni(7), QStringLiteral("  7"));
}

// Registers the model classes before a test body creates its unit, and gives the tests a scripted
// user interface whose messages and progress texts they read back.
class ProchazeniCelku : public ::testing::Test
{
protected:
    ProchazeniCelku() { RegisterLesOddClasses(); }

    platform::ui::ScopedInteraction mUi; // first: outlives the unit
};

TEST_F(ProchazeniCelku, OlderDatabaseIsListedAndWalkedInTableOrder)
{
    // Declared before the unit, so it is still alive when the unit and the module given to it are
    // destroyed.
    int prirazeno = 0;
    TLesniCelek celek;
    celek.NastavDruhZdroje(DruhZdrojeZorvan97);
    // The pointer is kept so that the module's row position can be read after the loads. Its rows
    // 3, 1, 10 are out of order on purpose.
    auto *ovr = new TOvrZkusebni(prirazeno, {3, 1, 10});
    celek.NastavOvr97(ovr);
    auto prubeh = mUi->beginProgress(QStringLiteral("walk"), 0);
    celek.SetEditPrubehu(prubeh.get());

    // The list is sorted although the table is not; the walk further down keeps to the table.
    EXPECT_EQ(celek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  3", " 10"}));
    EXPECT_TRUE(mUi->captions({Kind::ProgressBegin}).contains(QStringLiteral("Načítám  seznam oddělení z zorvanu97")));

    celek.ObnovSeznamANactiPrvniOddeleni();
    // The first row of the table is loaded, not the lowest number.
    EXPECT_EQ(celek.LHC().AktualniOddeleni()->ODD(), 3);
    // Rows count from zero here, so 1 is the second row and the place where the next load goes on.
    EXPECT_EQ(ovr->mRadek, 1) << "the first load leaves the table on its second row";
    // One compartment is loaded already, yet the walk gives 3 again: it starts from the beginning
    // and does not go on from the current row.
    EXPECT_EQ(Projdi(celek), (QList<qint32>{3, 1, 10}));
    EXPECT_TRUE(mUi->texts({Kind::ProgressText}).contains(QStringLiteral("Z zorvanu 97 načteno oddělení 10")));
    EXPECT_EQ(celek.LHC().OddeleniMN()->PocetPrvku(), 1) << "TLHC holds only the compartment loaded last";

    TOddeleni *drzene = celek.LHC().AktualniOddeleni();
    // The pointer taken before must still be the current compartment afterwards, so a failed
    // search may not clear what the unit holds.
    EXPECT_EQ(celek.NactiAPridejOddeleni(99), nullptr);
    EXPECT_EQ(celek.LHC().AktualniOddeleni(), drzene) << "a missing number leaves TLHC as it was";
    TOddeleni *prvni = celek.NactiAPridejOddeleni(1);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(celek.LHC().AktualniOddeleni(), prvni);
    EXPECT_EQ(prvni->ODD(), 1);
}

TEST_F(ProchazeniCelku, ALoadGivesStandsTheirManagerFromTheOwnersWithoutMarkingThemEdited)
{
    int prirazeno = 0;
    TLesniCelek celek;
    celek.NastavDruhZdroje(DruhZdrojeZorvan97);
    celek.NastavOvr97(new TOvrZkusebni(prirazeno, {4}));
    // Added before the load, since the stands get their manager from the owners while being
    // loaded.
    PridejMajitele22(celek, QStringLiteral("705"));

    celek.ObnovSeznamANactiPrvniOddeleni();
    TPorost *porost = celek.LHC().AktualniPorostKdyzJe();
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(porost->GetPropertyAsString(QStringLiteral("OLH_98")), QStringLiteral("705"));
    // The manager is derived from the owners and not entered by a user. Were the stand marked as
    // edited, merely walking through the unit would make later saves write it.
    EXPECT_FALSE(porost->BylEditovan()) << "a save of the unedited compartment writes nothing";
}

TEST_F(ProchazeniCelku, SourcesWithoutReadersSaySoAndAKindWithoutAListIsTold)
{
    TLesniCelek celek;
    // Takes the readers away, so a kind that needs them can only tell the user that it cannot be
    // loaded.
    celek.NastavCtenareZdroju(nullptr);
    celek.NastavDruhZdroje(DruhZdrojeStandard98);
    celek.NactiPrvniOddeleni();
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{"Data zdroje druhu 4 (soubory IS HÚL 1998) tato verze zatím neumí načíst."});
    // The end is reported after the failed load too, so a loop that waits for it stops.
    EXPECT_TRUE(celek.JeKonecOddeleni());

    celek.NastavDruhZdroje(DruhZdrojeNenastaven);
    // Without a source the list comes back empty and the user is told, so a caller gets a usable
    // list in either case.
    EXPECT_TRUE(celek.SeznamOddeleni().JePrazdny());
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), QStringLiteral("Neumím načíst seznam oddělení."));
    EXPECT_EQ(celek.NactiOddeleni(1), nullptr);
    EXPECT_TRUE(celek.JeKonecOddeleni());
}

// ---- The Oracle sources, over SQLite files ------------------------------------------

/// The compartment of the current row of a selection, with its number alone.
std::unique_ptr<TOddeleni> OddeleniZRadku(platform::data::Table &Radky)
{
    auto oddeleni = std::make_unique<TOddeleni>();
    // Read as text and then converted, which serves both tables: ODD is an integer column in
    // POROST and a text column in T_ODD.
    oddeleni->SetODD(TextNaCislo(Radky.asString(u"ODD")));
    return oddeleni;
}

// Takes the place of the module for the IDC database. It answers the choice of a unit with a fixed
// key and notes how many rows each load was given.
class TFormIDCZkusebni : public TFU_DTB_LES
{
public:
    explicit TFormIDCZkusebni(const platform::data::RemoteSettings &Nastaveni)
        : mDatabaze(QStringLiteral("LHP_DATABASE"), Nastaveni)
    {
    }
    // The same unit, 1234/7, each time and without asking, so the selections in the test can be
    // told from the rows of the other units.
    std::optional<TKlicLHC_IDC> VyberLHC() override { return TKlicLHC_IDC{1234, 7}; }
    // Opens the connection when needed and gives null if that fails, whereas Databaze() below
    // never opens it and gives null until it is open.
    platform::data::RemoteDatabase *OtevriLHC() override { return mDatabaze.open() ? &mDatabaze : nullptr; }
    platform::data::RemoteDatabase *Databaze() override { return mDatabaze.isOpen() ? &mDatabaze : nullptr; }
    // Puts both halves of the key into the unit; neither half alone picks out its rows, as 1234/8
    // and 99/7 show.
    void NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic) override
    {
        LHC.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), Klic.LHC_KOD);
        LHC.SetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"), Klic.LHC_KOD_ID);
    }
    std::unique_ptr<TOddeleni> NactiOddeleni_IDC(platform::data::Table &Porosty, platform::ui::Progress *) override
    {
        // Counts the rows of the whole selection, not just the current one, so a test can see
        // whether it was narrowed to one compartment.
        mRadku.append(Porosty.recordCount());
        return OddeleniZRadku(Porosty);
    }

    platform::data::RemoteDatabase mDatabaze;
    QList<int> mRadku;
};

// Takes the place of the loader for the state-forest database. Compartments are built from T_ODD
// with their number alone, and the code lists answer with the code in brackets.
class TNacitaniZIRZkusebni : public TNacitaniZIR
{
public:
    explicit TNacitaniZIRZkusebni(const platform::data::RemoteSettings &Nastaveni)
        : mDatabaze(QStringLiteral("ZIR_ORAC"), Nastaveni)
    {
    }
    platform::data::RemoteDatabase &Databaze() override { return mDatabaze; }
    void NactiLHCzZIR(TLHC &LHC, qint32, qint32) override
    {
        // A fixed name that is not in the database; finding it in the unit proves that this method
        // was called.
        LHC.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("ZIR"));
    }
    std::unique_ptr<TOddeleni> NactiOddeleniZLCR(platform::data::Table &Oddeleni) override
    {
        return OddeleniZRadku(Oddeleni);
    }
    // Searches by unit and number together, so a number that exists in another unit alone gives
    // null. An empty selection is at its end right after first().
    std::unique_ptr<TOddeleni> NajdiANactiOddeleniZIR(qint32, qint32 LHC_ID, qint32 ODD) override
    {
        const auto radky = mDatabaze.select(QStringLiteral("T_ODD"),
                                            {{QStringLiteral("LHC_ID"), LHC_ID}, {QStringLiteral("ODD"), ODD}});
        radky->first();
        return radky->eof() ? nullptr : OddeleniZRadku(*radky);
    }
    // Hands out the same shared object at each call, so its holders use one set of code lists.
    std::shared_ptr<TFOraZIR> Ciselniky() override { return mCiselniky; }

    /// Names of the state-forest code lists: the code in brackets.
    class TCiselnikyZkusebni : public TFOraZIR
    {
    public:
        QString JmenoOLH(const QString &Kod) override { return "[" + Kod + "]"; }
        QString NazevMajitele(const QString &Kod, const QString &) override { return "[" + Kod + "]"; }
        QString PopisOrgUrovne(const QString &, const QString &Kod) override { return "[" + Kod + "]"; }
        QString PopisKatastru(const QString &Klic) override { return "[" + Klic + "]"; }
    };

    platform::data::RemoteDatabase mDatabaze;
    std::shared_ptr<TFOraZIR> mCiselniky = std::make_shared<TCiselnikyZkusebni>();
};

// Creates the two Oracle modules on request. Each gets the same settings but has a database
// connection of its own.
class TCtenariOracle : public TCtenariZdroju
{
public:
    explicit TCtenariOracle(platform::data::RemoteSettings Nastaveni) : mNastaveni(std::move(Nastaveni)) {}
    std::unique_ptr<TFU_DTB_LES> VytvorFormUDtbLes() override
    {
        auto form = std::make_unique<TFormIDCZkusebni>(mNastaveni);
        // Remembered before ownership passes to the caller, so the pointer may be used only as
        // long as the unit keeps the module.
        mIDC = form.get();
        return form;
    }
    std::unique_ptr<TNacitaniZIR> VytvorFormOraZIR() override
    {
        return std::make_unique<TNacitaniZIRZkusebni>(mNastaveni);
    }

    platform::data::RemoteSettings mNastaveni;
    // Null until the unit has asked for the module, so a test reads it after a first load.
    TFormIDCZkusebni *mIDC = nullptr;
};

// Prepares for each test a SQLite file in a temporary folder, the settings that lead to it and a
// login for the scripted user interface.
class OracleZdroje : public ProchazeniCelku
{
protected:
    static void SetUpTestSuite()
    {
        // QtSql loads its drivers through the application object.
        static int argc = 1;
        // Static like argc and argv, because QCoreApplication keeps referring to them for as long
        // as it lives.
        static char name[] = "forest_unit_tests";
        static char *argv[] = {name, nullptr};
        // A process may have one application object only, so an existing one is used as it is.
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
    }

    // Done here and not in a constructor, because ASSERT has to be able to return when the
    // database cannot be prepared.
    void SetUp() override
    {
        const QString soubor = QDir(mSlozka.path()).filePath(QStringLiteral("oracle.sqlite"));
        {
            // The block makes db and dotaz go away before removeDatabase is called below; Qt warns
            // of a connection still in use if a copy of it is left.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("priprava"));
            db.setDatabaseName(soubor);
            ASSERT_TRUE(db.open());
            QSqlQuery dotaz(db);
            // Two units in one database; the rows of unit 1234/7 out of order.
            ASSERT_TRUE(dotaz.exec(QStringLiteral("CREATE TABLE POROST (LHC_KOD INTEGER, LHC_KOD_ID INTEGER, ODD "
                                                  "INTEGER, DIL TEXT, POR TEXT)")));
            // Unit 1234/7 has three rows for two compartments. The other two rows agree with it in
            // one half of the key each, so a selection that leaves out either half would bring in
            // 5 or 6.
            ASSERT_TRUE(dotaz.exec(QStringLiteral("INSERT INTO POROST VALUES (1234, 7, 12, 'A', '1'), (1234, 7, 3, "
                                                  "'A', '1'), (1234, 7, 3, 'B', '1'), (1234, 8, 5, 'A', '1'), "
                                                  "(99, 7, 6, 'A', '1')")));
            ASSERT_TRUE(dotaz.exec(QStringLiteral("CREATE TABLE T_ODD (LHC_ID INTEGER, ODD TEXT)")));
            // Unit 7 has 14, 0 and 2, with 0 to be left out of the list; compartment 1 exists in
            // unit 8 alone.
            ASSERT_TRUE(dotaz.exec(QStringLiteral("INSERT INTO T_ODD VALUES (7, '14'), (7, '0'), (7, '2'), (8, "
                                                  "'1')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("priprava"));
        platform::text::IniFile ini(QDir(mSlozka.path()).filePath(QStringLiteral("vqv.ini")));
        // The driver is read from the settings, which is how the code for the remote database
        // comes to work on a SQLite file.
        ini.writeString(QStringLiteral("ORA"), QStringLiteral("Driver"), QStringLiteral("QSQLITE"));
        ini.writeString(QStringLiteral("ORA"), QStringLiteral("Database"), soubor);
        mCtenari = std::make_shared<TCtenariOracle>(platform::data::readRemoteSettings(ini, QStringLiteral("ORA")));
        // Queued in advance, so that an answer is ready if opening the database asks for a login.
        mUi->pushLogin(platform::ui::Login{QStringLiteral("lesnik"), QStringLiteral("heslo")});
    }

    QTemporaryDir mSlozka;
    std::shared_ptr<TCtenariOracle> mCtenari;
};

TEST_F(OracleZdroje, IdcSelectsTheUnitsRowsWithBoundValuesAndItsWalkEndsAfterTheFirst)
{
    TLesniCelek celek;
    celek.NastavDruhZdroje(DruhZdrojeIDC);
    celek.NastavCtenareZdroju(mCtenari);
    // Starts with 12, the first row stored for the unit, and not with the lowest number.
    EXPECT_EQ(Projdi(celek), QList<qint32>{12}) << "no next compartment: the walk stops";
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList()) << mUi->texts({Kind::Message}).join(u'|').toStdString();
    EXPECT_EQ(celek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
    // All three rows of 1234/7 were in the selection, and the single entry shows that one load was
    // made.
    EXPECT_EQ(mCtenari->mIDC->mRadku, QList<int>{3}) << "the first compartment sees the unit's stand rows";

    // The unit is known once its first compartment is loaded.
    celek.ObnovSeznamOddeleni();
    // Compartment 3 has two rows but one entry, and 5 and 6 of the other units are absent.
    EXPECT_EQ(celek.SeznamOddeleni().Polozky(), (QStringList{"  3", " 12"}));
    const auto treti = celek.NactiOddeleni(3);
    ASSERT_NE(treti, nullptr);
    EXPECT_EQ(treti->ODD(), 3);
    // The two rows are sub-compartments A and B of compartment 3, so a load by number narrows the
    // selection.
    EXPECT_EQ(mCtenari->mIDC->mRadku.last(), 2) << "only the rows of that compartment";
    EXPECT_EQ(celek.NactiOddeleni(5), nullptr) << "compartment 5 is another owner's";
}

TEST_F(OracleZdroje, StateForestListsCompartmentsOtherThanZeroAndStartsWithTheLowest)
{
    TLesniCelek celek;
    celek.NastavDruhZdroje(DruhZdrojeZIR);
    celek.NastavCtenareZdroju(mCtenari);
    // Set by hand, since the list is asked for before any load and needs to know whose
    // compartments to select.
    celek.LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"), 7);
    // Of the three rows of unit 7 the one with 0 is left out, and the rest are ordered as numbers
    // although the column holds text.
    EXPECT_EQ(celek.SeznamOddeleni().Polozky(), (QStringList{"  2", " 14"}));
    // Begins with 2 although 14 is stored first, and ends there, as no next compartment is
    // offered.
    EXPECT_EQ(Projdi(celek), QList<qint32>{2});
    EXPECT_EQ(celek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("ZIR"));
    EXPECT_NE(celek.CiselNexor().CiselnikyZIR(), nullptr) << "names come from the database's code lists";
    // Loads by number still work after the walk has ended, and the result becomes the current
    // compartment of the unit.
    TOddeleni *ctrnacte = celek.NactiAPridejOddeleni(14);
    ASSERT_NE(ctrnacte, nullptr);
    EXPECT_EQ(celek.LHC().AktualniOddeleni()->ODD(), 14);
    // The row for 1 belongs to unit 8, so the search finds nothing and compartment 14 stays the
    // current one.
    EXPECT_EQ(celek.NactiAPridejOddeleni(1), nullptr) << "compartment 1 is another unit's";
    EXPECT_EQ(celek.LHC().AktualniOddeleni(), ctrnacte);
}

} // namespace
