#include "forest/model/tabulky/VynosoveTabulky.h"

#include <gtest/gtest.h>

namespace {

struct HodnotyStromu
{
    const char *kod;
    double d;
    double h;
    double V1;
    double V;
    double S;
    double Z;
};

// Computed by hand from the yield-table formulas, independently of the code.
const HodnotyStromu RucneSpoctene[] = {
    {"SM", 24, 22, 0.4677946346, 0.4622442246, 436.1490641, 430.9741306},
    {"SM", 36, 30, 1.357462655, 1.352550208, 690.6185216, 688.11928},
    {"BO", 24, 22, 0.445456417, 0.4400876125, 367.5417077, 363.1119599},
    {"BO", 36, 30, 1.334378272, 1.330805173, 562.238196, 560.732676},
    {"MD", 24, 22, 0.4762133218, 0.4716073826, 396.0970239, 392.2659703},
    {"MD", 36, 30, 1.362755213, 1.359090393, 612.3632194, 610.7164078},
    {"JD", 24, 22, 0.5117811486, 0.5073109491, 482.4623597, 478.2482479},
    {"JD", 36, 30, 1.483805583, 1.480429644, 729.0652389, 727.4064774},
    {"DB", 24, 22, 0.4872302978, 0.4948592685, 311.7596709, 316.6411519},
    {"DB", 36, 30, 1.434903925, 1.505703737, 501.0666865, 525.7898939},
    {"BK", 24, 22, 0.480936531, 0.4910242309, 317.7327667, 324.3972486},
    {"BK", 36, 30, 1.42292968, 1.521949741, 496.5245331, 531.0771114},
    {"JS", 24, 22, 0.4316190257, 0.4536176593, 243.2762305, 255.675463},
    {"JS", 36, 30, 1.289831548, 1.428222536, 374.5390494, 414.7247846},
    {"BR", 24, 22, 0.3895688048, 0.3976045489, 265.0708151, 270.5385046},
    {"BR", 36, 30, 1.141150444, 1.21785951, 436.4086254, 465.7443701},
    {"OL", 24, 22, 0.4346050976, 0.429855592, 251.8537945, 249.1014544},
    {"OL", 36, 30, 1.278431854, 1.27602471, 375.2334788, 374.526956},
    {"TP", 24, 22, 0.4726020836, 0.4830276415, 239.9495208, 245.2427848},
    {"TP", 36, 30, 1.492151831, 1.597515588, 476.0963102, 509.7144013},
    {"HB", 24, 22, 0.7363640778, 0.8912119467, 263.8365501, 319.317974},
    {"HB", 36, 30, 2.085079185, 2.899485312, 468.23091, 651.1161092},
    {"AK", 24, 22, 0.4451495794, 0.4924994848, 248.5208469, 274.9556436},
    {"AK", 36, 30, 1.314761558, 1.612090195, 438.6231273, 537.8161832},
    {"DG", 24, 22, 0.5117811486, 0.5073109491, 422.1705711, 418.4830834},
    {"DG", 36, 30, 1.483805583, 1.480429644, 637.7625237, 636.3114932},
    {"SM", 50, 47, 4.049087574, 4.043793273, 1323.560159, 1321.829565},
    {"BK", 40, 42, 2.480387557, 2.606319051, 861.4142471, 905.1490187},
    {"BO", 30, 41, 1.256406129, 1.248416992, 822.22769, 816.9993727},
    {"BR", 10, 5, 0.01366750734, 0.001719813341, 29.57360952, 3.721314132}, // non-spruce Z below 5 kept
    {"BR", 12, 4.4, 0.01366750734, 0.001719813341, 24.60796078, 3.096475327}, // computed at d 10, h 5
};

TEST(VynosoveTabulky, HandComputedVolumesAndStocks)
{
    for (const auto &c : RucneSpoctene) {
        const TObjemAZasoba t = ObjemAZasobaZTabulek(QString::fromLatin1(c.kod), c.d, c.h);
        const auto popis = QStringLiteral("%1 d=%2 h=%3").arg(QString::fromLatin1(c.kod)).arg(c.d).arg(c.h).toStdString();
        EXPECT_NEAR(t.V1, c.V1, 1e-8 * c.V1) << popis;
        EXPECT_NEAR(t.V, c.V, 1e-8 * c.V) << popis;
        EXPECT_NEAR(t.S, c.S, 1e-8 * c.S) << popis;
        EXPECT_NEAR(t.Z, c.Z, 1e-8 * c.Z) << popis;
    }
}

TEST(VynosoveTabulky, TreesTooSmallAndSpeciesWithoutTables)
{
    const struct
    {
        const char *kod;
        double d;
        double h;
        bool pocita;
    } cases[] = {
        {"SM", 8, 5, false}, {"SM", 10, 4, true}, {"SM", 6, 6, true}, {"SM", 5.9, 30, false},
        {"SM", 9.9, 5, false}, {"KR", 30, 25, false}, {"XYZ", 30, 25, false},
    };
    for (const auto &c : cases) {
        const TObjemAZasoba t = ObjemAZasobaZTabulek(QString::fromLatin1(c.kod), c.d, c.h);
        EXPECT_EQ(t.V1 > 0 && t.S > 0, c.pocita) << c.kod << " " << c.d << " " << c.h;
        if (!c.pocita) {
            EXPECT_TRUE(t.V1 == 0 && t.V == 0 && t.S == 0 && t.Z == 0) << c.kod;
        }
    }
}

TEST(VynosoveTabulky, BirchBelowBreastHeightHasNoStemVolume)
{
    // 4.2 m lies below the 4.5 m of the birch stem formula.
    const TObjemAZasoba t = ObjemAZasobaZTabulek(QStringLiteral("BR"), 10.5, 4.2);
    EXPECT_GT(t.V1, 0.0);
    EXPECT_DOUBLE_EQ(t.V, 0.0);
    EXPECT_DOUBLE_EQ(t.Z, 0.0);
}

TEST(VynosoveTabulky, BasalArea)
{
    const TObjemAZasoba t = ObjemAZasobaZTabulek(QStringLiteral("BK"), 30, 25);
    EXPECT_NEAR(VycetniZakladnaZTabulek(QStringLiteral("BK"), 25, 30), 32.0939573, 1e-6);
    EXPECT_DOUBLE_EQ(VycetniZakladnaZTabulek(QStringLiteral("BK"), 25, 30), t.S / t.V1 * 30 * 30 / 40000 * 3.14159);
    EXPECT_DOUBLE_EQ(VycetniZakladnaZTabulek(QStringLiteral("SM"), 5, 8), 0.0);
}

TEST(VynosoveTabulky, LowForestStock)
{
    const struct
    {
        int vek;
        int vyska;
        int zasoba;
    } cases[] = {
        {35, 13, 107}, // 93 at 12 m, 122 at 14 m, 107.5 to even
        {95, 13, 115}, {80, 13, 115}, // older than 80 counts as 80
        {45, 25, 317}, // above 22 m: extrapolated
        {10, 8, 30},   // younger than 20 counts as 20
        {20, 7, 0},    {75, 22, 255}, {55, 17, 168},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TabZasobaHaDleVekuAVysky(c.vek, c.vyska), c.zasoba) << c.vek << " " << c.vyska;
}

TEST(VynosoveTabulky, FellingPercentage)
{
    const struct
    {
        int vek;
        int obmyti;
        int obnova;
        int procento;
    } cases[] = {
        {100, 100, 30, 50}, {100, 100, 70, 0}, {100, 100, 4, 0},
        {100, 100, 25, 67}, // 2.5 to even: column 2
        {100, 100, 35, 40}, // 3.5 to even: column 4
        {200, 100, 10, 100}, {0, 100, 60, 0}, {80, 100, 60, 18},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProcentoTODleObmytiAObnovy(c.vek, c.obmyti, c.obnova), c.procento)
            << c.vek << " " << c.obmyti << " " << c.obnova;
}

} // namespace
