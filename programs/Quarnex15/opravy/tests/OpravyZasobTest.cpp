// The corrections of stocks, shares, entry colours and the move ten years
// forward on small compartments built in code.

#include "programs/Quarnex15/opravy/OpravyZasob.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/tests/HodnotyPrvku.h"

#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tabulky/RustoveKrivky.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/text/Rounding.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using platform::text::roundHalfEvenToInt32;

namespace {

// Checks the corrections that rewrite stocks, storey shares, site indexes and entry colours, and
// the one that moves a compartment ten years on. The tests add storeys and species lines to one
// group of 1.0 ha, so a storey's share in percent is simply a hundred times its area. Many
// corrections decide by cell colour: aqua stands for a typed value, which is kept or which decides
// what is derived from it. Messages gather in one shared report over a test, so the tests can also
// check that a storey is not reported twice.
double Plocha(TObecnyLesniPrvek &Prvek, const char *Vlastnost)
{
    return Realne(Prvek, S(Vlastnost));
}

// Makes sure the element has its properties before the colour is set, so callers can colour a cell
// on a freshly built element.
void Obarvi(TObecnyLesniPrvek &Prvek, const char *Vlastnost, TBarva Barva)
{
    ZajistiVlastnosti(&Prvek);
    NastavBarvuProperty(&Prvek, S(Vlastnost), Barva);
}

class OpravyZasobTest : public ::testing::Test
{
protected:
    // Adds to the group without emptying it, since several tests need storeys side by side. A test
    // that loops over cases has to empty EtazMN itself, or the earlier storeys would take part in
    // the next case.
    TEtaz &Etaz(const char *Oznaceni, int Vek, double Plocha)
    {
        return PridejEtaz(mSkupina, {Oznaceni, Vek, Plocha});
    }
    // Zpusob is the way the stock was entered: "1" per hectare, "2" as a total. It decides which
    // of the two stocks a control value is derived from, so NaHa and Celkem may deliberately
    // disagree.
    TDrevina &Drevina(TEtaz &Etaz, const char *Kod, int Zast, int NaHa, int Celkem, const char *Zpusob = "1")
    {
        TDrevina &d = PridejDrevinu(Etaz, Kod, Zast);
        Nastav(d, "DR_ZAS_HA", NaHa);
        Nastav(d, "DR_ZAS_CEL", Celkem);
        Nastav(d, "ZPZADZAS", S(Zpusob));
        return d;
    }

    platform::ui::ScopedInteraction mUi;
    THlaseniOprav mHlaseni;
    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 1.0, "4K"});
};

TEST_F(OpravyZasobTest, TheParkReductionsScaleTheStocksOfTheirFourSpeciesOnly)
{
    // For II.AB spruce keeps 60 percent and beech 20; for II.C they keep 80 and 30. Oak stays
    // whole. The beech code with a leading space must still be recognised as beech.
    const struct
    {
        void (*Oprava)(TOddeleni &);
        const char *Kod;
        int NaHa, Celkem;
    } pripady[] = {{&SnizZasobyZona2AB, "SM", 240, 600}, {&SnizZasobyZona2AB, " BK", 80, 200},
                   {&SnizZasobyZona2C, "SM", 320, 800},  {&SnizZasobyZona2C, "BK", 120, 300},
                   {&SnizZasobyZona2AB, "DB", 400, 1000}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Kod);
        mSkupina.EtazMN()->Vyprazdni();
        // The stocks agree with the area, 400 * 2.5 = 1000, and both are scaled by the same
        // factor, so they still agree afterwards: 240 * 2.5 = 600.
        TDrevina &d = Drevina(Etaz("1", 80, 2.5), p.Kod, 100, 400, 1000);
        p.Oprava(mOddeleni);
        EXPECT_EQ(Cele(d, "DR_ZAS_HA"), p.NaHa);
        EXPECT_EQ(Cele(d, "DR_ZAS_CEL"), p.Celkem);
    }
}

TEST_F(OpravyZasobTest, StocksWithBarkOverMostOfTheStoreyTakeTheControlValues)
{
    // Entered by total (way 2) on 1 ha: the control per hectare is the total.
    TEtaz &vetsina = Etaz("1", 80, 1.0);
    // Both lines carry a tenth more per hectare than their control, 220 against 200 and 110
    // against 100, and together they cover 100 percent of the storey.
    TDrevina &sm = Drevina(vetsina, "SM", 50, 220, 200, "2");
    TDrevina &bk = Drevina(vetsina, "BK", 50, 110, 100, "2");
    TEtaz &mensina = Etaz("2", 80, 1.0);
    TDrevina &jd = Drevina(mensina, "JD", 40, 220, 200, "2");
    Drevina(mensina, "BO", 40, 110, 100, "2");
    // This line matches its control of 100, so only the 40 + 40 percent above deviate. That is
    // exactly 80, and the reset needs more than 80.
    Drevina(mensina, "MD", 20, 100, 100, "2");

    SpravOdkorneneZasoby(mOddeleni);

    EXPECT_EQ(Cele(sm, "DR_ZAS_HA"), 200);
    EXPECT_EQ(Cele(bk, "DR_ZAS_HA"), 100);
    EXPECT_EQ(Cele(jd, "DR_ZAS_HA"), 220) << "shares of exactly 80 are not reset";
}

TEST_F(OpravyZasobTest, TheSiteIndexIsRecomputedAboveThirtyFiveYearsAndATypedOneTurnsYellow)
{
    for (int vek : {35, 36}) {
        SCOPED_TRACE(vek);
        mSkupina.EtazMN()->Vyprazdni();
        TDrevina &d = PridejDrevinu(Etaz("1", vek, 1.0), "SM", 100);
        Nastav(d, "VYSKA", 20);
        Nastav(d, "BON_A", 12);
        Obarvi(d, "BON_A", clAqua);
        // Taken before the correction runs, while the line still holds the state that the
        // correction will read.
        const qint32 vypoctena = BON_AVypoctena(d);
        // If the computed index happened to equal the typed 12, the case could not show whether
        // anything was rewritten.
        ASSERT_NE(vypoctena, 12);
        PrepoctiAbsolutniBonity(mOddeleni);
        EXPECT_EQ(Cele(d, "BON_A"), vek == 35 ? 12 : vypoctena);
        EXPECT_EQ(BarvaProperty(&d, S("BON_A")), vek == 35 ? clAqua : clYellow);
    }
}

TEST_F(OpravyZasobTest, TheShareOrTheAreaFollowsWhicheverWasNotTyped)
{
    const struct
    {
        bool PodilModry, PlochaModra;
        int Podil;
        // With neither cell typed the area leads: 0.5 of 1.0 ha makes the share 50. A typed share
        // leads instead, and 30 percent gives 0.3 ha. When both are typed they stay as they are,
        // even though 30 percent and 0.5 ha do not agree.
        double PlochaEtaze;
    } pripady[] = {{false, false, 50, 0.5}, {true, false, 30, 0.3}, {false, true, 50, 0.5}, {true, true, 30, 0.5}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.PodilModry << p.PlochaModra);
        mSkupina.EtazMN()->Vyprazdni();
        TEtaz &e = Etaz("1", 60, 0.5);
        Nastav(e, "PODIL_ET", 30);
        Obarvi(e, "PODIL_ET", p.PodilModry ? clAqua : clInfoBk);
        Obarvi(e, "ETAZ_PS", p.PlochaModra ? clAqua : clInfoBk);
        VypoctiPodil_EtAEtaz_PS(mOddeleni);
        EXPECT_EQ(Cele(e, "PODIL_ET"), p.Podil);
        EXPECT_DOUBLE_EQ(Plocha(e, "ETAZ_PS"), p.PlochaEtaze);
    }
}

TEST_F(OpravyZasobTest, The2011ConversionRaisesTheStockingByTheShareAndCapsItWithoutStock)
{
    TEtaz &e = Etaz("1", 60, 0.5);
    Nastav(e, "ZAKM", 8);
    TDrevina &d = Drevina(e, "SM", 100, 0, 150);
    PrepocetEtaziNa2011(mOddeleni, &mHlaseni);
    EXPECT_EQ(Cele(e, "PODIL_ET"), 50);
    // The stocking 8 is divided by the share of 50 percent, giving 16, and the 150 on 0.5 ha
    // becomes 300 per hectare.
    EXPECT_EQ(Cele(e, "ZAKM"), 16);
    EXPECT_EQ(Cele(d, "DR_ZAS_HA"), 300);

    mSkupina.EtazMN()->Vyprazdni();
    TEtaz &bezZasoby = Etaz("1", 60, 0.5);
    Nastav(bezZasoby, "ZAKM", 8);
    PrepocetEtaziNa2011(mOddeleni, &mHlaseni);
    // The same calculation would give 16 here too, but a storey without species lines is held at
    // 10.
    EXPECT_EQ(Cele(bezZasoby, "ZAKM"), 10);
    EXPECT_TRUE(mHlaseni.Texty().isEmpty());
}

TEST_F(OpravyZasobTest, AStoreyOrGroupOfNoAreaIsLeftAndNamedOnce)
{
    TEtaz &e = Etaz("1", 60, 0.0);
    Nastav(e, "ZAKM", 8);
    TDrevina &d = Drevina(e, "SM", 100, 250, 150);
    // Clears the mark left by the setup, so that a false flag after the correction proves the line
    // was not written.
    d.SetBylEditovan(false);
    PrepoctiZasobuNaHa(mOddeleni, &mHlaseni);
    EXPECT_FALSE(d.BylEditovan());
    // The 2011 conversion still spreads the group's reduced areas.
    PrepocetEtaziNa2011(mOddeleni, &mHlaseni);
    EXPECT_EQ(Cele(d, "DR_ZAS_HA"), 250);
    EXPECT_EQ(Cele(e, "ZAKM"), 8);
    EXPECT_EQ(Cele(e, "PODIL_ET"), 100);
    // Two corrections met the same storey, yet the report holds its message once.
    ASSERT_EQ(mHlaseni.Texty().size(), 1);
    EXPECT_EQ(mHlaseni.Texty()[0],
              QStringLiteral("Etáž ") + TNazvyLesOdd::CeleOznaceni(e) +
                  QStringLiteral(" má nulovou skutečnou plochu etáže, nebyla přepočtena."));

    // Now the group has no area while the storey does. Neither the share nor the total may change,
    // and the two corrections together add a single further message.
    mSkupina.SetPlocha(0.0);
    Nastav(e, "ETAZ_PS", 0.4);
    Nastav(e, "PODIL_ET", 30);
    VypoctiPodil_EtAEtaz_PS(mOddeleni, &mHlaseni);
    PrepocetEtaziMetodika2011(mOddeleni, &mHlaseni);
    EXPECT_EQ(Cele(e, "PODIL_ET"), 30);
    EXPECT_EQ(Cele(d, "DR_ZAS_CEL"), 150);
    ASSERT_EQ(mHlaseni.Texty().size(), 2);
    EXPECT_TRUE(mHlaseni.Texty()[1].contains(QStringLiteral("nulovou plochu porostní skupiny")));
}

TEST_F(OpravyZasobTest, TenYearsForwardUseTheYoungStandHeightsUpToTwentyFiveYearsAndTheCurvesAbove)
{
    TEtaz &mlada = Etaz("1", 20, 1.0);
    TDrevina &sm = PridejDrevinu(mlada, "SM", 100);
    Nastav(sm, "BON_A", 28);
    Nastav(sm, "VYSKA", 8);
    Nastav(sm, "TLOUSTKA", 10);
    TEtaz &starsi = Etaz("2", 26, 1.0);
    TDrevina &bo = PridejDrevinu(starsi, "BO", 60);
    Nastav(bo, "VYSKA", 10);
    TDrevina &bezVysky = PridejDrevinu(starsi, "BK", 40);
    Nastav(bezVysky, "TLOUSTKA", 12);
    // A typed share before the move; the last expectation shows that the move turns the cell back
    // to the untyped colour.
    Obarvi(sm, "ZAST", clAqua);

    PosunVekO10Let(mOddeleni);

    // At 20 years the height is read from the site index 28 at the new age of 30; the present
    // height of 8 serves only to scale the diameter.
    const double h = VyskaDleBonityAVeku(SkupinaDreviny(S("SM")), 28, 30);
    EXPECT_EQ(Cele(sm, "VYSKA"), roundHalfEvenToInt32(h));
    // The diameter grows in the ratio of the heights and uses the height before rounding. With a
    // height of 12.45 it would be 15.56, so 16, whereas the rounded 12 would give 15.
    EXPECT_EQ(Cele(sm, "TLOUSTKA"), roundHalfEvenToInt32(10 * h / 8));
    // Pine is of growth model 1; without a diameter it gets the height and a half.
    const double hBo = VyskaZRustoveKrivky(36, 1, 1, ParametrKrivkyZVysky(26, 1, 1, 10));
    EXPECT_EQ(Cele(bo, "VYSKA"), roundHalfEvenToInt32(hBo));
    EXPECT_EQ(Cele(bo, "TLOUSTKA"), roundHalfEvenToInt32(hBo + 0.5));
    EXPECT_EQ(Cele(bezVysky, "TLOUSTKA"), 12) << "a diameter without a height is kept";
    EXPECT_EQ(Cele(mlada, "VEK"), 30);
    EXPECT_EQ(Cele(starsi, "VEK"), 36);
    EXPECT_EQ(BarvaProperty(&sm, S("ZAST")), clInfoBk);
}

TEST_F(OpravyZasobTest, TheStockCheckSortsEachStockByItsControlValue)
{
    // On 1.0 ha a total equals its value per hectare. Each line is built to fall into a different
    // group of the per hectare comparison, so each sum below is the stock of one line.
    TEtaz &e = Etaz("1", 80, 1.0);
    // Way 1: the control per hectare is the stock itself, the total its product with the area.
    Drevina(e, "SM", 40, 300, 300, "1");
    // Way 2: the control per hectare is the total over the area.
    Drevina(e, "BK", 30, ObjemBezKury(400, S("BK")), 400, "2");
    // 250 lies below its control of 400 and the oak's 150 above its control of 100, without
    // matching a bark conversion, so they count as plain deviations down and up.
    Drevina(e, "JD", 20, 250, 400, "2");
    Drevina(e, "BO", 10, ObjemSKurou(100, S("BO")), 100, "2");
    Drevina(e, "DB", 10, 150, 100, "2");

    const TRozdilyZasob r = SpoctiRozdilyZasob(mOddeleni);

    EXPECT_EQ(r.sprHa, 300);
    EXPECT_EQ(r.odkoHa, ObjemBezKury(400, S("BK")));
    EXPECT_EQ(r.doluHa, 250);
    EXPECT_EQ(r.prikHa, ObjemSKurou(100, S("BO")));
    EXPECT_EQ(r.nahoHa, 150);
    // The totals agree with their controls on every line, the first because 300 * 1.0 is 300 and
    // the others because way 2 takes the total as given. All five therefore add up here and the
    // other sums stay zero.
    EXPECT_EQ(r.sprCEL, 300 + 400 + 400 + 100 + 100);
    EXPECT_EQ(r.nahoCEL + r.doluCEL + r.odkoCEL + r.prikCEL, 0);
}

TEST_F(OpravyZasobTest, TheWayOfStockEntryFollowsTheStoreysMethod)
{
    const struct
    {
        // Each method that is handled sets its own way of entry and leaves one cell typed. Method
        // 4 is not handled, and the null marks that the line must remain untouched.
        int M_Z_ZASOBY;
        const char *Zpusob, *Modra;
    } pripady[] = {{1, "2", "DR_ZAS_CEL"}, {2, "1", "DR_ZAS_HA"}, {3, "4", "VYCETNI_ZAKLADNA"}, {5, "3", "POCET_KMENU"},
                   {4, "7", nullptr}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.M_Z_ZASOBY);
        mSkupina.EtazMN()->Vyprazdni();
        TEtaz &e = Etaz("1", 80, 1.0);
        Nastav(e, "M_Z_ZASOBY", p.M_Z_ZASOBY);
        // Way "7" is none of the expected results, so a line that was skipped can be told from one
        // that was set.
        TDrevina &d = Drevina(e, "SM", 100, 300, 300, "7");
        Obarvi(d, "ZAST", clAqua);
        DoplnBarvyDleM_Z_ZASOBY(mOddeleni);
        EXPECT_EQ(d.GetPropertyAsString(S("ZPZADZAS")), S(p.Zpusob));
        for (const char *bunka : {"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "VYCETNI_ZAKLADNA", "POCET_KMENU"}) {
            // For a handled method only its own cell is aqua, so the colour put on ZAST must be
            // gone. For method 4 ZAST alone keeps it.
            const TBarva cekana = p.Modra ? (qstrcmp(bunka, p.Modra) == 0 ? clAqua : clInfoBk)
                                          : (qstrcmp(bunka, "ZAST") == 0 ? clAqua : clInfoBk);
            EXPECT_EQ(BarvaProperty(&d, S(bunka)), cekana) << bunka;
        }
        EXPECT_EQ(d.BylEditovan(), p.Modra != nullptr);
    }
}

TEST_F(OpravyZasobTest, EntryColoursMarkTheStoreysThatGainATypedCell)
{
    // The group has 1.0 ha. The first storey's 0.6 differs from it, so its area counts as typed;
    // the second equals the group and gains nothing; the third already has a typed age and is left
    // although its area differs too.
    TEtaz &jinaPlocha = Etaz("1", 80, 0.6);
    TEtaz &celaSkupina = Etaz("2", 80, 1.0);
    TEtaz &modra = Etaz("3", 80, 0.4);
    for (TEtaz *e : {&jinaPlocha, &celaSkupina, &modra})
        ZajistiVlastnosti(e);
    Obarvi(modra, "VEK", clAqua);

    // Starts as true so that the false read below must have been written by the correction.
    bool konflikt = true;
    NastavBarvyZadani(mOddeleni, konflikt);

    EXPECT_FALSE(konflikt);
    EXPECT_EQ(BarvaProperty(&jinaPlocha, S("ETAZ_PS")), clAqua);
    EXPECT_TRUE(jinaPlocha.BylEditovan());
    EXPECT_FALSE(celaSkupina.BylEditovan());
    EXPECT_FALSE(modra.BylEditovan());
}

} // namespace
