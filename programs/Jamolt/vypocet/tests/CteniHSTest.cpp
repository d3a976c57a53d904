// The walk of the sample unit's stand tables into management-set records.

#include "programs/Jamolt/vypocet/CteniHS.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/mensuration/TezebniProcenta.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TPrubeh : public platform::ui::Progress
{
public:
    void setMaximum(int maximum) override { Maximum = maximum; }
    void setValue(int value) override { Hodnota = value; }
    void setText(const QString &) override {}
    [[nodiscard]] bool cancelRequested() const override { return Hodnota > ZrusitPo; }

    int Maximum = 0;
    int Hodnota = 0;
    int ZrusitPo = 1000000;
};

class CteniHSTest : public ::testing::Test
{
protected:
    CteniHSTest()
    {
        lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    }

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }

    [[nodiscard]] std::vector<TZaznamHS> Spocti(const QSet<int> &vyloucene = {})
    {
        platform::data::Database data(QStringLiteral("VstupDB"), QDir::cleanPath(lhcgen::SlozkaDat(Sada())));
        platform::data::Database ciselnik(QStringLiteral("VCiselnik"), QDir(Sada()).filePath(QStringLiteral("CISELNIK")));
        const QList<TJednotkaLHC> jednotky = JednotkyLHC(data);
        EXPECT_EQ(jednotky.size(), 1);
        return SectiHS(data, ciselnik, jednotky.front(), vyloucene, mPrubeh);
    }

    QTemporaryDir mSlozka;
    platform::ui::ScopedInteraction mUi;
    TPrubeh mPrubeh;
};

TEST_F(CteniHSTest, TheSampleGivesRecordsInKeyOrderAndTheGrandTotalOfThemAll)
{
    const std::vector<TZaznamHS> seznam = Spocti();
    ASSERT_GE(seznam.size(), 2U);
    EXPECT_EQ(seznam.back().Kategorie, QStringLiteral("Cel"));
    EXPECT_EQ(mPrubeh.Hodnota, mPrubeh.Maximum);
    EXPECT_GT(mPrubeh.Maximum, 0);
    double zasoba = 0, plocha = 0;
    for (const TZaznamHS &z : seznam)
        if (z.Kategorie.size() > 1 && z.Kategorie != u"Cel") {
            EXPECT_TRUE(z.Kategorie == z.Kategorie.toLower());
            zasoba += z.Bloky[0][ZasobaHS][SlotVse];
            plocha += z.Bloky[0][PlochaHS][SlotVse];
        }
    EXPECT_GT(zasoba, 0);
    EXPECT_DOUBLE_EQ(seznam.back().Bloky[0][ZasobaHS][SlotVse], zasoba);
    EXPECT_DOUBLE_EQ(seznam.back().Bloky[0][PlochaHS][SlotVse], plocha);
}

TEST_F(CteniHSTest, ACancelEndsTheWalkAndKeepsWhatWasSummed)
{
    const double vse = Spocti().back().Bloky[0][ZasobaHS][SlotVse];
    mPrubeh.ZrusitPo = 1;
    const std::vector<TZaznamHS> cast = Spocti();
    ASSERT_FALSE(cast.empty());
    EXPECT_LT(cast.back().Bloky[0][ZasobaHS][SlotVse], vse);
}

TEST(VylouceneZonyTest, TheEditionExcludesOnlyNationalNatureReserves)
{
    EXPECT_EQ(VylouceneZony(true, false), QSet<int>());
    EXPECT_EQ(VylouceneZony(false, false), (QSet<int>{2, 6, 10, 11}));
    EXPECT_EQ(VylouceneZony(false, true), QSet<int>{10});
}

} // namespace
