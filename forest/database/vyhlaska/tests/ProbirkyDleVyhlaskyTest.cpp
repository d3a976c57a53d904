// The thinning table's decree contents and their writing into Probir.DB.

#include "forest/database/vyhlaska/ProbirkyDleVyhlasky.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <optional>

using O = TObsahProbirDleVyhlasky;

namespace {

const QString R = QStringLiteral(
    "(STAN_RADA='J')or(STAN_RADA='X')or(STAN_RADA='Y')or(STAN_RADA='Z')or(STAN_RADA='K')or(STAN_RADA='M')or"
    "(STAN_RADA='I')or(STAN_RADA='C')or(STAN_RADA='W')or(STAN_RADA='N')or(STAN_RADA='A')or(STAN_RADA='F')");
const QString SM = QStringLiteral("SM,SMP,SMC,SMS,SMO,SME,SMX");
const QString JD = QStringLiteral("JD,JDO,JDJ,JDK,JDV,JDX,DG");
const QString BO = QStringLiteral("BO,BOC,BKS,VJ,LMB,BOP,BOX,KOS,BL,MD,MDX");
const QString DB = QStringLiteral("DB,DBS,DBZ,DBC,DBP,DBB,DBX,CER,JL,JLH,JLV,OR,ORC,PL");
const QString BK = QStringLiteral("BK,HB,JV,KL,BB,JVJ,JVX,JS,JSA,JSU,AK,BR,BRP,JR,BRK,MK,TR,STR,HR,JB,LTX,LP,LPV,"
                                  "LPS,OL,OLS,OLZ,OS,TP,TPC,TPX,TPS,JIV,VR,KS,KJ,PJ,LMX");

QString VR(const char *zakm)
{
    return QStringLiteral("(ZAKM%1)and(%2)").arg(QLatin1String(zakm), R);
}
QString MimoR(const char *zakm)
{
    return QStringLiteral("(ZAKM%1)and(not(%2))").arg(QLatin1String(zakm), R);
}
QString Zakm(const char *zakm)
{
    return QStringLiteral("(ZAKM%1)").arg(QLatin1String(zakm));
}
QString Loupany(const char *zakm)
{
    return QStringLiteral("((ZAKM%1)and(POSKOZ_R26>69))").arg(QLatin1String(zakm));
}

/// The species and conditions of a content, in table order.
QList<std::pair<QString, QString>> Klice(O obsah)
{
    QList<std::pair<QString, QString>> klice;
    for (const TRadekProbir &r : RadkyProbirDleVyhlasky(obsah))
        klice.append({r.DREVINA, r.PODMINKA});
    return klice;
}

QList<std::pair<QString, QString>> Skupiny(std::initializer_list<QString> dreviny, QString (*podminka)(const char *))
{
    QList<std::pair<QString, QString>> klice;
    for (const QString &d : dreviny)
        for (const char *z : {">9", "=9", "=8", "=7"})
            klice.append({d, podminka(z)});
    return klice;
}

const QList<std::pair<QString, QString>> KliceA = {
    {SM, VR(">9")},    {SM, VR("=9")},    {SM, VR("=8")},    {SM, VR("=7")},    {SM, MimoR(">9")}, {SM, MimoR("=9")},
    {SM, MimoR("=8")}, {JD, Zakm(">9")},  {JD, Zakm("=9")},  {JD, Zakm("=8")},  {JD, Zakm("=7")},  {BO, Zakm(">9")},
    {BO, Zakm("=9")},  {BO, Zakm("=8")},  {DB, Zakm(">9")},  {DB, Zakm("=9")},  {DB, Zakm("=8")},  {DB, Zakm("=7")},
    {BK, Zakm(">9")},  {BK, Zakm("=9")},  {BK, Zakm("=8")},  {BK, Zakm("=7")},
};

} // namespace

TEST(ProbirkyDleVyhlasky, EachContentHoldsItsRowsInTheDecreesOrderWithExactConditions)
{
    QList<std::pair<QString, QString>> zakm10;
    using TPodminka = QString (*)(const char *);
    const std::pair<QString, TPodminka> skupiny[] = {{SM, VR},   {SM, MimoR}, {JD, Zakm},
                                                    {BO, Zakm}, {DB, Zakm},  {BK, Zakm}};
    for (const auto &[drevina, podminka] : skupiny)
        for (const char *z : {">9", "=9", "=8", "=7"})
            zakm10.append({drevina, podminka(z)});
    const QList<std::pair<QString, QString>> smDle13 = KliceA.mid(0, 7) + Skupiny({JD, BO, DB, BK}, Zakm);
    QList<std::pair<QString, QString>> loupane = KliceA + Skupiny({SM, JD, BO, DB, BK}, Loupany);
    loupane[40].second = QStringLiteral("((ZAKM=8) and (POSKOZ_R26>69))"); // BK at stocking 8

    struct Pripad
    {
        O Obsah;
        qsizetype Pocet;
        QList<std::pair<QString, QString>> Klice;
    };
    const Pripad pripady[] = {
        {O::Vyhlaska13_1978, 22, KliceA},
        {O::Zakm10Dle13Ostatni84, 24, zakm10},
        {O::SMDle13OstatniDle84, 23, smDle13},
        {O::LoupaneDle84, 42, loupane},
    };
    for (const Pripad &p : pripady) {
        const auto klice = Klice(p.Obsah);
        EXPECT_EQ(klice.size(), p.Pocet) << int(p.Obsah);
        EXPECT_EQ(klice, p.Klice) << int(p.Obsah);
    }
    EXPECT_EQ(loupane[40].first, BK);
    EXPECT_EQ(Klice(O::Zakm10Dle13Ostatni84)[7].second,
              "(ZAKM=7)and(not(" + R + "))") << "the example of the decree's text";
}

TEST(ProbirkyDleVyhlasky, TheDecreeOf1978GivesTableA)
{
    // Cells of table A: row, age, percentage.
    const int bunky[][3] = {
        {1, 10, 30}, {1, 100, 14}, {2, 55, 11}, {3, 65, 1},  {4, 45, 2},  {5, 35, 23}, {6, 100, 0}, {7, 55, 1},
        {8, 10, 38}, {9, 60, 12},  {10, 75, 1}, {11, 60, 1}, {12, 90, 5}, {13, 95, 1}, {14, 60, 1}, {15, 95, 6},
        {16, 100, 2}, {17, 35, 6}, {18, 45, 1}, {19, 40, 27}, {20, 65, 12}, {21, 75, 5}, {22, 80, 1},
    };
    const QList<TRadekProbir> radky = RadkyProbirDleVyhlasky(O::Vyhlaska13_1978);
    for (const auto &[radek, vek, procento] : bunky)
        EXPECT_EQ(radky[radek - 1].procTV[std::size_t((vek - 10) / 5)], procento) << "A" << radek << " age " << vek;
    // The later contents take their rows of table A unchanged.
    EXPECT_EQ(RadkyProbirDleVyhlasky(O::SMDle13OstatniDle84).mid(0, 7), radky.mid(0, 7));
    EXPECT_EQ(RadkyProbirDleVyhlasky(O::LoupaneDle84).mid(0, 22), radky);
    const QList<TRadekProbir> zakm10 = RadkyProbirDleVyhlasky(O::Zakm10Dle13Ostatni84);
    for (const auto &[zde, a] : {std::pair{0, 0}, {4, 4}, {8, 7}, {12, 11}, {16, 14}, {20, 18}})
        EXPECT_EQ(zakm10[zde], radky[a]) << zde;
}

TEST(ProbirkyDleVyhlasky, RowsOfTheDecreeOf1996TakeTheDecreeRoutinesPercentages)
{
    // Rows of each content the decree routine fills, from 0.
    const std::pair<O, QList<int>> generovane[] = {
        {O::Zakm10Dle13Ostatni84, {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22, 23}},
        {O::SMDle13OstatniDle84, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {O::LoupaneDle84, {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}},
    };
    for (const auto &[obsah, indexy] : generovane) {
        const QList<TRadekProbir> radky = RadkyProbirDleVyhlasky(obsah);
        bool nejakeProcento = false;
        for (int i : indexy) {
            const auto &p = radky[i].procTV;
            // Rows 5 and 6 of the mixed content set their first columns themselves.
            if (!(obsah == O::Zakm10Dle13Ostatni84 && (i == 5 || i == 6))) {
                EXPECT_EQ(p[0], p[1]) << int(obsah) << " row " << i;
                EXPECT_EQ(p[1], p[2]) << int(obsah) << " row " << i;
            }
            for (qint32 procento : p) {
                EXPECT_GE(procento, 0);
                EXPECT_LE(procento, 100);
                nejakeProcento = nejakeProcento || procento > 0;
            }
        }
        EXPECT_TRUE(nejakeProcento) << int(obsah);
    }
    // The JD group takes the SM percentages, whatever its condition.
    const QList<TRadekProbir> smDle13 = RadkyProbirDleVyhlasky(O::SMDle13OstatniDle84);
    const QList<TRadekProbir> loupane = RadkyProbirDleVyhlasky(O::LoupaneDle84);
    for (int z = 0; z < 4; ++z) {
        EXPECT_EQ(smDle13[7 + z].procTV, loupane[26 + z].procTV) << z;
        EXPECT_EQ(loupane[22 + z].procTV, loupane[26 + z].procTV) << z;
    }
    const QList<TRadekProbir> zakm10 = RadkyProbirDleVyhlasky(O::Zakm10Dle13Ostatni84);
    for (int k = 0; k < 19; ++k) {
        EXPECT_EQ(zakm10[5].procTV[std::size_t(k)], k < 4 ? 20 : loupane[23].procTV[std::size_t(k)]) << k;
        EXPECT_EQ(zakm10[6].procTV[std::size_t(k)], k < 3 ? 16 : loupane[24].procTV[std::size_t(k)]) << k;
    }
}

namespace {

class TabulkaProbir : public ::testing::Test
{
protected:
    TabulkaProbir() { RegisterLesCisOrClasses(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
    std::optional<platform::data::Database> mDez{std::in_place, QStringLiteral("DB_DEZ98"), mSlozky.Dez()};
};

} // namespace

TEST_F(TabulkaProbir, AWrittenContentReplacesTheOldOneAndTheCodeListsReadItInOrder)
{
    EXPECT_TRUE(VytvorTabulkuProbir(*mDez));
    EXPECT_FALSE(VytvorTabulkuProbir(*mDez)) << "an existing table is kept";
    ZapisTabulkuProbir(*mDez, RadkyProbirDleVyhlasky(O::LoupaneDle84));
    const QList<TRadekProbir> ocekavane = RadkyProbirDleVyhlasky(O::Vyhlaska13_1978);
    ZapisTabulkuProbir(*mDez, ocekavane);
    {
        const auto tabulka = mDez->openTable(QStringLiteral("Probir.DB"));
        EXPECT_EQ(tabulka->fields(), PoleTabulkyProbir());
        EXPECT_EQ(tabulka->recordCount(), 22) << "nothing of the earlier content";
    }
    mDez.reset(); // the module takes the folder
    TOvr98 ovr;
    TCiselNexor ciselniky;
    NactiCiselnikyDB98(ciselniky, ovr);
    ASSERT_EQ(ciselniky.ProbirkaDezMN()->GetCount(), 22);
    for (int i = 0; i < 22; ++i) {
        const auto *r = dynamic_cast<TProbirkaDez *>(ciselniky.ProbirkaDezMN()->GetElement(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->mDrevina, ocekavane[i].DREVINA) << i;
        EXPECT_EQ(r->mPodminka, ocekavane[i].PODMINKA) << i;
        for (int k = 1; k <= 19; ++k)
            EXPECT_EQ(r->ProcTV(k), ocekavane[i].procTV[std::size_t(k - 1)]) << i << " " << k;
    }
    // (species group, age, stocking) as the decree's table A gives them:
    // between two columns the percentage is interpolated.
    const auto procento = [&](int radek, int vek) {
        return dynamic_cast<TProbirkaDez *>(ciselniky.ProbirkaDezMN()->GetElement(radek - 1))
            ->ProcentoProbirkyVeVeku(vek);
    };
    EXPECT_EQ(procento(9, 60), 12);  // JD, age 60, stocking 9
    EXPECT_EQ(procento(19, 40), 27); // BK, age 40, full stocking
    EXPECT_EQ(procento(3, 55), 4);   // SM in R, age 55, stocking 8

    // A new content is read in place of the rows read before.
    ovr.OtevriTabulku(TKomponentaOvr98::Tb_probir);
    ZapisTabulkuProbir(ovr, RadkyProbirDleVyhlasky(O::LoupaneDle84));
    EXPECT_TRUE(ovr.Tabulka(TKomponentaOvr98::Tb_probir)->isOpen()) << "the module's cursor is open again";
    NactiProbirkyZnovu(ciselniky, ovr);
    ASSERT_EQ(ciselniky.ProbirkaDezMN()->GetCount(), 42);
    EXPECT_EQ(dynamic_cast<TProbirkaDez *>(ciselniky.ProbirkaDezMN()->GetElement(41))->mPodminka,
              "((ZAKM=7)and(POSKOZ_R26>69))");
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(TabulkaProbir, AFailedWriteLeavesTheOldTable)
{
    ZapisTabulkuProbir(*mDez, RadkyProbirDleVyhlasky(O::Vyhlaska13_1978));
    QList<TRadekProbir> radky = RadkyProbirDleVyhlasky(O::LoupaneDle84);
    radky[30].PODMINKA = QString(251, u'x'); // longer than the field
    EXPECT_THROW(ZapisTabulkuProbir(*mDez, radky), std::exception);
    {
        const auto otevrena = mDez->openTable(QStringLiteral("Probir.DB"));
        EXPECT_EQ(otevrena->recordCount(), 22);
        EXPECT_THROW(ZapisTabulkuProbir(*mDez, radky.mid(0, 2)), platform::data::DataError)
            << "refused while a cursor has it open";
    }
    EXPECT_EQ(mDez->openTable(QStringLiteral("Probir.DB"))->recordCount(), 22);
}
