/*
 * Drives the notebook the way its window would: cells are written as text, the operations are
 * called, and the texts in the totals are compared with values worked out by hand. The fixture
 * writes coefficient rows for two species into a temporary folder and loads them once per test.
 * Because writing a cell triggers nothing, the tests call Prepocti, or an operation that
 * recalculates, before they look at results.
 */
#include "programs/Sorbel/core/SorZapisnik.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/core/tests/KoeficientyTestu.h"
#include "platform/data/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <numbers>

using namespace sorbel;

namespace {

class SorZapisnik : public testing::Test
{
protected:
    SorZapisnik()
    {
        // The database lives only as long as this constructor; the tests work from what mKoef has
        // loaded.
        platform::data::Database db(QStringLiteral("DBSorbel"), mSlozka.path());
        // JVT = 2 + 0.4 h from age 0 to 150 below 60 cm.
        sorbel_testy::ZapisKoeficienty(db, {{"SM", 1, 0, 150, 0, 60, 2, 0.4, 0}, {"BK", 50, 0, 150, 7, 60, 1, 0.5, 0}});
        mKoef.NactiKoeficienty(db);
        // Both coefficient rows cover age 80, but the BK row starts at diameter 7, so BK without
        // measured diameters gets no form height.
        z.VekPorostu = 80;
    }

    /// Points with their slopes and the counts of one species.
    void Body(const std::vector<std::pair<const char *, const char *>> &body)
    {
        // A cleared notebook already has one point, so one fewer is added. NoveStanovisko copies
        // the slope from the row above, but the loop below overwrites it in each row.
        for (std::size_t i = 1; i < body.size(); ++i)
            z.NoveStanovisko();
        for (std::size_t i = 0; i < body.size(); ++i) {
            z.SGZaujKm.NastavBunku(static_cast<int>(i) + 1, 1, QString::fromLatin1(body[i].first));
            z.SGZaujKm.NastavBunku(static_cast<int>(i) + 1, 2, QString::fromLatin1(body[i].second));
        }
        z.Prepocti();
    }

    // The default of −1 tells a blank cell from a calculated 0.
    [[nodiscard]] double G(int drevina = 1) const { return CisloZTextu(z.SGZaujKmCel.Bunka(0, 1 + drevina), -1); }

    QTemporaryDir mSlozka;
    // Declared before z, which keeps a reference to it and must therefore be destroyed first.
    TFSorKoef mKoef;
    TSorZapisnik z{mKoef};
};

TEST_F(SorZapisnik, BasalAreaIsTheMeanCountOverEveryPointCorrectedForSlope)
{
    z.NovaDrevina(QStringLiteral("SM"));
    const double k20 = 1 / std::cos(20 * std::numbers::pi / 180);
    const struct
    {
        std::vector<std::pair<const char *, const char *>> Body;
        const char *Koef;
        double G;
    } pripady[] = {
        {{{"", "4"}, {"", ""}, {"0", "2"}}, "1", 2},
        {{{"20", "3"}}, "1", 3 * k20},
        {{{"90", "3"}}, "1", 3},            // a vertical slope counts as flat
        {{{"", "3"}, {"", "1"}}, "2,5", 5},
        {{{"", "3"}}, "x", 3},              // an unreadable factor is 1
    };
    // In the first case the blank point still divides: (4 + 0 + 2) / 3 = 2. With the factor 2,5
    // the mean count of 2 becomes 5.
    for (const auto &p : pripady) {
        z.VycistiZapisnik();
        z.NovaDrevina(QStringLiteral("SM"));
        // VycistiZapisnik puts the factor back to 1, so it is entered after the clearing.
        z.EOprKoef = QString::fromLatin1(p.Koef);
        Body(p.Body);
        EXPECT_NEAR(G(), p.G, 1e-12) << p.Body.size() << " " << p.Koef;
    }
    EXPECT_NEAR(k20, 1.0642, 1e-4);
}

TEST_F(SorZapisnik, MeanStemFormHeightAndStockPerHectare)
{
    z.NovaDrevina(QStringLiteral("SM"));
    z.NovaDrevina(QStringLiteral("BK"));
    EXPECT_EQ(z.SGVysTlou.Bunka(0, 1), QStringLiteral("SM (d)"));
    EXPECT_EQ(z.SGVysTlou.Bunka(0, 4), QStringLiteral("BK (h)"));
    Body({{"", "4"}, {"", "2"}, {"", "6"}});
    // Point 2 gets no measurements, so the means divide by two, (30 + 34) / 2 = 32 and (24 + 26) /
    // 2 = 25, while G/ha divides by three, (4 + 2 + 6) / 3 = 4.
    z.SGVysTlou.NastavBunku(1, 1, QStringLiteral("30"));
    z.SGVysTlou.NastavBunku(1, 2, QStringLiteral("24"));
    z.SGVysTlou.NastavBunku(3, 1, QStringLiteral("34"));
    z.SGVysTlou.NastavBunku(3, 2, QStringLiteral("26"));
    z.Prepocti();
    EXPECT_EQ(G(), 4);
    EXPECT_EQ(z.SGVysTlCel.Bunka(0, 1), QStringLiteral("32"));
    EXPECT_EQ(z.SGVysTlCel.Bunka(0, 2), QStringLiteral("25"));
    EXPECT_EQ(z.SGVysTlCel.Bunka(1, 2), QStringLiteral("12"));       // 2 + 0.4 × 25
    EXPECT_EQ(z.SGZaujKmCel.Bunka(1, 2), QStringLiteral("48"));      // 4 × 12
    // BK has no counts and no mean stem: G/ha 0, nothing else.
    EXPECT_EQ(G(2), 0);
    EXPECT_EQ(z.SGVysTlCel.Bunka(1, 4), QString());
    EXPECT_TRUE(z.Zmeneno);

    // An age no coefficient row covers leaves no stale form height behind.
    z.VekPorostu = 200;
    // Setting the age recalculates nothing by itself, hence the direct call.
    z.SpoctiZasobuNaHa();
    EXPECT_EQ(z.SGVysTlCel.Bunka(1, 2), QString());
    EXPECT_EQ(z.SGZaujKmCel.Bunka(1, 2), QString());
}

TEST_F(SorZapisnik, PointsAreNumberedDeletedAndRenumbered)
{
    z.NovaDrevina(QStringLiteral("SM"));
    Body({{"5", "1"}, {"", "2"}, {"", "3"}});
    EXPECT_EQ(z.SGZaujKm.Bunka(3, 0), QStringLiteral("3"));
    // Row 2 already bears the number 2; a row's own number is refused like that of another row.
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("2")), QStringLiteral("Nelze použít, číslo již existuje !"));
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("0")), QStringLiteral("Chybná hodnota !"));
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("x")), QStringLiteral("Chybná hodnota !"));
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("32768")), QStringLiteral("Chybná hodnota !"));
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral(" 7 ")), QString());
    EXPECT_EQ(z.SGVysTlou.Bunka(2, 0), QStringLiteral("7"));
    // The labels are now 1, 7, 3. The search starts at 4, the row count with the header, and
    // leaves the freed 2 alone.
    EXPECT_EQ(z.DalsiCisloStanoviska(), 4);
    z.SGZaujKm.NastavBunku(3, 1, QStringLiteral("12"));
    z.NoveStanovisko();
    EXPECT_EQ(z.SGZaujKm.Bunka(4, 0), QStringLiteral("4"));
    EXPECT_EQ(z.SGZaujKm.Bunka(4, 1), QStringLiteral("12"));  // the slope of the row above

    z.ZrusStanovisko(2);
    EXPECT_EQ(z.PocetStanovisek(), 3);
    EXPECT_EQ(z.SGZaujKm.Radek(2), (QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("3"), {}, {}}));
    EXPECT_EQ(z.SGVysTlou.Radku(), 4);
    const double stupen = std::numbers::pi / 180;
    // The counts are 1 at 5° and 3 at 12°; the point added last has no count but is still part of
    // the divisor 3.
    EXPECT_NEAR(G(), (1 / std::cos(5 * stupen) + 3 / std::cos(12 * stupen)) / 3, 1e-12);
    // Row 1 is deleted each time: first label 1, then 3, and the third call meets the single point
    // labelled 4.
    z.ZrusStanovisko(1);
    z.ZrusStanovisko(1);
    z.ZrusStanovisko(1);
    // The single point keeps its label and loses its data.
    EXPECT_EQ(z.SGZaujKm.Radek(1), (QStringList{QStringLiteral("4"), {}, {}, {}, {}}));
    EXPECT_TRUE(z.JeZapisnikPrazdny());
}

TEST_F(SorZapisnik, SpeciesAreAddedChangedAndDeletedWithTheirColumns)
{
    for (const char *d : {"SM", "BK", "JD", "DB"})
        z.NovaDrevina(QString::fromLatin1(d));
    // The fourth species outgrows the five starting columns: 6 for the counts and 2 × 6 − 3 = 9
    // for the heights.
    EXPECT_EQ(z.SGZaujKm.Sloupcu(), 6);
    EXPECT_EQ(z.SGVysTlou.Sloupcu(), 9);
    EXPECT_EQ(z.SGZaujKmCel.Sloupcu(), 6);
    for (int i = 1; i <= 4; ++i)
        z.SGZaujKm.NastavBunku(1, 1 + i, QString::number(i));
    // Column 5 is the diameter of species 3, JD. Once species 2 is deleted JD takes its place, and
    // the value must turn up in column 3.
    z.SGVysTlou.NastavBunku(1, 5, QStringLiteral("33"));
    z.Prepocti();
    z.ZmenDrevinu(2, QStringLiteral("BO"));
    EXPECT_EQ(z.SGVysTlou.Bunka(0, 3), QStringLiteral("BO (d)"));
    z.ZrusDrevinu(2);
    EXPECT_EQ(z.PocetDrevin(), 3);
    EXPECT_EQ(z.SGZaujKm.Radek(0).mid(2), (QStringList{QStringLiteral("SM"), QStringLiteral("JD"), QStringLiteral("DB"), {}}));
    EXPECT_EQ(z.SGZaujKm.Radek(1).mid(2), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), {}}));
    EXPECT_EQ(z.SGVysTlou.Bunka(1, 3), QStringLiteral("33"));
    EXPECT_EQ(z.SGVysTlou.Bunka(0, 6), QStringLiteral("DB (h)"));
    EXPECT_EQ(z.SGVysTlou.Bunka(0, 7), QString());
    // DB, now third, brought its count of 4 along; with one flat point and factor 1 that is also
    // its G/ha.
    EXPECT_EQ(G(3), 4);
    EXPECT_EQ(z.SGZaujKmCel.Bunka(0, 5), QString());
}

} // namespace
