// The corrections of planned interventions on small compartments built in code.

#include "programs/Quarnex15/opravy/OpravyZasahu.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/tests/HodnotyPrvku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

// Checks the corrections that clear, resize or complete planned fellings, thinnings and
// afforestation. One stand with a single 2.0 ha group serves a whole test, and each case replaces
// the group's storey, sets the planned areas and volumes, runs a correction on the compartment and
// reads the cells back. The tables put values on both sides of each limit, so they also record
// where a correction must leave the data alone.
class OpravyZasahuTest : public ::testing::Test
{
protected:
    // Empties the group before adding the storey, so exactly one storey is present for the
    // correction. A storey or line obtained before this call no longer belongs to the group and
    // must not be used after it.
    TEtaz &Etaz(int Vek = 60, double Plocha = 2.0)
    {
        mSkupina.EtazMN()->Vyprazdni();
        return PridejEtaz(mSkupina, {"1", Vek, Plocha});
    }
    TDrevina &Drevina(TEtaz &Etaz, int NaHa, int Celkem)
    {
        TDrevina &d = PridejDrevinu(Etaz, "SM", 100);
        Nastav(d, "DR_ZAS_HA", NaHa);
        Nastav(d, "DR_ZAS_CEL", Celkem);
        return d;
    }
    // Replaces the stand's statuses instead of adding to them, so no status of an earlier case
    // lingers. The new element becomes the current one, which is how its code is then reached. An
    // empty list leaves the stand without statuses.
    void Statuty(const QStringList &Kody)
    {
        mPorost.ZvlStMN()->Vyprazdni();
        for (const QString &kod : Kody) {
            mPorost.ZvlStMN()->SetNovyPrvekVzdy(kod);
            static_cast<TZvlSt *>(mPorost.ZvlStMN()->AktualniPrvek())->SetZVL_STATUT(kod);
        }
    }

    platform::ui::ScopedInteraction mUi;
    TVzorovyCelek mCelek;
    // The references below are initialised in declaration order, each from the one before, so
    // mCelek has to stay above them and mSkupina last.
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 2.0, "4K"});
};

TEST_F(OpravyZasahuTest, ThinningVolumesOfDeductiveStoreysAreClearedUnlessTheStandsStatusesSpareThem)
{
    // The plain variant looks only at the harvest kind. The bird area variant spares a stand with
    // 155 or 56 but not with 7 alone, and the last variant needs 7 and 56 together before it
    // spares anything.
    const struct
    {
        void (*Oprava)(TOddeleni &);
        QStringList Statuty;
        bool Induktivni;
        bool Smazano;
    } pripady[] = {
        {&SmazKubikyProbirek, {"55"}, false, true},
        {&SmazKubikyProbirek, {}, true, false},
        {&SmazKubikyProbirekMimoPtaciOblasti, {"155"}, false, false},
        {&SmazKubikyProbirekMimoPtaciOblasti, {"56"}, false, false},
        {&SmazKubikyProbirekMimoPtaciOblasti, {"7"}, false, true},
        {&SmazKubikyProbirekMimo7s56, {"7"}, false, true},
        {&SmazKubikyProbirekMimo7s56, {"56"}, false, true},
        {&SmazKubikyProbirekMimo7s56, {"7", "56"}, false, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Statuty.join(u'/').toStdString() + (p.Induktivni ? " I" : " D"));
        Statuty(p.Statuty);
        // Category 21 makes the stand's harvest inductive.
        mPorost.Kategorie1MN()->Vyprazdni();
        PridejKategorii(mPorost, S(p.Induktivni ? "21" : "10a"));
        TEtaz &e = Etaz();
        // The expected results rest on the harvest kind, so the case stops here if the category
        // did not produce it.
        ASSERT_EQ(e.GetPropertyAsString(S("ODVOZ_TEZ")), S(p.Induktivni ? "I" : "D"));
        TDrevina &d = Drevina(e, 300, 600);
        Nastav(d, "N_ProcentoTV", 10);
        Nastav(d, "DR_TV", 60);
        p.Oprava(mOddeleni);
        EXPECT_EQ(Cele(d, "DR_TV"), p.Smazano ? 0 : 60);
        EXPECT_EQ(Cele(d, "N_ProcentoTV"), p.Smazano ? 0 : 10);
    }
}

TEST_F(OpravyZasahuTest, AreasJustOffTheGroupsAreaBecomeItAndAWholeGroupFellingFellsTheStock)
{
    // The group has 2.0 ha and the tolerance is not symmetric: 2.02 is pulled to 2.0 but 1.98 is
    // not, while 1.995 is. A difference as small as 0.0005 is left, and so is an area of almost
    // nothing.
    const struct
    {
        double Pred, Po;
    } pripady[] = {{2.02, 2.0}, {2.05, 2.05}, {1.995, 2.0}, {1.98, 1.98}, {2.0005, 2.0005}, {0.0005, 0.0005}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Pred);
        TEtaz &e = Etaz();
        Nastav(e, "TO_P", p.Pred);
        Nastav(e, "TV_P", p.Pred);
        TDrevina &d = Drevina(e, 300, 600);
        UpravTezbyCelychSkupin(mOddeleni);
        EXPECT_DOUBLE_EQ(Realne(e, S("TO_P")), p.Po);
        EXPECT_DOUBLE_EQ(Realne(e, S("TV_P")), p.Po);
        // An area that was snapped to the group fells the full 600; an area left alone gets no
        // volume. The exact comparison of doubles holds because unchanged rows repeat the same
        // literal.
        EXPECT_EQ(Cele(d, "DR_TO"), p.Po == p.Pred ? 0 : 600);
    }
}

TEST_F(OpravyZasahuTest, FellingVolumesFollowTheAreaBeyondOneAndNeverExceedTheStock)
{
    // The area gives 0.5 * 300 = 150. Volumes of 149 and 151 are within one of it and stay, 148 is
    // corrected, and a typed 100 is kept. For 3.0 ha the product of 900 exceeds the stock, so the
    // result is 600.
    const struct
    {
        double TO_P;
        int DR_TO, Po;
        bool Modra = false;
    } pripady[] = {{0.5, 149, 149}, {0.5, 151, 151}, {0.5, 148, 150}, {0.5, 100, 100, true}, {3.0, 100, 600}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.DR_TO);
        TEtaz &e = Etaz();
        Nastav(e, "TO_P", p.TO_P);
        TDrevina &d = Drevina(e, 300, 600);
        Nastav(d, "DR_TO", p.DR_TO);
        ZajistiVlastnosti(&d);
        NastavBarvuProperty(&d, S("DR_TO"), p.Modra ? clAqua : clInfoBk);
        PrepocitejDR_TO(mOddeleni);
        EXPECT_EQ(Cele(d, "DR_TO"), p.Po);
    }
}

TEST_F(OpravyZasahuTest, AHundredPercentThinningThinsTheWholeStockEvenWhenNotTyped)
{
    TEtaz &e = Etaz();
    Nastav(e, "TV_P", 1.0);
    TDrevina &cela = Drevina(e, 300, 600);
    Nastav(cela, "N_ProcentoTV", 100);
    TDrevina &typovana = Drevina(e, 200, 400);
    Nastav(typovana, "N_ProcentoTV", 15);
    ZajistiVlastnosti(&typovana);
    NastavBarvuProperty(&typovana, S("N_ProcentoTV"), clAqua);
    ProbirkaStoProcent(mOddeleni);
    EXPECT_EQ(Cele(cela, "N_ObjemHaTV"), 300);
    EXPECT_EQ(Cele(cela, "DR_TV"), 600);
    // 15 percent of the total stock of 400 is 60; the thinning area of 1.0 ha would have given
    // only 30. The full thinning above likewise takes 600, not 300.
    EXPECT_EQ(Cele(typovana, "DR_TV"), 60);
}

TEST_F(OpravyZasahuTest, AFellingBeyondTheGroupLeavesNoThinningAreaAndIsNamed)
{
    THlaseniOprav hlaseni;
    TEtaz &e = Etaz();
    // 2.5 ha exceeds the group's 2.0 ha, so no area remains for thinning and both TV_P and PRO_P
    // must end at zero, not negative.
    Nastav(e, "TO_P", 2.5);
    TDrevina &d = Drevina(e, 300, 600);
    Nastav(d, "N_ObjemHaTV", 30);
    Nastav(e, "PRO_POC", 1);
    DoplnPlochyProbirek(mOddeleni, &hlaseni);
    EXPECT_DOUBLE_EQ(Realne(e, S("TV_P")), 0.0);
    EXPECT_DOUBLE_EQ(Realne(e, S("PRO_P")), 0.0);
    EXPECT_EQ(Cele(d, "DR_TV"), 0);
    ASSERT_EQ(hlaseni.Texty().size(), 1);
    EXPECT_TRUE(hlaseni.Texty()[0].contains(QStringLiteral("má plochu těžby větší než porostní skupina")));

    // With a felling that fits, the remainder 2.0 - 0.5 = 1.5 ha is thinned, and 30 per hectare
    // gives 45.
    Nastav(e, "TO_P", 0.5);
    DoplnPlochyProbirek(mOddeleni, &hlaseni);
    EXPECT_DOUBLE_EQ(Realne(e, S("TV_P")), 1.5);
    EXPECT_EQ(Cele(d, "DR_TV"), 45);
}

TEST_F(OpravyZasahuTest, AMissingFellingReasonBelowEightyYearsDependsOnTheRegenerationStart)
{
    // A missing reason, "0" or empty, becomes 4 while the age is below the regeneration start (79
    // against 90) and 6 once it is past it (79 against 70). A reason already given stays, and at
    // 80 years nothing is filled in.
    const struct
    {
        int Vek, PocObnovy;
        const char *Pred, *Po;
    } pripady[] = {{79, 90, "0", "4"}, {79, 70, "", "6"}, {79, 90, "2", "2"}, {80, 90, "0", "0"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Vek);
        TEtaz &e = Etaz(p.Vek);
        Nastav(e, "TO_P", 0.5);
        Nastav(e, "POC_OBNOVY", p.PocObnovy);
        Nastav(e, "TO_DUVOD", S(p.Pred));
        OpravDuvodTez0Ml80LetNa4a6(mOddeleni);
        EXPECT_EQ(e.GetPropertyAsString(S("TO_DUVOD")), S(p.Po));
    }
}

TEST_F(OpravyZasahuTest, FellingsOfKindsThreeAndFourAreAfforestedOnTheFelledArea)
{
    for (const char *druh : {"1", "3"}) {
        SCOPED_TRACE(druh);
        TEtaz &e = Etaz();
        Nastav(e, "TO_P", 0.6);
        PridejZalesneni(e, "SM", "0.2", S(druh));
        DoplnPlochuTezbyDoZalesneni(mOddeleni);
        // Kind 3 takes over the felled 0.6 ha, while kind 1 keeps the 0.2 it was entered with.
        EXPECT_DOUBLE_EQ(Realne(e, S("ZAL_P")), qstrcmp(druh, "3") == 0 ? 0.6 : 0.2);
    }
}

} // namespace
