// The decree tables of the final felling and of the thinning and the
// estimates of a species line.

#include "programs/Rendal13/vypocet/Odhady.h"

#include <gtest/gtest.h>

namespace {

TEST(Odhady, AgeDegreeIsTheCeilingOfATenth)
{
    const std::pair<int, int> pripady[] = {{-5, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {95, 10}, {200, 20}};
    for (const auto &[vek, stupen] : pripady)
        EXPECT_EQ(StupenZVeku(vek), stupen) << vek;
}

TEST(Odhady, RegenerationShareByRotationPeriodAndDegree)
{
    struct Pripad
    {
        int obmyti, obnovniDoba, stupen;
        double procento;
    };
    const Pripad pripady[] = {
        {100, 10, 10, 86},  // the rotation's own degree, a 10-year period
        {100, 10, 2, 0},    // 8 degrees below the rotation's
        {100, 10, 18, 100}, // 8 degrees above
        {100, 140, 3, 4},   // the table's corners
        {100, 140, 17, 100},
        {100, 150, 10, 13}, // a period above 140 counts as 140
        {100, 140, 10, 13},
        {100, 99, 10, 13},  // undefined period: 2 × 100 − 20 = 180, capped at 140
        {60, 99, 6, 18},    // undefined period: 2 × 60 − 20 = 100, class 10
        {60, 99, 7, 22},
        {100, 0, 10, 0},    // no period class: 0 up to the rotation's degree,
        {100, 0, 11, 100},  // 100 beyond it
        {105, 21, 11, 50},  // rotation degree 11, period class 3
    };
    for (const Pripad &p : pripady)
        EXPECT_DOUBLE_EQ(ProcentoObnovyDleObmyti(p.obmyti, p.obnovniDoba, p.stupen), p.procento)
            << p.obmyti << " " << p.obnovniDoba << " " << p.stupen;
}

TEST(Odhady, EachRegenerationColumnGrowsDownwardToAFullFelling)
{
    for (int obnovniDoba = 10; obnovniDoba <= 140; obnovniDoba += 10) {
        double predchozi = -1;
        for (int stupen = 3; stupen <= 17; ++stupen) {
            const double procento = ProcentoObnovyDleObmyti(100, obnovniDoba, stupen);
            EXPECT_GE(procento, predchozi) << obnovniDoba << " " << stupen;
            EXPECT_LE(procento, 100);
            predchozi = procento;
        }
        EXPECT_EQ(predchozi, 100) << obnovniDoba;
    }
}

TEST(Odhady, EverySpeciesNumberHasOneThinningGroup)
{
    const std::pair<int, const char *> ukazky[] = {
        {0, "hol"}, {1, "smk"}, {18, "smk"}, {19, "hol"}, {20, "bo"}, {31, "bo"}, {32, "hol"}, {33, "smk"},
        {34, "hol"}, {35, "smk"}, {37, "hol"}, {39, "smk"}, {40, "db"}, {49, "hol"}, {50, "bk"}, {62, "db"},
        {66, "bk"}, {69, "hol"}, {71, "db"}, {72, "bk"}, {73, "hol"}, {98, "bk"}, {99, "smk"}, {100, "hol"},
    };
    for (const auto &[cislo, skupina] : ukazky)
        EXPECT_EQ(SkupinaProbirky(cislo, 20), QString::fromLatin1(skupina)) << cislo;
    const QStringList skupiny{"hol", "smk", "bo", "bk", "db"};
    for (int cislo = 0; cislo <= 99; ++cislo)
        EXPECT_TRUE(skupiny.contains(SkupinaProbirky(cislo, 20))) << cislo;
}

TEST(Odhady, ThinningShareBySpeciesAgeAndStocking)
{
    struct Pripad
    {
        int cislo, vek, zakmeneni, bonita;
        double procento;
        const char *skupina;
    };
    const Pripad pripady[] = {
        {50, 45, 9, 20, 11.5, "bk"},  // halfway between the ages 40 and 50
        {50, 45, 10, 20, 19.5, "bk"},
        {1, 20, 10, 20, 14, "smk"},
        {1, 20, 10, 28, 47, "sm"},    // spruce on a poorer site reads the rows "sm"
        {1, 20, 10, 26, 14, "smk"},
        {1, 5, 10, 28, 47, "sm"},     // ages are clamped to 20..100
        {1, 150, 10, 28, 6, "sm"},
        {25, 100, 12, 20, 8, "bo"},   // stocking above 10 counts as 10
        {45, 35, 8, 20, 5.5, "db"},
        {45, 60, 6, 20, 0, "db"},     // class 6 thins nothing
        {45, 60, 5, 20, 0, ""},       // below the table: no group
        {0, 60, 10, 20, 0, "hol"},
    };
    for (const Pripad &p : pripady) {
        const ProcentoProbirky v = ProcentoProbirkyDleZakmeneni(p.cislo, p.vek, p.zakmeneni, p.bonita);
        EXPECT_DOUBLE_EQ(v.procento, p.procento) << p.cislo << " " << p.vek << " " << p.zakmeneni;
        EXPECT_EQ(v.skupina, QString::fromLatin1(p.skupina)) << p.cislo << " " << p.vek << " " << p.zakmeneni;
    }
}

TEST(Odhady, ThinningShareAtAMeanStocking)
{
    const std::pair<double, double> pripady[] = {
        {9.5, 15.5}, // 11.5 + (19.5 − 11.5) × 0.5
        {9.0, 11.5},
        {10.0, 19.5},
        {11.3, 19.5}, // above the table: class 10
        {5.9, 0},     // below 6: no thinning
        {0, 0},
    };
    for (const auto &[prumer, procento] : pripady)
        EXPECT_DOUBLE_EQ(ProcentoProbirkyDlePrumeru(50, 45, prumer, 20).procento, procento) << prumer;
}

TEST(Odhady, ASpeciesLineGetsEitherARegenerationOrFiveThinningEstimates)
{
    VstupOdhadu zralyPorost;
    zralyPorost.obmyti = 100;
    zralyPorost.obnovniDoba = 10;
    zralyPorost.vek = 95;
    zralyPorost.zakmeneniEtaze = 10;
    zralyPorost.zakmeneniSkupiny = 10;
    zralyPorost.zasoba = 200;
    zralyPorost.cisloDreviny = 50;
    zralyPorost.rokyPlatnosti = 5;
    zralyPorost.prumerSkupiny = 9.5;
    const OdhadyDreviny obnova = SpocitejOdhady(zralyPorost);
    EXPECT_DOUBLE_EQ(obnova.obnova, 86.0); // 86 % of 200 over half a decade
    EXPECT_EQ(obnova.t1 + obnova.t2 + obnova.t3 + obnova.t4 + obnova.t5, 0);
    EXPECT_TRUE(obnova.skupina.isEmpty());

    VstupOdhadu mladyPorost = zralyPorost;
    mladyPorost.vek = 45; // mid-age 45 of degree 5
    mladyPorost.zakmeneniSkupiny = 9;
    mladyPorost.zasoba = 100;
    mladyPorost.rokyPlatnosti = 10;
    mladyPorost.prumerEtaze = 5;
    mladyPorost.prumerEtazeSkut = 10;
    const OdhadyDreviny probirky = SpocitejOdhady(mladyPorost);
    EXPECT_EQ(probirky.obnova, 0);
    EXPECT_DOUBLE_EQ(probirky.t1, 15.5);
    EXPECT_DOUBLE_EQ(probirky.t2, 11.5);
    EXPECT_DOUBLE_EQ(probirky.t3, 0);
    EXPECT_DOUBLE_EQ(probirky.t4, 19.5);
    EXPECT_DOUBLE_EQ(probirky.t5, 19.5);
    EXPECT_EQ(probirky.skupina, QStringLiteral("bk"));
}

} // namespace
