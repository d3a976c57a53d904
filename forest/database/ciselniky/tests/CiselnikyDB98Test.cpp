// The management-set code lists read from the stand database module, the
// module's code-list tables handed to the code-list holder, and the code
// lists opened for reading beside another program.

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
#include <QFileInfo>
#include <QTemporaryDir>

using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

using TRadek = QVariantMap;

/// Writes a table into `Slozka`: with the catalogue's columns when `Pole` is
/// empty, anew with `Pole` otherwise, holding these rows.
void Napln(const QString &Slozka, const QString &Soubor, const QList<TRadek> &Radky, FieldDefs Pole = {})
{
    platform::data::Database databaze(QStringLiteral("test"), Slozka);
    if (Pole.isEmpty())
        Pole = PoleTabulky(*TabulkaKatalogu(Soubor), 0);
    const auto tabulka = databaze.createTable(Soubor, Pole);
    for (const TRadek &radek : Radky) {
        tabulka->append();
        for (auto it = radek.cbegin(); it != radek.cend(); ++it)
            tabulka->setValue(it.key(), it.value());
        tabulka->post();
    }
}

template <class Prvek>
Prvek &Prvek_(TLesniMnozina *Mnozina, int Index)
{
    auto *prvek = dynamic_cast<Prvek *>(Mnozina->GetElement(Index));
    if (!prvek)
        throw std::runtime_error("no element of that class");
    return *prvek;
}

class CiselnikyDB98 : public ::testing::Test
{
protected:
    CiselnikyDB98() { RegisterLesCisOrClasses(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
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
    const Pripad pripady[] = {
        {"3B  4B,5B X", "3B$4B,5B$X"},
        {"  1A ", "1A"},
        {"", ""},
        {"a b   c", "a$b$c"},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(NahradMezery(p.Text, QStringLiteral("$")), p.Vysledek) << p.Text.toStdString();
    EXPECT_EQ(NahradZnak(u',', QStringLiteral("3B,4B,,5B"), QStringLiteral("$")), "3B$4B$$5B");
    EXPECT_EQ(NahradZnak(u',', QStringLiteral("3B"), QStringLiteral("$")), "3B");
}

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
    Napln(dez, "MEL_DREV.DB",
          {{{"Cislo_HS", 21}, {"Mel_dr1", "BK"}, {"Mel_dr2", "JD"}, {"Mel_dr3", ""}, {"Mel_dr4", "  "},
            {"MZD", 30}, {"LT", "3B  4B,5B X"}}});
    Napln(dez, "CisSCHU.db", {{{"SCHU_KOD", 4}, {"SCHU_NAZEV", "Luh"}, {"SCHU_SML", "smlouva"}}});
    Napln(dez, "ORGUR1.DB", {{{"KOD", 1}, {"POPIS", "Správa"}}});
    Napln(dez, "ORGUR2.DB", {{{"KOD", 11}, {"POPIS", "Revír A"}}, {{"KOD", 12}, {"POPIS", "Revír B"}}});
    Napln(dez, "ORGUR3.DB", {{{"KOD", 7}, {"POPIS", "Úsek"}}});
    // The older layout of the thinning percentages.
    FieldDefs probir{{"DREVINA", FieldType::String, 20}, {"PODMINKA", FieldType::String, 20}};
    for (int od = 6; od <= 96; od += 5)
        probir.append({QStringLiteral("Proc%1_%2").arg(od, 2, 10, QLatin1Char('0')).arg(od + 4), FieldType::Integer});
    TRadek smrk{{"DREVINA", "SM"}, {"PODMINKA", "HS<40"}};
    for (int k = 0; k < 19; ++k)
        smrk.insert(probir[2 + k].name, 10 + k);
    Napln(dez, "Probir.DB", {smrk}, probir);
    FieldDefs hoval{{"TVL", FieldType::Integer}};
    for (const char *predpona : {"MNG", "HL_DR", "V_DR", "ZAST_DR", "SLT_LT"})
        for (int i = 1; i <= 10; ++i)
            hoval.append({QStringLiteral("%1%2").arg(QLatin1String(predpona)).arg(i), FieldType::String, 10});
    Napln(dez, "HovalRSH.DB", {{{"TVL", 3}, {"HL_DR1", "SMX"}, {"SLT_LT1", "6K"}}}, hoval);

    TOvr98 ovr;
    ovr.Tabulka(K::TB_OLH)->close(); // held closed: closed again after the read
    NactiCiselnikyDB98(mCiselniky, ovr);

    ASSERT_EQ(mCiselniky.OLHMN()->GetCount(), 1);
    const TOLH &olh = Prvek_<TOLH>(mCiselniky.OLHMN(), 0);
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
    EXPECT_EQ(hs.JdeDoSestavDTO(), "N");
    EXPECT_EQ(Prvek_<TCisHs>(mCiselniky.CisHsMN(), 1).JdeDoSestavDTO(), "A");

    // BK$JD and 3B$4B$5B, expanded to one row per species and forest type.
    const QStringList cekane{"BK 3B", "BK 4B", "BK 5B", "JD 3B", "JD 4B", "JD 5B"};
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
    EXPECT_EQ(Prvek_<TOrgUr>(mCiselniky.OrgUr2MN(), 1).mKod, "12");
    ASSERT_EQ(mCiselniky.OrgUr3MN()->GetCount(), 1);
    EXPECT_EQ(Prvek_<TOrgUr>(mCiselniky.OrgUr3MN(), 0).mPopis, QStringLiteral("Úsek"));

    ASSERT_EQ(mCiselniky.ProbirkaDezMN()->GetCount(), 1);
    const TProbirkaDez &probirka = Prvek_<TProbirkaDez>(mCiselniky.ProbirkaDezMN(), 0);
    EXPECT_EQ(probirka.mDrevina, "SM");
    EXPECT_EQ(probirka.mPodminka, "HS<40");
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(probirka.ProcTV(k), 9 + k) << k; // Proc06_10 gives ProcTV1, Proc96_100 ProcTV19

    ASSERT_EQ(mCiselniky.HovalRSHMN()->GetCount(), 1);
    EXPECT_EQ(Prvek_<THovalRSH>(mCiselniky.HovalRSHMN(), 0).mTVL, 3);

    // A second run leaves every list as it was.
    QList<int> pocty;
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

TEST_F(CiselnikyDB98, CurrentLayoutsAndTablesThatAreMissing)
{
    const QString dez = mSlozky.Dez();
    Napln(dez, "OLH.DB", {{{"KOD", 8}, {"POPIS", "Ing. Malá"}, {"CIS_LIC", "L-8"}}});
    Napln(dez, "CisSCHU.db", {{{"SCHU_KOD", 0}, {"SCHU_NAZEV", "vlastní"}}, {{"SCHU_KOD", 2}, {"SCHU_NAZEV", "Ves"}}});
    FieldDefs probir{{"DREVINA", FieldType::String, 20}, {"PODMINKA", FieldType::String, 20}};
    for (int k = 1; k <= 16; ++k)
        probir.append({QStringLiteral("ProcTV%1").arg(k), FieldType::Integer});
    TRadek buk{{"DREVINA", "BK"}};
    for (int k = 1; k <= 16; ++k)
        buk.insert(QStringLiteral("ProcTV%1").arg(k), k);
    Napln(dez, "probir.db", {buk}, probir);

    TOvr98 ovr;
    mCiselniky.OrgUr3MN()->SetNextElement(new TOrgUr); // a filled list is left alone
    NactiCiselnikyDB98(mCiselniky, ovr);
    EXPECT_EQ(Prvek_<TOLH>(mCiselniky.OLHMN(), 0).mCIS_LIC, "L-8");
    ASSERT_EQ(mCiselniky.CisSCHUMN()->GetCount(), 2) << "code 0 is in the table";
    EXPECT_EQ(Prvek_<TCisSCHU>(mCiselniky.CisSCHUMN(), 0).mSCHU_NAZEV, QStringLiteral("vlastní"));
    const TProbirkaDez &probirka = Prvek_<TProbirkaDez>(mCiselniky.ProbirkaDezMN(), 0);
    EXPECT_EQ(probirka.ProcTV(16), 16);
    EXPECT_EQ(probirka.ProcTV(17), 0);
    EXPECT_EQ(mCiselniky.OrgUr3MN()->GetCount(), 1);
    EXPECT_EQ(mCiselniky.HovalRSHMN()->GetCount(), 0) << "no HovalRSH.DB";
    EXPECT_EQ(mCiselniky.MZDHospSoubMN()->GetCount(), 0);
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(CiselnikyDB98, UnreadableThinningTableGoesToTheProtocolAndTheRestIsRead)
{
    Napln(mSlozky.Dez(), "Probir.DB", {{{"DREVINA", "SM"}}}, {{"DREVINA", FieldType::String, 20}});
    Napln(mSlozky.Dez(), "ORGUR1.DB", {{{"KOD", 1}, {"POPIS", "Správa"}}});
    TOvr98 ovr;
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
    Napln(mSlozky.Ciselnik(), "CIS_LT.DB", {{{"Kod", "1A"}, {"POPIS", "modulu"}}});
    Napln(mSlozky.Dez(), "OLH.DB", {{{"KOD", 5}, {"POPIS", "Ing. Novák"}}});
    Napln(mSlozky.Dez(), "KATEGPOR.DB", {{{"ODDELENI", 1}}}, {{"ODDELENI", FieldType::Integer}});
    QTemporaryDir vlastni;
    Napln(vlastni.path(), "Cis_LT.db", {{{"Kod", "1A"}, {"POPIS", "vlastní"}}},
          {{"Kod", FieldType::String, 3}, {"POPIS", FieldType::String, 30}});

    TOvr98 ovr;
    tciselnik ciselnik;
    ciselnik.NastavSlozkuCiselniku(vlastni.path());
    PrevezmiTabulky(ciselnik, ovr);
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_LT), ovr.Tabulka(K::Tb_LT));
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::Tb_LT), "KOD", "1a", "POPIS", false), "modulu");
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::tb_OLH), "KOD", "5", "POPIS", false),
              QStringLiteral("Ing. Novák"));
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::tb_ZVL_Stat), ovr.Tabulka(K::Tb_Zvl_Stat));
    // Tables the module had not opened yet: opened when their file exists.
    ASSERT_NE(ciselnik.Tabulka(TCiselnikTab::Tb_PorKtg1), nullptr);
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_PorKtg1), ovr.Tabulka(K::TB_porKTG1));
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_OrgUr3), nullptr);
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_PorZvlSt), nullptr);

    UvolniTabulky(ciselnik);
    EXPECT_EQ(ciselnik.HodnotaZTabulky(ciselnik.Tabulka(TCiselnikTab::Tb_LT), "KOD", "1a", "POPIS", false),
              QStringLiteral("vlastní"));
    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::tb_OLH), nullptr);
}

TEST_F(CiselnikyDB98, CodeListsOpenBesideAProgramThatWritesTheirFolder)
{
    const platform::paradox::FolderLock jinyProgram(mSlozky.Ciselnik());
    ASSERT_TRUE(jinyProgram.isWritable());
    TOvr98 ovr;
    EXPECT_TRUE(mUi->records().isEmpty()) << "nobody is told the code lists are in use";
    EXPECT_FALSE(ovr.Tabulka(K::Tb_LT)->isWritable());
    EXPECT_FALSE(ovr.Tabulka(K::TbObce6)->isWritable());
    EXPECT_TRUE(ovr.Tabulka(K::TB_HS)->isWritable()) << "the module writes the management-set tables";
    EXPECT_TRUE(ovr.Tabulka(K::TB_LHC)->isWritable());
}

TEST_F(CiselnikyDB98, ModuleTakesNoLockOnTheCodeLists)
{
    TOvr98 ovr;
    const QString zamek = QDir(mSlozky.Ciselnik()).filePath(QString::fromLatin1(platform::paradox::FolderLock::kLockFileName));
    EXPECT_FALSE(QFileInfo::exists(zamek));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(mSlozky.Dez()).filePath(QString::fromLatin1(platform::paradox::FolderLock::kLockFileName))));
}
