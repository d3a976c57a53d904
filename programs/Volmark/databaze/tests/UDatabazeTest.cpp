#include "programs/Volmark/databaze/UDatabaze.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

namespace {

using platform::data::Database;
using platform::data::Table;

class UDatabaze : public testing::Test
{
protected:
    void SetUp() override
    {
        mDb = std::make_unique<Database>(NazevDatabaze, mSlozka.path());
        ZalozTabulky(*mDb);
    }

    /// A stand slot of the key, as the stand list makes it for a new stand.
    void NovyPorost(int klic)
    {
        auto por = mDb->openTable(QStringLiteral("volmarkpor"));
        por->append();
        por->setValue(u"KLIC", klic);
        por->setValue(u"USED", true);
        por->post();
    }

    int Radku(const char *tabulka)
    {
        return mDb->openTable(QString::fromLatin1(tabulka))->recordCount();
    }

    QTemporaryDir mSlozka;
    std::unique_ptr<Database> mDb;
};

/// Two species: spruce with trees in classes 1 and 3 (none in 2) and two
/// heights, beech with one tree.
TZapisnik Zapisnik()
{
    TZapisnik z;
    z.Manualy.LHC_NAZ = QStringLiteral("Lhota");
    z.Manualy.POPIS = QStringLiteral("105025Aa1/21");
    z.Manualy.KOMENT = QStringLiteral("poznámka\nna dva řádky");
    z.Manualy.DATUM = QStringLiteral("12.5.2003");
    z.Manualy.PLOCHA = 2.5;
    z.Manualy.VEK = 85;
    z.Oznaceni = RozlozOznaceni(z.Manualy.POPIS);
    z.KodPorostu = SestavKodPorostu(z.Oznaceni);
    TAktualniDrevina &a = z.AktualniDrevina;
    a.DR_ZKR = QStringLiteral("SM ");
    a.DR_VYP = QStringLiteral("sm ");
    a.DR_TAB = QStringLiteral("sm ");
    a.TLOUSTKA = 15;
    a.VYSKA = 18.5;
    a.VOLMARK = 2450;
    a.VYPOCTENO = true;
    a.Cetnost[1] = 3;
    a.Cetnost[3] = 1;
    a.Cetnost[0] = 4;
    a.ObjemJedn[1] = 0.05;
    a.Objem[1] = 0.15;
    a.ObjemJedn[3] = 0.2;
    a.Objem[3] = 0.2;
    z.Vysky = {{19, 215}, {12, 180}};
    (void)z.UlozAktualniDrevinu(81);
    z.VynulujStav();
    z.Vysky.clear();
    a.DR_ZKR = QStringLiteral("BK ");
    a.DR_VYP = QStringLiteral("bk ");
    a.DR_TAB = QStringLiteral("db ");
    a.Cetnost[2] = 1;
    (void)z.UlozAktualniDrevinu(81);
    return z;
}

TEST_F(UDatabaze, AStoredStandReadsBackEqual)
{
    NovyPorost(7);
    TZapisnik z = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, z, 7));
    EXPECT_EQ(z.KlicZaznamu, 7);
    EXPECT_TRUE(z.Priznaky.Ulozeno);
    // Classes without trees are not stored.
    EXPECT_EQ(Radku("volmarktlo"), 3);

    TZapisnik zpet;
    EXPECT_TRUE(NactiPorost(*mDb, zpet, 7).isEmpty());
    EXPECT_EQ(zpet.Manualy.LHC_NAZ, z.Manualy.LHC_NAZ);
    EXPECT_EQ(zpet.Manualy.KOMENT, z.Manualy.KOMENT);
    EXPECT_EQ(zpet.Manualy.PLOCHA, 2.5);
    EXPECT_EQ(zpet.Manualy.VEK, 85);
    EXPECT_EQ(zpet.Oznaceni, z.Oznaceni);
    EXPECT_EQ(zpet.KodPorostu, z.KodPorostu);
    ASSERT_EQ(zpet.Manualy.Count(), 2);
    // The species come back in key order.
    const TManual225 &bk = zpet.Manualy[0];
    const TManual225 &sm = zpet.Manualy[1];
    EXPECT_EQ(zpet.Manualy.Nazev(0), QStringLiteral("BK"));
    EXPECT_EQ(bk.DR_TAB, QStringLiteral("db "));
    const TManual225 &puvodni = z.Manualy[0];
    ASSERT_EQ(sm.TlStupne.size(), puvodni.TlStupne.size());
    for (std::size_t k = 1; k < sm.TlStupne.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sm.TlStupne[k].TLOUSTKA, puvodni.TlStupne[k].TLOUSTKA);
        EXPECT_EQ(sm.TlStupne[k].CETNOST, puvodni.TlStupne[k].CETNOST);
        EXPECT_EQ(sm.TlStupne[k].OBJEMC, puvodni.TlStupne[k].OBJEMC);
    }
    EXPECT_EQ(sm.TlStupne[0].CETNOST, 4);
    EXPECT_NEAR(sm.TlStupne[0].OBJEMJ, 0.35 / 4, 1e-12);
    EXPECT_EQ(sm.Vysky, puvodni.Vysky);
    EXPECT_EQ(sm.VOLMARK, 2450);
    EXPECT_TRUE(sm.VYPOCTENO);
    EXPECT_EQ(sm.VYSKA, 18.5);
    EXPECT_FALSE(zpet.Manualy.Souhrn);
}

TEST_F(UDatabaze, StoringAgainReplacesTheStand)
{
    NovyPorost(1);
    NovyPorost(2);
    TZapisnik z = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, z, 1));
    ASSERT_TRUE(UlozPorost(*mDb, z, 2));
    (void)z.ZrusDrevinu(QStringLiteral("BK"));
    ASSERT_TRUE(UlozPorost(*mDb, z, 1));
    EXPECT_EQ(Radku("volmarkdre"), 3);
    TZapisnik zpet;
    (void)NactiPorost(*mDb, zpet, 1);
    EXPECT_EQ(zpet.Manualy.Count(), 1);
}

TEST_F(UDatabaze, NothingIsStoredWithoutTheStandsRow)
{
    TZapisnik z = Zapisnik();
    EXPECT_FALSE(UlozPorost(*mDb, z, 3));
    EXPECT_EQ(z.KlicZaznamu, 0);
    EXPECT_EQ(Radku("volmarkdre"), 0);
}

TEST_F(UDatabaze, ValuesTooWideForTheirColumnsChangeNothing)
{
    NovyPorost(1);
    TZapisnik z = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, z, 1));
    const auto zmeny = {
        +[](TZapisnik &z) { z.Oznaceni.PSK = QString(16, QLatin1Char('1')); },
        +[](TZapisnik &z) { z.Manualy.KOMENT = QStringLiteral("znak 漢"); },
    };
    for (const auto zmena : zmeny) {
        TZapisnik spatny = Zapisnik();
        (void)spatny.ZrusDrevinu(QStringLiteral("BK"));
        zmena(spatny);
        EXPECT_THROW(UlozPorost(*mDb, spatny, 1), platform::data::DataError);
    }
    TZapisnik zpet;
    (void)NactiPorost(*mDb, zpet, 1);
    EXPECT_EQ(zpet.Manualy.Count(), 2);
    EXPECT_EQ(zpet.Oznaceni.PSK, z.Oznaceni.PSK);
}

TEST_F(UDatabaze, ADeletedStandLeavesItsKeyAsAFreeSlot)
{
    NovyPorost(4);
    TZapisnik z = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, z, 4));
    ZrusPorost(*mDb, 4);
    auto por = mDb->openTable(QStringLiteral("volmarkpor"));
    ASSERT_TRUE(por->findKey({4}));
    EXPECT_FALSE(por->asBoolean(u"USED"));
    EXPECT_TRUE(por->isNull(u"POPIS"));
    EXPECT_TRUE(por->isNull(u"PLOCHA"));
    for (const char *tabulka : {"volmarkdre", "volmarktlo", "volmarkvys", "volmarkses"})
        EXPECT_EQ(Radku(tabulka), 0) << tabulka;
}

TEST_F(UDatabaze, StoredClassesOutsideTheLayoutLandInItsEndClasses)
{
    NovyPorost(5);
    TZapisnik z = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, z, 5));
    auto tlo = mDb->openTable(QStringLiteral("volmarktlo"));
    for (const double d : {170.0, 2.0}) {
        tlo->append();
        tlo->setValue(u"KLIC", 5);
        tlo->setValue(u"DR_ZKR", QStringLiteral("BK"));
        tlo->setValue(u"TLOUSTKA", d);
        tlo->setValue(u"CETNOST", 2.0);
        tlo->post();
    }
    TZapisnik zpet;
    const QStringList zpravy = NactiPorost(*mDb, zpet, 5);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("BK")));
    const TManual225 &bk = zpet.Manualy[0];
    EXPECT_EQ(bk.TlStupne.back().CETNOST, 2);
    EXPECT_EQ(bk.TlStupne.back().TLOUSTKA, 150);
    EXPECT_EQ(bk.TlStupne[1].CETNOST, 2);
    EXPECT_EQ(bk.TlStupne[0].CETNOST, 5);
}

TEST_F(UDatabaze, TheSummaryComesBackWithTheStand)
{
    NovyPorost(6);
    TZapisnik z = Zapisnik();
    z.Manualy.Souhrn = true;
    z.Manualy[0].JEHL = true;
    z.Manualy[0].DR_ZAS_CEL = 120.5;
    z.Manualy[0].ZHA = 48.2;
    z.Manualy[1].DR_ZAS_CEL = 30;
    ASSERT_TRUE(UlozPorost(*mDb, z, 6));
    auto ses = mDb->openTable(QStringLiteral("volmarkses"));
    ASSERT_EQ(ses->recordCount(), 2);
    ASSERT_TRUE(ses->locate(QStringLiteral("DR_ZKR"), {QStringLiteral("SM")}));
    EXPECT_EQ(ses->asFloat(u"DR_ZAS_J"), 120.5);
    EXPECT_TRUE(ses->isNull(u"DR_ZAS_L"));
    EXPECT_EQ(ses->asInteger(u"POR_V_ZAP"), 1);
    ASSERT_TRUE(ses->locate(QStringLiteral("DR_ZKR"), {QStringLiteral("BK")}));
    EXPECT_EQ(ses->asFloat(u"DR_ZAS_L"), 30);
    TZapisnik zpet;
    (void)NactiPorost(*mDb, zpet, 6);
    EXPECT_TRUE(zpet.Manualy.Souhrn);
    EXPECT_EQ(zpet.Manualy[1].DR_ZAS_CEL, 120.5);
    EXPECT_EQ(zpet.Manualy[1].ZHA, 48.2);
    EXPECT_TRUE(zpet.Manualy[1].JEHL);
}

TEST_F(UDatabaze, AddingAStandAddsItsTreesAndHeights)
{
    NovyPorost(1);
    TZapisnik ulozeny = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, ulozeny, 1));

    TZapisnik z;
    TAktualniDrevina &a = z.AktualniDrevina;
    a.DR_ZKR = QStringLiteral("SM ");
    a.Cetnost[1] = 1;
    a.ObjemJedn[1] = 0.05;
    a.Objem[1] = 0.05;
    a.VYPOCTENO = true;
    z.Vysky = {{30, 250}};
    (void)z.UlozAktualniDrevinu(81);
    z.Manualy.Souhrn = true;
    QStringList zpravy;
    ASSERT_TRUE(PrictiPorost(*mDb, z, 1, zpravy));
    EXPECT_TRUE(zpravy.isEmpty());
    EXPECT_FALSE(z.Manualy.Souhrn);
    ASSERT_EQ(z.Manualy.Count(), 2);
    const TManual225 &sm = z.Manualy[0];
    EXPECT_EQ(sm.TlStupne[1].CETNOST, 4);
    EXPECT_EQ(sm.TlStupne[1].OBJEMC, 0);
    EXPECT_EQ(sm.TlStupne[3].CETNOST, 1);
    EXPECT_EQ(sm.TlStupne[0].CETNOST, 5);
    EXPECT_EQ(sm.TlStupne[0].OBJEMC, 0);
    EXPECT_FALSE(sm.VYPOCTENO);
    EXPECT_EQ(sm.Vysky, (std::vector<TVyskaStromu>{{30, 250}, {19, 215}, {12, 180}}));
    const TManual225 &bk = z.Manualy[1];
    EXPECT_EQ(z.Manualy.Nazev(1), QStringLiteral("BK"));
    EXPECT_EQ(bk.TlStupne.size(), 37u);
    EXPECT_EQ(bk.TlStupne[2].CETNOST, 1);
    EXPECT_EQ(bk.TlStupne[2].TLOUSTKA, 14);
}

TEST_F(UDatabaze, AStandOfAnotherClassWidthIsNotAdded)
{
    NovyPorost(1);
    TZapisnik ulozeny = Zapisnik();
    ASSERT_TRUE(UlozPorost(*mDb, ulozeny, 1));
    TZapisnik z;
    z.NastavTlStupne(2, 8);
    QStringList zpravy;
    EXPECT_FALSE(PrictiPorost(*mDb, z, 1, zpravy));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Nesouhlasí šířka tloušťkového stupně")});
    EXPECT_EQ(z.Manualy.Count(), 0);
}

TEST(UpravTabulky, AnOlderDatabaseGainsItsColumns)
{
    QTemporaryDir slozka;
    Database db(NazevDatabaze, slozka.path());
    const auto bez = [](const QString &tabulka, QStringList jmena) {
        platform::data::FieldDefs pole;
        for (const platform::data::FieldDef &f : PoleTabulky(tabulka))
            if (!jmena.contains(f.name))
                pole << f;
        return pole;
    };
    // The species without TL_MIN, the stands without VYPOCTENO and SOUHRN.
    (void)db.createTable(QStringLiteral("volmarkpor"),
                         bez(QStringLiteral("volmarkpor"), {QStringLiteral("VYPOCTENO"), QStringLiteral("SOUHRN")}), 1);
    (void)db.createTable(QStringLiteral("volmarkdre"), bez(QStringLiteral("volmarkdre"), {QStringLiteral("TL_MIN")}), 2);
    for (const char *tabulka : {"volmarktlo", "volmarkses", "volmarkvys"})
        (void)db.createTable(QString::fromLatin1(tabulka), PoleTabulky(QString::fromLatin1(tabulka)));
    {
        auto por = db.openTable(QStringLiteral("volmarkpor"));
        for (const int klic : {1, 2, 3}) {
            por->append();
            por->setValue(u"KLIC", klic);
            por->post();
        }
        const struct
        {
            int Klic;
            const char *Zkr;
            int Sirka;
        } druhy[] = {{1, "SM", 2}, {1, "BK", 7}, {3, "SM", 3}};
        auto dre = db.openTable(QStringLiteral("volmarkdre"));
        for (const auto &d : druhy) {
            dre->append();
            dre->setValue(u"KLIC", d.Klic);
            dre->setValue(u"DR_ZKR", QString::fromLatin1(d.Zkr));
            dre->setValue(u"TL_INTERVAL", d.Sirka);
            dre->setValue(u"VYPOCTENO", QLatin1StringView(d.Zkr) == QLatin1StringView("SM"));
            dre->post();
        }
        // Stand 1: the spruce's classes sum to its stored stock; stand 3: they do not.
        auto tlo = db.openTable(QStringLiteral("volmarktlo"));
        auto ses = db.openTable(QStringLiteral("volmarkses"));
        for (const auto &[klic, objem, zasoba] : {std::tuple{1, 1.5, 1.5}, std::tuple{3, 2.0, 3.0}}) {
            tlo->append();
            tlo->setValue(u"KLIC", klic);
            tlo->setValue(u"DR_ZKR", QStringLiteral("SM"));
            tlo->setValue(u"OBJEMC", objem);
            tlo->post();
            ses->append();
            ses->setValue(u"KLIC", klic);
            ses->setValue(u"DR_ZKR", QStringLiteral("SM"));
            ses->setValue(u"DR_ZAS_CEL", zasoba);
            ses->post();
        }
    }
    UpravTabulky(db);
    auto dre = db.openTable(QStringLiteral("volmarkdre"));
    ASSERT_TRUE(dre->hasField(u"TL_MIN"));
    const struct
    {
        int Klic;
        const char *Zkr;
        int Sirka;
        double Prvni;
    } opravy[] = {{1, "SM", 2, 8}, {1, "BK", 4, 10}, {3, "SM", 3, 9}};
    for (const auto &o : opravy) {
        SCOPED_TRACE(testing::Message() << o.Klic << o.Zkr);
        ASSERT_TRUE(dre->findKey({o.Klic, QString::fromLatin1(o.Zkr)}));
        EXPECT_EQ(dre->asInteger(u"TL_INTERVAL"), o.Sirka);
        EXPECT_EQ(dre->asFloat(u"TL_MIN"), o.Prvni);
    }
    auto por = db.openTable(QStringLiteral("volmarkpor"));
    const struct
    {
        int Klic;
        bool Vypocteno;
        bool Souhrn;
    } stavy[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const auto &s : stavy) {
        SCOPED_TRACE(s.Klic);
        ASSERT_TRUE(por->findKey({s.Klic}));
        EXPECT_EQ(por->asBoolean(u"VYPOCTENO"), s.Vypocteno);
        EXPECT_EQ(por->asBoolean(u"SOUHRN"), s.Souhrn);
    }
}

TEST(OverSlozkuDat, WhatTheFolderHolds)
{
    QTemporaryDir slozka;
    TStavSlozky stav = OverSlozkuDat(slozka.path());
    EXPECT_TRUE(stav.DataUplna);
    EXPECT_TRUE(stav.DataPrazdna);
    stav = OverSlozkuDat(slozka.filePath(QStringLiteral("chybi")));
    EXPECT_FALSE(stav.DataUplna);
    {
        Database db(NazevDatabaze, slozka.path());
        ZalozTabulky(db);
    }
    stav = OverSlozkuDat(slozka.path());
    EXPECT_TRUE(stav.DataUplna);
    EXPECT_FALSE(stav.DataPrazdna);
    {
        Database db(NazevDatabaze, slozka.path());
        db.deleteTable(QStringLiteral("volmarkses"));
    }
    stav = OverSlozkuDat(slozka.path());
    EXPECT_FALSE(stav.DataUplna);
    EXPECT_FALSE(stav.DataPrazdna);
    {
        Database db(NazevDatabaze, slozka.path());
        ZrusTabulky(db);
    }
    EXPECT_TRUE(OverSlozkuDat(slozka.path()).DataPrazdna);
}

} // namespace
