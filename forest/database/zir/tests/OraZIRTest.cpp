// The state-forest module on a SQLite copy of its tables: the code-list
// look-ups, the connection, the export and the loader of compartments.

#include "forest/database/zir/SpOraZIR.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/tests/DatabazeZIR.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/FOraZIR.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The ASSERT leaves this helper and not the calling test: a wrong property name is recorded as a
// failure, but the test runs on.
void Nastav(TElement &Prvek, const char *Vlastnost, const QString &Hodnota)
{
    ASSERT_TRUE(SetPropValueByName(&Prvek, QString::fromLatin1(Vlastnost), Hodnota)) << Vlastnost;
}

QString Hodnota(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsString(QString::fromLatin1(Vlastnost));
}

// Gives each test its own temporary folder with a fresh SQLite file, which serves as the database
// and also takes the error log. Tests fill the file with Proved, run a TOraZIR on it and look at
// the result with Radky.
class OraZIR : public ModulSRadky
{
protected:
    static void SetUpTestSuite() { ZajistiAplikaciSql(); }

    void SetUp() override
    {
        mSoubor = QDir(mPrace.path()).filePath(QStringLiteral("zir.sqlite"));
        VytvorDatabaziZIR(mSoubor);
    }

    // Both passwords contain the word "tajemstvi", so a test can search messages and the log for
    // that one word and catch either of them.
    [[nodiscard]] TNastaveniZIR Nastaveni() const
    {
        TNastaveniZIR nastaveni;
        nastaveni.Databaze.driver = QStringLiteral("QSQLITE");
        nastaveni.Databaze.databaseName = mSoubor;
        nastaveni.Databaze.user = QStringLiteral("LHP");
        nastaveni.UlozeneHeslo = QStringLiteral("ulozene-tajemstvi");
        nastaveni.HesloZIR = QStringLiteral("zir-tajemstvi");
        nastaveni.SlozkaChyb = mPrace.path();
        return nastaveni;
    }

    // Takes the path of the file and not the module's database object, so rows can be prepared
    // before a TOraZIR exists and changed behind its back later.
    void Proved(const QString &Prikaz) const { ProvedVDatabaziIDC(mSoubor, Prikaz); }

    /// The rows of a table as "COLUMN=value ..." of the given columns, NULL as "NULL".
    [[nodiscard]] QStringList Radky(const QString &Tabulka, const QStringList &Sloupce) const
    {
        // Reads through a connection of its own. SQLite shows uncommitted rows to the writing
        // connection alone, so a row listed here while the module is still connected has been
        // committed.
        QStringList radky;
        {
            // The block ends the life of the query and the connection object before
            // removeDatabase, which Qt requires before a connection name is given up. The name can
            // then be used again by the next call.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cteni"));
            db.setDatabaseName(mSoubor);
            EXPECT_TRUE(db.open());
            QSqlQuery dotaz(QStringLiteral("SELECT %1 FROM %2").arg(Sloupce.join(u','), Tabulka), db);
            while (dotaz.next()) {
                QStringList radek;
                // NULL is told apart from an empty text: a NULL gives "DR_PMP=NULL", an empty text
                // gives "ZDR_REP=" with nothing after the sign.
                for (int i = 0; i < Sloupce.size(); ++i)
                    radek.append(Sloupce[i] + u'='
                                 + (dotaz.isNull(i) ? QStringLiteral("NULL") : dotaz.value(i).toString()));
                radky.append(radek.join(u' '));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cteni"));
        return radky;
    }

    QTemporaryDir mPrace;
    QString mSoubor;
};

// ---------------------------------------------------------------------------
// Look-ups

TEST_F(OraZIR, LookUpsNameCodesOfTheUnitAndGiveTheDashedCodeForAMissingOne)
{
    // Code 12 exists for unit 7 and code 13 for unit 8, so asking unit 7 for 13 shows whether the
    // look-up respects the unit.
    Proved("INSERT INTO C_054 VALUES (7, 12, 'Jan Novák'), (8, 13, 'jiná jednotka')");
    // One owner code with two different third values, so the name can be found by both parts
    // together and by neither alone. The doubled quote is SQL for the single one in "O'Brien".
    Proved("INSERT INTO C_MAJ VALUES (7, 200005, 2, 'Obec Lhota'), (7, 200005, 3, 'Obec O''Brien')");
    // Code 4 is used on two levels under different names; the level has to take part in the
    // search.
    Proved("INSERT INTO C_ORG_UR VALUES (7, 1, 4, 'LS Vzorek'), (7, 2, 4, 'Revír Buk')");
    Proved("INSERT INTO C_KU VALUES ('xx1x600001', 'Lhota u Vzorku')");
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.Databaze().open());
    TFOraZIR &c = *zir.Ciselniky();

    // The look-up is a function and not a ready answer, because it must run after the loop has set
    // the unit of its row.
    struct Pripad
    {
        const char *LhcIdZIR;
        std::function<QString()> Hledej;
        QString Ocekavano;
    };
    // The order matters: code 13 is asked for unit 7 and then for unit 8, so an answer kept for
    // one unit must not be given for the other. The cadastre code with quotes has to be treated as
    // a plain value: it matches nothing and comes back whole between dashes.
    const QList<Pripad> pripady{
        {"7", [&] { return c.JmenoOLH("12"); }, "Jan Novák"},
        {"7", [&] { return c.JmenoOLH("13"); }, "-13-"},
        {"8", [&] { return c.JmenoOLH("13"); }, "jiná jednotka"},
        {"7", [&] { return c.NazevMajitele("200005", "3"); }, "Obec O'Brien"},
        {"7", [&] { return c.NazevMajitele("200005", "1"); }, "-200005-"},
        {"7", [&] { return c.PopisOrgUrovne("1", "4"); }, "LS Vzorek"},
        {"7", [&] { return c.PopisOrgUrovne("2", "4"); }, "Revír Buk"},
        {"7", [&] { return c.PopisOrgUrovne("2", "5"); }, "-5-"},
        {"7", [&] { return c.PopisKatastru("xx1x600001"); }, "Lhota u Vzorku"},
        {"7", [&] { return c.PopisKatastru("x' OR '1'='1"); }, "-x' OR '1'='1-"},
        // No unit: the three look-ups of the unit's lists find nothing; the cadastres do not depend on it.
        {"", [&] { return c.JmenoOLH("12"); }, "-12-"},
        {"", [&] { return c.NazevMajitele("200005", "2"); }, "-200005-"},
        {"", [&] { return c.PopisOrgUrovne("1", "4"); }, "-4-"},
        {"", [&] { return c.PopisKatastru("xx1x600001"); }, "Lhota u Vzorku"},
    };
    // One module serves all the cases, so the look-ups also go through changes of unit, from 7 to
    // 8, back to 7 and to none.
    for (const Pripad &p : pripady) {
        zir.SetLhcIdZIR(QString::fromLatin1(p.LhcIdZIR));
        EXPECT_EQ(p.Hledej(), p.Ocekavano) << p.Ocekavano.toStdString();
    }

    // The answers are kept for the unit's life: a changed row is not asked again.
    zir.SetLhcIdZIR(QStringLiteral("7"));
    // The name was asked for unit 7 in the first case above. Although the row now holds another
    // text, the old name is still expected.
    Proved("UPDATE C_054 SET JMENO = 'změněno'");
    EXPECT_EQ(c.JmenoOLH("12"), QStringLiteral("Jan Novák"));
}

// Follows the unit's identifier from the loader to the look-ups: before the load the answer is the
// dashed code, afterwards the name, with no call of SetLhcIdZIR in the test.
TEST_F(OraZIR, LoadingAUnitMakesItsIdentifierTheOneOfTheLookUps)
{
    Proved("INSERT INTO T_LHC VALUES (1234, 7, '2020-01-01', '2029-12-31', 'Vzorek')");
    Proved("INSERT INTO C_054 VALUES (7, 12, 'Jan Novák')");
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.Databaze().open());
    // The row for code 12 exists, so the dashes come from the missing unit. The same question is
    // repeated after the load and must not get this earlier answer.
    EXPECT_EQ(zir.Ciselniky()->JmenoOLH("12"), QStringLiteral("-12-")) << "no unit yet";
    TLHC lhc;
    // The unit is read into an element the test owns; the checks below look both at the module's
    // identifier and at the properties filled in.
    zir.NactiLHCzZIR(lhc, 1234, 7);
    EXPECT_EQ(zir.LhcIdZIR(), QStringLiteral("7"));
    EXPECT_EQ(zir.Ciselniky()->JmenoOLH("12"), QStringLiteral("Jan Novák"));
    EXPECT_EQ(Hodnota(lhc, "LHC_NAZ"), QStringLiteral("Vzorek"));
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID")), 7);

    // A unit the table lacks: zero codes and no name.
    zir.NactiLHCzZIR(lhc, 1234, 8);
    // The same element is loaded a second time, so the values 1234, 7 and "Vzorek" of the first
    // load must be overwritten and not left standing.
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 0);
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID")), 0);
    EXPECT_EQ(Hodnota(lhc, "LHC_NAZ"), QString());
}

// ---------------------------------------------------------------------------
// Connection

TEST_F(OraZIR, PripojZIRAsksNothingAndARefusalIsToldOnceWithoutThePassword)
{
    // The scripted user has no answers prepared, which turns an unexpected login question into a
    // failure. The second call shows that connecting again while connected also reports success.
    TOraZIR zir(Nastaveni());
    EXPECT_TRUE(zir.PripojZIR()); // a login question would find no answer and throw
    EXPECT_TRUE(zir.PripojZIR());

    // A driver name Qt does not know makes the connection fail without needing a server that
    // refuses.
    TNastaveniZIR bezOvladace = Nastaveni();
    bezOvladace.Databaze.driver = QStringLiteral("QNOSUCHDRIVER");
    TOraZIR nepripojena(bezOvladace);
    EXPECT_FALSE(nepripojena.PripojZIR());
    // Two texts are expected, the database's own error and then the fixed advice, which is why the
    // advice is looked for at the end.
    const QStringList texty = mUi->texts({Kind::Error, Kind::Message});
    ASSERT_EQ(texty.size(), 2) << S(texty);
    EXPECT_EQ(texty.last(), QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
    // The common part of both test passwords is searched for in each text, the database's own
    // error included.
    for (const QString &text : texty)
        EXPECT_FALSE(text.contains(QStringLiteral("tajemstvi"))) << text.toStdString();
}

TEST_F(OraZIR, SettingsGiveTheConnectionAndThePasswordsWithTheirDefaults)
{
    // The settings are written to a real file and read back twice: first with the passwords left
    // out, then with one of them set.
    const QString soubor = QDir(mPrace.path()).filePath(QStringLiteral("vqv.ini"));
    {
        // The writing object goes out of scope before the file is opened for reading.
        platform::text::IniFile ini(soubor);
        ini.writeString(QStringLiteral("ZIR_ORAC"), QStringLiteral("Driver"), QStringLiteral("QODBC"));
        ini.writeString(QStringLiteral("ZIR_ORAC"), QStringLiteral("Database"), QStringLiteral("ZIR"));
    }
    // Just the driver and the database name were written, so the user and both passwords checked
    // below can come from nowhere but the defaults.
    TNastaveniZIR nastaveni = NactiNastaveniZIR(platform::text::IniFile(soubor), mPrace.path());
    EXPECT_EQ(nastaveni.Databaze.driver, QStringLiteral("QODBC"));
    EXPECT_EQ(nastaveni.Databaze.user, QStringLiteral("LHP"));
    EXPECT_EQ(nastaveni.UlozeneHeslo, QStringLiteral("vqz"));
    EXPECT_EQ(nastaveni.HesloZIR, QStringLiteral("VQZ"));
    {
        platform::text::IniFile ini(soubor);
        // Adds one key to the section already there; the value written must now win over the
        // default.
        ini.writeString(QStringLiteral("ZIR_ORAC"), QStringLiteral("HesloZIR"), QStringLiteral("jine"));
    }
    nastaveni = NactiNastaveniZIR(platform::text::IniFile(soubor), mPrace.path());
    EXPECT_EQ(nastaveni.HesloZIR, QStringLiteral("jine"));
}

// ---------------------------------------------------------------------------
// Export

/// Compartment 12 of a unit whose LHC_KOD_ID is 0: one stand with one
/// organisation level, a blank special status and SDR_POR, a category, a
/// group with a storey of one species with two damage lines of one code
/// (the first of extent 120), an afforestation line, non-forest and other land.
TOddeleni &PostavOddeleni(TLHC &Lhc)
{
    // LHC_KOD_ID is left unset on purpose of the first export test, which expects 0 as LHC_ID in
    // all the tables.
    Lhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 1234);
    Lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Vzorek"));
    Lhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1.2020"));
    // The returned compartment belongs to the set of Lhc, so the reference this function gives
    // back is valid while the caller's unit lives.
    TOddeleni &odd = Novy<TOddeleni>(Lhc.OddeleniMN(), QStringLiteral("12"));
    odd.SetODD(12);
    // The apostrophe travels as a key through the rows below this level, which shows that the
    // export passes values and does not paste them into the statement.
    TDilec &dilec = Novy<TDilec>(odd.DilecMN(), QStringLiteral("a'b"));
    dilec.SetDIL(QStringLiteral("a'b"));
    TPorost &porost = Novy<TPorost>(dilec.PorostMN(), QStringLiteral("1"));
    porost.SetPOR(QStringLiteral("1"));
    Nastav(porost, "MAJ_KOD", QStringLiteral("200005"));
    Nastav(porost, "POR_TEXT_Vse", QStringLiteral("Smrková tyčovina"));
    // The set makes the new element its current one, so the level's code is set through
    // AktualniPrvek.
    porost.Org_UrovenMN()->SetNovyPrvek(QStringLiteral("4"));
    porost.Org_UrovenMN()->AktualniPrvek()->SetPropertyAsInteger(QStringLiteral("ORG_UROVEN"), 4);
    Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), QStringLiteral("10a")), "KATEGORIE", QStringLiteral("10a"));
    TPorostniSkupina &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QStringLiteral("1a"));
    skupina.SetPSK(QStringLiteral("1a"));
    // Three decimals, so that the export has something to round: 2.456 is expected as 2.46 in
    // PSK_P.
    skupina.SetPlocha(2.456);
    TEtaz &etaz = Novy<TEtaz>(skupina.EtazMN(), QStringLiteral("1"));
    etaz.SetETAZ(QStringLiteral("1"));
    Nastav(etaz, "VEK", QStringLiteral("45"));
    TDrevina &drevina = Novy<TDrevina>(etaz.DrevinaMN(), QStringLiteral("SM"));
    drevina.SetDR_ZKR(QStringLiteral("SM"));
    Nastav(drevina, "ZAST", QStringLiteral("100"));
    // The first damage line has an extent of 120, above the limit of 99, so the export has to cut
    // it down.
    TPoskozeni &poskozeni = Novy<TPoskozeni>(drevina.PoskozeniMN(), QStringLiteral("11"));
    poskozeni.SetPOSKOZ_D(11);
    Nastav(poskozeni, "POSKOZ_R", QStringLiteral("120"));
    // Adds a second line under the same designation 11 and gives it no extent. After the export
    // removes the repeat, the surviving line must be the first, recognisable by its extent cut to
    // 99.
    drevina.PoskozeniMN()->SetNovyPrvekVzdy(QStringLiteral("11"));
    static_cast<TPoskozeni *>(drevina.PoskozeniMN()->AktualniPrvek())->SetPOSKOZ_D(11);
    // The element is created bare and handed to the set, which owns it from then on; nothing here
    // deletes it.
    auto *zalesneni = new TZalesneni;
    etaz.ZalesneniMN()->SetNextElement(zalesneni);
    Nastav(*zalesneni, "ZAL_DR", QStringLiteral("JD"));
    Novy<TBezlesi>(porost.BezlesiMN(), QStringLiteral("5")).SetBZL(5);
    Novy<TJinyPozemek>(porost.JinyPozemekMN(), QStringLiteral("6")).SetJP(6);
    return odd;
}

/// Every export table with its LHC_ID.
const QStringList TabulkyExportu{"T_ODD", "T_DIL", "T_POR", "T_KATEG", "T_PSK", "T_ETAZ",
                                 "T_DREVIN", "T_POSKOZ", "T_ZAL_DR", "T_BZL", "T_JP"};

// Exports the prepared compartment once and then compares the tables and the tree: the fixed
// values, the NULLs, the roundings and the changes the export leaves in the elements.
TEST_F(OraZIR, AUnitWithoutIdentifierIsExportedWithLhcId0AndTheFixedValues)
{
    TLHC lhc;
    TOddeleni &odd = PostavOddeleni(lhc);
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.PripojZIR());
    zir.VlozLHC_ZIR(lhc);
    zir.UlozOddeleni_ZIR(odd);
    EXPECT_EQ(zir.PocetChyb(), 0);
    // The rows are read below through another connection, so an open transaction would make the
    // following comparisons fail as well.
    EXPECT_FALSE(zir.Databaze().inTransaction()) << "the compartment is committed";

    // The date went in as "1.1.2020" and comes out in the order year, month, day, which shows it
    // was stored as a date and not as the property's text.
    EXPECT_EQ(S(Radky("T_LHC", {"LHC_KOD", "LHC_ID", "LHP_OD", "LHC_NAZ"})),
              S({"LHC_KOD=1234 LHC_ID=0 LHP_OD=2020-01-01 LHC_NAZ=Vzorek"}));
    // The comparison with a list of one entry also checks the number of rows: the two damage
    // lines, for example, must have become one row in T_POSKOZ.
    for (const QString &tabulka : TabulkyExportu)
        EXPECT_EQ(S(Radky(tabulka, {"LHC_ID"})), S({"LHC_ID=0"})) << tabulka.toStdString();
    EXPECT_EQ(S(Radky("T_ZVS", {"LHC_ID"})), S({})) << "a blank special status writes no row";

    TPorost &porost = *odd.Dilec()->AktualniPorost();
    // The single organisation level fills the first column and leaves NULL in the other two.
    // SDR_POR was left blank in the tree, so the N comes from the export.
    EXPECT_EQ(S(Radky("T_POR", {"DIL", "POR", "MAJ_KOD", "ORG_UR1", "ORG_UR2", "ORG_UR3", "SDR_POR", "OLH",
                                "POR_TEXT"})),
              S({"DIL=a'b POR=1 MAJ_KOD=200005 ORG_UR1=4 ORG_UR2=NULL ORG_UR3=NULL SDR_POR=N OLH=1 "
                 "POR_TEXT=Smrková tyčovina"}));
    EXPECT_EQ(Hodnota(porost, "SDR_POR"), QStringLiteral("N")) << "the stand keeps the N written";
    EXPECT_EQ(S(Radky("T_KATEG", {"PORADI", "KATEGORIE"})), S({"PORADI=0 KATEGORIE=10a"}));
    // The designation was set as "1a" but is held with a leading space, and the storey "1"
    // likewise as " 1 ", so the expected texts keep that padding. KVAL_P and LES_URAD are 0 in the
    // tree and NULL in the table.
    EXPECT_EQ(S(Radky("T_PSK", {"PSK", "PSK_P", "KVAL_P", "LES_URAD", "TER_TYP"})),
              S({"PSK= 1a PSK_P=2.46 KVAL_P=NULL LES_URAD=NULL TER_TYP=0"}));
    // ZDR_REP is an empty text and DR_PMP a real NULL; the way Radky prints them keeps the two
    // apart.
    EXPECT_EQ(S(Radky("T_DREVIN", {"PSK", "ETAZ", "DR_ZKR", "ZAST", "ZDR_REP", "DR_PMP", "HK"})),
              S({"PSK= 1a ETAZ= 1  DR_ZKR=SM ZAST=100 ZDR_REP= DR_PMP=NULL HK=0"}));
    EXPECT_EQ(S(Radky("T_POSKOZ", {"DR_ZKR", "POSKOZ_D", "POSKOZ_R"})), S({"DR_ZKR=SM POSKOZ_D=11 POSKOZ_R=99"}));
    // Reads the tree again after the export, because removing repeats and cutting the extent are
    // done on the elements themselves.
    const QList<TPoskozeni *> poskozeni = PrvkyMnoziny<TPoskozeni>(
        PrvkyMnoziny<TDrevina>(porost.AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN()).first()->PoskozeniMN());
    ASSERT_EQ(poskozeni.size(), 1) << "the repeated damage line is freed";
    EXPECT_EQ(Hodnota(*poskozeni.first(), "POSKOZ_R"), QStringLiteral("99")) << "the element keeps 99";
    EXPECT_EQ(S(Radky("T_ZAL_DR", {"ETAZ", "ZAL_DR"})), S({"ETAZ= 1  ZAL_DR=JD"}));
    // Here an unset KVAL_P stays 0, in contrast to the NULL expected in T_PSK above.
    EXPECT_EQ(S(Radky("T_BZL", {"MAJ_KOD", "BZL", "KVAL_P"})), S({"MAJ_KOD=200005 BZL=5 KVAL_P=0"}));
    EXPECT_EQ(S(Radky("T_JP", {"MAJ_KOD", "JP"})), S({"MAJ_KOD=200005 JP=6"}));
}

// A trigger plays the refusing database: one table turns its rows away while the others accept
// theirs, so the export must carry on and commit the rest.
TEST_F(OraZIR, ARefusedRowIsLoggedAndCountedAndTheOtherRowsAreCommitted)
{
    // The message of the trigger is looked for in the log further down, so both places have to
    // change together.
    Proved("CREATE TRIGGER odmitni BEFORE INSERT ON T_JP BEGIN SELECT RAISE(ABORT, 'jine pozemky odmitnuty'); END");
    TLHC lhc;
    TOddeleni &odd = PostavOddeleni(lhc);
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.PripojZIR());
    // VlozLHC_ZIR is not called first; the compartment finds its unit through its owner.
    zir.UlozOddeleni_ZIR(odd);
    // The compartment has a single row for T_JP, so one refusal is counted.
    EXPECT_EQ(zir.PocetChyb(), 1);
    EXPECT_EQ(Radky("T_JP", {"JP"}).size(), 0);
    EXPECT_EQ(Radky("T_BZL", {"BZL"}).size(), 1) << "the compartment's other rows are committed";
    EXPECT_EQ(Radky("T_DREVIN", {"DR_ZKR"}).size(), 1);

    QFile log(zir.SouborChyb());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Reading the bytes as Latin-1 is enough because the texts searched for below are plain ASCII.
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("\n****\nINSERT INTO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("T_JP"))) << text.toStdString();
    // The log shows the value between quotes as it is, without doubling the apostrophe inside, so
    // "a'b" appears as 'a'b'.
    EXPECT_TRUE(text.contains(QStringLiteral(" = 'a'b'"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("jine pozemky odmitnuty"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tajemstvi")));
}

// ---------------------------------------------------------------------------
// Loading

/// Compartment 3 of unit 7 with a sub-compartment "'", one stand of two
/// special statuses, a group whose storey is "01" with two rows of one
/// species, an afforestation line and damage, a category and the land.
void VlozOddeleni(const OraZIR &Test, const std::function<void(const QString &)> &Proved)
{
    (void)Test;
    // The key values shared by the rows from the stand down: unit 7, compartment 3,
    // sub-compartment, stand and owner. Four quotes are SQL for a text that holds one apostrophe.
    const QString stand = QStringLiteral("7, 3, '''', '1', 200005");
    Proved("INSERT INTO T_LHC VALUES (1234, 7, '2020-01-01', '2029-12-31', 'Vzorek')");
    // Compartment 4 is there so that the search for 3 has something to pass over.
    Proved("INSERT INTO T_ODD VALUES (7, 3), (7, 4)");
    Proved("INSERT INTO T_DIL VALUES (7, 3, '''')");
    // Levels 2 and 3 have the same code 21, so a loader that merged equal codes would come out
    // with two levels instead of three.
    Proved("INSERT INTO T_POR VALUES (" + stand
           + ", 4, 21, 21, '1', '16', 'A', 12, 'Smrková tyčovina', 'R', '1234', '1.1.2010')");
    // Two rows of special status for one stand; the loading test expects 31, the first one.
    Proved("INSERT INTO T_ZVS VALUES (" + stand + ", 31), (" + stand + ", 32)");
    Proved("INSERT INTO T_KATEG VALUES (" + stand + ", 0, '10a', 5)");
    // The group is called 'x', a designation that cannot result from its storeys, so the name as
    // read and the name derived can be told apart.
    Proved("INSERT INTO T_PSK VALUES (" + stand
           + ", 'x', 2.5, 2.4, 2.3, 1, 2, '5K', '5K9', 5, 10, 3, 'Okraj poškozen', 600001)");
    Proved("INSERT INTO T_ETAZ VALUES (" + stand
           + ", 'x', '01', 1.5, 0, 245, 100, 20, 0, NULL, 45, 8, 'N', 1, 0, NULL, 0, 1.2, 1, 2, 0, NULL, NULL, NULL, "
             "0, NULL, '2', 0.3, 30, 'D')");
    // Extends the stand's keys by group and storey for the species, damage and afforestation rows.
    const QString storey = stand + QStringLiteral(", 'x', '01'");
    // This row and the next share the abbreviation SM and differ in share, stocking and volumes:
    // 60, 40 and 300 here against 70, 50 and 310 there. The test can thus see which of them the
    // species ends up with.
    Proved("INSERT INTO T_DREVIN VALUES (" + storey
           + ", 'SM', 60, 'A', '', 40, 20, 22, 3, 28, 'A', 1, 200, 300, NULL, NULL, NULL, 0.5, 'C', '2', 10, 0, 0, "
             "250, 0)");
    Proved("INSERT INTO T_DREVIN VALUES (" + storey
           + ", 'SM', 70, 'A', '', 50, 21, 23, 3, 28, 'A', 1, 210, 310, NULL, NULL, NULL, 0.5, 'C', '2', 12, 0, 0, "
             "260, 0)");
    // The damage refers to the share 70, so it belongs to the second of the two species rows.
    Proved("INSERT INTO T_POSKOZ VALUES (" + storey + ", 'SM', 70, 11, 20)");
    Proved("INSERT INTO T_ZAL_DR VALUES (" + storey + ", 'JD', 100)");
    Proved("INSERT INTO T_BZL VALUES (" + stand + ", 5, 600001, 2, 0.1, 0.1, 0.1, 1, 'A', 'B')");
    Proved("INSERT INTO T_JP VALUES (" + stand + ", 6, 600001, 2, 0.2, 0.2, 0.2, 1, 'C', 'D')");
}

TEST_F(OraZIR, ACompartmentLoadsWithEverythingBelowItByTheKeysAsRead)
{
    VlozOddeleni(*this, [&](const QString &p) { Proved(p); });
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.Databaze().open());
    // A compartment that does not exist is answered with a null pointer and not with an empty
    // element.
    EXPECT_EQ(zir.NajdiANactiOddeleniZIR(1234, 7, 9), nullptr) << "no such compartment";
    TLHC lhc;
    std::unique_ptr<TOddeleni> nactene = zir.NajdiANactiOddeleniZIR(1234, 7, 3);
    ASSERT_NE(nactene, nullptr);
    EXPECT_EQ(zir.LhcIdZIR(), QStringLiteral("7"));
    // The reference is taken before release() empties the pointer. From the next line on the
    // unit's set owns the compartment, which therefore stays valid as long as lhc does.
    TOddeleni &odd = *nactene;
    lhc.OddeleniMN()->SetNextElement(nactene.release());
    EXPECT_EQ(odd.ODD(), 3);
    TDilec &dilec = *odd.Dilec();
    // The sub-compartment's key is a lone apostrophe. The stand checked next is found below it, so
    // the loader also searched by that key.
    EXPECT_EQ(Hodnota(dilec, "DIL"), QStringLiteral("'")) << "a value holding a quote is a value";
    TPorost &porost = *dilec.AktualniPorost();
    EXPECT_EQ(Hodnota(porost, "OLH_98n"), QStringLiteral("12"));
    EXPECT_EQ(Hodnota(porost, "ZVL_STATUT"), QStringLiteral("31")) << "the first special status only";
    EXPECT_EQ(porost.POR_TEXT(), QStringList{QStringLiteral("Smrková tyčovina")});
    EXPECT_EQ(Hodnota(porost, "HIST_LHC"), QStringLiteral("1234"));
    EXPECT_EQ(Hodnota(porost, "KAT_SPEC"), QStringLiteral("5"));
    const QList<TOrg_Uroven *> urovne = PrvkyMnoziny<TOrg_Uroven>(porost.Org_UrovenMN());
    // The number of levels matters because the export places them by position: with one of the
    // equal codes dropped, ORG_UR3 would be lost.
    ASSERT_EQ(urovne.size(), 3) << "levels 2 and 3 of one code have an element each";
    EXPECT_EQ(Hodnota(*urovne[2], "ORG_UROVEN"), QStringLiteral("21"));

    TPorostniSkupina &skupina = *porost.AktualniPorostniSkupina();
    EXPECT_EQ(Hodnota(skupina, "PSK_Nactene"), QStringLiteral("x"));
    // The designation 'x' survives in PSK_Nactene alone, checked one line above.
    EXPECT_NE(Hodnota(skupina, "PSK"), QStringLiteral("x")) << "derived from the storeys";
    EXPECT_EQ(Hodnota(skupina, "PSK_TEXT"), QStringLiteral("Okraj poškozen"));
    TEtaz &etaz = *skupina.AktualniEtaz();
    EXPECT_EQ(Hodnota(etaz, "ETAZ_nactene"), QStringLiteral("01"));
    // The expected text is computed by the model's own function, so the test follows its rule for
    // leading zeros and holds no copy of the result.
    EXPECT_EQ(Hodnota(etaz, "ETAZ"), UpravCastOznaceniBezNuly(QStringLiteral("01")));
    EXPECT_EQ(Hodnota(etaz, "ZAL_DRUH"), QStringLiteral("2"));
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    ASSERT_EQ(dreviny.size(), 1) << "two rows of one abbreviation fill one species";
    // The values of the later row replace those of the earlier, so stocking is 50 and not 40, and
    // the total volume 310 and not 300.
    EXPECT_EQ(Hodnota(*dreviny[0], "ZAST"), QStringLiteral("50")) << "the second row wins";
    EXPECT_EQ(Hodnota(*dreviny[0], "DR_ZAS_CEL"), QStringLiteral("310"));
    EXPECT_EQ(PrvkyMnoziny<TPoskozeni>(dreviny[0]->PoskozeniMN()).size(), 1);
    EXPECT_EQ(PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN()).size(), 1);
    EXPECT_EQ(PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()).size(), 1);
    EXPECT_EQ(PrvkyMnoziny<TJinyPozemek>(porost.JinyPozemekMN()).size(), 1);
}

// Loads one compartment twice, with the display switch off and on, and expects the same volumes
// both times.
TEST_F(OraZIR, VolumesLoadAsStoredWhateverTheDisplayUnderBarkSays)
{
    VlozOddeleni(*this, [&](const QString &p) { Proved(p); });
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.Databaze().open());
    QStringList zasoby;
    for (const bool bezKury : {false, true}) {
        // The switch is global to the model, so it is on just for the load and put back before the
        // first check. A failing assertion thus cannot leave it set for other tests, and the
        // values are read under the same setting in both rounds.
        PrepinaceModelu().ZasobyBezKury = bezKury;
        std::unique_ptr<TOddeleni> odd = zir.NajdiANactiOddeleniZIR(1234, 7, 3);
        PrepinaceModelu().ZasobyBezKury = false;
        ASSERT_NE(odd, nullptr);
        TDrevina &drevina = *PrvkyMnoziny<TDrevina>(
                                 odd->Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN())
                                 .first();
        // Both volumes come from the second SM row, whose values 310 and 260 win over 300 and 250.
        zasoby.append(Hodnota(drevina, "DR_ZAS_CEL") + u'/' + Hodnota(drevina, "ZAS_TAB_HA"));
    }
    EXPECT_EQ(zasoby, (QStringList{"310/260", "310/260"}));
}

// A round trip: the compartment is loaded from the state-forest tables, saved to the stand
// database, read back from there and compared with the first tree property by property.
TEST_F(OraZIR, ALoadedCompartmentSavedIntoANewStandDatabaseReadsBackEqual)
{
    VlozOddeleni(*this, [&](const QString &p) { Proved(p); });
    TOraZIR zir(Nastaveni());
    ASSERT_TRUE(zir.Databaze().open());
    TLHC lhc;
    std::unique_ptr<TOddeleni> nactene = zir.NajdiANactiOddeleniZIR(1234, 7, 3);
    ASSERT_NE(nactene, nullptr);
    TOddeleni &odd = *nactene;
    lhc.OddeleniMN()->SetNextElement(nactene.release());

    // The stand database is given its unit row before the compartment is saved into it.
    Otevri([](TRadkyOvr98 &radky) { radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}}); });
    ASSERT_TRUE(UlozOddeleni_DB98(odd, *mOvr, false)) << S(mUi->texts({Kind::Message, Kind::Error}));
    std::unique_ptr<TOddeleni> zpet = NactiOddeleni98(QStringLiteral("3"), *mOvr, false);
    ASSERT_NE(zpet, nullptr);
    // The compartment read back gets a unit of its own, so both trees hang under an owner when
    // they are compared and each unit frees its own compartment.
    TLHC znovu;
    TOddeleni &odd98 = *zpet;
    znovu.OddeleniMN()->SetNextElement(zpet.release());
    QStringList rozdily;
    // Left out: what the stand tables have no column for, the designations
    // as read, and the year of the stock the state-forest tables lack.
    const QStringList mimo{"HIST_ROZD",   "HIST_LHC",     "HIST_LHPOD",         "M_TEZ_PROC",
                           "PSK_Nactene", "ETAZ_nactene", "Rok_zjisteni_zasoby"};
    TPorovnaniStromu jak;
    jak.Znacky = false;
    // A property is compared unless it is listed in mimo or its class says it is not stored for
    // this element. The class is taken from the element at hand, because the function is called
    // for different kinds of elements.
    jak.Vlastnost = [&](TEntity &Prvek, const QString &Jmeno) {
        const TElementClass &trida = Prvek.ClassType();
        return !mimo.contains(Jmeno) && trida.Property(trida.IndexOfProperty(Jmeno)).IsStoredFor(Prvek);
    };
    // The comparison adds a line for each difference, so an empty list means equal trees, and a
    // failing check prints what differs.
    Porovnej(odd, odd98, QStringLiteral("ODD 3"), rozdily, jak);
    EXPECT_EQ(S(rozdily), S(QStringList()));
}

} // namespace
