/*
 * Checks the stand tables end to end: a notebook is filled in memory, stored with its computed
 * results, and then the rows are read back directly or loaded into a second notebook. The fixture
 * builds real databases in temporary folders, with coefficients chosen so that the expected
 * stocking can be worked out by hand. The cases cover the result formulas, a stand without an
 * area, the limits of the table stock, point numbers, refused and empty saves, and the reuse of
 * stand keys. The last test works without the fixture, because it needs tables that have not been
 * upgraded yet.
 */
#include "programs/Sorbel/databaze/SorData.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/core/SorZapisnik.h"
#include "programs/Sorbel/core/tests/KoeficientyTestu.h"
#include "forest/mensuration/TabulkovaZasoba.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <numbers>

using namespace sorbel;

namespace {

using platform::data::Database;

/// The table stock of spruce for a mean stem of 30 cm and 25 m.
double ZtSmrku(int d = 30, int h = 25)
{
    TTabulkovaZasoba t;
    (void)TabulkovaZasoba(u"sm", d, h, t);
    return t.T;
}

// Holds one prepared stand of 2 ha, aged 80, and a notebook z still without species. Each test
// gets its own folders, so no rows carry over between tests.
class SorData : public testing::Test
{
protected:
    SorData()
    {
        // The tables are created without the later columns, so the upgrade has to follow before
        // anything is stored.
        ZalozTabulky(mDb);
        (void)UpgradeStruktury(mDb);
        // Form heights chosen so that spruce with G 4 reaches 0.6 of its
        // table stock and beech with G 2 reaches 0.2 of its own.
        TTabulkovaZasoba bk;
        (void)TabulkovaZasoba(u"bk", 30, 25, bk);
        mZtBuku = bk.T;
        // Must come before NactiKoeficienty and SeznamDrevin, which read these rows. The seventh
        // value is the form height: for spruce, 4 times 0.6 · Zt / 4 gives a stock of 0.6 of the
        // table's Zt.
        sorbel_testy::ZapisKoeficienty(mProgram, {{"SM", 1, 0, 200, 0, 100, 0.6 * ZtSmrku() / 4, 0, 0},
                                                  {"BK", 50, 0, 200, 0, 100, 0.2 * mZtBuku / 2, 0, 0},
                                                  {"KOS", 28, 0, 200, 0, 100, 5, 0, 0}});
        mKoef.NactiKoeficienty(mProgram);
        mSeznam = SeznamDrevin(mProgram);
        mKlic = NovyPorost(mDb, {105, QStringLiteral("Lesy obce")});
        // Loading the row first keeps the unit code and name that NovyPorost wrote, since
        // UlozPorost writes the whole header.
        TPorost p = NactiPorost(mDb, mKlic);
        p.PLOCHA = 2;
        p.VEK = 80;
        p.ODD = 12;
        p.DIL = QStringLiteral("A");
        p.POR = QStringLiteral("1");
        UlozPorost(mDb, p);
        z.VekPorostu = 80;
    }

    /// A species column with the counts of the points and a measured mean
    /// stem of 30 cm and 25 m at the first point.
    void Drevina(const char *zkratka, const std::vector<const char *> &pocty, const char *d = "30", const char *h = "25")
    {
        // The species must be added first, because i, its position, fixes the columns below. For
        // the second species the counts go to column 3 of SGZaujKm, and the diameter and height to
        // columns 3 and 4 of SGVysTlou.
        z.NovaDrevina(QString::fromLatin1(zkratka));
        const int i = z.PocetDrevin();
        // Points are only added, never removed, so a second species can share the points of the
        // first.
        while (z.PocetStanovisek() < static_cast<int>(pocty.size()))
            z.NoveStanovisko();
        for (std::size_t r = 0; r < pocty.size(); ++r)
            z.SGZaujKm.NastavBunku(static_cast<int>(r) + 1, 1 + i, QString::fromLatin1(pocty[r]));
        z.SGVysTlou.NastavBunku(1, 2 * i - 1, QString::fromLatin1(d));
        z.SGVysTlou.NastavBunku(1, 2 * i, QString::fromLatin1(h));
        z.Prepocti();
    }

    [[nodiscard]] int Radku(const QString &tabulka)
    {
        auto t = mDb.openTable(tabulka);
        int n = 0;
        for (t->first(); !t->eof(); t->next())
            n += t->asInteger(u"KLIC") == mKlic;
        // The comparison adds 1 for a row of the fixture's stand and 0 for a row of another one.
        return n;
    }

    /// The SorSest row of a species.
    [[nodiscard]] QVariant Vysledek(const char *zkratka, const char16_t *pole)
    {
        auto t = mDb.openTable(SorSest);
        for (t->first(); !t->eof(); t->next())
            if (t->asInteger(u"KLIC") == mKlic && t->asString(u"DR_ZKR") == QLatin1StringView(zkratka))
                return t->value(pole);
        // Without a matching row the QVariant is invalid and reads as 0 or false, so a test that
        // needs the row itself checks Radku too.
        return {};
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // databases go before the temporary folders they lie in, and z before the mKoef it was built
    // with.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    QTemporaryDir mSlozkaProgramu;
    Database mDb{NazevDatabaze, mSlozka.path()};
    Database mProgram{QStringLiteral("DBSorbel"), mSlozkaProgramu.path()};
    TFSorKoef mKoef;
    std::vector<TDrevinaSeznamu> mSeznam;
    TSorZapisnik z{mKoef};
    double mZtBuku = 0;
    int mKlic = 0;
};

TEST_F(SorData, ThreePointsGiveTheFormulasResultsPerSpeciesAndForTheStand)
{
    z.EOprKoef = QStringLiteral("1,5");
    Drevina("SM", {"4", "", "2"});
    // Column 1 holds the slope of each point. The cells are set without a recalculation; the
    // Prepocti at the end of the next Drevina call takes them in.
    z.SGZaujKm.NastavBunku(1, 1, QStringLiteral("0"));
    z.SGZaujKm.NastavBunku(2, 1, QStringLiteral("20"));
    z.SGZaujKm.NastavBunku(3, 1, QStringLiteral("10"));
    Drevina("BK", {"1", "3", ""});
    UlozAVypocti(mDb, z, mKlic, mSeznam);
    EXPECT_FALSE(z.Zmeneno);
    // Blank counts give no row: spruce is stored at points 1 and 3, beech at 1 and 2. Each species
    // has a mean stem at the first point only, hence two SorVys rows.
    EXPECT_EQ(Radku(SorZap), 4);
    EXPECT_EQ(Radku(SorVys), 2);
    ASSERT_EQ(Radku(SorSest), 2);

    // The formulas evaluated here: G = k · Σ count / cos(slope) / N, JVT = A,
    // Z = G · JVT, the table stock of the rounded mean stem.
    const double stupen = std::numbers::pi / 180;
    const double k = 1.5;
    // The sum is divided by all three points, including the one without spruce: 1.5 · (4 + 2.031)
    // / 3 is about 3.015, and for beech 1.5 · (1 + 3.193) / 3 is about 2.096.
    const double gSm = k * (4 + 2 / std::cos(10 * stupen)) / 3;
    const double gBk = k * (1 + 3 / std::cos(20 * stupen)) / 3;
    const double zSm = gSm * 0.6 * ZtSmrku() / 4;
    const double zBk = gBk * 0.2 * mZtBuku / 2;
    EXPECT_NEAR(Vysledek("SM", u"GHA").toDouble(), gSm, 0.01);
    EXPECT_NEAR(Vysledek("BK", u"GHA").toDouble(), gBk, 0.01);
    EXPECT_NEAR(Vysledek("SM", u"ZHA").toDouble(), zSm, 0.01);
    EXPECT_NEAR(Vysledek("SM", u"ZHA_JEHL").toDouble(), zSm, 0.01);
    EXPECT_NEAR(Vysledek("BK", u"ZHA_LIST").toDouble(), zBk, 0.01);
    // The stand's stock is the stock per hectare times the area of 2 ha.
    EXPECT_NEAR(Vysledek("SM", u"DR_ZAS_CEL").toDouble(), 2 * zSm, 0.01);
    EXPECT_NEAR(Vysledek("BK", u"DR_ZAS_L").toDouble(), 2 * zBk, 0.01);
    EXPECT_NEAR(Vysledek("SM", u"ZT").toDouble(), ZtSmrku(), 1e-9);
    EXPECT_NEAR(Vysledek("BK", u"ZTL").toDouble(), mZtBuku, 1e-9);
    EXPECT_EQ(Vysledek("SM", u"JEHL").toBool(), true);
    EXPECT_EQ(Vysledek("BK", u"JEHL").toBool(), false);
    EXPECT_EQ(Vysledek("BK", u"DR_KOD").toInt(), 50);
    const double rhaSm = zSm / ZtSmrku(), rhaBk = zBk / mZtBuku;
    // The stocking is the stock over the table stock, in tenths: about 4.52 for spruce and 2.10
    // for beech, so s is about 6.62. Spruce then has a share of about 68.3 percent. ZAKM carries
    // this sum in the row of a single species.
    const double s = 10 * (rhaSm + rhaBk);
    EXPECT_NEAR(Vysledek("SM", u"DR_ZAKM").toDouble(), 10 * rhaSm, 1e-9);
    EXPECT_NEAR(Vysledek("BK", u"ZAKM").toDouble(), s, 1e-9);
    EXPECT_NEAR(Vysledek("SM", u"DR_ZAST").toDouble(), 1000 * rhaSm / s, 1e-9);
    EXPECT_NEAR(Vysledek("BK", u"DR_PLO").toDouble(), 1000 * rhaBk / s * 2 / 100, 1e-9);
    EXPECT_NEAR(Vysledek("SM", u"DR_PLO_RED").toDouble(), rhaSm * 2, 1e-9);

    // The stored notebook comes back as it was.
    TSorZapisnik zpet{mKoef};
    NactiZapisnik(mDb, zpet, mKlic);
    EXPECT_EQ(zpet.EOprKoef, QStringLiteral("1,5"));
    // Row 0 is the heading; the four columns compared are the point number, the slope and the
    // counts of the two species.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(zpet.SGZaujKm.Radek(r).mid(0, 4), z.SGZaujKm.Radek(r).mid(0, 4)) << r;
    EXPECT_EQ(zpet.SGVysTlou.Radek(1).mid(0, 5), z.SGVysTlou.Radek(1).mid(0, 5));
    EXPECT_EQ(zpet.SGZaujKmCel.Radek(1), z.SGZaujKmCel.Radek(1));
    EXPECT_FALSE(zpet.Zmeneno);
}

// An area of 0 is calculated as 1 ha. With a single point G equals the count, so spruce reaches 6
// tenths and beech 2, together 8; the shares are 6/8 = 75 and 2/8 = 25 percent, and beech covers
// 0.25 ha.
TEST_F(SorData, SharesOfTheStockingAndTheAreaOfOneHectareWithoutAnArea)
{
    TPorost p = NactiPorost(mDb, mKlic);
    p.PLOCHA = 0;
    UlozPorost(mDb, p);
    Drevina("SM", {"4"});
    Drevina("BK", {"2"});
    UlozAVypocti(mDb, z, mKlic, mSeznam);
    EXPECT_NEAR(Vysledek("SM", u"DR_ZAKM").toDouble(), 6, 1e-9);
    EXPECT_NEAR(Vysledek("BK", u"DR_ZAKM").toDouble(), 2, 1e-9);
    EXPECT_NEAR(Vysledek("SM", u"ZAKM").toDouble(), 8, 1e-9);
    EXPECT_NEAR(Vysledek("SM", u"DR_ZAST").toDouble(), 75, 1e-9);
    EXPECT_NEAR(Vysledek("BK", u"DR_ZAST").toDouble(), 25, 1e-9);
    EXPECT_EQ(Vysledek("SM", u"PLOCHA").toDouble(), 1);
    EXPECT_NEAR(Vysledek("BK", u"DR_PLO").toDouble(), 0.25, 1e-9);
}

TEST_F(SorData, RoundedMeanStemsBelowSevenAndShrubsGetNoTableStock)
{
    // Halves round to the even number: 6,5 becomes 6 and falls below the limit of 7, while 7,5 and
    // 8,5 both become 8. Rounding halves up would give 7 and 9 instead.
    const struct
    {
        const char *Zkratka;
        const char *D;
        double Zt;
    } pripady[] = {{"SM", "6,5", 0}, {"SM", "7,5", ZtSmrku(8, 25)}, {"SM", "8,5", ZtSmrku(8, 25)}, {"KOS", "30", 0}};
    for (const auto &p : pripady) {
        // Drevina appends a species, so without clearing, the earlier cases would still count in
        // the later ones.
        z.VycistiZapisnik();
        Drevina(p.Zkratka, {"3"}, p.D);
        UlozAVypocti(mDb, z, mKlic, mSeznam);
        EXPECT_DOUBLE_EQ(Vysledek(p.Zkratka, u"ZT").toDouble(), p.Zt) << p.Zkratka << " " << p.D;
        // Without a table stock there is nothing to divide by, and both the stocking and the share
        // are expected to be 0.
        if (p.Zt == 0) {
            EXPECT_EQ(Vysledek(p.Zkratka, u"DR_ZAKM").toDouble(), 0);
            EXPECT_EQ(Vysledek(p.Zkratka, u"DR_ZAST").toDouble(), 0);
        }
    }
}

TEST_F(SorData, PointsKeepTheirNumbersAndSpeciesWithoutCountsAreNotStored)
{
    Drevina("SM", {"1", "2", "3"});
    // This species has a measured mean stem but no counts. It is dropped on saving, so beech moves
    // from the third species to the second when the notebook is loaded.
    Drevina("JD", {"", "", ""});
    Drevina("BK", {"2", "", "1"});
    EXPECT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("3")), QStringLiteral("Nelze použít, číslo již existuje !"));
    // Number 3 must be given up before point 2 can take it; an empty text means that the change
    // was accepted.
    ASSERT_EQ(z.ZmenCisloStanoviska(3, QStringLiteral("7")), QString());
    ASSERT_EQ(z.ZmenCisloStanoviska(2, QStringLiteral("3")), QString());
    UlozAVypocti(mDb, z, mKlic, mSeznam);
    TSorZapisnik zpet{mKoef};
    NactiZapisnik(mDb, zpet, mKlic);
    EXPECT_EQ(zpet.PocetStanovisek(), 3);
    const QString body[] = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")};
    const QString sm[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(zpet.SGZaujKm.Bunka(r, 0), body[r - 1]);
        EXPECT_EQ(zpet.SGZaujKm.Bunka(r, 2), sm[r - 1]);
    }
    EXPECT_EQ(zpet.PocetDrevin(), 2);
    EXPECT_EQ(zpet.SGZaujKm.Bunka(0, 3), QStringLiteral("BK"));
    EXPECT_EQ(zpet.SGZaujKm.Bunka(3, 3), QStringLiteral("1"));
    EXPECT_EQ(zpet.SGVysTlou.Bunka(1, 3), QStringLiteral("30"));
    EXPECT_EQ(zpet.SGVysTlou.Bunka(1, 4), QStringLiteral("25"));
}

TEST_F(SorData, AnEmptyNotebookLeavesNoRowsAndAFailedSaveKeepsTheOldOnes)
{
    Drevina("SM", {"4", "2"});
    UlozAVypocti(mDb, z, mKlic, mSeznam);
    ASSERT_EQ(Radku(SorZap), 2);

    // A point number the 16-bit column cannot hold is refused before the
    // stand's rows are touched.
    z.SGZaujKm.NastavBunku(2, 0, QStringLiteral("40000"));
    // The largest signed 16-bit number is 32767. The row counts below show that the earlier save
    // is still there.
    EXPECT_THROW(UlozAVypocti(mDb, z, mKlic, mSeznam), platform::data::DataError);
    EXPECT_EQ(Radku(SorZap), 2);
    EXPECT_EQ(Radku(SorSest), 1);

    // A species and a point without any count still make an empty notebook, and saving it removes
    // the rows of the earlier save.
    TSorZapisnik prazdny{mKoef};
    prazdny.NovaDrevina(QStringLiteral("SM"));
    prazdny.NoveStanovisko();
    UlozAVypocti(mDb, prazdny, mKlic, mSeznam);
    EXPECT_EQ(Radku(SorZap), 0);
    EXPECT_EQ(Radku(SorVys), 0);
    EXPECT_EQ(Radku(SorSest), 0);
}

TEST_F(SorData, ADeletedStandsKeyIsReusedAndStandCodesAreBuilt)
{
    // With the fixture's stand this gives the keys 1 to 5. Once 3 is deleted, the next new stand
    // takes 3 and the one after it 6.
    for (int i = 0; i < 4; ++i)
        (void)NovyPorost(mDb, {105, QStringLiteral("Lesy obce")});
    Drevina("SM", {"4"});
    UlozAVypocti(mDb, z, 3, mSeznam);
    ZrusPorost(mDb, 3);
    EXPECT_EQ(PouzitePorosty(mDb).size(), 4u);
    auto zap = mDb.openTable(SorZap);
    // Only stand 3 had stored points, so the whole table must be empty after its deletion.
    EXPECT_EQ(zap->recordCount(), 0);
    EXPECT_EQ(NovyPorost(mDb, {7, QStringLiteral("Jiný")}), 3);
    EXPECT_EQ(NovyPorost(mDb, {7, QStringLiteral("Jiný")}), 6);
    EXPECT_EQ(NactiPorost(mDb, 3).LHC_NAZ, QStringLiteral("Jiný"));

    TPorost p = NactiPorost(mDb, mKlic);
    p.PSK = QStringLiteral("1 /2");
    p.ETAZ = QStringLiteral("1");
    UlozPorost(mDb, p);
    auto por = mDb.openTable(SorPor);
    ASSERT_TRUE(por->findKey({mKlic}));
    // The parts are 105, 12, A, 1, 1/2 and 1; the blank inside PSK is left out.
    EXPECT_EQ(por->asString(u"KODPOROSTU"), QStringLiteral("10512A11/21"));
    // The unit comes from the first used stand, key 1, although stands 3 and 6 have the lower unit
    // code 7.
    EXPECT_EQ(UpgradeStruktury(mDb).LHC_KOD, 105);
}

TEST(UpgradeStruktury, OldTablesGainTheLaterColumnsWithTheirValues)
{
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    Database db(NazevDatabaze, slozka.path());
    ZalozTabulky(db);
    for (const QString *t : {&SorPor, &SorZap, &SorSest})
        EXPECT_TRUE(db.openTable(*t)->hasField(*t == SorPor ? u"KOMENT" : u"KLIC"));
    EXPECT_FALSE(db.openTable(SorPor)->hasField(u"KODPOROSTU"));
    EXPECT_FALSE(db.openTable(SorSest)->hasField(u"STRANKA"));
    // An older SorZap without the slope and the correction factor.
    platform::data::FieldDefs stare;
    for (const auto &f : PoleTabulky(SorZap))
        if (f.name != u"SVAH" && f.name != u"OPRAVNY_KOEF")
            stare.append(f);
    db.deleteTable(SorZap);
    {
        // The inner block releases both tables before the upgrade changes their structure.
        auto zap = db.createTable(SorZap, stare);
        zap->append();
        zap->setValue(u"KLIC", 1);
        zap->setValue(u"ZAUJATO", 3.0);
        zap->post();
        auto por = db.openTable(SorPor);
        por->append();
        por->setValue(u"KLIC", 1);
        // Only a used stand can supply the unit that UpgradeStruktury returns.
        por->setValue(u"USED", true);
        por->setValue(u"LHC_KOD", 9);
        por->setValue(u"ODD", 4);
        por->setValue(u"DIL", QStringLiteral("B"));
        por->post();
    }
    const TVychoziLHC lhc = UpgradeStruktury(db);
    EXPECT_EQ(lhc.LHC_KOD, 9);
    auto zap = db.openTable(SorZap);
    zap->first();
    // The row existed before these columns did, so the values show that the upgrade fills old rows
    // too: slope 0 and factor 1.
    EXPECT_EQ(zap->asFloat(u"SVAH"), 0);
    EXPECT_EQ(zap->asFloat(u"OPRAVNY_KOEF"), 1);
    EXPECT_TRUE(db.openTable(SorSest)->hasField(u"STRANKA"));
    auto por = db.openTable(SorPor);
    por->first();
    // Unit 9, ODD 4 and DIL B are joined; the parts left unset add nothing.
    EXPECT_EQ(por->asString(u"KODPOROSTU"), QStringLiteral("94B"));
}

} // namespace
