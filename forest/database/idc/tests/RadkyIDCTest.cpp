/*
 * Checks the IDC writer against a SQLite database file made afresh for each test. The fixture
 * creates the file in a temporary folder, queues a scripted login and opens the connection. A test
 * then builds an element tree, hands its compartments to TZapisIDC and looks at the result through
 * TCteniIDC or as raw column values. Statements run by ProvedVDatabaziIDC go to the file by its
 * path, beside the fixture's connection, to fill the code list or to provoke failures.
 */
#include "forest/database/idc/CteniIDC.h"
#include "forest/database/idc/SloupceIDC.h"
#include "forest/database/idc/ZapisIDC.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/DataError.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/ui/ScriptedInteraction.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// The element tree written into an IDC database made in SQLite and read back.

using platform::data::DataError;
using platform::data::RemoteDatabase;

namespace {

const QString Heslo = QStringLiteral("tajne-heslo");
constexpr TKlicLHC_IDC Klic{4321, 2};

class RadkyIDC : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QtSql loads its drivers through the application object.
        static int argc = 1;
        // QCoreApplication refers to argc and argv for its whole life, so they are static like the
        // application object itself.
        static char name[] = "forest_database_idc_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
        RegisterLesOddClasses();
    }

    void SetUp() override
    {
        mSoubor = QDir(mSlozka.path()).filePath(QStringLiteral("idc.sqlite"));
        // The order matters: the file must exist before it is opened, and the interaction with its
        // queued login must be in place before open() needs one.
        VytvorDatabaziIDC(mSoubor);
        ProvedVDatabaziIDC(mSoubor, QStringLiteral("INSERT INTO TER_TYPY VALUES (5, 'svah')"));
        auto ui = std::make_unique<platform::ui::ScriptedInteraction>();
        // Ownership passes to installInteraction on the next line, so this pointer is only
        // borrowed, until TearDown puts the previous interaction back.
        mUi = ui.get();
        mPredchozi = platform::ui::installInteraction(std::move(ui));
        mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), Heslo});
        mDb.emplace(QStringLiteral("LHP_ORAC"),
                    platform::data::RemoteSettings{QStringLiteral("QSQLITE"), {}, -1, mSoubor, {}, QStringLiteral("LHP")});
        ASSERT_TRUE(mDb->open());
    }

    void TearDown() override
    {
        // Closed first, while the scripted interaction is still installed and before the temporary
        // folder with the file is removed.
        mDb.reset();
        platform::ui::installInteraction(std::move(mPredchozi));
    }

    // TZapisIDC can be neither copied nor moved; returning it works because the object is built
    // directly in the caller's variable. ChybyORA.TXT lands in the temporary folder, so each test
    // has its own log.
    [[nodiscard]] TZapisIDC Zapis() { return TZapisIDC(*mDb, Klic, mSlozka.path()); }

    /// The compartments of the unit read back in the order of their stands.
    [[nodiscard]] std::vector<std::unique_ptr<TOddeleni>> Nactene()
    {
        TCteniIDC cteni(*mDb);
        // The sort keeps the stands of one compartment next to each other, as the reader takes a
        // compartment from consecutive rows.
        const auto porosty = mDb->select(QStringLiteral("POROST"), {{"LHC_KOD", Klic.LHC_KOD}, {"LHC_KOD_ID", Klic.LHC_KOD_ID}},
                                         {"ODD", "ODD_ID", "DIL", "POR"});
        std::vector<std::unique_ptr<TOddeleni>> oddeleni;
        // There is no next() here: NactiOddeleni_IDC has to move the cursor past the rows of the
        // compartment it reads, or the loop would not end.
        for (porosty->first(); !porosty->eof();)
            oddeleni.push_back(cteni.NactiOddeleni_IDC(*porosty, nullptr));
        return oddeleni;
    }

    /// One column of the rows where the columns equal the values, in the
    /// rows' order, NULL as "NULL".
    [[nodiscard]] QStringList Sloupec(const QString &Tabulka, const QString &Jmeno,
                                      const platform::data::ColumnValues &Kde = {})
    {
        QStringList hodnoty;
        const auto radky = mDb->select(Tabulka, Kde);
        for (radky->first(); !radky->eof(); radky->next())
            hodnoty.append(radky->value(Jmeno).isNull() ? QStringLiteral("NULL") : radky->asString(Jmeno));
        return hodnoty;
    }

    [[nodiscard]] QString Log() const
    {
        // A missing file gives the same empty text as an empty one, so a comparison with an empty
        // QString means that nothing was logged. The text is decoded as Latin-1, so the tests
        // search it for ASCII only.
        QFile soubor(QDir(mSlozka.path()).filePath(QStringLiteral("ChybyORA.TXT")));
        return soubor.open(QIODevice::ReadOnly) ? QString::fromLatin1(soubor.readAll()) : QString();
    }

    QTemporaryDir mSlozka;
    QString mSoubor;
    platform::ui::ScriptedInteraction *mUi = nullptr;
    std::unique_ptr<platform::ui::Interaction> mPredchozi;
    std::optional<RemoteDatabase> mDb;
};

/// A compartment of one stand `Dil`/"1" with a group "1", storey "1" and
/// species "SM", for the rules of single columns.
struct TMaleOddeleni
{
    explicit TMaleOddeleni(qint32 Cislo, const QString &Dil = QStringLiteral("A"))
    {
        // Each level gets its name in the set and, separately, its designation property; the
        // writer builds the row keys from the property.
        Oddeleni = &Novy<TOddeleni>(Lhc.OddeleniMN(), QString::number(Cislo));
        Oddeleni->SetODD(Cislo);
        TDilec &dilec = Novy<TDilec>(Oddeleni->DilecMN(), Dil);
        dilec.SetDIL(Dil);
        Porost = &Novy<TPorost>(dilec.PorostMN(), QStringLiteral("1"));
        Porost->SetPOR(QStringLiteral("1"));
        Skupina = &Novy<TPorostniSkupina>(Porost->PorostniSkupinaMN(), QStringLiteral("1"));
        Skupina->SetPropertyAsString(QStringLiteral("PSK"), QStringLiteral("1"));
        TEtaz &etaz = Novy<TEtaz>(Skupina->EtazMN(), QStringLiteral("1"));
        etaz.SetETAZ(QStringLiteral("1"));
        Drevina = &Novy<TDrevina>(etaz.DrevinaMN(), QStringLiteral("SM"));
        Drevina->SetDR_ZKR(QStringLiteral("SM"));
    }
    TPoskozeni &Poskozeni(const QString &Jmeno, qint32 Druh, qint32 Rozsah, qint32 Stav)
    {
        // Jmeno is only the name in the set and Druh is the kind, so "3" and "3b" can both be of
        // kind 3.
        TPoskozeni &p = NovyPrvekVzdy(Drevina->PoskozeniMN(), Jmeno);
        p.SetPOSKOZ_D(Druh);
        p.SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), Rozsah);
        p.SetPropertyAsInteger(QStringLiteral("POSKOZ_ST"), Stav);
        return p;
    }
    static TPoskozeni &NovyPrvekVzdy(TLesniMnozina *Mnozina, const QString &Jmeno)
    {
        Mnozina->SetNovyPrvekVzdy(Jmeno);
        return *static_cast<TPoskozeni *>(Mnozina->AktualniPrvek());
    }

    TLHC Lhc;
    TOddeleni *Oddeleni = nullptr;
    TPorost *Porost = nullptr;
    TPorostniSkupina *Skupina = nullptr;
    TDrevina *Drevina = nullptr;
};

/// The properties the IDC columns keep, by element class: those read back
/// and the designations.
bool Uklada(TEntity &Prvek, const QString &Vlastnost)
{
    // Designations are compared whatever the column table says, since they travel in the key
    // columns, and ORG_UROVEN through the writer's own rule.
    static const QSet<QString> oznaceni{"ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ORG_UROVEN"};
    if (oznaceni.contains(Vlastnost))
        return true;
    const TTabulkaIDC *tabulka = dynamic_cast<TLHC *>(&Prvek)                ? &idc::LHC
                                 : dynamic_cast<TPorost *>(&Prvek)           ? &idc::POROST
                                 : dynamic_cast<TKategorie1 *>(&Prvek)       ? &idc::PREKRYV
                                 : dynamic_cast<TPorostniSkupina *>(&Prvek)  ? &idc::POROST_SKUP
                                 : dynamic_cast<TEtaz *>(&Prvek)             ? &idc::ETAZ
                                 : dynamic_cast<TDrevina *>(&Prvek)          ? &idc::DREVINA
                                 : dynamic_cast<TPoskozeni *>(&Prvek)        ? &idc::SKODY
                                 : dynamic_cast<TZalesneni *>(&Prvek)        ? &idc::DREV_ZALES
                                 : dynamic_cast<TBezlesi *>(&Prvek)          ? &idc::BEZLESI
                                 : dynamic_cast<TJinyPozemek *>(&Prvek)      ? &idc::JINE_POZ
                                                                             : nullptr;
    if (tabulka)
        for (const TSloupecIDC &s : tabulka->Sloupce)
            if (s.Cte && Vlastnost.compare(QString::fromLatin1(s.Cte), Qt::CaseInsensitive) == 0)
                return true;
    // The writer folds ETAT_TV into ETAT_TC together with ETAT_TO, so its value can still be had
    // back as the difference.
    return Vlastnost == u"ETAT_TV";
}

} // namespace

// Writes the whole sample unit, reads it back and compares tree with tree. The written elements
// are kept in zapsane because they are compared after the writer has applied its own changes to
// them, such as N for a blank SDR_POR.
TEST_F(RadkyIDC, TheSampleUnitReadBackEqualsWhatWasWrittenButTheDocumentedChanges)
{
    const lhcgen::TObsahCelku vzorek = lhcgen::Vzorek();
    TLHC puvodni;
    vzorek.Hlavicka(puvodni);
    // The unit row takes its codes from the element while the stands take theirs from Klic, so the
    // two must agree for the unit to be read back whole.
    puvodni.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), Klic.LHC_KOD);
    puvodni.SetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"), Klic.LHC_KOD_ID);
    TZapisIDC zapis = Zapis();
    zapis.VlozLHC_IDC(puvodni);
    std::vector<std::unique_ptr<TOddeleni>> zapsane;
    for (int i = 0; i < vzorek.PocetOddeleni; ++i) {
        zapsane.push_back(vzorek.Oddeleni(i));
        zapis.UlozOddeleni_IDC(*zapsane.back());
    }
    EXPECT_EQ(zapis.Zaver(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(Log(), QString());

    TLHC nactena;
    TCteniIDC(*mDb).NactiLHC_IDC(nactena, Klic);
    TPorovnaniStromu jak;
    jak.Znacky = false;
    jak.Vlastnost = Uklada;
    // Sets are left out here: the unit's own properties are compared first, and the compartments
    // follow below.
    jak.Mnozina = [](const QString &) { return false; };
    QStringList rozdily;
    Porovnej(puvodni, nactena, QStringLiteral("LHC"), rozdily, jak);
    // A period given as a year alone is no date: the columns stay NULL.
    EXPECT_EQ(S(rozdily), S({"LHC.LHP_OD: 2021 / ", "LHC.LHP_DO: 2030 / "}));
    rozdily.clear();

    // Special statuses, other areas and parcels have no table of the IDC database.
    jak.Mnozina = [](const QString &Mnozina) {
        return !QStringList{"TZvlStMN", "TOstatniMN", "TCastParcelyMN"}.contains(Mnozina);
    };
    const std::vector<std::unique_ptr<TOddeleni>> nactene = Nactene();
    ASSERT_EQ(nactene.size(), zapsane.size());
    for (size_t i = 0; i < zapsane.size(); ++i)
        Porovnej(*zapsane[i], *nactene[i], QString::number(zapsane[i]->ODD()), rozdily, jak);
    // A stand comes back with three organisation levels, the missing ones 0;
    // an empty selection structure is written as the number 0 and read as its text.
    const QRegularExpression ocekavane(QStringLiteral(R"(\.ORG_UROVEN: (.*) / \1(\$0)*$|/TOrg_UrovenMN: \d / 3 elements$|\.VYB_STR:  / 0$)"));
    // In the pattern, \1 repeats the written levels and each further $0 is a level filled up on
    // reading: "12" read back as "12$0$0" matches. The count of set differences, checked at the
    // end, shows that the sample really has stands whose number of levels changes to three.
    int urovni = 0;
    QStringList jine;
    for (const QString &r : rozdily) {
        if (!ocekavane.match(r).hasMatch())
            jine.append(r);
        urovni += r.endsWith(u"/ 3 elements");
    }
    EXPECT_EQ(S(jine), S({}));
    EXPECT_GT(urovni, 0);
}

// Three small compartments differ in the properties the writer has rules for. They are written in
// the order 1, 2, 3, and the expected lists with one value per stand follow that order.
TEST_F(RadkyIDC, TheWriterFillsOwnersLevelsCodesAndDamageByTheirRules)
{
    // Gives the look-up of a blank terrain type, which is made with 0, a row to find; without one
    // the first group would get NULL.
    ProvedVDatabaziIDC(mSoubor, QStringLiteral("INSERT INTO TER_TYPY VALUES (0, 'bez')"));
    TMaleOddeleni prvni(1, QStringLiteral("a'b"));
    prvni.Porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("7"));
    prvni.Porost->SetPropertyAsString(QStringLiteral("SDR_POR"), QStringLiteral("  "));
    prvni.Skupina->SetPropertyAsString(QStringLiteral("TER_TYP"), QStringLiteral(" "));
    prvni.Skupina->SetPropertyAsInteger(QStringLiteral("KVAL_P"), 0);
    TBezlesi &bezlesi = Novy<TBezlesi>(prvni.Porost->BezlesiMN(), QStringLiteral("5"));
    bezlesi.SetPropertyAsInteger(QStringLiteral("BZL"), 5);
    // Kind 3 has its extent of 150 cut to 99; kinds 5 and 7 equal their states and so become 98
    // and 99; "3b" repeats kind 3 and is dropped.
    prvni.Poskozeni(QStringLiteral("3"), 3, 150, 1);
    prvni.Poskozeni(QStringLiteral("5"), 5, 10, 5);
    prvni.Poskozeni(QStringLiteral("7"), 7, 10, 7);
    prvni.Poskozeni(QStringLiteral("3b"), 3, 20, 1);
    TMaleOddeleni druhe(2);
    druhe.Porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("7"));
    druhe.Porost->SetPropertyAsString(QStringLiteral("SDR_POR"), QStringLiteral("A"));
    druhe.Skupina->SetPropertyAsString(QStringLiteral("TER_TYP"), QStringLiteral(" 9"));
    TNazvyLesOdd::SetOrgUroven(*druhe.Porost, 1, QStringLiteral("12"));
    TMaleOddeleni treti(3);
    treti.Porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("8"));
    treti.Skupina->SetPropertyAsString(QStringLiteral("TER_TYP"), QStringLiteral("5"));
    ProvedVDatabaziIDC(mSoubor, QStringLiteral("INSERT INTO TER_TYPY VALUES (5, 'svah')"));

    TZapisIDC zapis = Zapis();
    for (TMaleOddeleni *o : {&prvni, &druhe, &treti})
        zapis.UlozOddeleni_IDC(*o->Oddeleni);
    EXPECT_EQ(zapis.Zaver(), QStringLiteral("Operace provedena"));

    // An owner is added once per code, with no name yet.
    EXPECT_EQ(Sloupec("MAJETEK", "MAJ_KOD"), QStringList({"7", "8"}));
    EXPECT_EQ(Sloupec("MAJETEK", "MAJ_NAZ"), QStringList({"nevyplněn", "nevyplněn"}));
    // A blank SDR_POR is written "N", and the stand keeps it.
    EXPECT_EQ(Sloupec("POROST", "SDR_POR"), QStringList({"N", "A", "N"}));
    EXPECT_EQ(prvni.Porost->GetPropertyAsString(QStringLiteral("SDR_POR")), QStringLiteral("N"));
    // The levels the stand has, NULL for the others.
    EXPECT_EQ(Sloupec("POROST", "OR_UR1_KOD"), QStringList({"NULL", "12", "NULL"}));
    EXPECT_EQ(Sloupec("POROST", "OR_UR2_KOD"), QStringList({"NULL", "NULL", "NULL"}));
    // An empty terrain type is looked up as 0; one the code list lacks is NULL.
    EXPECT_EQ(Sloupec("POROST_SKUP", "TER_TYP"), QStringList({"0", "NULL", "5"}));
    // A quality of 0 is NULL for a stand group but 0 for land.
    EXPECT_EQ(Sloupec("POROST_SKUP", "KVAL_P"), QStringList({"NULL", "NULL", "NULL"}));
    EXPECT_EQ(Sloupec("BEZLESI", "KVAL_P"), QStringList({"0"}));
    EXPECT_EQ(Sloupec("BEZLESI", "DIL"), QStringList({"a'b"}));

    // Damage: the extent at most 99, also on the element; the kind that
    // equals the state is 98, then 99; a repeated kind is dropped.
    EXPECT_EQ(Sloupec("SKODY", "POSKOZ_D", {{"ODD", 1}}), QStringList({"3", "98", "99"}));
    // The 20 of "3b" is missing, so of two damages of one kind the first stays.
    EXPECT_EQ(Sloupec("SKODY", "POSKOZ_R", {{"ODD", 1}}), QStringList({"99", "10", "10"}));
    const QList<TPoskozeni *> zbyle = PrvkyMnoziny<TPoskozeni>(prvni.Drevina->PoskozeniMN());
    // Three of the four are left in the set: the repeated kind was taken from the tree and not
    // just skipped in the table.
    ASSERT_EQ(zbyle.size(), 3);
    EXPECT_EQ(zbyle[0]->GetPropertyAsInteger(QStringLiteral("POSKOZ_R")), 99);

    // Designations with an apostrophe come back as they were.
    const std::vector<std::unique_ptr<TOddeleni>> nactene = Nactene();
    ASSERT_EQ(nactene.size(), 3u);
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(nactene[0]->DilecMN());
    ASSERT_EQ(dilce.size(), 1);
    EXPECT_EQ(dilce[0]->DIL(), QStringLiteral("a'b"));
    const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>(dilce[0]->PorostMN());
    ASSERT_EQ(porosty.size(), 1);
    // The stand had no level, so its columns are NULL and come back as 0, three in number even so.
    EXPECT_EQ(TNazvyLesOdd::ORG_UROVEN(*porosty[0]), QStringLiteral("0$0$0"));
}

TEST_F(RadkyIDC, RefusedRowsAreLoggedCountedAndTheRestIsWritten)
{
    // In SQLite RAISE(ABORT) undoes just the failing statement and leaves the open transaction as
    // it was, so the rows of the other tables can still be committed.
    ProvedVDatabaziIDC(mSoubor, QStringLiteral("CREATE TRIGGER chyba BEFORE INSERT ON BEZLESI "
                                               "BEGIN SELECT RAISE(ABORT, 'bezlesí odmítnuto'); END"));
    TMaleOddeleni oddeleni(1);
    for (const char *bzl : {"5", "6"})
        Novy<TBezlesi>(oddeleni.Porost->BezlesiMN(), QString::fromLatin1(bzl));
    TZapisIDC zapis = Zapis();
    zapis.UlozOddeleni_IDC(*oddeleni.Oddeleni);

    EXPECT_EQ(zapis.PocetChyb(), 2);
    EXPECT_EQ(zapis.Zaver(), QStringLiteral("2 statements failed, see %1").arg(zapis.Log().Soubor()));
    EXPECT_EQ(Sloupec("POROST", "POR"), QStringList({"1"}));
    EXPECT_EQ(Sloupec("DREVINA", "ODD"), QStringList({"1"}));
    EXPECT_EQ(Sloupec("BEZLESI", "ODD"), QStringList());
    const QString log = Log();
    EXPECT_EQ(log.count(QStringLiteral("\n****\n")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("INSERT INTO"))) << log.toStdString();
    // The log records statements and values; the password given at login must not get into it.
    EXPECT_FALSE(log.contains(Heslo));
}

// Compartments 1 and 2 are committed before the code list goes away, 3 meets the failing look-up
// and 4 comes after the end of the run.
TEST_F(RadkyIDC, AFailingLookUpRollsItsCompartmentBackAndEndsTheRun)
{
    TMaleOddeleni prvni(1), druhe(2), treti(3), ctvrte(4);
    TZapisIDC zapis = Zapis();
    zapis.UlozOddeleni_IDC(*prvni.Oddeleni);
    zapis.UlozOddeleni_IDC(*druhe.Oddeleni);
    // The code list goes away between two compartments.
    ProvedVDatabaziIDC(mSoubor, QStringLiteral("ALTER TABLE TER_TYPY RENAME TO TER_TYPY_PRYC"));
    // By the time the terrain look-up throws, the stand row and the PS_V_KU row of compartment 3
    // are already inserted, so there is something to roll back.
    EXPECT_THROW(zapis.UlozOddeleni_IDC(*treti.Oddeleni), DataError);
    EXPECT_TRUE(zapis.Zaver().startsWith(QStringLiteral("Oddělení 3 nebylo uloženo: "))) << zapis.Zaver().toStdString();
    EXPECT_THROW(zapis.UlozOddeleni_IDC(*ctvrte.Oddeleni), DataError);
    EXPECT_FALSE(mDb->inTransaction());
    // Neither the rolled-back rows of 3 nor anything of 4 is there, while the earlier commits
    // stand.
    for (const char *tabulka : {"POROST", "PS_V_KU", "DREVINA"})
        EXPECT_EQ(Sloupec(tabulka, "ODD"), QStringList({"1", "2"})) << tabulka;
    EXPECT_EQ(Sloupec("POROST_SKUP", "ODD"), QStringList({"1", "2"}));
}
