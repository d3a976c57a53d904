// The work tables of table 1 and of the felling indicators, and the
// indicators of the unit header, from sums set in the tests.

#include "programs/Rendal13/vypocet/Akumulatory.h"
#include "programs/Rendal13/vypocet/Tabulka1.h"

#include "TestoveTabulky.h"

#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using B = TBlokUkazatelu;
using K = TZaznamKategorie;

class Tabulka1 : public testing::Test
{
protected:
    TUkazateleLHC Zapis(double rokyPlatnosti = 10)
    {
        platform::data::Database databaze(QStringLiteral("RendalPracovni"), mSlozka.path());
        return ZapisDataTabulky1AUkazatelu(databaze, mA, rokyPlatnosti);
    }
    [[nodiscard]] QStringList Radky(const char *tabulka) const
    {
        return RadkyTabulky(mSlozka.path(), QString::fromLatin1(tabulka));
    }
    // A row's fields after the first.
    [[nodiscard]] static QString Hodnoty(const QString &radek) { return radek.section(u'|', 1); }
    TZaznamKategorie &Kategorie(const char *kod) { return mA.kategorie[IndexKategorie(QString::fromLatin1(kod))]; }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TAkumulatory mA;
};

TEST_F(Tabulka1, BothTablesHaveTheFieldsOfTheirLayoutInOrder)
{
    Zapis();
    QStringList tabulka1{QStringLiteral("Ktg:0:1"), QStringLiteral("Kateg:0:3")};
    for (const char *pole :
         {"LesniP", "Plocha", "Stat", "Obec", "Prav_os", "Fyz_os", "Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
          "Plo_Prob", "Plo_Prob_Ma", "Plo_Prob_N", "Plo_Prob_NMa", "Plo_Pro_40", "Plo_Pro_40_Ma", "Plo_Pro_40_N",
          "Plo_Pro_40_NMa", "Plo_Pror", "Plo_Pror_Ma", "Plo_Pror_N", "Plo_Pror_NMa", "Plo_Sku_Pro_40N",
          "Plo_Sku_Pror_N", "Zal_hol", "Zal_tez"})
        tabulka1 << QString::fromLatin1(pole) + QStringLiteral(":2:0");
    EXPECT_EQ(PoleTabulky(mSlozka.path(), QStringLiteral("TABULKA1.DB")), tabulka1);

    QStringList tabulkaE{QStringLiteral("Kateg:0:12")};
    for (const char *pole :
         {"PLocha", "PrumObm", "PrumObnD", "PloMyt", "ZasMyt", "PloMytV", "ZasMytV", "TVzProc", "TVzProcEt",
          "TVzProcV", "TVzProcVEt", "PLochaSkut", "PrumObmSkut", "PrumObnDSkut", "PloSkutMytV", "ZasSkutMytV",
          "TVzProcVEtSkut", "TVzProcVEtVysl", "TVUmis", "TOzProc", "TOUmis", "NPasHa", "NPasHaV", "NPasHaVSkut",
          "VybPlocha", "VybZasoba", "VybTVyb", "VybTO", "VybTV"})
        tabulkaE << QString::fromLatin1(pole) + QStringLiteral(":2:0");
    EXPECT_EQ(PoleTabulky(mSlozka.path(), QStringLiteral("TABULKAE.DB")), tabulkaE);
}

TEST_F(Tabulka1, EveryCategoryHasItsRowAndTheTotalHoldsTheLandOutsideStands)
{
    Kategorie("10")[K::Plocha] = 5;
    Kategorie("10")[K::PlochaStatni] = 5;
    Kategorie("10")[K::Zasoba] = 100;
    Kategorie("10")[K::TezbaTO] = 10;
    Kategorie("10")[K::TezbaTV] = 4;
    Kategorie("10")[K::OdhadT4] = 7; // an estimate the total does not take
    Kategorie("21a")[K::Plocha] = 2;
    Kategorie("21a")[K::PlochaObecni] = 2;
    Kategorie("21a")[K::Zalesneni3] = 0.25;
    Kategorie("Cel")[K::PlochaNelesni] = 0.5;
    Kategorie("Cel")[K::PlochaStatni] = 0.5;
    Zapis();
    const QStringList radky = Radky("TABULKA1.DB");
    ASSERT_EQ(radky.size(), 17);
    EXPECT_EQ(PrvniPole(radky, 2), (QStringList{" |  ", "1|10",  "2|21a", "2|21b", "2|21c", "3|31a", "3|31b", "3|31c", "3|32a",
                                 "3|32b", "3|32c", "3|32d", "3|32e", "3|32f", "3|32g", "3|32h", "C|Cel"}));
    const QString nuly = QStringLiteral("|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(radky[1], QStringLiteral("1|10|0|5|5|0|0|0|100|14|10|4") + nuly);
    EXPECT_EQ(radky[3], QStringLiteral("2|21b|0|0|0|0|0|0|0|0|0|0") + nuly) << "a category no stand has";
    EXPECT_EQ(radky[16], QStringLiteral("C|Cel|7.5|7|5.5|2|0|0|100|14|10|4|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0.25"));
    EXPECT_EQ(Kategorie("Cel")[K::OdhadT4], 0);
}

TEST_F(Tabulka1, CommercialForestAloneFillsItsGroupAndTheTotalOnly)
{
    TBlokUkazatelu &h = mA.Blok(SkupinaKategorii::Hospodarsky);
    h[B::PlochaStupne + 5] = 6;
    h[B::PlochaStupne + 10] = 4;
    h[B::PlochaSkutStupne + 12] = 8;
    h[B::ZasobaStupne + 5] = 300;
    h[B::ZasobaStupne + 10] = 800;
    h[B::ObmytiKratPP] = 1000;
    h[B::ObnovniDobaKratPP] = 200;
    h[B::ObmytiKratPS] = 960;
    h[B::ObnovniDobaKratPS] = 160;
    h[B::ObnovaPP] = 4;
    h[B::ObnovaPS] = 8; // not rolled up
    h[B::NormalniPP] = 0.9;
    h[B::TezbaTO] = 50;
    h[B::VyberPS] = 3; // not rolled up
    const TUkazateleLHC u = Zapis(10);
    const QStringList radky = Radky("TABULKAE.DB");
    ASSERT_EQ(radky.size(), 7);
    // Means 100 and 20: the regeneration degree is trunc((100 − 10 + 9) / 10) = 9;
    // on the actual area 120 and 20 give degree 11.
    EXPECT_EQ(radky[0], QStringLiteral("Hospodarsky|10|100|20|4|0|4|800|0|0|0|0|8|120|20|8|0|0||0|0|50|0.9|1|"
                                       "0.6666666666666666|0|0|0|0|0"));
    for (int k : {2, 6})
        EXPECT_EQ(Hodnoty(radky[k]), Hodnoty(radky[0])) << radky[k].toStdString();
    for (int k : {1, 3, 4, 5})
        EXPECT_EQ(Hodnoty(radky[k]), QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||0|0|0|0|0|0|0|0|0|0|0"))
            << radky[k].toStdString();
    EXPECT_EQ(u.NOR_PAS, 200) << "1 ha of normal area at 800 m³ on 4 ha";
}

TEST_F(Tabulka1, WithoutCommercialAndSpecialPurposeForestThereIsNoNormalArea)
{
    TBlokUkazatelu &o = mA.Blok(SkupinaKategorii::Ochranny);
    o[B::PlochaStupne + 3] = 2;
    o[B::PlochaStupne + 12] = 1;
    o[B::ZasobaStupne + 12] = 90;
    o[B::ObmytiKratPP] = 300;
    const TUkazateleLHC u = Zapis(10);
    const QStringList radky = Radky("TABULKAE.DB");
    ASSERT_EQ(radky.size(), 7);
    for (const QString &r : radky) {
        const QStringList pole = r.split(u'|');
        EXPECT_EQ(pole[23], QStringLiteral("0")) << r.toStdString(); // NPasHaV
        EXPECT_EQ(pole[24], QStringLiteral("0")) << r.toStdString(); // NPasHaVSkut
    }
    EXPECT_EQ(radky[3].split(u'|')[6], QStringLiteral("3")) << "every degree counts from degree 0";
    EXPECT_EQ(u.NOR_PAS, 0);
}

TEST_F(Tabulka1, TheHeaderIndicatorsAreRoundedHalfToEven)
{
    mA.Blok(SkupinaKategorii::Hospodarsky)[B::OdhadObnovy] = 1.5;
    mA.Blok(SkupinaKategorii::ZvlastniUrceni)[B::OdhadObnovy] = 1;
    mA.Blok(SkupinaKategorii::Ochranny)[B::TezbaTO] = 1.5;
    mA.Blok(SkupinaKategorii::Zony)[B::TezbaTV] = 1;
    mA.Blok(SkupinaKategorii::Zony)[B::TezbaTVyb] = 3.5;
    Kategorie("10")[K::MinimalniProbirka] = 1.25;
    Kategorie("32a")[K::MinimalniProrezavka] = 0.5;
    TUkazateleLHC ocekavane;
    ocekavane.MVYCH_DO40 = 1.75;
    ocekavane.TEZ_PROC = 2;   // 2.5
    ocekavane.LHC_IND = 2;    // 2.5
    ocekavane.LHC_IND_TV = 1;
    ocekavane.LHC_IND_TO = 2; // 1.5
    ocekavane.ETAT_TVYB = 4;  // 3.5
    EXPECT_TRUE(Zapis() == ocekavane);
}

} // namespace
