#include "programs/Volmark/core/Krivky.h"

#include "programs/Volmark/core/tests/SouboryKrivek.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace souboryKrivek;

class Krivky : public testing::Test
{
protected:
    void SetUp() override
    {
        souboryKrivek::ZapisVzorek(mSlozka.path());
    }

    void Zapis(const QString &jmeno, const QByteArray &obsah)
    {
        QFile f(mSlozka.filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }

    TNalezenaKrivka Najdi(const char *skupina, double d, double h)
    {
        return NajdiKrivku(mSlozka.path(), QString::fromLatin1(skupina), d, h);
    }

    QTemporaryDir mSlozka;
};

TEST_F(Krivky, TheNearestCurveAndItsFlags)
{
    const struct
    {
        double d, h;
        int Cislo, PriznakTl, PriznakVys;
    } pripady[] = {
        {8, 7, 100, 0, 0},   // 1 m above the lowest curve, within the 2 m gap
        {8, 9, 100, 0, 0},   // exactly between two curves: the earlier one
        {8, 5, 100, 0, 1},   // 3 m below the lowest curve: farther than the gap
        {8, 13, 200, 0, 2},  // 3 m above the highest curve
        {5, 8, 100, 1, 0},   // below the group's diameters: taken at 8 cm
        {80, 35, 300, 2, 0}, // above them: taken at 70 cm, on the one curve there
        {34, 20.5, 200, 0, 0}, // 34 cm: the curves run at 18, 21 and 21.2 m
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.d << " cm " << p.h << " m");
        const TNalezenaKrivka k = Najdi("sm ", p.d, p.h);
        EXPECT_EQ(k.Cislo, p.Cislo);
        EXPECT_EQ(k.PriznakTl, p.PriznakTl);
        EXPECT_EQ(k.PriznakVys, p.PriznakVys);
    }
}

TEST_F(Krivky, TheFoundCurveBringsItsRows)
{
    const TNalezenaKrivka k = Najdi("sm", 30, 19);
    ASSERT_EQ(k.Cislo, 200);
    EXPECT_EQ(k.Prumery[2], 8);
    EXPECT_EQ(k.Objemy[0] | (k.Objemy[1] << 8), 200);
    EXPECT_EQ(k.Objemy[2], 6);
}

TEST_F(Krivky, CurvesAtTheSameDistanceKeepTheEarlierOne)
{
    const TNalezenaKrivka k = Najdi("bk ", 30, 11);
    EXPECT_EQ(k.Cislo, 10);
    EXPECT_EQ(k.PriznakVys, 0);
}

TEST_F(Krivky, AGroupMissingFromEitherFileFindsNoCurve)
{
    // "db" has a curve but no volumes for it; "jd" has nothing.
    for (const char *skupina : {"jd ", "db "}) {
        SCOPED_TRACE(skupina);
        const TNalezenaKrivka k = Najdi(skupina, 30, 11);
        EXPECT_EQ(k.Cislo, 0);
        EXPECT_EQ(k.Objemy, TRadekObjemu{});
        EXPECT_EQ(JednotkovyObjem(k.Prumery, k.Objemy, 30), 0);
    }
}

TEST_F(Krivky, AMissingOrDamagedFileIsAnErrorNamingIt)
{
    QFile::remove(mSlozka.filePath(SouborObjemu));
    EXPECT_THROW((void)Najdi("sm ", 30, 20), TChybaKrivek);
    EXPECT_NO_THROW((void)Najdi("jd ", 30, 20));
    // A directory whose group points past the end of the file.
    QByteArray kri = Kri({{"sm ", {{100, 8, 60, 80, 200}}}});
    kri[10] = 50;
    Zapis(SouborKrivek, kri);
    try {
        (void)Najdi("sm ", 30, 20);
        FAIL();
    } catch (const TChybaKrivek &e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf(SouborKrivek), -1);
    }
}

TRadekObjemu RadekObjemu(const THodnoty &hodnoty)
{
    const QByteArray b = Radek(1, hodnoty);
    TRadekObjemu r;
    std::copy(b.begin(), b.end(), r.begin());
    return r;
}

TEST(JednotkovyObjem, InterpolatesAndExtrapolates)
{
    // Diameters 10, 12, ..., 52; volumes 0.10, 0.15, ... m³.
    const TRadekObjemu prumery = RadekObjemu(Rada(10, 2));
    const TRadekObjemu objemy = RadekObjemu(Rada(10, 5));
    EXPECT_DOUBLE_EQ(JednotkovyObjem(prumery, objemy, 16), 0.25);   // on a tabulated diameter
    EXPECT_DOUBLE_EQ(JednotkovyObjem(prumery, objemy, 17), 0.275);  // between two
    EXPECT_DOUBLE_EQ(JednotkovyObjem(prumery, objemy, 10), 0.10);
    EXPECT_DOUBLE_EQ(JednotkovyObjem(prumery, objemy, 6), 0.0);     // the first line continued
    const double posledni = 1.15;                                   // at 52 cm
    EXPECT_NEAR(JednotkovyObjem(prumery, objemy, 52), posledni, 1e-12);
    EXPECT_NEAR(JednotkovyObjem(prumery, objemy, 60), posledni * 60 * 60 / (52.0 * 52.0), 1e-12);
}

TEST(JednotkovyObjem, AZeroIncrementContinuesByTheBasalArea)
{
    THodnoty objemy = Rada(10, 5);
    std::fill(objemy.begin() + 4, objemy.end(), 0);  // from the 4th increment on (18 cm)
    const TRadekObjemu prumery = RadekObjemu(Rada(10, 2));
    const TRadekObjemu radek = RadekObjemu(objemy);
    const double u16 = 0.25;
    EXPECT_NEAR(JednotkovyObjem(prumery, radek, 18), u16 * 18 * 18 / (16.0 * 16.0), 1e-12);
    EXPECT_NEAR(JednotkovyObjem(prumery, radek, 20), u16 * 20 * 20 / (16.0 * 16.0), 1e-12);
    EXPECT_NEAR(JednotkovyObjem(prumery, radek, 70), u16 * 70 * 70 / (16.0 * 16.0), 1e-12);
}

TEST(JednotkovyObjem, ARowOfZerosGivesZero)
{
    EXPECT_EQ(JednotkovyObjem(RadekObjemu(Rada(10, 2)), TRadekObjemu{}, 30), 0);
    EXPECT_EQ(JednotkovyObjem(TRadekObjemu{}, TRadekObjemu{}, 30), 0);
}

} // namespace
