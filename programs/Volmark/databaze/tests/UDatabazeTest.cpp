#include "programs/Volmark/databaze/UDatabaze.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    TZapisnik dlouhy = Zapisnik();
    dlouhy.Oznaceni.PSK = QString(16, QLatin1Char('1'));
    (void)dlouhy.ZrusDrevinu(QStringLiteral("BK"));
    EXPECT_THROW(UlozPorost(*mDb, dlouhy, 1), platform::data::DataError);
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
