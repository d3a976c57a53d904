// The ten area sets over the sample unit, fed as the computation pass feeds
// them (one shared reading of each compartment), against rows computed by
// hand from the layout in VzorovyCelek.h.

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

// Feeds the whole sample unit to the ten sets once in the constructor, so each test only stores
// the finished sets and compares their rows. The expected areas can be checked against each other:
// the stand groups hold 9.2 ha, their storeys 8.4 ha, and the storeys older than 0 hold 8.2 ha.
class VzorovyCelekTest : public VysledkyTest
{
protected:
    VzorovyCelekTest()
    {
        // One object serves all ten sets, so a compartment's data are read once and not ten times.
        auto podklady = std::make_shared<TPodkladyOddeleni>();
        for (TVysledkovaMnozina *m : Mnoziny()) {
            m->SetProvadetVypocet(true);
            m->SdilejPodklady(podklady);
        }
        // Sets up the series rows before the walk; the series without any area are expected in the
        // table too, with 0.0.
        mTrofickeRady.PripravRadky();
        mCelek.Projdi([&](TOddeleni &odd) {
            // The group's designation is noted while its compartment is at hand: first part,
            // second stand, first group. The messages about this group are later compared with it.
            if (odd.ODD() == 1)
                mSkupinaBezEtazi = TNazvyLesOdd::CeleOznaceni(
                    *PrvkyMnoziny<TPorostniSkupina>(
                         PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(odd.DilecMN()).first()->PorostMN())[1]
                             ->PorostniSkupinaMN())
                         .first());
            for (TVysledkovaMnozina *m : Mnoziny()) {
                // The compartment must be set before ZpracujOddeleni, which takes no argument and
                // works on the current one.
                m->SetAktualniOddeleni(&odd);
                m->ZpracujOddeleni();
            }
        });
        // Has to follow the walk, because the normal areas are spread from the complete areas of
        // the rotation pairs over the complete age classes. Called earlier, it would leave out the
        // compartments still to come.
        mObmyti.VypoctiNormalniPlochy(mVekoveStupne);
    }

    QList<TVysledkovaMnozina *> Mnoziny()
    {
        // The order shows in the messages: within a compartment the sets run one after another, so
        // what mLesniTypy reports about a group comes before what mSoubory reports about it.
        return {&mVekoveStupne, &mObmyti,   &mLesniTypy,  &mSoubory,  &mTrofickeRady,
                &mZony,         &mOblasti, &mCileSkupin, &mCileEtazi, &mZalesneni};
    }

    TPlochyVEK_STMN mVekoveStupne;
    TPlochyObmytObnDobaMN mObmyti;
    TPlochyLesnichTypuMN mLesniTypy;
    TPlochyLesnichTypuKorbelMN mSoubory;
    TPlochyTrofickychRadMN mTrofickeRady;
    TPlochyLvsMN mZony;
    TPlochyPLOMN mOblasti;
    TPlochyCilHSzLTMN mCileSkupin;
    TPlochyCilHSzHSMN mCileEtazi;
    TPlochyZAl_DRUHMN mZalesneni;
    QString mSkupinaBezEtazi;
};

TEST_F(VzorovyCelekTest, AgeClassesAndTheirNormalAreas)
{
    // Storeys by class: age 5 → 1 (1.20), 15 → 2 (0.50), 85 → 9 (2.00),
    // 200 → 20 and 291 → 30, both folded into 17 (3.00 + 1.50); age 0 none.
    // Normal areas: the pair 0/0 holds 1.20 + 3.00 = 4.2 ha, 4.2 / 30 = 0.14
    // in every class; the pair 100/20 holds 2.00 + 0.50 + 1.50 + 0.20 = 4.2 ha,
    // 4.2 × w / 999.75 with w = 100 in classes 1-9, 75 in 10, 24.75 in 11.
    const double n = 0.5601050262565641; // 0.14 + 4.2 × 100 / 999.75
    // Each row holds the class, its area, its normal area and the ratio of the two. Both rotation
    // pairs reach full weight in classes 1 to 9, which therefore share the normal area n.
    QList<QVariantList> ocekavane{{1, 1.2, n, 2.1424553320296806}, // 1.2 / n
                                  {2, 0.5, n, 0.8926897216790336}}; // 0.5 / n
    for (int trida = 3; trida <= 8; ++trida)
        ocekavane.append({trida, 0.0, n, 0.0});
    ocekavane.append({9, 2.0, n, 3.5707588867161344});   // 2.0 / n
    ocekavane.append({10, 0.0, 0.4550787696924231, 0.0}); // 0.14 + 4.2 × 75 / 999.75
    ocekavane.append({11, 0.0, 0.24397599399849965, 0.0}); // 0.14 + 4.2 × 24.75 / 999.75
    // From class 12 on the pair 100/20 has no stock left standing, so only the 0.14 ha of the pair
    // 0/0 remains.
    for (int trida = 12; trida <= 16; ++trida)
        ocekavane.append({trida, 0.0, 0.14, 0.0});
    // Classes 17 to 30 count as one here, which is why the normal area is that of 14 classes. The
    // share is worked out from the folded sums.
    ocekavane.append({17, 4.5, 1.96, 2.295918367346939}); // 14 × 0.14; 4.5 / 1.96
    OcekavaneRadky(Uloz(mVekoveStupne, QStringLiteral("plVek.db")).Radky, ocekavane);

    // Every storey older than 0 is in one class: 2.0 + 0.5 + 1.2 + 3.0 + 1.5.
    EXPECT_NEAR(mVekoveStupne.SumaProperty(QStringLiteral("nPlocha")), 8.2, 1e-12);

    // The pairs add up to 8.4 ha, 0.2 more than the age classes: the storey of age 0 belongs to a
    // rotation pair but to no class.
    OcekavaneRadky(Uloz(mObmyti, QStringLiteral("ObmObnD.db")).Radky, {{0, 0, 4.2}, {100, 20, 4.2}});
}

TEST_F(VzorovyCelekTest, ForestTypesComplexesAndTrophicSeries)
{
    // The group without storeys is reported by the management-set groups,
    // and 9Q by the complexes.
    EXPECT_EQ(Zpravy(), (QStringList{mSkupinaBezEtazi + QStringLiteral("neobsahuje žádnou etáž"),
                                     QStringLiteral("\"9Q\" nebyl v tabulce nalezen.  :") + mSkupinaBezEtazi}));
    // HS 245 → 24, 255 → 25, 1305 → 30, 431 → 43.
    OcekavaneRadky(Uloz(mLesniTypy, QStringLiteral("CHS_LT.db")).Radky, {{24, QStringLiteral("4K9"), 2.5},
                                                                          {25, QStringLiteral("5S"), 3.0},
                                                                          {30, QStringLiteral("0R"), 1.7},
                                                                          {43, QStringLiteral("4K1"), 1.2}});
    // 4K9 has a complex of its own, while 4K1 is counted under the shorter 4K. The group with 9Q
    // has no row, so its 0.8 ha is missing from the sum checked below.
    OcekavaneRadky(Uloz(mSoubory, QStringLiteral("LT_LT.db")).Radky,
                   {{QStringLiteral("4K9"), QStringLiteral("Kyselá bučina svahová"), QStringLiteral("EXPONOVANÁ"), 2.5},
                    {QStringLiteral("4K"), QStringLiteral("Kyselá bučina"), QStringLiteral("KYSELÁ"), 1.2}, // 4K1
                    {QStringLiteral("5S"), QStringLiteral("Svěží jedlová bučina"), QStringLiteral("ŽIVNÁ"), 3.0},
                    {QStringLiteral("0R"), QStringLiteral("rašelinný bor"), QStringLiteral("RAŠELINNÁ"), 1.7}});
    EXPECT_NEAR(mSoubory.SumaPlochy(), 8.4, 1e-12); // 2.5 + 1.2 + 3.0 + 1.7
    // 4K9 does not count here, since its complex belongs to EXPONOVANÁ. That leaves the 1.2 ha of
    // 4K1.
    EXPECT_NEAR(mSoubory.PlochaEkologickeRady(QStringLiteral("KYSELÁ")), 1.2, 1e-12);
    // The series follows the letter of the forest type, not the complex: 4K9 and 4K1 both go by K
    // and give 3.7 ha together. 9Q is counted here by its Q although the complexes do not know it,
    // so the rows add up to the full 9.2 ha.
    OcekavaneRadky(Uloz(mTrofickeRady, QStringLiteral("TROF.db")).Radky,
                   {{QStringLiteral("Extrémní řada  (X,Z,Y)"), 0.0},
                    {QStringLiteral("Kyselá řada  (M,K,N,I)"), 3.7}, // 4K9 2.5 + 4K1 1.2
                    {QStringLiteral("Živná řada  (S,F,C,B,W,H)"), 3.0},
                    {QStringLiteral("Řada obohacená humusem /javorová/(D,A,J)"), 0.0},
                    {QStringLiteral("Řada obohacená vodou /jasanová/(L,U,V)"), 0.0},
                    {QStringLiteral("Oglejená řada  (O,P,Q)"), 0.8}, // 9Q
                    {QStringLiteral("Podmáčená řada  (T,G)"), 0.0},
                    {QStringLiteral("Rašelinná řada  (R)"), 1.7}});
}

// The first three tables distribute the area of the stand groups, 9.2 ha in each. The target sets
// by storey come to 8.4 ha, because the 0.8 ha group without storeys cannot contribute. In the
// afforestation table the kinds without a counted area keep a row with 0.0.
TEST_F(VzorovyCelekTest, ZonesRegionsTargetSetsAndAfforestation)
{
    // The zone is not simply the first digit of the forest type: 9Q (0.8 ha) is expected in zone 0
    // and 0R (1.7 ha) in zone 7, while the 4K types and 5S do fall into 4 and 5.
    OcekavaneRadky(Uloz(mZony, QStringLiteral("Lvs.db")).Radky, {{QStringLiteral("0"), 0.8},
                                                                  {QStringLiteral("4"), 3.7}, // 2.5 + 1.2
                                                                  {QStringLiteral("5"), 3.0},
                                                                  {QStringLiteral("7"), 1.7}});
    // Both regions together must again give the whole group area: 3.8 + 5.4 = 9.2 ha.
    OcekavaneRadky(Uloz(mOblasti, QStringLiteral("PLO.db")).Radky,
                   {{QStringLiteral("10"), QStringLiteral("Středočeská pahorkatina"), 3.8},   // 0.8 + 3.0
                    {QStringLiteral("16"), QStringLiteral("Českomoravská vrchovina"), 5.4}}); // 2.5 + 1.2 + 1.7

    // Groups: 1a 43 (2.5), 2a 1 (1.2), 1 0 (0.8), 2 55 (3.0), 1a 79 (1.7).
    OcekavaneRadky(Uloz(mCileSkupin, QStringLiteral("CilHSzLT.db")).Radky,
                   RadkyCilovychHS({{QStringLiteral("0"), 0.8},
                                    {QStringLiteral("1"), 1.2},
                                    {QStringLiteral("43"), 2.5},
                                    {QStringLiteral("55"), 3.0},
                                    {QStringLiteral("79"), 1.7}}));
    // Storeys: HS 245 → 24 (2.0 + 0.5), 431 → 43 (1.2), 255 → 25 (3.0),
    // 1305 → 30 (1.5), 1003 → 1 (0.2); 8.4 ha, the storeys' area.
    OcekavaneRadky(Uloz(mCileEtazi, QStringLiteral("CilHSzHS.db")).Radky,
                   RadkyCilovychHS({{QStringLiteral("1"), 0.2},
                                    {QStringLiteral("24"), 2.5},
                                    {QStringLiteral("25"), 3.0},
                                    {QStringLiteral("30"), 1.5},
                                    {QStringLiteral("43"), 1.2}}));
    // Afforested 0.40 (kind 1) and 0.25 (kind 7); 0.001 ha of kind 2 is none.
    OcekavaneRadky(Uloz(mZalesneni, QStringLiteral("plZAl_DR.db")).Radky, {{QStringLiteral("1"), 0.4},
                                                                            {QStringLiteral("2"), 0.0},
                                                                            {QStringLiteral("3"), 0.0},
                                                                            {QStringLiteral("4"), 0.0},
                                                                            {QStringLiteral("5"), 0.0},
                                                                            {QStringLiteral("7"), 0.25}});
}

} // namespace
