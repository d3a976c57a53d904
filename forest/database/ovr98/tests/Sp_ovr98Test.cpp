// The stand database module on folders made from the catalogue: where it
// finds its folders and settings, what it opens, and how it fails.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tabulky/TabulkaMZD.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

using platform::data::FieldType;
using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

// A file that cannot be opened gives a fixed marker instead of empty bytes, so a vanished file
// does not pass for an emptied one when contents are compared before and after.
QByteArray Obsah(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

// Replaces the whole content, so no tail of a longer old file survives. The assertion returns only
// from this helper and marks the test as failed.
void Zapis(const QString &Soubor, const QByteArray &Obsah)
{
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Obsah);
}

// The fixture makes fresh folders for each test but no module: the tests create it themselves,
// because the settings and the state of the files have to be in place before its constructor runs.
class Ovr98 : public ::testing::Test
{
protected:
    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
};

} // namespace

TEST_F(Ovr98, OpensEveryTableOfTheTemplatesWithTheirLinks)
{
    // With no folder passed, the constructor takes the data folder from the settings, and the
    // folder it found also ends up in the shared variables checked below.
    TOvr98 ovr;
    EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
    EXPECT_EQ(ovr.AdresarDEZ(), mSlozky.Dez());
    EXPECT_EQ(PromenneSp_ovr98().CestaDat, mSlozky.Data());
    // The pointer is tested before isOpen(), since a component whose table was not opened can be
    // null, as Tb_OrgUr3 shows below.
    for (K komponenta : {K::TB_LHC, K::TB_SK, K::TB_ETAZ, K::TB_DR, K::TB_TEZOB, K::TB_ZAL, K::Tb_ZvlSt, K::TB_ID,
                         K::Tb_Nal, K::Tb_Zvl_Stat, K::Tb_RustTab, K::TbObce6, K::TB_HS, K::TB_OLH, K::TB_PorKtg,
                         K::TB_OrgUr1, K::TB_OrgUr2})
        ASSERT_TRUE(ovr.Tabulka(komponenta) && ovr.Tabulka(komponenta)->isOpen()) << Komponenta(komponenta).Jmeno;
    // Lookup by name accepts lower case and gives the same table object as the enumerator.
    EXPECT_EQ(ovr.Tabulka(u"tb_sk"), ovr.Tabulka(K::TB_SK));
    EXPECT_EQ(ovr.Tabulka(K::Tb_OrgUr3), nullptr); // only with ciselnik\ORGUR3.DB
    // Links between tables are checked by identity: the master source has to be the module's own
    // table object, not another cursor on the same file.
    EXPECT_EQ(ovr.Tabulka(K::TB_SK)->masterSource(), ovr.Tabulka(K::TB_Porost));
    EXPECT_EQ(ovr.Tabulka(K::TbObce)->masterSource(), ovr.Tabulka(K::TbKU));
    EXPECT_EQ(ovr.Hledac(THledacOvr98::DTZ_DR).DataSource(), ovr.Tabulka(K::TB_DR));
    EXPECT_EQ(ovr.Hledac(THledacOvr98::DTZ_DR).FindStyle(), TFindStyle::FromTop);
    EXPECT_EQ(ovr.Hledac(THledacOvr98::dtz_TEZOB).DataField(), QStringLiteral("N_Zkratka_Dreviny"));
    EXPECT_FALSE(ovr.StaryFormatEtazi());
    EXPECT_TRUE(ovr.PovolitStaryFormatEtazi());
    // A complete set of folders opens silently: no chooser, message or offer to fill a table was
    // recorded.
    EXPECT_TRUE(mUi->records().isEmpty());

    // Closing goes in two groups. The stand tables close first while the code lists stay open, and
    // the table objects outlive both calls, so their state can still be asked.
    ovr.ZavriTabulky();
    EXPECT_FALSE(ovr.Tabulka(K::TB_SK)->isOpen());
    EXPECT_TRUE(ovr.Tabulka(K::Tb_Nal)->isOpen());
    ovr.ZavriCiselniky();
    EXPECT_FALSE(ovr.Tabulka(K::Tb_Nal)->isOpen());
    EXPECT_FALSE(ovr.Tabulka(K::TbObce6)->isOpen());
}

TEST_F(Ovr98, TheManagementSetFolderIsTheSiblingDEZInAnyCase)
{
    // The folder is renamed on disk before the module exists; the path reported afterwards carries
    // the spelling found there, not a fixed "DEZ".
    QDir(mSlozky.Cesta(u"data")).rename(QStringLiteral("DEZ"), QStringLiteral("dez"));
    TOvr98 ovr;
    EXPECT_EQ(ovr.AdresarDEZ(), mSlozky.Cesta(u"data/dez"));
    EXPECT_TRUE(ovr.Tabulka(K::TB_HS)->isOpen());
}

TEST_F(Ovr98, TheDataFolderComesFromTheKeyTheCallerChoosesWithAnyPrefix)
{
    // The two keys name different folders, so the result shows which one was read. Their prefixes
    // also differ in case from the "PATH=" used elsewhere, and the prefix must not remain in the
    // folder.
    mSlozky.NastavVqv(QStringLiteral("DATA"), QStringLiteral("path=") + mSlozky.Cesta(u"jinde"));
    mSlozky.NastavVqv(QStringLiteral("DataNacist"), QStringLiteral("Path=") + mSlozky.Data());
    // This flag moves the reading from DATA to DataNacist. It has to be set before the
    // constructor, which resolves the folder.
    PromenneSp_ovr98().NacistZeZdroje = true;
    TOvr98 ovr;
    EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
}

TEST_F(Ovr98, AFolderGivenByTheCallerIsOpenedWithoutReadingOrWritingTheSettings)
{
    // Both settings would lead elsewhere if they were read: DATA names another folder, and ANO
    // brings up the chooser when no folder is passed.
    mSlozky.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=") + mSlozky.Cesta(u"jinde"));
    mSlozky.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // Taken after the settings are prepared and before the module is created, so any byte the
    // constructor wrote would show in the comparison.
    const QByteArray vqv = Obsah(mSlozky.Vqv());
    TOvr98 ovr(mSlozky.Data());
    EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
    EXPECT_EQ(mUi->count(Kind::Folder), 0) << "no chooser";
    EXPECT_EQ(Obsah(mSlozky.Vqv()), vqv);
}

// The value of MANAGER is compared with its case: "NE" alone suppresses the chooser, while "ne"
// and "Ne" count as any other word. A chosen folder is written back to the settings, a cancelled
// choice changes nothing.
TEST_F(Ovr98, OnlyManagerNEKeepsTheChooserAwayAndACancelledChoiceEndsTheProgram)
{
    const QString zvoleny = QStringLiteral("PATH=") + mSlozky.Data();
    struct Pripad
    {
        const char *manager;
        bool nabidnout;
    };
    for (const Pripad &p : {Pripad{"NE", false}, Pripad{"ne", true}, Pripad{"Ne", true}, Pripad{"ANO", true}}) {
        SCOPED_TRACE(p.manager);
        mSlozky.NastavVqv(QStringLiteral("MANAGER"), QString::fromLatin1(p.manager));
        // Set again in each round, because an accepted choice overwrites DATA with the good folder
        // and the next round would then start from a valid setting.
        mSlozky.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=") + mSlozky.Cesta(u"data"));
        // The answer is queued only when a chooser is expected; an unused one would wait and
        // answer a later dialog.
        if (p.nabidnout)
            mUi->pushFileName(mSlozky.Data());
        // The records pile up over the rounds, so each round compares with the count just before
        // its own creation.
        const int pred = mUi->count(Kind::Folder);
        if (!p.nabidnout) { // the folder of the setting, which holds no tables
            EXPECT_THROW(TOvr98(), EOtevreniOvr98);
            continue;
        }
        TOvr98 ovr;
        EXPECT_EQ(mUi->count(Kind::Folder), pred + 1);
        EXPECT_EQ(mUi->records().last().caption, QStringLiteral("Vyhledej adresář dat Zorvanu."));
        EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
        // A new reader takes the value from the file itself, which proves that the choice was
        // stored on disk, with its "PATH=" prefix.
        EXPECT_EQ(platform::text::IniFile(mSlozky.Vqv()).readString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), {}),
                  zvoleny); // written back
    }

    // Taken anew after the loop, since the accepted choices have changed the file in the meantime.
    const QByteArray vqv = Obsah(mSlozky.Vqv());
    mUi->pushFileName(QString()); // cancelled
    // MANAGER is still "ANO" from the last round, so the chooser also appears when the folder is
    // read through the other key.
    PromenneSp_ovr98().NacistZeZdroje = true;
    EXPECT_THROW(TOvr98(), EUkonceniAplikace);
    EXPECT_EQ(mUi->records().last().kind, Kind::Error);
    EXPECT_EQ(mUi->records().last().text, QStringLiteral("Neúspěšné otevření souboru s údaji."));
    // Three choosers were accepted in the loop and one was cancelled here: 3 + 1 = 4.
    EXPECT_EQ(mUi->texts({Kind::Folder}).size(), 4);
    EXPECT_EQ(Obsah(mSlozky.Vqv()), vqv);

    // MANAGER still asks for the chooser, so this flag alone has to hold it back. NacistZeZdroje
    // also stays set, which is why the usable folder goes into DataNacist.
    PromenneSp_ovr98().NevyhledavatAdresar = true; // the unit's own creation
    mSlozky.NastavVqv(QStringLiteral("DataNacist"), zvoleny);
    const int pred = mUi->count(Kind::Folder);
    TOvr98 ovr;
    EXPECT_EQ(mUi->count(Kind::Folder), pred);
}

// The settings reach two places: the module's own getters and the global switches of the model.
// The test runs two creations, first without one optional code list and then with it.
TEST_F(Ovr98, SettingsOfDezIniGoToTheModuleAndTheModel)
{
    // Renamed rather than deleted, so that the same list can be put back for the second creation.
    const QString bezOchrany = QDir(mSlozky.Ciselnik()).filePath(QStringLiteral("ZVL_STBzOchr.DB"));
    ASSERT_TRUE(QFile::rename(bezOchrany, bezOchrany + QStringLiteral(".jinde")));
    struct Pripad
    {
        QString klic;
        QString hodnota;
    };
    // The values try the tolerance of each kind of key. Yes/no keys ignore case and blanks, so " a
    // n o " and "ANO " both count as yes; the mode word must match exactly; the land register mode
    // is passed on as written.
    for (const Pripad &p : {Pripad{"VerzeProNarodniPark", " a n o "}, Pripad{"VerzeProHOVAL", "ANO "},
                            Pripad{"VerzeProSLPZelvory", "ne"}, Pripad{"ZpusobVyplneniPovinnehoMZD", "DLEBRIXELA"},
                            Pripad{"PocitatHSdleLumbraPostaru", "NE"}, Pripad{"triditKategoriePredHSdleLUMBRA", "ano"},
                            Pripad{"Katastr6mist9Mist", "Sest"}, Pripad{"probirky_Z_Tabulky", "Ano"}})
        mSlozky.NastavDezIni(p.klic, p.hodnota);
    {
        // The inner block ends the module's life before the list is renamed back and the second
        // module is created.
        TOvr98 ovr;
        EXPECT_TRUE(ovr.VerzeProNarodniPark());
        EXPECT_TRUE(ovr.VerzeProHOVAL());
        EXPECT_FALSE(ovr.VerzeProSLPZelvory());
        // This key is not among the cases above and so shows the default of an edition switch,
        // which is off.
        EXPECT_FALSE(ovr.VerzeProJelmensko());
        // The editions are combined as bits, so equality also proves that no other edition was
        // switched on.
        EXPECT_EQ(ovr.Vydani(), unsigned(VydaniNarodniPark | VydaniHOVAL));
        EXPECT_EQ(ovr.ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::normalne); // capitals match nothing
        // A reference to the program-wide switches, which the constructor has filled; they do not
        // belong to the module and outlive it.
        const TPrepinaceModelu &p = PrepinaceModelu();
        EXPECT_FALSE(p.HSPostaru);
        EXPECT_TRUE(p.TriditKategoriePredHS);
        EXPECT_TRUE(p.probirky_Z_Tabulky);
        // This switch and the next one are not set by any case. Their defaults differ, off here
        // and on below.
        EXPECT_FALSE(p.ODVOZ_TEZzHS);
        EXPECT_TRUE(p.DoplnovatKtgZvlOchrZeSamostTabulek);
        EXPECT_EQ(p.RezimKatastru, QStringLiteral("Sest"));
        // Asked for, but the code list without nature protection is missing.
        EXPECT_FALSE(p.CiselnikZvlStBezOchrPrir);
        // The switch and the opened file have to agree: with the list missing, the module falls
        // back to the ordinary one instead of failing.
        EXPECT_EQ(QFileInfo(ovr.Tabulka(K::Tb_Zvl_Stat)->path()).fileName(), QStringLiteral("ZVL_STAT.DB"));
    }
    ASSERT_TRUE(QFile::rename(bezOchrany + QStringLiteral(".jinde"), bezOchrany));
    // These two values are added to the settings of the first part; the keys not named again keep
    // their earlier values.
    mSlozky.NastavDezIni(QStringLiteral("ZpusobVyplneniPovinnehoMZD"), QStringLiteral("dleBrixela"));
    mSlozky.NastavDezIni(QStringLiteral("VerzeProSLPZelvory"), QStringLiteral("ANO"));
    // The switches are global and still hold the results of the first creation, so they are reset
    // to make sure the checks below see only what the second one sets.
    PrepinaceModelu() = TPrepinaceModelu();
    TOvr98 ovr;
    EXPECT_EQ(ovr.ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::dleBrixel);
    EXPECT_TRUE(PrepinaceModelu().CiselnikZvlStBezOchrPrir);
    EXPECT_EQ(QFileInfo(ovr.Tabulka(K::Tb_Zvl_Stat)->path()).fileName(), QStringLiteral("ZVL_STBzOchr.DB"));
    EXPECT_EQ(QFileInfo(ovr.Tabulka(K::Tb_tety1)->path()).fileName(), QStringLiteral("TechnTyp.db"));
}

TEST_F(Ovr98, TheMzdModeReadsTheSpellingOfTheModuleAndThatOfTheSettingsDialog)
{
    // Two words lead to each special mode, with and without the final "a" of the name, for
    // instance "dleBrixela" and "dleBrixel". Dropping either spelling would silently turn such a
    // setting into another mode.
    const std::pair<const char *, TZpusobVyplneniPovinnehoMZD> pripady[] = {
        {"dleBrixela", TZpusobVyplneniPovinnehoMZD::dleBrixel},
        {"dleBrixel", TZpusobVyplneniPovinnehoMZD::dleBrixel},
        {"dleQuarna2011", TZpusobVyplneniPovinnehoMZD::dleQuarn2011},
        {"dleQuarn2011", TZpusobVyplneniPovinnehoMZD::dleQuarn2011},
        {"normalne", TZpusobVyplneniPovinnehoMZD::normalne},
    };
    for (const auto &[slovo, zpusob] : pripady) {
        mSlozky.NastavDezIni(QStringLiteral("ZpusobVyplneniPovinnehoMZD"), QString::fromLatin1(slovo));
        // The mode is read at creation, so each word needs a module of its own.
        TOvr98 ovr;
        EXPECT_EQ(ovr.ZpusobVyplneniPovinnehoMZD(), zpusob) << slovo;
    }
}

TEST_F(Ovr98, WithoutDezIniEveryKeyHasItsDefault)
{
    TOvr98 ovr;
    EXPECT_EQ(ovr.Vydani(), 0u);
    // A missing key and an unknown word differ: without the key the mode is dleQuarn2011, whereas
    // a word that matches nothing gives normalne.
    EXPECT_EQ(ovr.ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::dleQuarn2011);
    EXPECT_TRUE(PrepinaceModelu().HSPostaru);
    EXPECT_FALSE(PrepinaceModelu().TriditKategoriePredHS);
    EXPECT_EQ(PrepinaceModelu().RezimKatastru, QStringLiteral("dleDat"));
}

TEST_F(Ovr98, TablePasswordsComeFromTheSettingsAndAreNeverShown)
{
    {
        // This first run uses the passwords present before the test writes any, and both must be
        // known to the session.
        TOvr98 ovr;
        EXPECT_TRUE(RelaceOvr98().hasPassword(QStringLiteral("81K7R90")));
        EXPECT_TRUE(RelaceOvr98().hasPassword(QStringLiteral("zq")));
    }
    // The passwords live in the session, not in the module, so destroying the module would not
    // remove them. After the reset the search places are given again, before the settings are
    // written and read.
    platform::ui::SessionState::instance().reset(); // a new run
    NastavMistaVyhledavani({mSlozky.Cesta(u"nastaveni"), mSlozky.Cesta(u"sada"), mSlozky.Cesta(u"")});
    mSlozky.NastavVqv(QStringLiteral("HesloTabulekSady"), QStringLiteral("Sada1X7"));
    mSlozky.NastavVqv(QStringLiteral("HesloTabulekModulu"), QStringLiteral("mq"));
    TOvr98 ovr;
    // The whole list is compared, not single members: the passwords of the first run must be gone,
    // and the order is that of the set followed by that of the module.
    EXPECT_EQ(RelaceOvr98().passwords(), (QStringList{"Sada1X7", "mq"}));
    for (const auto &zaznam : mUi->records())
        EXPECT_FALSE(zaznam.text.contains(QStringLiteral("Sada1X7")) || zaznam.text.contains(QStringLiteral("mq")));
}

TEST_F(Ovr98, MissingOrganisationalListsAreMadeAndOfferedForFilling)
{
    // The tables are removed through the database layer before the module exists, so its
    // constructor meets them as missing, not as damaged.
    platform::data::Database dez(QStringLiteral("DB_DEZ98"), mSlozky.Dez());
    dez.deleteTable(QStringLiteral("ORGUR1.DB"));
    dez.deleteTable(QStringLiteral("ORGUR2.DB"));
    TOvr98 ovr;
    // Each missing list is offered once, ORGUR1 before ORGUR2.
    EXPECT_EQ(mUi->texts({Kind::Table}),
              (QStringList{"Zapiš čiselník správ( lesních závodů ).", "Zapiš čiselník revírů"}));
    // The recreated table needs exactly the code and a text of 20 characters; the size is checked
    // because the file was built from the module's own definition.
    const Table &orgur = *ovr.Tabulka(K::TB_OrgUr1);
    ASSERT_EQ(orgur.fields().size(), 2);
    EXPECT_EQ(orgur.fields()[0].name, QStringLiteral("KOD"));
    EXPECT_EQ(orgur.fields()[1].size, 20);
}

// A damaged file may still hold the user's data, so it must not be treated like a missing one,
// which is made anew. The four files cover the management set, the code lists and the stand data.
TEST_F(Ovr98, ATableThatCannotBeOpenedIsNeverReplacedAndStopsTheCreation)
{
    for (const QString &soubor : {QDir(mSlozky.Dez()).filePath(QStringLiteral("ORGUR1.DB")),
                                  QDir(mSlozky.Dez()).filePath(QStringLiteral("PorPO.DB")),
                                  QDir(mSlozky.Ciselnik()).filePath(QStringLiteral("TVAR.DB")),
                                  QDir(mSlozky.Data()).filePath(QStringLiteral("ETAZ.DB"))}) {
        SCOPED_TRACE(soubor.toStdString());
        // The good content is restored at the end of each round, so only one table is damaged at a
        // time and the exception can be tied to it.
        const QByteArray puvodni = Obsah(soubor);
        const QByteArray poskozeny = QByteArray("poškozená tabulka").repeated(20);
        Zapis(soubor, poskozeny);
        try {
            TOvr98 ovr;
            // Reached only if the constructor returned, which means the damage went unnoticed.
            ADD_FAILURE() << "created";
        } catch (const EOtevreniOvr98 &chyba) {
            EXPECT_TRUE(QString::fromUtf8(chyba.what()).contains(QFileInfo(soubor).fileName())) << chyba.what();
        }
        // The bytes must still be the damaged ones; an empty table put in their place would fail
        // here.
        EXPECT_EQ(Obsah(soubor), poskozeny);
        Zapis(soubor, puvodni);
    }
    // ORGUR1 is offered for filling when it is missing, but not when it is damaged.
    EXPECT_EQ(mUi->count(Kind::Table), 0);
}

TEST_F(Ovr98, RegionTablesOpenEachOnItsOwnAndMissingSideTablesAreMade)
{
    // The faults are of two sorts: one region table is damaged and one is missing, which leaves
    // their components null, while two missing side tables are created.
    Zapis(QDir(mSlozky.Ciselnik()).filePath(QStringLiteral("KU.db")), "poškozený");
    QFile::remove(QDir(mSlozky.Ciselnik()).filePath(QStringLiteral("9_6_WIN.db")));
    platform::data::Database dez(QStringLiteral("DB_DEZ98"), mSlozky.Dez());
    dez.deleteTable(QStringLiteral("PorKtg.DB"));
    dez.deleteTable(QStringLiteral("CisSCHU.db"));
    TOvr98 ovr;
    EXPECT_EQ(ovr.Tabulka(K::Tb9_6Win), nullptr);
    EXPECT_EQ(ovr.Tabulka(K::TbKU), nullptr);
    EXPECT_EQ(ovr.Tabulka(K::TbKU6), nullptr);
    // The neighbours open in spite of that, TbObce included, although its master TbKU is not
    // there.
    for (K komponenta : {K::TbObce, K::TbORP, K::Tb_KU6, K::TbObce6, K::TB_PorKtg, K::Tb_cisSchu})
        EXPECT_TRUE(ovr.Tabulka(komponenta) && ovr.Tabulka(komponenta)->isOpen()) << Komponenta(komponenta).Jmeno;
    // A table made on the spot also gets its index, in the order of compartment, sub-compartment,
    // stand and identifier.
    EXPECT_EQ(ovr.Tabulka(K::TB_PorKtg)->indexFieldNames(), (QStringList{"ODDELENI", "DILEC", "POROST", "ID"}));
    // Nothing is asked or told here, unlike for the missing organisational lists.
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(Ovr98, AManagersTableThatCannotBeOpenedIsToldAndTheCreationGoesOn)
{
    // The same kind of damage stops the creation for other tables. For OLH it costs one error
    // message, and the component stays null, so users of this table have to test the pointer.
    Zapis(QDir(mSlozky.Dez()).filePath(QStringLiteral("OLH.DB")), "poškozený");
    TOvr98 ovr;
    ASSERT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_TRUE(mUi->texts({Kind::Error}).first().startsWith(QStringLiteral("Nelze otevřít tabulku OLH\n")));
    EXPECT_EQ(ovr.Tabulka(K::TB_OLH), nullptr);
}

TEST_F(Ovr98, TheSoilImprovingSpeciesTableIsLoadedAtEveryCreation)
{
    {
        // The block closes the table and its database before the module opens the same file.
        platform::data::Database dez(QStringLiteral("DB_DEZ98"), mSlozky.Dez());
        auto mel = dez.createTable(QStringLiteral("MelDRVyhl.DB"), {{QStringLiteral("oHS"), FieldType::Integer},
                                                                    {QStringLiteral("LT"), FieldType::String, 80},
                                                                    {QStringLiteral("hDR"), FieldType::String, 20},
                                                                    {QStringLiteral("p"), FieldType::Integer},
                                                                    {QStringLiteral("DR"), FieldType::String, 80}});
        mel->append();
        mel->setValue(u"oHS", 45);
        mel->setValue(u"LT", QStringLiteral("3b, 4b"));
        mel->setValue(u"p", 25);
        mel->setValue(u"DR", QStringLiteral("bk, jd"));
        mel->post();
    }
    {
        TOvr98 ovr;
        ASSERT_FALSE(TabulkaMZDBehu().JeVestavena());
        // Rows are counted from 1. The lists are normalised for searching: "3b, 4b" becomes
        // "3B,4B," and "bk, jd" becomes ",BK,JD,", in capitals, without blanks and with closing
        // commas; the species also get a leading one.
        const strlt_MZD radek = TabulkaMZDBehu().MZDZaznam(1);
        EXPECT_EQ(radek.LT, QStringLiteral("3B,4B,"));
        EXPECT_EQ(radek.DR, QStringLiteral(",BK,JD,"));
        EXPECT_EQ(radek.p, 25);
    }
    // The loaded table is global and would survive the first module. Without the file, the next
    // creation has to return to the built-in rows instead of keeping the old ones.
    platform::data::Database(QStringLiteral("DB_DEZ98"), mSlozky.Dez()).deleteTable(QStringLiteral("MelDRVyhl.DB"));
    TOvr98 ovr;
    EXPECT_TRUE(TabulkaMZDBehu().JeVestavena());
}

TEST_F(Ovr98, ProposalViewsFollowTheCurrentStoreyAndTheirKinds)
{
    {
        platform::data::Database data(QStringLiteral("DB_QV98"), mSlozky.Data());
        auto etaz = data.openTable(QStringLiteral("ETAZ.DB"));
        // Two storeys with the same six kinds of proposal, twelve rows in all, so a view that
        // ignored either the storey or the kind would return too many.
        for (int id : {5, 6}) {
            etaz->append();
            etaz->setValue(u"VAZBA", 1);
            etaz->setValue(u"ETAZ", QString::number(id));
            etaz->setValue(u"ID", id);
            etaz->post();
        }
        auto navrh = data.openTable(QStringLiteral("NAVRH.DB"));
        int id = 0;
        for (int vazba : {5, 6})
            for (int druh : {0, 3, 7, 10, 11, 12}) {
                navrh->append();
                navrh->setValue(u"Vazba", vazba);
                navrh->setValue(u"N_Druh_vykonu", druh);
                navrh->setValue(u"ID", ++id);
                navrh->post();
            }
    }
    TOvr98 ovr;
    Table &etaz = *ovr.Tabulka(K::TB_ETAZ);
    etaz.setMasterSource(nullptr, QString()); // the whole storey table, without its stand group
    // Packs the storey and the kind of each visible row into one number, so kind 7 of storey 6
    // reads 607 and one comparison checks both filters and the order.
    const auto druhy = [&](K pohled) {
        QList<qint64> vysledek;
        Table &t = *ovr.Tabulka(pohled);
        for (t.first(); !t.eof(); t.next())
            vysledek.append(t.asInteger(u"Vazba") * 100 + t.asInteger(u"N_Druh_vykonu"));
        return vysledek;
    };
    // The later storey comes first, so the second round has to move the views back and cannot pass
    // on their starting position.
    for (qint64 storey : {6, 5}) {
        ASSERT_TRUE(etaz.locate(QStringLiteral("ID"), {storey}));
        // Called after the storey cursor has moved, to bring the proposal views to the new current
        // storey.
        ovr.HakEtaze();
        EXPECT_EQ(druhy(K::TB_ZAL), (QList<qint64>{storey * 100, storey * 100 + 3, storey * 100 + 7}));
        EXPECT_EQ(druhy(K::TB_TEZOB), QList<qint64>{storey * 100 + 10});
        EXPECT_EQ(druhy(K::TB_NAVRH), QList<qint64>{storey * 100 + 11});
        EXPECT_EQ(druhy(K::TB_Pror), QList<qint64>{storey * 100 + 12});
        // This view filters by storey only, so it shows all six kinds.
        EXPECT_EQ(druhy(K::Tb_navrh1).size(), 6);
    }
}
