/*
 * Tests how the species on screen moves into the notebook's list of records and back. Most tests
 * start from ZapisnikSeSmrkem, store through UlozAktualniDrevinu or StavDoZaznamu, and load
 * through NactiDrevinu or ZaznamDoStavu. They also fix the array lengths, the flags and what must
 * stay unchanged after a refused or failed call. Each test builds its own notebook, so their order
 * does not matter.
 */
#include "programs/Volmark/core/Zapisnik.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// A notebook with spruce on screen: three trees in class 1, one in class 3.
TZapisnik ZapisnikSeSmrkem()
{
    TZapisnik z;
    TAktualniDrevina &a = z.AktualniDrevina;
    // Codes on screen are padded to three characters, while the list gives the name without the
    // blank.
    a.DR_ZKR = QStringLiteral("SM ");
    a.DR_VYP = QStringLiteral("sm ");
    a.DR_TAB = QStringLiteral("sm ");
    a.TLOUSTKA = 13.3;
    a.VYSKA = 21.7;
    a.VOLMARK = 2450;
    a.Cetnost[1] = 3;
    a.Cetnost[3] = 1;
    // Entry 0 is the total of the classes, here 3 + 1.
    a.Cetnost[0] = 4;
    a.ObjemJedn[1] = 0.05;
    a.Objem[1] = 0.15;
    z.Vysky = {{12, 180}, {19, 215}};
    return z;
}

TEST(Zapisnik, ANewNotebookHasWidthFourFromTenAndAreaOne)
{
    const TZapisnik z;
    // Class k has its centre at 10 + 4 * (k - 1), so class 36 lies at 150; entry 0 makes the
    // arrays one longer.
    EXPECT_EQ(z.TlStupne.Pocet, 36);
    EXPECT_EQ(z.AktualniDrevina.Cetnost.size(), 37u);
    EXPECT_EQ(z.Manualy.PLOCHA, 1.0);
    EXPECT_EQ(z.KlicZaznamu, 0);
}

TEST(Zapisnik, ClearingTheListEmptiesTheSurveyButKeepsTheDesignation)
{
    TZapisnik z = ZapisnikSeSmrkem();
    ASSERT_TRUE(z.UlozAktualniDrevinu(81));
    z.Manualy.LHC_NAZ = QStringLiteral("Lhota");
    z.Manualy.KOMENT = QStringLiteral("pozn.");
    z.Manualy.Oznaceni.ODD = 12;
    z.Manualy.VEK = 80;
    z.Manualy.Souhrn = true;
    z.ZrusVsechnyDreviny();
    EXPECT_EQ(z.Manualy.Count(), 0);
    // A cleared list has area 0, unlike a new notebook, which starts with 1.
    EXPECT_EQ(z.Manualy.PLOCHA, 0.0);
    EXPECT_EQ(z.Manualy.VEK, 0);
    EXPECT_FALSE(z.Manualy.Souhrn);
    EXPECT_TRUE(z.Manualy.LHC_NAZ.isEmpty());
    EXPECT_EQ(z.Manualy.KOMENT, QStringLiteral("pozn."));
    EXPECT_EQ(z.Manualy.Oznaceni.ODD, 12);
}

TEST(Zapisnik, StoringAndLoadingASpeciesGivesItBack)
{
    TZapisnik z = ZapisnikSeSmrkem();
    ASSERT_TRUE(z.UlozAktualniDrevinu(81));
    EXPECT_TRUE(z.Priznaky.Zaznamenano);
    EXPECT_FALSE(z.Priznaky.Ulozeno);
    ASSERT_EQ(z.Manualy.Count(), 1);
    const TManual225 &r = z.Manualy[0];
    EXPECT_EQ(z.Manualy.Nazev(0), QStringLiteral("SM"));
    EXPECT_EQ(r.POCET_TL, 37);
    EXPECT_EQ(r.TL_INTERVAL, 4);
    EXPECT_EQ(r.TL_MIN, 10);
    EXPECT_EQ(r.TlStupne[0].TLOUSTKA, 0);
    // Class 3 is centred at 10 + 2 * 4 = 18.
    EXPECT_EQ(r.TlStupne[3].TLOUSTKA, 18);
    EXPECT_EQ(r.TlStupne[3].CETNOST, 1);
    EXPECT_NEAR(r.TLOUSTKA, 13.3, 1e-10);

    const TZapisnik puvodni = ZapisnikSeSmrkem();
    // The state and the heights are emptied first, so that what matches afterwards can only have
    // come from the record.
    z.VynulujStav();
    z.Vysky.clear();
    EXPECT_EQ(z.AktualniDrevina.Cetnost[1], 0);
    ASSERT_TRUE(z.NactiDrevinu(QStringLiteral("SM")));
    EXPECT_EQ(z.AktualniDrevina.Cetnost, puvodni.AktualniDrevina.Cetnost);
    EXPECT_EQ(z.AktualniDrevina.Objem, puvodni.AktualniDrevina.Objem);
    EXPECT_EQ(z.AktualniDrevina.VOLMARK, 2450);
    EXPECT_EQ(z.Vysky, puvodni.Vysky);
    EXPECT_FALSE(z.NactiDrevinu(QStringLiteral("BK")));
}

TEST(Zapisnik, ANewSpeciesIsAddedOnlyWhileTheChooserHasMoreItems)
{
    TZapisnik z = ZapisnikSeSmrkem();
    ASSERT_TRUE(z.UlozAktualniDrevinu(1));
    // The first store set the flag; it is reset to show that a refused store does not set it.
    z.Priznaky.Zaznamenano = false;
    z.AktualniDrevina.DR_ZKR = QStringLiteral("BK ");
    // One species is listed and the chooser has one item, so there is no room for a second.
    EXPECT_FALSE(z.UlozAktualniDrevinu(1));
    EXPECT_EQ(z.Manualy.Count(), 1);
    EXPECT_FALSE(z.Priznaky.Zaznamenano);
    // The species already listed is stored again whatever the count.
    z.AktualniDrevina.DR_ZKR = QStringLiteral("SM ");
    EXPECT_TRUE(z.UlozAktualniDrevinu(0));
}

TEST(Zapisnik, EntryZeroKeepsTheCentreItHad)
{
    TZapisnik z = ZapisnikSeSmrkem();
    TManual225 zaznam;
    z.StavDoZaznamu(zaznam);
    EXPECT_EQ(zaznam.TlStupne[0].TLOUSTKA, 0);
    // Entry 0 is no class, so storing must not give it a computed centre; 17.5 would show an
    // overwrite.
    zaznam.TlStupne[0].TLOUSTKA = 17.5;
    z.StavDoZaznamu(zaznam);
    EXPECT_EQ(zaznam.TlStupne[0].TLOUSTKA, 17.5);
}

TEST(Zapisnik, AValueOutOfRangeLeavesTheRecordAsItWas)
{
    TZapisnik z = ZapisnikSeSmrkem();
    TManual225 zaznam;
    z.StavDoZaznamu(zaznam);
    const TManual225 predtim = zaznam;
    z.AktualniDrevina.DR_ZKR = QStringLiteral("BK ");
    // Above 32767, the most a 16-bit field holds. The code was changed as well, so a half-written
    // record would show.
    z.AktualniDrevina.VOLMARK = 40000;
    EXPECT_THROW(z.StavDoZaznamu(zaznam), std::range_error);
    EXPECT_EQ(zaznam.DR_ZKR, predtim.DR_ZKR);
    EXPECT_EQ(zaznam.TlStupne, predtim.TlStupne);
    // Back in range, so that only the diameter can cause the second throw.
    z.AktualniDrevina.VOLMARK = 0;
    z.AktualniDrevina.TLOUSTKA = 1e300;
    EXPECT_THROW(z.StavDoZaznamu(zaznam), std::range_error);
    EXPECT_EQ(zaznam.DR_ZKR, predtim.DR_ZKR);
}

TEST(Zapisnik, ALongerRecordLengthensAllFourArrays)
{
    TZapisnik z;
    z.NastavTlStupne(2, 8);
    TZapisnik zdroj = ZapisnikSeSmrkem();
    zdroj.NastavTlStupne(2, 8);
    // The last class of width 2 from 8, centred at 8 + 71 * 2 = 150.
    zdroj.AktualniDrevina.Cetnost[72] = 9;
    TManual225 zaznam;
    zdroj.StavDoZaznamu(zaznam);
    // The current layout now has 36 classes, so the record's 73 entries do not fit it.
    z.NastavTlStupne(4, 10);
    z.ZaznamDoStavu(zaznam);
    const TAktualniDrevina &a = z.AktualniDrevina;
    EXPECT_EQ(a.Cetnost.size(), 73u);
    EXPECT_EQ(a.ObjemJedn.size(), 73u);
    EXPECT_EQ(a.Objem.size(), 73u);
    EXPECT_EQ(a.Kruhova.size(), 73u);
    EXPECT_EQ(a.Cetnost[72], 9);
}

TEST(Zapisnik, AShorterRecordZeroesTheElementsBeyondIt)
{
    TZapisnik z;
    z.NastavTlStupne(2, 8);
    // Filled with a nonzero value, so the zeros checked below must come from the load: entry 36
    // from the record itself, entry 72 from beyond its 37 entries.
    for (double &c : z.AktualniDrevina.Cetnost)
        c = 5;
    TManual225 zaznam;
    ZapisnikSeSmrkem().StavDoZaznamu(zaznam);
    z.ZaznamDoStavu(zaznam);
    EXPECT_EQ(z.AktualniDrevina.Cetnost.size(), 73u);
    EXPECT_EQ(z.AktualniDrevina.Cetnost[3], 1);
    EXPECT_EQ(z.AktualniDrevina.Cetnost[36], 0);
    EXPECT_EQ(z.AktualniDrevina.Cetnost[72], 0);
}

TEST(Zapisnik, ARecordReachingPastTheLargestCentreRaisesIt)
{
    TZapisnik z;
    TManual225 zaznam;
    zaznam.TlStupne.resize(3);
    // The largest centre is raised to the whole number below, 170.
    zaznam.TlStupne[2].TLOUSTKA = 170.5;
    z.ZaznamDoStavu(zaznam);
    EXPECT_EQ(z.TlStupne.Nejvetsi, 170);
}

TEST(Zapisnik, DeletingASpecies)
{
    TZapisnik z = ZapisnikSeSmrkem();
    ASSERT_TRUE(z.UlozAktualniDrevinu(81));
    // Set by hand to show that a deletion that finds nothing leaves the flag alone and a real one
    // clears it.
    z.Priznaky.Ulozeno = true;
    EXPECT_FALSE(z.ZrusDrevinu(QStringLiteral("BK")));
    EXPECT_TRUE(z.Priznaky.Ulozeno);
    EXPECT_TRUE(z.ZrusDrevinu(QStringLiteral("SM ")));
    EXPECT_EQ(z.Manualy.Count(), 0);
    EXPECT_FALSE(z.Priznaky.Ulozeno);
}

} // namespace
