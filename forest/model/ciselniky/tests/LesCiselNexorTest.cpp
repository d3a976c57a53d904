#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class CiselNexorTest : public LesniTest
{
protected:
    CiselNexorTest() { RegisterLesCisOrClasses(); }

    /// Adds a row named `name` to the set and gives it back.
    template <class R> static R *Radek(TLesniMnozina *set, const QString &name)
    {
        set->SetNovyPrvekVzdy(name);
        return static_cast<R *>(set->AktualniPrvek());
    }
};

TEST_F(CiselNexorTest, NewContainerHoldsSixteenEmptySets)
{
    TCiselNexor container;
    EXPECT_EQ(container.GetCount(), 16);
    for (int i = 0; i < container.GetCount(); ++i)
        EXPECT_EQ(static_cast<TEntity *>(container.GetElement(i))->GetCount(), 0);
    EXPECT_EQ(container.FindElementByName("OrgUr2MN"), container.OrgUr2MN());
    EXPECT_EQ(container.FindElementByName("TCisHsMN"), container.CisHsMN());
    EXPECT_EQ(container.FindElementByName("katastryMN"), container.katastryMN());
    EXPECT_NE(container.OrgUr1MN(), container.OrgUr2MN());
    EXPECT_TRUE(container.DrKtgDezMN()->KTGaZvlStDohromady());
    EXPECT_EQ(container.DruhZasahuHS(12, 50), "neni soubor");
}

TEST_F(CiselNexorTest, FiveManagementSetsRoundTripWithTwoGenerations)
{
    QTemporaryDir dir;
    for (int version = 1; version <= 3; ++version) {
        TCiselNexor container;
        const QString v = QString::number(version);
        Radek<THospSoubDez>(container.HospSoubDezMN(), "1")->mSlHospSoub[0] = "61" + v;
        Radek<TLesTypDez>(container.LesTypDezMN(), "1")->mSlLesTyp[0] = "5B" + v;
        Radek<TDrKtgDez>(container.DrKtgDezMN(), "1")->mZkrDrev = "SM" + v;
        Radek<TSpecPodHSDez>(container.SpecPodHSDezMN(), "1")->mUrciHS = "HS" + v;
        auto *hs = Radek<TCisHs>(container.CisHsMN(), "12");
        hs->mCISLO_HS = 12;
        hs->mOBMYTI = 110;
        hs->mOBN_DOBA = 20 + 10 * version;
        container.UlozDezCiselniky(dir.path());
    }
    const std::pair<QString, QString> generations[] = {{"", "3"}, {"1", "2"}, {"2", "1"}};
    for (const auto &[suffix, version] : generations) {
        // Read one generation by putting its files in place of the current ones.
        QTemporaryDir copy;
        for (const char *name : {"HsDez", "LTDez", "DrKtgDez", "SpecPDez", "CisHsDez"})
            ASSERT_TRUE(QFile::copy(dir.filePath(QLatin1String(name) + suffix + ".NEX"),
                                    copy.filePath(QLatin1String(name) + ".NEX")));
        TCiselNexor container;
        container.NactiDezCiselniky(copy.path(), true);
        EXPECT_EQ(container.GetCount(), 16);
        EXPECT_EQ(container.HospSoubDezMN()->GetElement(0)->GetPropertyAsString("SlHospSoub0"), "61" + version);
        EXPECT_EQ(container.LesTypDezMN()->GetElement(0)->GetPropertyAsString("SlLesTyp0"), "5B" + version);
        EXPECT_EQ(container.DrKtgDezMN()->GetElement(0)->GetPropertyAsString("ZkrDrev"), "SM" + version);
        EXPECT_EQ(container.SpecPodHSDezMN()->GetElement(0)->GetPropertyAsString("UrciHS"), "HS" + version);
        EXPECT_EQ(container.CisHsMN()->GetElement(0)->GetPropertyAsString("OBN_DOBA"),
                  QString::number(20 + 10 * version.toInt()));
        const QString codes[] = {"t30", "t29", "t25"}; // periods 30, 40, 50
        EXPECT_EQ(container.DruhZasahuHS(12, 100), codes[version.toInt() - 1]);
        EXPECT_EQ(container.FindElementByName("TCisHsMN"), container.CisHsMN());
    }
    EXPECT_TRUE(Zpravy().isEmpty());

    // Missing files are reported and leave empty sets.
    QTemporaryDir empty;
    TCiselNexor container;
    container.NactiDezCiselniky(empty.path(), true);
    EXPECT_EQ(Zpravy().size(), 5);
    EXPECT_EQ(container.GetCount(), 16);
    EXPECT_EQ(container.CisHsMN()->GetCount(), 0);
    EXPECT_EQ(container.DruhZasahuHS(12, 100), "neni soubor");
}

TEST_F(CiselNexorTest, OwnersSetReplacement)
{
    TCiselNexor container;
    TmajetkyMN *former = container.MajetkyMN();
    container.NastavMajetkyMN(former);
    EXPECT_EQ(container.GetCount(), 16);
    auto *replacement = new TmajetkyMN;
    container.NastavMajetkyMN(replacement);
    EXPECT_EQ(container.MajetkyMN(), replacement);
    EXPECT_EQ(container.GetCount(), 17);
    EXPECT_GE(container.IndexOfElement(former), 0);
}

TEST_F(CiselNexorTest, CompactMzdRowsExpand)
{
    TMZDHospSoubMN set;
    auto *row = Radek<TMZDHospSoub>(&set, "A");
    row->mCISLO_HS = 7;
    row->mMZD = 25;
    row->mDR_ZKR = "BK$ JD";
    row->mLT_SLT = "5B$5S ";
    set.RozvinRadky();
    ASSERT_EQ(set.GetCount(), 4);
    QStringList names;
    for (int i = 0; i < set.GetCount(); ++i)
        names.append(set.GetElement(i)->GetName());
    EXPECT_EQ(names, QStringList({"MzdHS A_BK_5B", "MzdHS A_BK_5S", "MzdHS A_JD_5B", "MzdHS A_JD_5S"}));
    auto *first = static_cast<TMZDHospSoub *>(set.GetElement(0));
    EXPECT_EQ(first->mMZD, 25);
    EXPECT_EQ(first->GetPropertyAsString("CISLOHS_LTSLT"), "000075B ");
}

TEST_F(CiselNexorTest, ParkGuidelineRows)
{
    THovalRSHMN set;
    auto *a = Radek<THovalRSH>(&set, "a");
    a->mTVL = 1;
    a->mSLT_LT[0] = "5B1";
    auto *b = Radek<THovalRSH>(&set, "b");
    b->mTVL = 1;
    b->mMNG = {2, 0, 0};
    b->mSLT_LT[9] = "5B";
    b->mHL_DR = {"SM", "BK", "", ""};
    b->mZAST_DR = {60, 0, 0, 0};
    b->mV_DR[6] = " JD";
    EXPECT_EQ(set.NajdiRadek(1, "5B2", 2), b);
    EXPECT_EQ(set.NajdiRadek(1, "5B", 3), a); // b lacks goal 3
    EXPECT_EQ(set.NajdiRadek(2, "5B", 2), nullptr);

    b->ZapocitejHlavniDrevinu("SM", 40); // 0.67 of the share
    b->ZapocitejHlavniDrevinu("BK", 40); // no required share: no flags
    EXPECT_FALSE(b->SplnenoNa75());
    EXPECT_FALSE(b->SplnenoNa50());
    b->mHL_DR[1] = " ";
    EXPECT_TRUE(b->SplnenoNa50());
    EXPECT_FALSE(b->SplnenoNa75());
    b->VynulujPriznaky();
    EXPECT_FALSE(b->SplnenoNa50());
    EXPECT_TRUE(b->JeVDrevinach("JD "));
    EXPECT_FALSE(b->JeVDrevinach("BK"));
}

} // namespace
