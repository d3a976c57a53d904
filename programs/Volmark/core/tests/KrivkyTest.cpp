#include "programs/Volmark/core/Krivky.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

void Int16(QByteArray &b, int hodnota)
{
    b.append(static_cast<char>(hodnota & 0xFF));
    b.append(static_cast<char>((hodnota >> 8) & 0xFF));
}

QByteArray Zaznam(QByteArray b, int velikost)
{
    b.resize(velikost, '\0');
    return b;
}

struct TKrivkaSouboru
{
    int Cislo, Od, Do, Zaklad, Vzestup;
};

struct TSkupinaSouboru
{
    const char *Kod;
    std::vector<TKrivkaSouboru> Krivky;
};

/// "VOLMARK.KRI" built byte by byte: record 0, the directory, then the
/// curves of each group in order.
QByteArray Kri(const std::vector<TSkupinaSouboru> &skupiny)
{
    QByteArray soubor = Zaznam(QByteArray(1, static_cast<char>(skupiny.size())), 7);
    int dalsi = 1 + static_cast<int>(skupiny.size());
    for (const TSkupinaSouboru &s : skupiny) {
        QByteArray z(s.Kod, 3);
        Int16(z, dalsi);
        Int16(z, static_cast<int>(s.Krivky.size()));
        soubor += z;
        dalsi += static_cast<int>(s.Krivky.size());
    }
    for (const TSkupinaSouboru &s : skupiny)
        for (const TKrivkaSouboru &k : s.Krivky) {
            QByteArray z;
            Int16(z, k.Cislo);
            z.append(static_cast<char>(k.Od));
            z.append(static_cast<char>(k.Do));
            Int16(z, k.Zaklad);
            z.append(static_cast<char>(k.Vzestup));
            soubor += z;
        }
    return soubor;
}

/// Bytes 2–23 of a row: the first value and 21 increments.
using THodnoty = std::vector<int>;

QByteArray Radek(int cislo, const THodnoty &hodnoty)
{
    QByteArray z;
    Int16(z, cislo);
    for (const int h : hodnoty)
        z.append(static_cast<char>(h));
    return Zaznam(z, 24);
}

struct TObjemySkupiny
{
    const char *Kod;
    THodnoty Prumery;
    std::vector<std::pair<int, THodnoty>> Objemy;
};

/// "VOLMARK.HMO" built byte by byte: record 0, the directory, then each
/// group's diameter row and volume rows.
QByteArray Hmo(const std::vector<TObjemySkupiny> &skupiny)
{
    QByteArray soubor = Zaznam(QByteArray(1, static_cast<char>(skupiny.size())), 24);
    int dalsi = 1 + static_cast<int>(skupiny.size());
    for (const TObjemySkupiny &s : skupiny) {
        QByteArray adresar(s.Kod, 3);
        Int16(adresar, dalsi);
        Int16(adresar, static_cast<int>(s.Objemy.size()));
        soubor += Zaznam(adresar, 24);
        dalsi += 1 + static_cast<int>(s.Objemy.size());
    }
    for (const TObjemySkupiny &s : skupiny) {
        soubor += Radek(0, s.Prumery);
        for (const auto &[cislo, hodnoty] : s.Objemy)
            soubor += Radek(cislo, hodnoty);
    }
    return soubor;
}

THodnoty Rada(int prvni, int prirustek)
{
    THodnoty h{prvni};
    h.resize(22, prirustek);
    return h;
}

class Krivky : public testing::Test
{
protected:
    void SetUp() override
    {
        // Spruce: three curves, the third starting at 10 cm; beech: two flat
        // curves 2 m apart; oak: a curve whose volume row is missing.
        Zapis(SouborKrivek, Kri({{"sm ", {{100, 8, 60, 80, 200}, {200, 8, 60, 100, 220}, {300, 10, 70, 120, 230}}},
                                 {"bk ", {{10, 8, 60, 100, 0}, {20, 8, 60, 120, 0}}},
                                 {"db ", {{5, 8, 60, 100, 0}}}}));
        Zapis(SouborObjemu, Hmo({{"sm ", Rada(8, 4), {{100, Rada(5, 3)}, {200, Rada(6, 4)}, {300, Rada(7, 5)}}},
                                 {"bk ", Rada(8, 4), {{10, Rada(5, 3)}, {20, Rada(6, 4)}}},
                                 {"db ", Rada(8, 4), {{6, Rada(5, 3)}}}}));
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
