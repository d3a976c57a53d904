#include "programs/Volmark/core/Vypocet.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/core/tests/SouboryKrivek.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(Vypocet, MeanDiameterIsTheQuadraticMean)
{
    TZapisnik z;
    // Width 4 from 10: class 1 is 10 cm, class 6 is 30 cm.
    z.AktualniDrevina.Cetnost[1] = 2;
    z.AktualniDrevina.Cetnost[6] = 2;
    z.AktualniDrevina.Cetnost[0] = 4;
    EXPECT_NEAR(KvadratickaTloustka(z), 22.36, 0.005);
    EXPECT_NEAR(z.AktualniDrevina.Kruhova[6], 2 * 3.14159265 * 0.15 * 0.15, 1e-8);
    EXPECT_NEAR(z.AktualniDrevina.Kruhova[0], z.AktualniDrevina.Kruhova[1] + z.AktualniDrevina.Kruhova[6], 1e-15);
    TZapisnik prazdny;
    EXPECT_EQ(KvadratickaTloustka(prazdny), 0);
}

class VypocetZasoby : public testing::Test
{
protected:
    void SetUp() override
    {
        souboryKrivek::ZapisVzorek(mSlozka.path());
        TAktualniDrevina &a = mZ.AktualniDrevina;
        a.DR_VYP = QStringLiteral("sm ");
        a.Cetnost[1] = 3;
        a.Cetnost[3] = 1;
        a.Cetnost[0] = 4;
        mZ.Priznaky.Zaznamenano = true;
        mZ.Priznaky.Ulozeno = true;
        mZ.Manualy.Souhrn = true;
    }

    QString Vypocti(double d, double h)
    {
        mZ.AktualniDrevina.TLOUSTKA = d;
        mZ.AktualniDrevina.VYSKA = h;
        return VypoctiZasobu(mZ, mSlozka.path());
    }

    QTemporaryDir mSlozka;
    TZapisnik mZ;
};

TEST_F(VypocetZasoby, EveryClassGetsTheCurvesVolume)
{
    EXPECT_TRUE(Vypocti(30, 19).isEmpty());
    const TAktualniDrevina &a = mZ.AktualniDrevina;
    EXPECT_EQ(a.VOLMARK, 200);
    // Curve 200: 0.06 m³ at 8 cm and 0.04 more every 4 cm.
    EXPECT_NEAR(a.ObjemJedn[1], 0.08, 1e-12);
    EXPECT_NEAR(a.ObjemJedn[3], 0.16, 1e-12);
    EXPECT_NEAR(a.Objem[1], 0.24, 1e-12);
    EXPECT_NEAR(a.Objem[3], 0.16, 1e-12);
    EXPECT_EQ(a.Objem[2], 0);
    EXPECT_NEAR(a.Objem[0], 0.40, 1e-12);
    EXPECT_NEAR(a.ObjemJedn[0], 0.10, 1e-12);
    EXPECT_TRUE(a.VYPOCTENO);
    EXPECT_FALSE(mZ.Priznaky.Zaznamenano);
    EXPECT_FALSE(mZ.Priznaky.Ulozeno);
    EXPECT_FALSE(mZ.Manualy.Souhrn);
}

TEST_F(VypocetZasoby, AMeanTreeOutsideTheCurvesIsWarnedDiameterFirst)
{
    EXPECT_EQ(Vypocti(80, 35),
              QStringLiteral("Tloustka středniho kmene je vetší\rnež horní mez grafikonu Volmark !\rPoužije se horní mez."));
    EXPECT_EQ(Vypocti(5, 5), QStringLiteral("Tloustka středniho kmene je menší\rnež dolní mez grafikonu Volmark !\r"
                                            "Použije se dolní mez.\rVýška středniho kmene je pod\rspodní hranicí "
                                            "grafikonu Volmark !\rPoužije se dolní křivka."));
    EXPECT_EQ(Vypocti(8, 13), QStringLiteral("Výška středniho kmene je nad\rhorní hranicí grafikonu Volmark !\r"
                                             "Použije se horní křivka."));
}

TEST_F(VypocetZasoby, WithoutTreesTheMeanUnitVolumeIsZero)
{
    mZ.AktualniDrevina.Cetnost = std::vector<double>(mZ.AktualniDrevina.Cetnost.size(), 0.0);
    (void)Vypocti(30, 19);
    EXPECT_EQ(mZ.AktualniDrevina.ObjemJedn[0], 0);
    EXPECT_EQ(mZ.AktualniDrevina.Objem[0], 0);
}

} // namespace
