#include "forest/unit/vypocty/LesVypocKubiky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

// Storeys without rotation and stocking: their computed volumes
// (SpocteneDR_TV, SpocteneDR_TO) are 0 unless a test gives them both.
class KubikyTest : public VysledkyTest
{
protected:
    /// A species line with entered volumes; a thinning's mean diameter is the
    /// line's diameter when the thinning takes the whole stock.
    static TDrevina &Drevina(TEtaz &etaz, const char *kod, int dr_tv, int dr_to, int tloustka)
    {
        TDrevina &drevina = PridejDrevinu(etaz, kod, 50);
        Nastav(drevina, "TLOUSTKA", tloustka);
        Nastav(drevina, "DR_ZAS_CEL", dr_tv);
        Nastav(drevina, "DR_TV", dr_tv);
        Nastav(drevina, "DR_TO", dr_to);
        return drevina;
    }

    QList<QVariantList> Zapsane()
    {
        Zpracuj(mKubiky, mOdd);
        return Uloz(mKubiky, QStringLiteral("KubTezDr.db")).Radky;
    }

    TPorost &mPorost = mCelek.NovyPorost(2);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 4.0, "4K"});
    TKubikyTezbyDleDrevinMN mKubiky;
};

TEST_F(KubikyTest, VolumesOfASpeciesAndAgeClassAddUpWithTheirVolumeWeightedMeanDiameter)
{
    TDrevina &prvni = Drevina(PridejEtaz(mSkupina, {"1", 75, 1.0}), "SM", 100, 0, 20);
    ASSERT_EQ(PrumerTloustTV(prvni), 20); // (100 / 100 × 0.3 + 0.7) × 20
    Drevina(PridejEtaz(mSkupina, {"2", 80, 1.0}), "SM", 0, 300, 36);
    Drevina(PridejEtaz(mSkupina, {"3", 81, 1.0}), "SM", 0, 50, 40); // class 9: a row of its own
    Drevina(PridejEtaz(mSkupina, {"4", 81, 1.0}), "BK", 0, 0, 40);  // nothing felled: no row
    // SM 8: 100 + 300 = 400 m³ at (100 × 20 + 300 × 36) / 400 = 12800 / 400 = 32 cm.
    OcekavaneRadky(Zapsane(), {{QStringLiteral("SM"), 8, 400.0, 0.0, 32.0, 0.0},
                               {QStringLiteral("SM"), 9, 50.0, 0.0, 40.0, 0.0}});
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(KubikyTest, MeanDiametersAreWrittenRoundedToWholeCentimetresHalvesToEven)
{
    TEtaz &prvni = PridejEtaz(mSkupina, {"1", 75, 1.0});
    TEtaz &druha = PridejEtaz(mSkupina, {"2", 75, 1.0});
    Drevina(prvni, "BK", 0, 1, 32);
    Drevina(druha, "BK", 0, 1, 33); // (1 × 32 + 1 × 33) / 2 = 32.5
    Drevina(prvni, "JD", 0, 1, 33);
    Drevina(druha, "JD", 0, 1, 34); // (1 × 33 + 1 × 34) / 2 = 33.5
    OcekavaneRadky(Zapsane(), {{QStringLiteral("BK"), 8, 2.0, 0.0, 32.0, 0.0},
                               {QStringLiteral("JD"), 8, 2.0, 0.0, 34.0, 0.0}});
    // The rows keep the exact means.
    EXPECT_EQ(PrvkyMnoziny<TKubikyTezbyDleDrevin>(mKubiky)[0]->mPrumTloustka, 32.5);
}

TEST_F(KubikyTest, ComputedVolumesHaveTheirOwnSumAndMean)
{
    // Rotation 100 with a regeneration period of 30 years at the rotation
    // age: PROC_HS 50 %, so SpocteneDR_TO = 50 % of a stock of 200 = 100.
    TEtaz &etaz = PridejEtaz(mSkupina, {"1", 100, 1.0, 245, 100, 30});
    TDrevina &sm = PridejDrevinu(etaz, "SM", 100);
    Nastav(sm, "DR_ZAS_CEL", 200);
    Nastav(sm, "TLOUSTKA", 30);
    ASSERT_EQ(SpocteneDR_TV(sm), 0); // stocking 0: no thinning percentage
    OcekavaneRadky(Zapsane(), {{QStringLiteral("SM"), 10, 0.0, 100.0, 0.0, 30.0 /* 100 × 30 / 100 */}});
}

TEST_F(KubikyTest, VolumesThatCancelOutGiveAMeanOfZeroAndAnImplausibleMeanIsReported)
{
    // 10 m³ thinned and -10 m³ felled: no volume to weigh the diameters by.
    Drevina(PridejEtaz(mSkupina, {"1", 75, 1.0}), "SM", 10, -10, 20);
    Drevina(PridejEtaz(mSkupina, {"2", 95, 1.0}), "BK", 0, 1, 30);
    Drevina(PridejEtaz(mSkupina, {"3", 95, 1.0}), "BK", 0, 1, 500); // (30 + 500) / 2 = 265 cm
    OcekavaneRadky(Zapsane(), {{QStringLiteral("BK"), 10, 2.0, 0.0, 265.0, 0.0},
                               {QStringLiteral("SM"), 8, 0.0, 0.0, 0.0, 0.0}});
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("BK   10 DR_TV=0 DR_TO=1 TLOUSTKA=500")});
}

TEST_F(KubikyTest, TheWriterReportsItsStepsWithoutIndexing)
{
    Drevina(PridejEtaz(mSkupina, {"1", 75, 1.0}), "SM", 0, 10, 30);
    Zpracuj(mKubiky, mOdd);
    const auto prubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
    mKubiky.UlozDoTabulky(mVypocty, QStringLiteral("KubTezDr.db"), prubeh.get());
    EXPECT_EQ(mInteraction->texts({platform::ui::ScriptedInteraction::Kind::ProgressText}),
              (QStringList{QStringLiteral("Tvořím KubTezDr.db "), QStringLiteral("Otvírám KubTezDr.db "),
                           QStringLiteral("Vkládám KubTezDrev SM 8"), QStringLiteral("Pred close KubTezDr.db "),
                           QStringLiteral("Za close KubTezDr.db ")}));
}

} // namespace
