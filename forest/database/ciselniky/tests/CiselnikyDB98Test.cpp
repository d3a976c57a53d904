// The management-set code lists read from the stand database module and
// written back into it, the module's code-list tables handed to the
// code-list holder, and the code lists opened for reading beside another
// program.

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;
using K = TKomponentaOvr98;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

using TRadek = QVariantMap;

/// Writes a table into `Slozka`: with the catalogue's columns when `Pole` is
/// empty, anew with `Pole` otherwise, holding these rows, keyed on its
/// first `Klic` columns.
void Napln(const QString &Slozka, const QString &Soubor, const QList<TRadek> &Radky, FieldDefs Pole = {},
           int Klic = 0)
{
    // The database and its cursor live only for this call, so nothing here still holds the table
    // when a test makes the module.
    platform::data::Database databaze(QStringLiteral("test"), Slozka);
    // The catalogue entry is dereferenced at once, so a file the catalogue does not know has to
    // come with its own `Pole`.
    if (Pole.isEmpty())
        Pole = PoleTabulky(*TabulkaKatalogu(Soubor), 0);
    const auto tabulka = databaze.createTable(Soubor, Pole, Klic);
    for (const TRadek &radek : Radky) {
        tabulka->append();
        // Columns the row does not name are not set, so a test can leave values out.
        for (auto it = radek.cbegin(); it != radek.cend(); ++it)
            tabulka->setValue(it.key(), it.value());
        tabulka->post();
    }
}

template <class Prvek>
Prvek &Prvek_(TLesniMnozina *Mnozina, int Index)
{
    // A null element and one of another class both give null here. The throw then ends the test
    // with a message instead of a dereferenced null pointer.
    auto *prvek = dynamic_cast<Prvek *>(Mnozina->GetElement(Index));
    if (!prvek)
        throw std::runtime_error("no element of that class");
    return *prvek;
}

// Gives each test its own folders and an empty container. The module is left to the test body,
// because the tables have to be written before it opens them.
class CiselnikyDB98 : public ::testing::Test
{
protected:
    // The body runs after the members are made, so the classes are registered before a test or a
    // derived fixture puts elements into the lists.
    CiselnikyDB98() { RegisterLesCisOrClasses(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // The module is a local of the test body, so it is destroyed before these folders are.
    TSlozkyOvr98 mSlozky;
    TCiselNexor mCiselniky;
};

} // namespace

TEST(NahradMezery, ReducesBlankRunsAndReplacesCharacters)
{
    struct Pripad
    {
        QString Text;
        QString Vysledek;
    };
    // In the first case the two blanks give one `$` and the comma stays. The second shows that
    // blanks at the ends are trimmed away, not replaced.
    const Pripad pripady[] = {
        {"3B  4B,5B X", "3B$4B,5B$X"},
        {"  1A ", "1A"},
        {"", ""},
        {"a b   c", "a$b$c"},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(NahradMezery(p.Text, QStringLiteral("$")), p.Vysledek) << p.Text.toStdString();
    // Unlike the runs of blanks above, neighbouring characters are not merged: two commas give two
    // `$`.
    EXPECT_EQ(NahradZnak(u',', QStringLiteral("3B,4B,,5B"), QStringLiteral("$")), "3B$4B$$5B");
    EXPECT_EQ(NahradZnak(u',', QStringLiteral("3B"), QStringLiteral("$")), "3B");
}

// Writes each table with values that can be told apart, reads them into the empty container, and
// reads again to show that filled lists are not touched.
TEST_F(CiselnikyDB98, FillsEveryListFromTheManagementSetTablesOnce)
{
    const QString dez = mSlozky.Dez();
    // An older managers' table names the licence OLH_LIC.
    Napln(dez, "OLH.DB", {{{"KOD", 5}, {"POPIS", "Ing. Novák"}, {"OLH_LIC", "L-5"}}},
          {{"KOD", FieldType::Float}, {"POPIS", FieldType::String, 40}, {"OLH_LIC", FieldType::String, 20}});
    Napln(dez, "TAB_HS.DB",
          {{{"CISLO_HS", 21}, {"NAZEV_HS", "exponovaná"}, {"OBMYTI", 110}, {"OBN_DOBA", 30}, {"POD_MEL_DR", 25},
            {"ODVOZ_TEZ", "A"}, {"SEST_DTO", " n"}},
           {{"CISLO_HS", 43}, {"NAZEV_HS", "kyselá"}, {"SEST_DTO", ""}}});
    // Two of the four species columns are empty or blank and must give no rows. The forest types
    // are parted by blanks as well as by a comma, and the lone X must not turn up as a type.
    Napln(dez, "MEL_DREV.DB",
          {{{"Cislo_HS", 21}, {"Mel_dr1", "BK"}, {"Mel_dr2", "JD"}, {"Mel_dr3", ""}, {"Mel_dr4", "  "},
            {"MZD", 30}, {"LT", "3B  4B,5B X"}}});
    // There is no row of code 0, so the reader has to add its own entry, expected below after the
    // table's row.
    Napln(dez, "CisSCHU.db", {{{"SCHU_KOD", 4}, {"SCHU_NAZEV", "Luh"}, {"SCHU_SML", "smlouva"}}});
    Napln(dez, "ORGUR1.DB", {{{"KOD", 1}, {"POPIS", "Správa"}}});
    Napln(dez, "ORGUR2.DB", {{{"KOD", 11}, {"POPIS", "Revír A"}}, {{"KOD", 12}, {"POPIS", "Revír B"}}});
    Napln(dez, "ORGUR3.DB", {{{"KOD", 7}, {"POPIS", "Úsek"}}});
    // The older layout of the thinning percentages.
    FieldDefs probir{{"DREVINA", FieldType::String, 20}, {"PODMINKA", FieldType::String, 20}};
    // Gives 19 columns, Proc06_10 to Proc96_100. The lower bound is padded to two digits, the
    // upper one is not.
    for (int od = 6; od <= 96; od += 5)
        probir.append({QStringLiteral("Proc%1_%2").arg(od, 2, 10, QLatin1Char('0')).arg(od + 4), FieldType::Integer});
    TRadek smrk{{"DREVINA", "SM"}, {"PODMINKA", "HS<40"}};
    // The offset 2 skips DREVINA and PODMINKA. The values run from 10 to 28, so a column read into
    // the wrong place would show.
    for (int k = 0; k < 19; ++k)
        smrk.insert(probir[2 + k].name, 10 + k);
    Napln(dez, "Probir.DB", {smrk}, probir);
    FieldDefs hoval{{"TVL", FieldType::Integer}};
    // Five prefixes with ten numbers each give 50 text columns after TVL.
    for (const char *predpona : {"MNG", "HL_DR", "V_DR", "ZAST_DR", "SLT_LT"})
        for (int i = 1; i <= 10; ++i)
            hoval.append({QStringLiteral("%1%2").arg(QLatin1String(predpona)).arg(i), FieldType::String, 10});
    Napln(dez, "HovalRSH.DB", {{{"TVL", 3}, {"HL_DR1", "SMX"}, {"SLT_LT1", "6K"}}}, hoval);

    // The module opens tables as it is made, so the files have to be in the folders by now.
    TOvr98 ovr;
    ovr.Tabulka(K::TB_OLH)->close(); // held closed: closed again after the read
    NactiCiselnikyDB98(mCiselniky, ovr);

    ASSERT_EQ(mCiselniky.OLHMN()->GetCount(), 1);
    const TOLH &olh = Prvek_<TOLH>(mCiselniky.OLHMN(), 0);
    // KOD is a float column in this table, yet the name must carry 5 without decimals.
    EXPECT_EQ(olh.GetName(), "CiOLH 5");
    EXPECT_EQ(olh.mJMENO, QStringLiteral("Ing. Novák"));
    EXPECT_EQ(olh.mCIS_LIC, "L-5");
    EXPECT_FALSE(ovr.Tabulka(K::TB_OLH)->isOpen());
    EXPECT_TRUE(ovr.Tabulka(K::TB_HS)->isOpen()) << "held open: stays open";

    ASSERT_EQ(mCiselniky.CisHsMN()->GetCount(), 2);
    const TCisHs &hs = Prvek_<TCisHs>(mCiselniky.CisHsMN(), 0);
    EXPECT_EQ(hs.GetName(), "CiHS 21");
    EXPECT_EQ(hs.mCISLO_HS, 21);
    EXPECT_EQ(hs.mOBMYTI, 110);
    EXPECT_EQ(hs.mOBN_DOBA, 30);
    EXPECT_EQ(hs.mMZD, 25);
    EXPECT_EQ(hs.mODVOZ_TEZ, "A");
    // The stored " n" must come back trimmed and in upper case, and the empty value of the second
    // set must count as "A".
    EXPECT_EQ(hs.JdeDoSestavDTO(), "N");
    EXPECT_EQ(Prvek_<TCisHs>(mCiselniky.CisHsMN(), 1).JdeDoSestavDTO(), "A");

    // BK$JD and 3B$4B$5B, expanded to one row per species and forest type.
    const QStringList cekane{"BK 3B", "BK 4B", "BK 5B", "JD 3B", "JD 4B", "JD 5B"};
    // The species is the outer order and the forest type the inner one: two species by three types
    // make six rows, each repeating the set number and share of the single MEL_DREV.DB row.
    QStringList mzd;
    for (int i = 0; i < mCiselniky.MZDHospSoubMN()->GetCount(); ++i) {
        const auto &radek = Prvek_<TMZDHospSoub>(mCiselniky.MZDHospSoubMN(), i);
        EXPECT_EQ(radek.mCISLO_HS, 21);
        EXPECT_EQ(radek.mMZD, 30);
        mzd.append(radek.mDR_ZKR + u' ' + radek.mLT_SLT);
    }
    EXPECT_EQ(mzd, cekane);

    ASSERT_EQ(mCiselniky.CisSCHUMN()->GetCount(), 2);
    EXPECT_EQ(Prvek_<TCisSCHU>(mCiselniky.CisSCHUMN(), 0).GetName(), "SCHU 4 - Luh");
    const TCisSCHU &zadne = Prvek_<TCisSCHU>(mCiselniky.CisSCHUMN(), 1);
    EXPECT_EQ(zadne.GetName(), QStringLiteral("SCHU 0 - Není SCHU"));
    EXPECT_EQ(zadne.mSCHU_KOD, 0);
    EXPECT_EQ(zadne.mSCHU_SML, QStringLiteral("Není"));
    EXPECT_EQ(zadne.mSCHU_POPIS, QStringLiteral("Plocha není součástí žádného smluvně chráněného území"));

    ASSERT_EQ(mCiselniky.OrgUr1MN()->GetCount(), 1);
    EXPECT_EQ(Prvek_<TOrgUr>(mCiselniky.OrgUr1MN(), 0).GetName(), QStringLiteral("OrgUr 1 - Správa"));
    ASSERT_EQ(mCiselniky.OrgUr2MN()->GetCount(), 2);
    // The code was written as a number but is held as text in the element.
    EXPECT_EQ(Prvek_<TOrgUr>(mCiselniky.OrgUr2MN(), 1).mKod, "12");
    ASSERT_EQ(mCiselniky.OrgUr3MN()->GetCount(), 1);
    EXPECT_EQ(Prvek_<TOrgUr>(mCiselniky.OrgUr3MN(), 0).mPopis, QStringLiteral("Úsek"));

    ASSERT_EQ(mCiselniky.ProbirkaDezMN()->GetCount(), 1);
    const TProbirkaDez &probirka = Prvek_<TProbirkaDez>(mCiselniky.ProbirkaDezMN(), 0);
    EXPECT_EQ(probirka.mDrevina, "SM");
    EXPECT_EQ(probirka.mPodminka, "HS<40");
    // ProcTV counts from 1 while the columns above were numbered from 0, so ProcTV(1) is 10 and
    // ProcTV(19) is 28.
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(probirka.ProcTV(k), 9 + k) << k; // Proc06_10 gives ProcTV1, Proc96_100 ProcTV19

    ASSERT_EQ(mCiselniky.HovalRSHMN()->GetCount(), 1);
    EXPECT_EQ(Prvek_<THovalRSH>(mCiselniky.HovalRSHMN(), 0).mTVL, 3);

    // A second run leaves every list as it was.
    QList<int> pocty;
    // Counts are enough here, since a repeated filling would add elements: the managers would go
    // from 1 to 2.
    const auto spocti = [&] {
        return QList<int>{mCiselniky.OLHMN()->GetCount(),     mCiselniky.CisHsMN()->GetCount(),
                          mCiselniky.MZDHospSoubMN()->GetCount(), mCiselniky.CisSCHUMN()->GetCount(),
                          mCiselniky.OrgUr1MN()->GetCount(),  mCiselniky.OrgUr2MN()->GetCount(),
                          mCiselniky.OrgUr3MN()->GetCount(),  mCiselniky.ProbirkaDezMN()->GetCount(),
                          mCiselniky.HovalRSHMN()->GetCount()};
    };
    pocty = spocti();
    NactiCiselnikyDB98(mCiselniky, ovr);
    EXPECT_EQ(spocti(), pocty);
    EXPECT_TRUE(mUi->records().isEmpty());
}

// The counterpart of the test above: the newer column names, a protected-area table that has its
// own code 0, and optional tables that are absent, none of which may raise a message.
TEST_F(CiselnikyDB98, CurrentLayoutsAndTablesThatAreMissing)
{
    const QString dez = mSlozky.Dez();
    Napln(dez, "OLH.DB", {{{"KOD", 8}, {"POPIS", "Ing. Malá"}, {"CIS_LIC", "L-8"}}});
    Napln(dez, "CisSCHU.db", {{{"SCHU_KOD", 0}, {"SCHU_NAZEV", "vlastní"}}, {{"SCHU_KOD", 2}, {"SCHU_NAZEV", "Ves"}}});
    FieldDefs probir{{"DREVINA", FieldType::String, 20}, {"PODMINKA", FieldType::String, 20}};
    // This layout has 16 columns named like the element's places, against 19 ranges in the older
    // one.
    for (int k = 1; k <= 16; ++k)
        probir.append({QStringLiteral("ProcTV%1").arg(k), FieldType::Integer});
    TRadek buk{{"DREVINA", "BK"}};
    for (int k = 1; k <= 16; ++k)
        buk.insert(QStringLiteral("ProcTV%1").arg(k), k);
    // The file name is in lower case here and mixed case in the test above; the reader has to find
    // both.
    Napln(dez, "probir.db", {buk}, probir);

    TOvr98 ovr;
    mCiselniky.OrgUr3MN()->SetNextElement(new TOrgUr); // a filled list is left alone
    NactiCiselnikyDB98(mCiselniky, ovr);
    EXPECT_EQ(Prvek_<TOLH>(mCiselniky.OLHMN(), 0).mCIS_LIC, "L-8");
    ASSERT_EQ(mCiselniky.CisSCHUMN()->GetCount(), 2) << "code 0 is in the table";
    EXPECT_EQ(Prvek_<TCisSCHU>(mCiselniky.CisSCHUMN(), 0).mSCHU_NAZEV, QStringLiteral("vlastní"));
    const TProbirkaDez &probirka = Prvek_<TProbirkaDez>(mCiselniky.ProbirkaDezMN(), 0);
    EXPECT_EQ(probirka.ProcTV(16), 16);
    // The table ends at ProcTV16, so the next place must read 0.
    EXPECT_EQ(probirka.ProcTV(17), 0);
    EXPECT_EQ(mCiselniky.OrgUr3MN()->GetCount(), 1);
    EXPECT_EQ(mCiselniky.HovalRSHMN()->GetCount(), 0) << "no HovalRSH.DB";
    EXPECT_EQ(mCiselniky.MZDHospSoubMN()->GetCount(), 0);
    EXPECT_TRUE(mUi->records().isEmpty());
}

// A thinning table with DREVINA alone fits neither layout. The reader must report it without
// throwing and still fill the other lists.
TEST_F(CiselnikyDB98, UnreadableThinningTableGoesToTheProtocolAndTheRestIsRead)
{
    Napln(mSlozky.Dez(), "Probir.DB", {{{"DREVINA", "SM"}}}, {{"DREVINA", FieldType::String, 20}});
    Napln(mSlozky.Dez(), "ORGUR1.DB", {{{"KOD", 1}, {"POPIS", "Správa"}}});
    TOvr98 ovr;
    // Has to be in place before the read, because it collects what the read sends to the protocol.
    TTestovaciProtokol protokol;
    NactiCiselnikyDB98(mCiselniky, ovr);
    EXPECT_EQ(mCiselniky.ProbirkaDezMN()->GetCount(), 0);
    ASSERT_EQ(protokol.Texty().size(), 1);
    EXPECT_TRUE(protokol.Texty()[0].contains(QStringLiteral("Probir.DB"), Qt::CaseInsensitive))
        << protokol.Texty()[0].toStdString();
    EXPECT_EQ(mCiselniky.OrgUr1MN()->GetCount(), 1);
}

TEST_F(CiselnikyDB98, HolderLooksUpTheModulesTablesAndFallsBackWhenReleased)
{
    // The code 1A stands in the module's table and in the holder's own one with different texts,
    // so the text found tells which table was read.
    Napln(mSlozky.Ciselnik(), "CIS_LT.DB", {{{"Kod", "1A"}, {"POPIS", "modulu"}}});
    Napln(mSlozky.Dez(), "OLH.DB", {{{"KOD", 5}, {"POPIS", "Ing. Novák"}}});
    Napln(mSlozky.Dez(), "KATEGPOR.DB", {{{"ODDELENI", 1}}}, {{"ODDELENI", FieldType::Integer}});
    // The holder's own folder, which answers the look-up once the module's tables are unbound.
    QTemporaryDir vlastni;
    Napln(vlastni.path(), "Cis_LT.db", {{{"Kod", "1A"}, {"POPIS", "vlastní"}}},
          {{"Kod", FieldType::String, 3}, {"POPIS", FieldType::String, 30}});

    TOvr98 ovr;
    tciselnik ciselnik;
    ciselnik.NastavSlozkuCiselniku(vlastni.path());
    PrevezmiTabulky(ciselnik, ovr);
    // The same pointer is expected: the holder works on the module's cursor, not on a second one
    // over the same file.
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_LT), ovr.Tabulka(K::Tb_LT));
    // The look-up ignores case both ways: "KOD" finds the column Kod and "1a" finds the row 1A.
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::Tb_LT), "KOD", "1a", "POPIS", false), "modulu");
    // The key is given as text although the code was written as the number 5.
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::tb_OLH), "KOD", "5", "POPIS", false),
              QStringLiteral("Ing. Novák"));
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::tb_ZVL_Stat), ovr.Tabulka(K::Tb_Zvl_Stat));
    // Tables the module had not opened yet: opened when their file exists.
    ASSERT_NE(ciselnik.Tabulka(TCiselnikTab::Tb_PorKtg1), nullptr);
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_PorKtg1), ovr.Tabulka(K::TB_porKTG1));
    // Without a file the property stays null, so callers must expect a null table here.
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_OrgUr3), nullptr);
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_PorZvlSt), nullptr);

    UvolniTabulky(ciselnik);
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::Tb_LT), "KOD", "1a", "POPIS", false),
              QStringLiteral("vlastní"));
    // The holder's own folder contains just Cis_LT.db, so nothing takes the place of the managers'
    // table.
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::tb_OLH), nullptr);
}

// A lock held on the code-list folder must not keep the module from opening its tables there; it
// reads them without the right to write and says nothing about it.
TEST_F(CiselnikyDB98, CodeListsOpenBesideAProgramThatWritesTheirFolder)
{
    // Made before the module and held to the end of the test, so the folder is locked while the
    // module opens its tables.
    const platform::paradox::FolderLock jinyProgram(mSlozky.Ciselnik());
    // Without a lock that is really held for writing, the checks below would prove nothing.
    ASSERT_TRUE(jinyProgram.isWritable());
    TOvr98 ovr;
    EXPECT_TRUE(mUi->records().isEmpty()) << "nobody is told the code lists are in use";
    EXPECT_FALSE(ovr.Tabulka(K::Tb_LT)->isWritable());
    EXPECT_FALSE(ovr.Tabulka(K::TbObce6)->isWritable());
    EXPECT_TRUE(ovr.Tabulka(K::TB_HS)->isWritable()) << "the module writes the management-set tables";
    EXPECT_TRUE(ovr.Tabulka(K::TB_LHC)->isWritable());
}

// Looks for lock files while the module is alive, since a lock might be gone again after it.
TEST_F(CiselnikyDB98, ModuleTakesNoLockOnTheCodeLists)
{
    TOvr98 ovr;
    const QString zamek = QDir(mSlozky.Ciselnik()).filePath(QString::fromLatin1(platform::paradox::FolderLock::kLockFileName));
    EXPECT_FALSE(QFileInfo::exists(zamek));
    // The management-set folder is written and so must have the lock file. This also shows that
    // the name looked for is right, which the absence above alone would not.
    EXPECT_TRUE(QFileInfo::exists(
        QDir(mSlozky.Dez()).filePath(QString::fromLatin1(platform::paradox::FolderLock::kLockFileName))));
}

namespace {

// The element joins the list first and is filled through the reference afterwards, so the
// reference must not be used once the list has let the element go.
template <class Prvek> Prvek &Pridej(TLesniMnozina *Mnozina)
{
    auto *prvek = new Prvek;
    Mnozina->SetNextElement(prvek);
    return *prvek;
}

template <class Prvek = TOrgUr> void PridejKod(TLesniMnozina *Mnozina, const QString &Kod, const QString &Popis)
{
    auto &prvek = Pridej<Prvek>(Mnozina);
    // The writer names a row with a repeated key by GetName, so with the code as the name the test
    // can look for it in the warning.
    prvek.SetName(Kod);
    prvek.mKod = Kod;
    prvek.mPopis = Popis;
}

/// Every row of a table, its values joined by "|" (NULL as nothing).
QStringList Radky(const QString &Slozka, const QString &Soubor)
{
    // A separate read-only database reads what is in the files, independently of the module's
    // cursors.
    platform::data::Database databaze(QStringLiteral("cteni"), Slozka, nullptr,
                                      platform::data::Database::Access::ReadOnly);
    const auto tabulka = databaze.openTable(Soubor);
    QStringList radky;
    for (tabulka->first(); !tabulka->eof(); tabulka->next()) {
        QStringList hodnoty;
        // The values follow the table's own column order, and an empty column still leaves its
        // separator, so the expected texts show columns that were not written.
        for (int i = 0; i < tabulka->fields().size(); ++i)
            hodnoty.append(tabulka->asString(tabulka->fields()[i].name));
        radky.append(hodnoty.join(u'|'));
    }
    return radky;
}

/// The digests of a table's files (its name without extension, any case).
QMap<QString, QByteArray> OtiskTabulky(const QString &Slozka, const QString &Jmeno)
{
    QMap<QString, QByteArray> otisk;
    const QMap<QString, QByteArray> vse = OtiskySlozky(Slozka);
    // Takes in each file that shares the table's base name, not just the .DB file, so a companion
    // file that is added, lost or changed also makes the digests differ.
    for (auto i = vse.cbegin(); i != vse.cend(); ++i)
        if (QFileInfo(i.key()).completeBaseName().compare(Jmeno, Qt::CaseInsensitive) == 0)
            otisk.insert(i.key(), i.value());
    return otisk;
}

// Fills the lists the writer takes: two management sets, one unit of the first level and two of
// the second, one cadastral area and one manager. The tests count on these numbers and may add
// elements of their own.
class UlozCiselnikyDB98Test : public CiselnikyDB98
{
protected:
    UlozCiselnikyDB98Test()
    {
        auto &hs = Pridej<TCisHs>(mCiselniky.CisHsMN());
        hs.mCISLO_HS = 21;
        hs.mNAZEV_HS = QStringLiteral("exponovaná");
        hs.mOBMYTI = 110;
        hs.mOBN_DOBA = 30;
        hs.mMZD = 25;
        hs.mODVOZ_TEZ = QStringLiteral("A");
        hs.SetJdeDoSestavDTO(QStringLiteral("N"));
        // Nothing but the number is set, which shows how untouched properties are written: the row
        // becomes "43||0|0||0||A".
        Pridej<TCisHs>(mCiselniky.CisHsMN()).mCISLO_HS = 43;
        PridejKod(mCiselniky.OrgUr1MN(), QStringLiteral("1"), QStringLiteral("Správa"));
        PridejKod(mCiselniky.OrgUr2MN(), QStringLiteral("11"), QStringLiteral("Revír A"));
        PridejKod(mCiselniky.OrgUr2MN(), QStringLiteral("12"), QStringLiteral("Revír B"));
        PridejKod<TKodPopis>(mCiselniky.katastryMN(), QStringLiteral("600000"), QStringLiteral("Horní Ves"));
        auto &olh = Pridej<TOLH>(mCiselniky.OLHMN());
        olh.mKOD = QStringLiteral("5");
        olh.mJMENO = QStringLiteral("Ing. Novák");
        olh.mCIS_LIC = QStringLiteral("L-5");
    }
};

} // namespace

// Covers the whole round: old rows replaced, unfit rows left out with a single warning, cursors
// opened again, and the lists read back through the module.
TEST_F(UlozCiselnikyDB98Test, EachTableGetsItsListAndTheReadersGetTheListsBack)
{
    const QString dez = mSlozky.Dez();
    // The old row 9 must be gone afterwards, as the list replaces the rows instead of adding to
    // them.
    Napln(dez, "ORGUR1.DB", {{{"KOD", 9}, {"POPIS", "stará"}}});
    // An older managers' table names the licence OLH_LIC; ORGUR2.DB is keyed on its code.
    Napln(dez, "OLH.DB", {{{"KOD", 7}, {"POPIS", "starý"}, {"OLH_LIC", "L-7"}}},
          {{"KOD", FieldType::Float}, {"POPIS", FieldType::String, 40}, {"OLH_LIC", FieldType::String, 20}});
    // The key of one column is carried over to the new table, and it is what makes the second code
    // 11 below a duplicate.
    Napln(dez, "ORGUR2.DB", {}, {{"KOD", FieldType::Integer}, {"POPIS", FieldType::String, 20}}, 1);
    // Rows the tables cannot take: a code that is no number, a name too
    // long for its column, a key that a row before has.
    PridejKod(mCiselniky.OrgUr1MN(), QStringLiteral("x"), QStringLiteral("chybný"));
    // The name has 21 characters for a column of 20; the warning must mention that 20.
    PridejKod<TKodPopis>(mCiselniky.katastryMN(), QStringLiteral("600011"), QString(21, u'V'));
    // The fixture already has a unit 11 in this list. The earlier row stays, so "znovu" must not
    // reach the table.
    PridejKod(mCiselniky.OrgUr2MN(), QStringLiteral("11"), QStringLiteral("znovu"));
    // A good row after the unfit one shows that leaving a row out does not end the writing of its
    // table.
    PridejKod<TKodPopis>(mCiselniky.katastryMN(), QStringLiteral("600012"), QStringLiteral("Dolní Ves"));

    TOvr98 ovr;
    ASSERT_TRUE(ovr.Tabulka(K::TB_HS)->isOpen());
    UlozCiselnikyDB98(mCiselniky, ovr);

    EXPECT_EQ(Radky(dez, "TAB_HS.DB"),
              (QStringList{QStringLiteral("21|exponovaná|110|30||25|A|N"), "43||0|0||0||A"}))
        << "POC_OBNOVY is left empty";
    EXPECT_EQ(Radky(dez, "ORGUR1.DB"), QStringList{QStringLiteral("1|Správa")});
    EXPECT_EQ(Radky(dez, "ORGUR2.DB"), (QStringList{QStringLiteral("11|Revír A"), QStringLiteral("12|Revír B")}));
    // The separator at the end belongs to a third column that the list has no property for, so it
    // stays empty.
    EXPECT_EQ(Radky(dez, "KATASTRY.DB"), (QStringList{QStringLiteral("600000|Horní Ves|"),
                                                      QStringLiteral("600012|Dolní Ves|")}));
    // The licence goes into OLH_LIC, the name tried when the table has no CIS_LIC.
    EXPECT_EQ(Radky(dez, "OLH.DB"), QStringList{QStringLiteral("5|Ing. Novák|L-5")});
    const QStringList varovani = mUi->texts({Kind::Warning});
    ASSERT_EQ(varovani.size(), 1);
    const QStringList vynechane = varovani[0].split(u'\n');
    ASSERT_EQ(vynechane.size(), 3) << varovani.join(u'\n').toStdString();
    // The lines follow the order in which the tables are written: ORGUR1, ORGUR2, then KATASTRY.
    EXPECT_TRUE(vynechane[0].contains(u"\"x\"") && vynechane[0].contains(u"ORGUR1", Qt::CaseInsensitive));
    EXPECT_TRUE(vynechane[1].contains(u"ORGUR2", Qt::CaseInsensitive) && vynechane[1].contains(u"11"));
    EXPECT_TRUE(vynechane[2].contains(u"KATASTRY", Qt::CaseInsensitive) && vynechane[2].contains(u"20"));

    // The module's cursor was opened again and reads the new rows.
    ASSERT_TRUE(ovr.Tabulka(K::TB_HS)->isOpen());
    // A fresh container is needed, because the reader skips lists that already have elements.
    TCiselNexor nactene;
    NactiCiselnikyDB98(nactene, ovr);
    ASSERT_EQ(nactene.CisHsMN()->GetCount(), 2);
    const TCisHs &hs = Prvek_<TCisHs>(nactene.CisHsMN(), 0);
    EXPECT_EQ(hs.mNAZEV_HS, QStringLiteral("exponovaná"));
    EXPECT_EQ(hs.mMZD, 25);
    EXPECT_EQ(hs.JdeDoSestavDTO(), "N");
    EXPECT_EQ(Prvek_<TOLH>(nactene.OLHMN(), 0).mCIS_LIC, "L-5");
    EXPECT_EQ(Prvek_<TOrgUr>(nactene.OrgUr2MN(), 1).GetName(), QStringLiteral("OrgUr 12 - Revír B"));
}

// Each case spoils one table in its own way and then asks for all of them to be written. The
// spoiled one must keep its files, the others must get their rows, and the exception must name the
// one that failed.
TEST_F(UlozCiselnikyDB98Test, ATableThatFailsStaysAsItWasAndTheOthersAreWritten)
{
    struct Pripad
    {
        const char *Popis;
        const char *Tabulka;
        /// Spoils the table; what it gives is held until the write is done.
        std::function<std::shared_ptr<void>(TOvr98 &, const QString &Dez)> Pokaz;
    };
    const Pripad pripady[] = {
        {"open in another cursor", "OLH",
         [](TOvr98 &Ovr, const QString &) -> std::shared_ptr<void> {
             // This cursor is not one of the module's components, so the writer does not let it go
             // and finds the table in use. The shared_ptr<void> keeps the deleter of the
             // unique_ptr and still destroys a Table.
             return Ovr.DB_ph98().openTable(QStringLiteral("OLH.DB"));
         }},
        {"damaged", "KATASTRY",
         [](TOvr98 &, const QString &Dez) -> std::shared_ptr<void> {
             QFile soubor(QDir(Dez).filePath(QStringLiteral("KATASTRY.DB")));
             // WriteOnly on its own truncates the file, so nothing of the old table is left.
             EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
             soubor.write("not a table");
             return {};
         }},
        {"without a column it needs", "ORGUR2",
         [](TOvr98 &Ovr, const QString &Dez) -> std::shared_ptr<void> {
             // The module's cursor has to let the table go before it can be made anew.
             Ovr.UvolniTabulku(K::TB_OrgUr2);
             // POPIS is missing and has no older name to fall back on, so the writer throws before
             // it replaces anything.
             Napln(Dez, "ORGUR2.DB", {{{"KOD", 3}}}, {{"KOD", FieldType::Integer}});
             return {};
         }},
        {"read-only", "ORGUR1",
         [](TOvr98 &, const QString &Dez) -> std::shared_ptr<void> {
             QFile::setPermissions(QDir(Dez).filePath(QStringLiteral("ORGUR1.DB")),
                                   QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             return {};
         }},
    };
    for (const Pripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Popis);
        // New folders and a new module for each case keep one spoiled table from reaching the
        // next. The container is shared, as writing only reads its lists.
        TSlozkyOvr98 slozky;
        TOvr98 ovr;
        const QString dez = slozky.Dez();
        // Held until the end of the pass. Being declared after the module, it is released before
        // the module goes.
        const std::shared_ptr<void> drzi = pripad.Pokaz(ovr, dez);
        const QString tabulka = QString::fromLatin1(pripad.Tabulka);
        // Root writes a read-only file all the same.
        if (tabulka == u"ORGUR1" && QFileInfo(QDir(dez).filePath(QStringLiteral("ORGUR1.DB"))).isWritable())
            continue;
        // Taken after the table was spoiled, so the comparison below is with the spoiled state and
        // not with the sound table.
        const auto pred = OtiskTabulky(dez, tabulka);
        try {
            UlozCiselnikyDB98(mCiselniky, ovr);
            ADD_FAILURE() << "no failure told";
        } catch (const std::runtime_error &chyba) {
            // The writer builds the message with toStdString, which gives UTF-8, so it has to be
            // read back the same way.
            const QString zprava = QString::fromUtf8(chyba.what());
            const QString cesta = QDir(dez).filePath(tabulka + QStringLiteral(".DB"));
            EXPECT_TRUE(zprava.startsWith(QStringLiteral("Tabulku %1 nelze uložit").arg(cesta))) << zprava.toStdString();
            EXPECT_EQ(zprava.count(QStringLiteral("Tabulku ")), 1) << "only the table that failed";
        }
        EXPECT_EQ(OtiskTabulky(dez, tabulka), pred);
        EXPECT_EQ(Radky(dez, "TAB_HS.DB").size(), 2) << "the other tables are written";
        // OLH.DB is last in the writing order and TAB_HS.DB first, so rows in both show that the
        // writer went on past the failure. When OLH is itself the spoiled table, it has no new
        // rows to check.
        if (tabulka != u"OLH") {
            EXPECT_EQ(Radky(dez, "OLH.DB"), QStringList{QStringLiteral("5|Ing. Novák|L-5")});
        }
    }
}

TEST_F(UlozCiselnikyDB98Test, OnlyTheTablesAskedForAreWritten)
{
    TOvr98 ovr;
    const QString dez = mSlozky.Dez();
    // The fixture's lists for these two tables are not empty, so an unwanted write would change
    // the digests.
    const auto olh = OtiskTabulky(dez, QStringLiteral("OLH"));
    const auto katastry = OtiskTabulky(dez, QStringLiteral("KATASTRY"));
    // The mask is 1 | 2 = 3, which takes TAB_HS.DB and both ORGUR tables; the bits 4 and 8 of the
    // other two are not in it.
    UlozCiselnikyDB98(mCiselniky, ovr, CiselnikHS | CiselnikOrgUr);
    EXPECT_EQ(Radky(dez, "ORGUR2.DB").size(), 2);
    EXPECT_EQ(Radky(dez, "TAB_HS.DB").size(), 2);
    EXPECT_EQ(OtiskTabulky(dez, QStringLiteral("OLH")), olh);
    EXPECT_EQ(OtiskTabulky(dez, QStringLiteral("KATASTRY")), katastry);
}
