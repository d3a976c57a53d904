#include "forest/model/tabulky/RustoveTabulky.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

class ZdrojRustTab : public RustTabSource
{
public:
    QList<TRadekRustoveTabulky> mRadky;
    int mCteni = 0;
    QList<TRadekRustoveTabulky> ZaznamyRustTab() override
    {
        ++mCteni;
        return mRadky;
    }
};

class RustoveTabulky : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Increment rows (age, age + 5) and production rows (age, rotation).
        mZdroj.mRadky = {
            {QStringLiteral("SM"), 28, 120, 125, 9.0, 0, 0},
            {QStringLiteral("SM"), 28, 60, 65, 14.6, 0, 0},
            {QStringLiteral("SM"), 28, 60, 100, 0, 1150.0, 1450.0},
            {QStringLiteral("SM"), 28, 40, 0, 0, 0, 0},
            {QStringLiteral("SM"), 28, 40, 5, 0, 300.0, 450.0},
            {QStringLiteral("SM"), 28, 120, 130, 0, 1300.0, 1690.0},
            {QStringLiteral("BK"), 30, 80, 85, 10.5, 0, 0},
            {QStringLiteral("BK"), 30, 80, 110, 0, 990.0, 1210.0},
            {QStringLiteral("XXX"), 20, 50, 55, 4.0, 0, 0},
        };
    }

    ZdrojRustTab mZdroj;
};

TEST_F(RustoveTabulky, IncrementsAndMeanProduction)
{
    TRustovaTabulka tabulka(mZdroj);
    const struct
    {
        const char *kod;
        int vek;
        int bonita;
        int obmyti;
        bool bezKury;
        TRustoveHodnoty ocekavane;
    } cases[] = {
        {"SM", 64, 28, 100, false, {15, 12, 14}},  // 14.6; 1150 / 100 = 11.5 to 12; 14.5 to 14
        {"SM", 64, 28, 102, false, {15, 12, 14}},  // rotation 100
        {"SM", 64, 28, 100, true, {14, 11, 13}},   // under bark: 15·0.90909, 12·0.90909, 14·0.90909
        {"SM", 135, 28, 140, false, {9, 10, 13}},  // age 120 and rotation 130
        {"SM", 12, 28, 3, false, {0, 0, 0}},       // rotation 3 gives no mean values
        {"BOB", 50, 20, 100, false, {4, 0, 0}},    // class 4: the group code XXX
        {"BK", 80, 30, 110, false, {10, 9, 11}},   // 10.5 to 10; 990/110; 1210/110
    };
    for (const auto &c : cases) {
        const TRustoveHodnoty h =
            HodnotyZRustovychTabulek(tabulka, QString::fromLatin1(c.kod), c.vek, c.bonita, c.obmyti, c.bezKury);
        EXPECT_EQ(h.BeznyPrirust, c.ocekavane.BeznyPrirust) << c.kod << " " << c.vek;
        EXPECT_EQ(h.PrumernyPrirust, c.ocekavane.PrumernyPrirust) << c.kod << " " << c.vek;
        EXPECT_EQ(h.CelkovaProdukce, c.ocekavane.CelkovaProdukce) << c.kod << " " << c.vek;
    }
    EXPECT_EQ(mZdroj.mCteni, 1);
}

TEST_F(RustoveTabulky, ValuesAskedAgainAreThoseOfTheirOwnArguments)
{
    // Each variant differs from the first in one argument and has other
    // values: asked again in either order, each gives what a fresh table
    // gives it.
    const struct
    {
        const char *kod;
        int vek, bonita, obmyti;
        bool bezKury;
    } dotazy[] = {{"SM", 64, 28, 100, false}, {"BK", 64, 28, 100, false}, {"SM", 135, 28, 100, false},
                  {"SM", 64, 27, 100, false}, {"SM", 64, 28, 3, false},   {"SM", 64, 28, 100, true}};
    const auto hodnoty = [](TRustovaTabulka &tabulka, const auto &d) {
        const TRustoveHodnoty h =
            HodnotyZRustovychTabulek(tabulka, QString::fromLatin1(d.kod), d.vek, d.bonita, d.obmyti, d.bezKury);
        return std::tuple(h.BeznyPrirust, h.PrumernyPrirust, h.CelkovaProdukce);
    };
    TRustovaTabulka tabulka(mZdroj);
    std::vector<std::tuple<int, int, int>> cerstve;
    for (const auto &d : dotazy) {
        TRustovaTabulka cerstva(mZdroj);
        cerstve.push_back(hodnoty(cerstva, d));
        if (cerstve.size() > 1) {
            ASSERT_NE(cerstve.back(), cerstve.front()) << d.kod << " " << d.vek << ": the variant must tell";
        }
    }
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (size_t i = 0; i < std::size(dotazy); ++i) {
            const size_t j = kolo == 0 ? i : std::size(dotazy) - 1 - i;
            EXPECT_EQ(hodnoty(tabulka, dotazy[j]), cerstve[j]) << "query " << j << ", round " << kolo;
        }
    }
}

TEST_F(RustoveTabulky, NearestKey)
{
    TRustovaTabulka tabulka(mZdroj);
    const TRadekRustoveTabulky *radek = tabulka.NajdiNejblizsi(QStringLiteral("SM"), 28, 60, 66);
    ASSERT_NE(radek, nullptr);
    EXPECT_EQ(radek->Ctvrte, 100);
    // After the last record: the last record.
    radek = tabulka.NajdiNejblizsi(QStringLiteral("ZZ"), 0, 0, 0);
    ASSERT_NE(radek, nullptr);
    EXPECT_EQ(radek->Kod, QStringLiteral("XXX"));

    // Between the codes, and past the records of a code: the first record
    // of the next code in index order.
    const struct
    {
        const char *kod;
        int bonita;
        int vek;
        int ctvrte;
        const char *ocekavanyKod;
        int ocekavanyVek;
        int ocekavaneCtvrte;
    } mezi[] = {
        {"AA", 99, 0, 0, "BK", 80, 85},
        {"BK", 30, 80, 86, "BK", 80, 110},
        {"BK", 31, 0, 0, "SM", 40, 0},
        {"CC", 0, 0, 0, "SM", 40, 0},
        {"SM", 28, 120, 131, "XXX", 50, 55},
        // a code searched before, though not last
        {"BK", 30, 80, 86, "BK", 80, 110},
    };
    for (const auto &m : mezi) {
        radek = tabulka.NajdiNejblizsi(QString::fromLatin1(m.kod), m.bonita, m.vek, m.ctvrte);
        ASSERT_NE(radek, nullptr) << m.kod;
        EXPECT_EQ(radek->Kod, QString::fromLatin1(m.ocekavanyKod)) << m.kod << " " << m.vek;
        EXPECT_EQ(radek->Vek, m.ocekavanyVek) << m.kod << " " << m.vek;
        EXPECT_EQ(radek->Ctvrte, m.ocekavaneCtvrte) << m.kod << " " << m.vek;
    }

    ZdrojRustTab prazdny;
    TRustovaTabulka prazdna(prazdny);
    EXPECT_EQ(prazdna.NajdiNejblizsi(QStringLiteral("SM"), 28, 60, 65), nullptr);
    const TRustoveHodnoty h = HodnotyZRustovychTabulek(prazdna, QStringLiteral("SM"), 60, 28, 100, false);
    EXPECT_EQ(h.BeznyPrirust + h.PrumernyPrirust + h.CelkovaProdukce, 0);
}

TEST_F(RustoveTabulky, ASourceErrorReachesTheCaller)
{
    class Chybny : public RustTabSource
    {
    public:
        QList<TRadekRustoveTabulky> ZaznamyRustTab() override { throw std::runtime_error("RustTab.DB"); }
    } chybny;
    TRustovaTabulka tabulka(chybny);
    EXPECT_THROW((void)HodnotyZRustovychTabulek(tabulka, QStringLiteral("SM"), 60, 28, 100, false), std::runtime_error);
}

} // namespace
