/*
 * Checks the sets that sum areas by target set, afforestation kind, vegetation zone and region.
 * Each test hangs groups, or storeys under them, on a stand of the fixture, runs Zpracuj over the
 * compartment and compares the rows that Uloz writes and reads back. Depending on the set, the
 * area summed is that of the group, of the storey or of the afforestation, so the tests use
 * distinct areas and a sum tells which records went into it.
 */
#include "forest/unit/vypocty/LesVypocPlochy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class PlochyTest : public VysledkyTest
{
protected:
    // Members initialise in the order of declaration. NovyPorost has to run before the current
    // compartment is read, and mDilec is taken from that compartment, so the three lines can't be
    // swapped.
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    TDilec &mDilec = *mOdd.Dilec();
};

TEST_F(PlochyTest, GroupCountsInTheRowOfItsTargetSetWhoseCodeThenReadsAsWritten)
{
    // The last number is the target set. Groups 1 and 4 share set 1, hence 1.0 + 8.0 = 9.0 ha in
    // one row.
    PridejSkupinu(mPorost, {"1", 1.0, "4K", 4, 1});
    PridejSkupinu(mPorost, {"2", 2.0, "4K", 4, 43});
    PridejSkupinu(mPorost, {"3", 4.0, "4K", 4, 100});
    PridejSkupinu(mPorost, {"4", 8.0, "4K", 4, 1});
    TPlochyCilHSzLTMN cile;
    Zpracuj(cile, mOdd);
    const QList<TPlochyCilHS *> radky = PrvkyMnoziny<TPlochyCilHS>(cile);
    // 28 rows exist whether or not a group falls in them, and the unlisted set 100 adds one more,
    // at index 28.
    ASSERT_EQ(radky.size(), 29);
    EXPECT_EQ(radky[1]->GetName(), QStringLiteral("CilHS 01"));
    EXPECT_EQ(radky[1]->mCilHS, QStringLiteral("1"));
    EXPECT_EQ(radky[28]->GetName(), QStringLiteral("CilHS 100")); // not built in: at the end, without a name
    EXPECT_TRUE(radky[28]->mNazevCilHS.isEmpty());
    EXPECT_EQ(radky[2]->mNazevCilHS, QStringLiteral("Vysokohorské lesy pod hranicí stromové vegetace"));
    // Every row is written, those without area too.
    OcekavaneRadky(Uloz(cile, QStringLiteral("CilHSzLT.db")).Radky,
                   RadkyCilovychHS({{QStringLiteral("1"), 9.0}, {QStringLiteral("43"), 2.0}, {QStringLiteral("100"), 4.0}}));
}

TEST_F(PlochyTest, StoreysAddTheirOwnAreaToTheTargetSetOfTheirManagementSet)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1", 1.0, "4K"});
    // 431 and 438 differ only in the last digit, which doesn't reach the target set: both count in
    // 43.
    PridejEtaz(skupina, {"1", 60, 0.6, 431});
    PridejEtaz(skupina, {"2", 20, 0.4, 438});
    TPorostniSkupina &druha = PridejSkupinu(mPorost, {"2", 3.0, "4K"});
    PridejEtaz(druha, {"1", 90, 3.0, 1003}); // group 0: target set 1
    TPlochyCilHSzHSMN cile;
    Zpracuj(cile, mOdd);
    // Both storeys of the group are in target set 43: the group's 1.0 ha
    // once (0.6 + 0.4), not once per storey.
    OcekavaneRadky(Uloz(cile, QStringLiteral("CilHSzHS.db")).Radky,
                   RadkyCilovychHS({{QStringLiteral("1"), 3.0}, {QStringLiteral("43"), 1.0}}));
    // The sum over the rows equals the storeys' areas, 0.6 + 0.4 + 3.0, so none is lost or counted
    // twice.
    EXPECT_DOUBLE_EQ(cile.SumaProperty(QStringLiteral("nPlocha")), 4.0);
}

TEST_F(PlochyTest, StoreyCountsInItsAfforestationKindOnlyAboveATenthOfAnAre)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1", 1.0, "4K"});
    // 0.001 ha is exactly a tenth of an are. The limit itself doesn't count, so kind 1 keeps its
    // row with 0.0.
    PridejZalesneni(PridejEtaz(skupina, {"1", 1, 0.5}), "SM", "0.001", QStringLiteral("1"));
    // What counts is the afforested 0.002 ha, not the 0.5 ha of the storey.
    PridejZalesneni(PridejEtaz(skupina, {"2", 1, 0.5}), "SM", "0.002", QStringLiteral("2"));
    PridejEtaz(skupina, {"3", 1, 0.5}); // none
    TPlochyZAl_DRUHMN druhy;
    Zpracuj(druhy, mOdd);
    OcekavaneRadky(Uloz(druhy, QStringLiteral("plZAl_DR.db")).Radky, {{QStringLiteral("1"), 0.0},
                                                                      {QStringLiteral("2"), 0.002},
                                                                      {QStringLiteral("3"), 0.0},
                                                                      {QStringLiteral("4"), 0.0},
                                                                      {QStringLiteral("5"), 0.0}});
    EXPECT_EQ(PrvkyMnoziny<TPlochyZAl_DRUH>(druhy)[3]->mZAl_DRUH_nazev,
              QStringLiteral("Zalesnění na holině z nesouladu kultur (0z)"));
}

TEST_F(PlochyTest, GroupsCountByVegetationZoneAndByTheRegionOfTheirStand)
{
    PridejSkupinu(mPorost, {"1", 1.0, "4K", 0});
    PridejSkupinu(mPorost, {"2", 2.0, "4K", 5});
    // This stand lies in region 10. Its group shares zone 0 with the first one (1.0 + 4.0 = 5.0
    // ha) but not the region, where 4.0 ha stand against 1.0 + 2.0 = 3.0 ha.
    TPorost &druhy = PridejPorost(mDilec, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10a"));
    PridejSkupinu(druhy, {"1", 4.0, "4K", 0});
    TPlochyLvsMN zony;
    Zpracuj(zony, mOdd);
    OcekavaneRadky(Uloz(zony, QStringLiteral("Lvs.db")).Radky,
                   {{QStringLiteral("0"), 5.0}, {QStringLiteral("5"), 2.0}});
    TPlochyPLOMN oblasti;
    Zpracuj(oblasti, mOdd);
    OcekavaneRadky(Uloz(oblasti, QStringLiteral("PLO.db")).Radky,
                   {{QStringLiteral("10"), QStringLiteral("Středočeská pahorkatina"), 4.0},
                    {QStringLiteral("16"), QStringLiteral("Českomoravská vrchovina"), 3.0}});
}

} // namespace
