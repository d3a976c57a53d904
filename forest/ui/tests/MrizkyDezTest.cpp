// The grids of the management-set tables: their columns, and the two modes
// of the species and categories grid.

#include "ZobrazTest.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/dez/MrizkyDez.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <gtest/gtest.h>

namespace {

/// The properties of the shown columns, in order.
QStringList Sloupce(const TStringGridMuj &mrizka)
{
    QStringList sloupce;
    for (int c = 0; c < mrizka.ColCount(); ++c)
        sloupce.append(PropertaSloupce(mrizka.SloupecSloupce(c)));
    return sloupce;
}

TEST_F(ZobrazTest, TheInterventionsGridShowsItsTwelveColumns)
{
    TStringGridMuj mrizka(&mOkno);
    PripravGridHSZasahu(mrizka);
    EXPECT_EQ(mrizka.objectName(), "StGrmHSZasahDez");
    EXPECT_EQ(Sloupce(mrizka),
              QStringList({"CISLO_HS", "NAZEV_HS", "JdeDoSestavDTO", "HOSP_ZP", "MZD", "OBMYTI", "OBN_DOBA", "POC_PROR",
                           "POC_PROB", "POC_MYTKLID", "ODVOZ_TEZ", "PovolenaTezbaPod80DleObmyti"}));
    EXPECT_EQ(NadpisSloupce(mrizka.SloupecSloupce(1)), QStringLiteral("Název@$&hosp.souboru"));
    EXPECT_EQ(SirkaSloupce(mrizka.SloupecSloupce(1)), 280);
}

TEST_F(ZobrazTest, TheRowGridsShowTheirThirtySixColumns)
{
    TStringGridMuj hs(&mOkno), typy(&mOkno);
    PripravMrizkuDez(hs, TMrizkaDez::HospSoub);
    PripravMrizkuDez(typy, TMrizkaDez::LesTyp);
    ASSERT_EQ(hs.ColCount(), 37);
    EXPECT_EQ(Sloupce(hs).first(), "CisRad1");
    EXPECT_EQ(Sloupce(hs).last(), "SlHospSoub35");
    EXPECT_EQ(NadpisSloupce(hs.SloupecSloupce(36)), "hs35");
    ASSERT_EQ(typy.ColCount(), 36);
    EXPECT_EQ(NadpisSloupce(typy.SloupecSloupce(0)), "lt0");
    EXPECT_EQ(hs.PrvniRadaHeigth(), 17);
}

TEST_F(ZobrazTest, TheSpeciesGridSwapsTheCombinedAndTheSeparateColumns)
{
    TStringGridMuj mrizka(&mOkno);
    PripravMrizkuDez(mrizka, TMrizkaDez::DrKtg);
    const QStringList dohromady{"CisRadku", "Ktg_ZvlSt", "ZkrDrev", "DrevPodpur", "SpecPodminka"};
    EXPECT_EQ(Sloupce(mrizka), dohromady);
    NastavRezimDrKtg(mrizka, false);
    EXPECT_EQ(Sloupce(mrizka),
              QStringList({"CisRadku", "KtgDez", "ZvlStDEZ", "EVLphs", "POphs", "CHKOphs", "CHKO_Zphs", "NPphs",
                           "NP_Zphs", "NPPphs", "NPRphs", "PPphs", "PRphs", "SCHUphs", "ZkrDrev", "DrevPodpur",
                           "SpecPodminka"}));
    NastavRezimDrKtg(mrizka, true);
    EXPECT_EQ(Sloupce(mrizka), dohromady);
}

} // namespace
