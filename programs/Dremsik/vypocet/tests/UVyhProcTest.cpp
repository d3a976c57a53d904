// The projection of single species on a small synthetic growth table: the
// first decade worked out by hand from the rules, the cohorts that fellings
// spawn and drop, the etat distribution and the sums.

#include "programs/Dremsik/vypocet/UKoef.h"
#include "programs/Dremsik/vypocet/UVyhProc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TRadekRustTab R(const char *skupina, int bonita, int vek, int vekPred, double zasoba)
{
    return {QString::fromLatin1(skupina), bonita, vek, vekPred, zasoba};
}

/// A species of a storey, as the walk hands it over.
struct TDrevinaEtaze
{
    int hs = 1;
    int vek = 105;
    int obmyti = 110;
    int obnDoba = 30;
    int zakm = 10;
    double plocha = 4;
    const char *zkratka = "SM";
    int kod = 1;
    int bonita = 20;
    double zasoba = 1200;
    int zast = 100;
    double to = 0;
    double tv = 0;
    double toP = 0;
    const char *kategorie = "10a";
    int zona = 0;
};

class UVyhProcTest : public ::testing::Test
{
protected:
    UVyhProcTest()
    {
        // SM and BK on site 20 (block 5): one row, base age 60, which is
        // also the young-stand row, holding 10 m³ per year of age at every
        // column (ages 10 to 130 in steps of 5).
        QList<TRadekRustTab> radky;
        for (const char *skupina : {"SM", "BK"})
            for (int vekPred = 10; vekPred <= 130; vekPred += 5)
                radky.append(R(skupina, 20, 60, vekPred, 10.0 * vekPred));
        mKoef.NactiTabulkuZasob(radky);
    }

    void Vloz(TVyhProc &proc, const TDrevinaEtaze &d, bool pruchod2 = true)
    {
        TZaznamDreviny &z = proc.Zaznam();
        z.Kategorie = QString::fromLatin1(d.kategorie);
        z.Zona = d.zona;
        proc.NastavEtaz(d.hs, d.vek, d.obmyti, d.obnDoba, d.zakm, d.plocha, d.toP, pruchod2);
        z.Zast = d.zast;
        z.DrZkr = QString::fromLatin1(d.zkratka);
        z.Bonita = d.bonita;
        z.DrKod = d.kod;
        z.ZasobaCelkem = d.zasoba;
        z.TezbaObnovni = d.to;
        z.TezbaVychovna = d.tv;
        if (pruchod2)
            proc.ZpracujDrevinu();
        else
            proc.ZpracujDrevinuPruchod1();
    }

    [[nodiscard]] static const TPolozkaSumare &Celkem(const TVyhProc &proc, int decennium, int stupen = 0,
                                                     int druh = Vsechny)
    {
        return proc.Sumare().at(KlicCelkem).Decennia[std::size_t(decennium)][std::size_t(stupen)][std::size_t(druh)];
    }

    TKoefic mKoef;
    TVolbyVyhledu mVolby;
};

TEST_F(UVyhProcTest, TheFirstDecadeOfOneStandAgreesWithTheRulesWorkedByHand)
{
    // Storey 1: SM, age 105, rotation 110, period 30, 1200 m³. Age class
    // trunc(104 / 10) + 1 = 11, rotation 11 decades, period 3: row 0,
    // column 3 of the felling table is 50 %, so 600 m³ and 2 of its 4 ha;
    // no thinning beside a felling.
    // Storey 2: BK (code 40, group 5, block 5), age 45, stocking 9, site 24,
    // 300 m³ on 2 ha: class 5 lies six decades below the rotation, which at
    // period 3 fells nothing; thinning at 45 lies halfway between the nodes
    // 40 (9 %) and 50 (3 %): 6 % of 300 = 18 m³.
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {});
    Vloz(proc, {.vek = 45, .zakm = 9, .plocha = 2, .zkratka = "BK", .kod = 40, .bonita = 24, .zasoba = 300});
    proc.SectiZaHS();
    EXPECT_NEAR(Celkem(proc, 0).Tezba, 600, 0.1);
    EXPECT_NEAR(Celkem(proc, 0).Probirka, 18, 0.1);
    EXPECT_NEAR(Celkem(proc, 0).Zasoba, 1500, 0.1);
    EXPECT_NEAR(Celkem(proc, 0, 0, Jehlicnate).Tezba, 600, 0.1);
    EXPECT_NEAR(Celkem(proc, 0, 0, Listnate).Probirka, 18, 0.1);
    EXPECT_NEAR(proc.Sumare().at(KlicHS(1)).Decennia[0][11][Vsechny].TezbaPlocha, 2, 1e-9);
}

TEST_F(UVyhProcTest, ARegeneratedCohortStartsAtTheYearsTheFirstCohortHasPassedInItsDecade)
{
    // Rotation 80, period 30: class 8 fells 50 %; the first cohort is 10
    // years older in decade 1.
    const struct { int vek; double vekNove; } pripady[] = {{77, 7}, {80, 10}};
    for (const auto &p : pripady) {
        TVyhProc proc(mKoef, mVolby, 0, 0);
        Vloz(proc, {.vek = p.vek, .obmyti = 80});
        const auto &kohorty = proc.Zaznam().Decennia[1].Kohorty;
        ASSERT_EQ(kohorty.size(), 2U) << p.vek;
        EXPECT_EQ(kohorty[1].Vek, p.vekNove) << p.vek;
        EXPECT_EQ(kohorty[1].ZakladniVek, p.vekNove) << p.vek;
        EXPECT_TRUE(kohorty[1].Mlady && kohorty[1].Novy);
        EXPECT_DOUBLE_EQ(kohorty[1].Plocha, 2);
        EXPECT_DOUBLE_EQ(kohorty[0].Plocha, 2);
    }
}

TEST_F(UVyhProcTest, AWholeFellingSpawnsAYoungCohortAndLeavesTheFrontOfTheNextDecade)
{
    // Rotation 50, period 10: class 8 lies three decades past it, 100 %.
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.vek = 77, .obmyti = 50, .obnDoba = 10});
    const auto &dec = proc.Zaznam().Decennia;
    // Decade 1 lost its felled cohort when decade 2 was computed.
    ASSERT_EQ(dec[1].Kohorty.size(), 1U);
    EXPECT_DOUBLE_EQ(dec[1].Kohorty[0].Plocha, 4);
    EXPECT_EQ(dec[1].Kohorty[0].Vek, 7);
    // Young cohort: stocking 10 / 10 × the young-stand value at 7 (ages
    // below 10 read the column of 10: 100) × 4 ha.
    EXPECT_NEAR(dec[1].Kohorty[0].Zasoba, 400, 1e-9);
    ASSERT_EQ(dec[2].Kohorty.size(), 1U);
    EXPECT_EQ(dec[2].Kohorty[0].Vek, 17);
}

TEST_F(UVyhProcTest, AStocklessSpeciesBelowTheFirstRowAgeIsYoungAndGrowsFromTheYoungStandRow)
{
    // The first row age of the block is 60: age 5 is young; from decade 1
    // on its stock is stocking / 10 × the young-stand value × area.
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.vek = 5, .zakm = 8, .plocha = 2, .zasoba = 0});
    const auto &dec = proc.Zaznam().Decennia;
    EXPECT_TRUE(dec[0].Kohorty[0].Mlady);
    EXPECT_DOUBLE_EQ(dec[0].Kohorty[0].Zasoba, 0);
    // Age 15 reads the column of 15 (150).
    EXPECT_NEAR(dec[1].Kohorty[0].Zasoba, 8.0 / 10 * 150 * 2, 1e-9);
    EXPECT_NEAR(dec[0].Kohorty[0].Prirust, 240, 1e-9);
}

TEST_F(UVyhProcTest, AStocklessSpeciesAtOrAboveTheFirstRowAgeTakesTheGrowthValue)
{
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.vek = 60, .obmyti = 200, .zakm = 10, .plocha = 2, .zasoba = 0});
    const auto &dec = proc.Zaznam().Decennia;
    EXPECT_FALSE(dec[0].Kohorty[0].Mlady);
    EXPECT_DOUBLE_EQ(dec[0].Kohorty[0].Zasoba, 0);
    // Decade 1: age 70 on the row of 60 (and 70, empty): 700 per ha.
    EXPECT_NEAR(dec[1].Kohorty[0].Zasoba, 700 * 2, 1e-9);
}

TEST_F(UVyhProcTest, AnEmptyGrowthGroupKeepsTheStock)
{
    // BO has no rows: the growth ratio is 1.
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.vek = 60, .obmyti = 200, .zkratka = "BO", .kod = 3, .zasoba = 500});
    EXPECT_DOUBLE_EQ(proc.Zaznam().Decennia[0].Kohorty[0].KoefRustu, 1);
    EXPECT_NEAR(proc.Zaznam().Decennia[1].Kohorty[0].Zasoba, 500, 1e-9);
}

TEST_F(UVyhProcTest, ASpeciesTheMappingLacksGrowsByTheGroupOfItsCodeAndIsNamedOnce)
{
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.zkratka = "XY", .kod = 45});
    EXPECT_EQ(proc.Zaznam().DrevTab, 3);
    Vloz(proc, {.zkratka = "SM"});
    Vloz(proc, {.zkratka = "XY", .kod = 45});
    EXPECT_EQ(proc.Zaznam().DrevTab, 3);
    Vloz(proc, {.zkratka = "QQ", .kod = 12});
    EXPECT_EQ(proc.Zaznam().DrevTab, 0);
    EXPECT_EQ(proc.Hlaseni().size(), 2);
}

TEST_F(UVyhProcTest, ExcludedCategoriesAndZonesAreLeftOutOnlyWhenTheOptionsSaySo)
{
    const struct { bool ochranne, zony; const char *kategorie; int zona; bool projektovana; } pripady[] = {
        {true, true, "21a", 2, true},  {false, true, "21a", 0, false}, {false, true, "32a", 0, true},
        {false, true, "", 0, true},    {true, false, "10", 6, false},  {true, false, "10", 3, true},
        {true, false, "10", 11, false},
    };
    for (const auto &p : pripady) {
        mVolby.Ochranne = p.ochranne;
        mVolby.Zony = p.zony;
        TVyhProc proc(mKoef, mVolby, 0, 0);
        Vloz(proc, {.kategorie = p.kategorie, .zona = p.zona});
        EXPECT_EQ(proc.Zaznam().CisRec, p.projektovana ? 1 : 0) << p.kategorie << " " << p.zona;
    }
}

TEST_F(UVyhProcTest, AgeClassesAboveThirtyCountAsThirty)
{
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.vek = 350, .obmyti = 400, .obnDoba = 0});
    EXPECT_DOUBLE_EQ(proc.Sumare().at(KlicHS(1)).Decennia[0][30][Vsechny].Zasoba, 1200);
}

TEST_F(UVyhProcTest, TheFellingAreaStaysWithItsSetAndOutOfTheTotals)
{
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {});
    Vloz(proc, {.hs = 3});
    proc.SectiZaHS();
    const TSumarHS &hs = proc.Sumare().at(KlicHS(3));
    EXPECT_DOUBLE_EQ(hs.Decennia[0][11][Vsechny].TezbaPlocha, 2);
    EXPECT_DOUBLE_EQ(hs.Decennia[0][0][Vsechny].TezbaPlocha, 0);
    for (int l = 0; l < PocetVekovychStupnu; ++l)
        EXPECT_DOUBLE_EQ(Celkem(proc, 0, l).TezbaPlocha, 0) << l;
    EXPECT_NEAR(Celkem(proc, 0, 11).Tezba, 1200, 1e-9);
    EXPECT_NEAR(Celkem(proc, 0).Tezba, 1200, 1e-9);
    EXPECT_NEAR(hs.Decennia[0][0][Vsechny].Tezba, 600, 1e-9);
}

TEST_F(UVyhProcTest, TheSummariesSortWithTheTotalFirst)
{
    TVyhProc proc(mKoef, mVolby, 0, 0);
    Vloz(proc, {.hs = 45});
    Vloz(proc, {.hs = 3});
    QStringList klice;
    for (const auto &[klic, sumar] : proc.Sumare())
        klice.append(klic);
    EXPECT_EQ(klice, (QStringList{QStringLiteral("Celkem"), QStringLiteral("HS   3"), QStringLiteral("HS  45")}));
}

TEST_F(UVyhProcTest, TheTraceRowFollowsTheFirstCohortOverTheFirstDecadesItHas)
{
    // With two decades the row has the stock and thinning of decades 0 to 2
    // and the increments of decades 0 and 1; the rest stays empty.
    mVolby.PocetDecennii = 2;
    TVyhProc proc(mKoef, mVolby, 0, 0);
    QList<TRadekLadeni> radky;
    proc.NastavLadeni([&](const TRadekLadeni &r) { radky.append(r); });
    Vloz(proc, {.vek = 45, .zast = 50});
    ASSERT_EQ(radky.size(), 1);
    const TRadekLadeni &r = radky.front();
    const auto &dec = proc.Zaznam().Decennia;
    EXPECT_EQ(r.CisRec, 1);
    EXPECT_EQ(r.Vek, 45);
    EXPECT_EQ(r.Zast, 50);
    EXPECT_EQ(r.DrevZkr, QStringLiteral("SM"));
    for (std::size_t w = 0; w < 3; ++w) {
        ASSERT_TRUE(r.Zas[w] && r.TV[w]) << w;
        EXPECT_DOUBLE_EQ(*r.Zas[w], dec[w].Kohorty[0].Zasoba) << w;
        EXPECT_DOUBLE_EQ(*r.TV[w], dec[w].Kohorty[0].Probirka) << w;
    }
    EXPECT_DOUBLE_EQ(r.Prir[0].value_or(-1), dec[0].Kohorty[0].Prirust);
    EXPECT_DOUBLE_EQ(r.Prir[1].value_or(-1), dec[1].Kohorty[0].Prirust);
    EXPECT_FALSE(r.Zas[3] || r.TV[3] || r.Prir[2] || r.Prir[3]);
}

/// Pass 1 over two sets, the distribution of an etat, and the fellings that
/// pass 2 then takes in the first decade.
class RozpocetEtatuTest : public UVyhProcTest
{
protected:
    /// Set 1: 500 of 1000 m³ (50 %); set 2: 440 of 500 m³ (88 %).
    [[nodiscard]] std::unique_ptr<TVyhProc> Rozpocitej(double etatTO, double etatTV = 0)
    {
        mVolby.TezbaObnovni = TPrvniDecennium::Etat;
        auto proc = std::make_unique<TVyhProc>(mKoef, mVolby, etatTO, etatTV);
        Vloz(*proc, Prvni, false);
        Vloz(*proc, Druha, false);
        proc->RozpocitejEtat();
        proc->ZacniPruchod();
        return proc;
    }

    [[nodiscard]] double TezbaDecennia0(TVyhProc &proc, const TDrevinaEtaze &d)
    {
        Vloz(proc, d);
        return proc.Zaznam().Decennia[0].Kohorty[0].Tezba;
    }

    const TDrevinaEtaze Prvni{.zasoba = 1000};
    const TDrevinaEtaze Druha{.hs = 2, .vek = 115, .zasoba = 500};
};

TEST_F(RozpocetEtatuTest, ASmallerEtatScalesEveryFellingByOneFactor)
{
    const auto proc = Rozpocitej(470);
    EXPECT_EQ(proc->IteraceEtatu(), 0);
    EXPECT_NEAR(TezbaDecennia0(*proc, Prvni), 250, 1e-9);
    EXPECT_NEAR(TezbaDecennia0(*proc, Druha), 220, 1e-9);
}

TEST_F(RozpocetEtatuTest, ALargerEtatRaisesFellingsUntilTheyReachTheirStock)
{
    // 1300: set 2 reaches its stock at once, set 1 takes the rest (800).
    const auto proc = Rozpocitej(1300);
    EXPECT_EQ(proc->IteraceEtatu(), 2);
    EXPECT_NEAR(TezbaDecennia0(*proc, Prvni), 800, 1e-6);
    EXPECT_NEAR(TezbaDecennia0(*proc, Druha), 500, 1e-9);
}

TEST_F(RozpocetEtatuTest, AnEtatBeyondAllStockStopsAtTheStock)
{
    const auto proc = Rozpocitej(10000);
    EXPECT_LE(proc->IteraceEtatu(), 31);
    EXPECT_NEAR(TezbaDecennia0(*proc, Prvni), 1000, 1e-9);
    EXPECT_NEAR(TezbaDecennia0(*proc, Druha), 500, 1e-9);
}

TEST_F(RozpocetEtatuTest, TheThinningEtatScalesThePercentagesOfPassOne)
{
    // Age 45 at stocking 10 thins 11.5 % (block 1): 115 of 1000 m³.
    mVolby.TezbaVychovna = TPrvniDecennium::Etat;
    const TDrevinaEtaze mlada{.vek = 45, .zasoba = 1000};
    auto proc = std::make_unique<TVyhProc>(mKoef, mVolby, 0, 230);
    Vloz(*proc, mlada, false);
    proc->RozpocitejEtat();
    EXPECT_NEAR(proc->KoeficientProbirek(), 2, 1e-9);
    Vloz(*proc, mlada);
    EXPECT_NEAR(proc->Zaznam().Decennia[0].Kohorty[0].Probirka, 230, 1e-9);
}

TEST_F(RozpocetEtatuTest, ExcludedFellingsLeaveTheEtatWhenTheirStandsAreLeftOut)
{
    // A protective stand's placed 300 m³ leave an etat of 770 at 470.
    mVolby.Ochranne = false;
    mVolby.TezbaObnovni = TPrvniDecennium::Etat;
    TVyhProc proc(mKoef, mVolby, 770, 0);
    Vloz(proc, Prvni, false);
    Vloz(proc, Druha, false);
    Vloz(proc, {.to = 300, .kategorie = "21a"}, false);
    proc.RozpocitejEtat();
    EXPECT_NEAR(TezbaDecennia0(proc, Prvni), 250, 1e-9);
}

} // namespace
