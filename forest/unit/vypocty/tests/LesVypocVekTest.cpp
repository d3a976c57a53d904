#include "forest/unit/vypocty/LesVypocVek.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class VekTest : public VysledkyTest
{
protected:
    /// A compartment with one stand group holding these storeys.
    TOddeleni &Oddeleni(std::initializer_list<TEtazVzoru> etaze)
    {
        TPorostniSkupina &skupina = PridejSkupinu(mCelek.NovyPorost(7), {"1", 100.0, "4K"});
        for (const TEtazVzoru &etaz : etaze)
            PridejEtaz(skupina, etaz);
        return *mCelek.Lhc().AktualniOddeleni();
    }
    /// Area, normal area and share of each age class, in set order.
    static QList<QVariantList> Tridy(TPlochyVEK_STMN &tridy)
    {
        QList<QVariantList> radky;
        for (TPlochyVEK_ST *t : PrvkyMnoziny<TPlochyVEK_ST>(tridy))
            radky.append({t->mVEK_ST, t->mPlocha, t->mNormalniPlocha, t->mPodilKNormalite});
        return radky;
    }

    TPlochyVEK_STMN mTridy;
    TPlochyObmytObnDobaMN mObmyti;
};

TEST_F(VekTest, StoreysFallIntoTenYearClassesUpToThirty)
{
    Zpracuj(mTridy, Oddeleni({{"1", 0, 1.0},
                              {"2", 1, 1.0},
                              {"3", 10, 1.0},
                              {"4", 11, 1.0},
                              {"5", 160, 1.0},
                              {"6", 161, 1.0},
                              {"7", 290, 1.0},
                              {"8", 291, 1.0},
                              {"9", 400, 1.0}}));
    QList<double> plochy(30, 0.0);
    plochy[0] = 2.0;  // ages 1 and 10; age 0 is in no class
    plochy[1] = 1.0;  // 11
    plochy[15] = 1.0; // 160
    plochy[16] = 1.0; // 161
    plochy[28] = 1.0; // 290
    plochy[29] = 2.0; // 291 and 400 count as 30
    const QList<QVariantList> tridy = Tridy(mTridy);
    ASSERT_EQ(tridy.size(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(tridy[i][0].toInt(), i + 1);
        EXPECT_DOUBLE_EQ(tridy[i][1].toDouble(), plochy[i]) << "class " << i + 1;
    }
}

TEST_F(VekTest, EvenlySpreadPairFoldsIntoSeventeenClassesWithTheFoldedClassItsOwnShare)
{
    TOddeleni &odd = Oddeleni({{"1", 5, 30.0}, {"2", 200, 30.0}}); // rotation 0 and period 0
    Zpracuj(mTridy, odd);
    Zpracuj(mObmyti, odd);
    mObmyti.VypoctiNormalniPlochy(mTridy);

    // 60 ha of the pair 0/0 spread evenly: 60 / 30 = 2.0 ha in each class.
    QList<QVariantList> ocekavane;
    ocekavane.append({1, 30.0, 2.0, 15.0}); // 30 / 2
    for (int trida = 2; trida <= 16; ++trida)
        ocekavane.append({trida, 0.0, 2.0, 0.0});
    // Classes 17 to 30 folded: 30 ha (age 200, class 20), normal 14 × 2.0 = 28,
    // share 30 / 28, not the sum of the folded shares (15).
    ocekavane.append({17, 30.0, 28.0, 1.0714285714285714});
    OcekavaneRadky(Tridy(mTridy), ocekavane);

    // A second call on the folded classes gives the same figures.
    mObmyti.VypoctiNormalniPlochy(mTridy);
    OcekavaneRadky(Tridy(mTridy), ocekavane);

    const TZapsanaTabulka tabulka = Uloz(mTridy, QStringLiteral("plVek.db"));
    OcekavaneRadky(tabulka.Radky, ocekavane);
}

TEST_F(VekTest, WithoutRotationPairsEveryNormalAreaAndShareIsZero)
{
    TPlochyObmytObnDobaMN vypnuta; // its flag off: it takes no storey
    Zpracuj(mTridy, Oddeleni({{"1", 35, 4.0}}));
    vypnuta.SetAktualniOddeleni(mCelek.Lhc().AktualniOddeleni());
    vypnuta.ZpracujOddeleni();
    vypnuta.VypoctiNormalniPlochy(mTridy);
    const QList<QVariantList> tridy = Tridy(mTridy);
    ASSERT_EQ(tridy.size(), 17);
    for (const QVariantList &t : tridy) {
        EXPECT_EQ(t[1].toDouble(), t[0].toInt() == 4 ? 4.0 : 0.0);
        EXPECT_EQ(t[2].toDouble(), 0.0);
        EXPECT_EQ(t[3].toDouble(), 0.0);
    }
}

TEST_F(VekTest, AgeClassTableHasSeventeenRowsAlsoWithoutStoreys)
{
    mObmyti.VypoctiNormalniPlochy(mTridy);
    mTridy.SetProvadetVypocet(true);
    const TZapsanaTabulka tabulka = Uloz(mTridy, QStringLiteral("plVek.db"));
    ASSERT_EQ(tabulka.Radky.size(), 17);
    EXPECT_EQ(tabulka.Radky.last(), (QVariantList{qint64(17), 0.0, 0.0, 0.0}));
}

TEST_F(VekTest, PairsAreWrittenInTheOrderOfTheirRotations)
{
    Zpracuj(mObmyti, Oddeleni({{"1", 50, 1.0, 0, 100, 10},
                               {"2", 50, 2.0, 0, 90, 30},
                               {"3", 50, 4.0, 0, 100, 5},
                               {"4", 50, 8.0, 0, 90, 30}}));
    const TZapsanaTabulka tabulka = Uloz(mObmyti, QStringLiteral("ObmObnD.db"));
    OcekavaneRadky(tabulka.Radky, {{90, 30, 10.0}, {100, 5, 4.0}, {100, 10, 1.0}}); // 2 + 8 for 90/30
}

TEST_F(VekTest, NormalAreaOfARotationFollowsTheStockLeftStanding)
{
    TOddeleni &odd = Oddeleni({{"1", 50, 9.9975, 0, 100, 20}});
    Zpracuj(mTridy, odd);
    Zpracuj(mObmyti, odd);
    mObmyti.VypoctiNormalniPlochy(mTridy);
    // Rotation 100, period 20 (column 2 of the felling table): nothing is
    // felled before age 81, 25 % at 81, 67 % at 91, the rest at 101. The
    // stock left at the middle ages 5 .. 85 is 100 %, at 95 it is 75 %, at
    // 105 it is 75 × 0.33 = 24.75 %, later 0: S = 9 × 100 + 75 + 24.75 = 999.75.
    // With 9.9975 ha each class takes 9.9975 × w / 999.75 = w / 100 ha.
    const QList<QVariantList> tridy = Tridy(mTridy);
    for (int i = 0; i < 17; ++i) {
        const double ocekavana = i < 9 ? 1.0 : i == 9 ? 0.75 : i == 10 ? 0.2475 : 0.0;
        EXPECT_NEAR(tridy[i][2].toDouble(), ocekavana, 1e-12) << "class " << i + 1;
    }
    EXPECT_NEAR(tridy[4][3].toDouble(), 9.9975, 1e-12); // age 50, class 5: 9.9975 / 1.0
}

} // namespace
