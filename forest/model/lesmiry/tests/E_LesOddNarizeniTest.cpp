/*
 * Checks the lookup of minimum MZD shares and species by management set code, a storey's excess
 * over its minimum, and the two functions that prune a compartment. The fixture holds one stand;
 * Skupina adds a group with numbered storeys, a pruning function is called on the compartment
 * above, and Zbyle lists which groups and storeys are left. Pruning deletes elements from the
 * stand, so the tests that loop over cases build the group anew and free what remains at the end
 * of each pass.
 */
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddNarizeni.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The decree's MZD shares of a storey and the pruning of a compartment to
// the stand groups that qualify for the subsidies.

namespace {

/// A storey: management set, age, reduced area, regeneration age and its
/// species lines (code, share).
struct TEtazPripadu
{
    // Cases fill this struct by position, so a field inserted in the middle would shift the values
    // in the brace lists below.
    int HS = 0, Vek = 0;
    double Plocha = 1;
    int PocObnovy = 0;
    std::vector<std::pair<const char *, int>> Dreviny;
    int Zakm = 10;
};

/// One stand whose groups the cases add.
class NarizeniTest : public ::testing::Test
{
protected:
    NarizeniTest()
    {
        platform::ui::SessionState::instance().reset();
        RegisterLesOddClasses();
        mPorost = mLhc.AktualniPorostVzdy();
        // The pruning functions take the compartment, so the test keeps it beside the stand where
        // it adds the groups.
        mOdd = mPorost->OwnerDilec()->OwnerOddeleni();
    }
    ~NarizeniTest() override { platform::ui::SessionState::instance().reset(); }

    TPorostniSkupina *Skupina(const QString &psk, double plocha, const std::vector<TEtazPripadu> &etaze)
    {
        mPorost->PorostniSkupinaMN()->SetNovyPrvek(psk);
        TPorostniSkupina *s = mPorost->PorostniSkupinaMN()->PorostniSkupina();
        s->SetPSK(psk);
        s->SetPlocha(plocha);
        // Storeys are named 1, 2 and so on in the order given. The result "1:12" of Zbyle thus
        // reads as group 1 with storeys 1 and 2.
        int cislo = 0;
        for (const TEtazPripadu &e : etaze)
            Etaz(*s, QString::number(++cislo), e);
        return s;
    }
    static TEtaz *Etaz(TPorostniSkupina &s, const QString &oznaceni, const TEtazPripadu &pripad)
    {
        s.EtazMN()->SetNovyPrvek(oznaceni);
        TEtaz *e = s.EtazMN()->Etaz();
        e->SetETAZ(oznaceni);
        e->SetPropertyAsInteger("HS", pripad.HS);
        e->SetPropertyAsInteger("VEK", pripad.Vek);
        // QString::number keeps six significant digits, enough for an area such as 0.998 that has
        // to stay just below a limit.
        e->SetPropertyAsString("ETAZ_PP", QString::number(pripad.Plocha));
        e->SetPropertyAsInteger("POC_OBNOVY", pripad.PocObnovy);
        e->SetPropertyAsInteger("ZAKM", pripad.Zakm);
        for (const auto &[kod, zast] : pripad.Dreviny) {
            e->DrevinaMN()->SetNovyPrvek(QString::fromLatin1(kod));
            TDrevina *d = e->AktualniDrevina();
            d->SetDR_ZKR(QString::fromLatin1(kod));
            d->SetPropertyAsInteger("ZAST", zast);
        }
        return e;
    }
    /// The designations of the groups left, each with its storeys.
    [[nodiscard]] QStringList Zbyle() const
    {
        QStringList zbyle;
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(mPorost->PorostniSkupinaMN())) {
            QString text = s->PSK().trimmed() + u':';
            for (TEtaz *e : PrvkyMnoziny<TEtaz>(s->EtazMN()))
                text += e->ETAZ().trimmed();
            zbyle.append(text);
        }
        return zbyle;
    }
    void PridejNelesni()
    {
        // One element of each non-forest kind, so PocetNelesnich starts at 3 and a pruning that
        // forgets one kind shows up as a count above 0.
        mPorost->BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
        mPorost->JinyPozemekMN()->SetNovyPrvek(QStringLiteral("1"));
        mPorost->OstatniMN()->SetNovyPrvek(QStringLiteral("1"));
    }
    [[nodiscard]] int PocetNelesnich() const
    {
        return mPorost->BezlesiMN()->PocetPrvku() + mPorost->JinyPozemekMN()->PocetPrvku()
               + mPorost->OstatniMN()->PocetPrvku();
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TPorost *mPorost = nullptr;
    TOddeleni *mOdd = nullptr;
};

TEST(NarizeniTabulky, MinimumSharesAndSpeciesFollowTheOddManagementSetCode)
{
    // Code 1 answers -1, while 3, 17 and 0 answer 0, so the two results must be kept apart. A
    // minimum of 0 does not mean that no species count: JR is accepted for code 3 below.
    const std::pair<int, int> minima[] = {{13, 15}, {21, 30}, {23, 25}, {25, 20}, {29, 70}, {39, 10},
                                          {79, 5},  {1, -1},  {3, 0},   {17, 0},  {0, 0}};
    for (const auto &[kod, podil] : minima)
        EXPECT_EQ(MinimalniPodilMZD(kod), podil) << kod;
    EXPECT_TRUE(JeDrevinaMZD(3, QStringLiteral("JR")));
    EXPECT_TRUE(JeDrevinaMZD(75, QStringLiteral(" jd ")));
    EXPECT_TRUE(JeDrevinaMZD(19, QStringLiteral("JLH")));
    EXPECT_FALSE(JeDrevinaMZD(73, QStringLiteral("KL")));
    EXPECT_FALSE(JeDrevinaMZD(13, QStringLiteral("D"))) << "a part of a code is no code";
    EXPECT_FALSE(JeDrevinaMZD(17, QStringLiteral("BK")));
}

TEST_F(NarizeniTest, TheShareAboveTheMinimumCountsAPrevailingLineAtMostTenAboveIt)
{
    struct Pripad
    {
        int HS;
        std::vector<std::pair<const char *, int>> Dreviny;
        int Minimum, Nad;
    };
    // BK 50 beside SM 50 does not prevail, so it counts in full: 50 - 20 = 30. BK 70 prevails and
    // counts only as 20 + 10, which leaves 10. SM alone gives 0 - 20 = -20, so the result may be
    // negative. With a minimum of 0 the excess stays 0 even for BK 100.
    const Pripad pripady[] = {
        // 245: set 24 counts as 25, minimum 20.
        {245, {{"BK", 50}, {"SM", 50}}, 20, 30},
        {245, {{"BK", 70}, {"SM", 30}}, 20, 10},
        {245, {{"BK", 30}, {"SM", 70}}, 20, 10},
        {255, {{"SM", 100}}, 20, -20},
        // 1305: set 30 counts as 31, minimum 30; DB and JD count, SM not.
        {1305, {{"DB", 25}, {"JD", 15}, {"SM", 60}}, 30, 10},
        {795, {{"JD", 20}, {"SM", 80}}, 5, 15},
        {995, {{"BK", 100}}, 0, 0},
    };
    for (const Pripad &p : pripady) {
        TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1, {{p.HS, 20, 1, 0, p.Dreviny, 10}});
        TEtaz &e = *PrvkyMnoziny<TEtaz>(s->EtazMN()).first();
        EXPECT_EQ(PozadovanyPodilMZD(e), p.Minimum) << p.HS;
        EXPECT_EQ(PodilMZDNadMinimem(e), p.Nad) << p.HS << " " << p.Dreviny.front().first;
        // The reference e points into this group, so the group may be freed only after the checks.
        mPorost->PorostniSkupinaMN()->FreeAll();
    }
}

// Half of the group's area of 2.0 is 1.0, which storey 1 just reaches and storey 3 misses with
// 0.998. Counted five years ahead, storey 1 is 12 + 5 = 17 and meets its regeneration age of 17,
// while storey 4 only gets to 16.
TEST_F(NarizeniTest, ProtectedAreasKeepTheStoreysInRegenerationAgeCoveringHalfTheGroup)
{
    // Group 1 in an EVL: storey 1 qualifies; 2 has a set ending in 3; 3
    // covers less than half; 4 is one year too young.
    TPorostniSkupina *s1 = Skupina(QStringLiteral("1"), 2.0,
                                   {{245, 12, 1.0, 17, {}, 10},
                                    {243, 90, 2.0, 80, {}, 10},
                                    {255, 90, 0.998, 80, {}, 10},
                                    {256, 11, 1.5, 17, {}, 10}});
    s1->SetPropertyAsString("EVL_KOD", QStringLiteral("4711"));
    // Group 2 with a bird area but no storey that qualifies; group 3 outside.
    Skupina(QStringLiteral("2"), 1.0, {{241, 90, 1.0, 80, {}, 10}})->SetPropertyAsInteger("PO_KOD", 3);
    // Its storey would qualify by set, age and area; the group goes because it has neither an EVL
    // nor a bird area code.
    Skupina(QStringLiteral("3"), 1.0, {{245, 90, 1.0, 80, {}, 10}});
    PridejNelesni();

    OmezNaZachovaniHS(*mOdd, 5);
    EXPECT_EQ(Zbyle(), QStringList{QStringLiteral("1:1")}) << Zbyle().join(u' ').toStdString();
    EXPECT_EQ(PocetNelesnich(), 0);
}

TEST_F(NarizeniTest, ProtectedAreasJudgeTheAgeTheGivenYearsAhead)
{
    // At age 12 with regeneration age 17, five years ahead is just enough and four is one year
    // short.
    for (const auto &[roky, zbyva] : {std::pair{5, true}, std::pair{4, false}}) {
        Skupina(QStringLiteral("1"), 1.0, {{255, 12, 1.0, 17, {}, 10}})->SetPropertyAsInteger("PO_KOD", 1);
        OmezNaZachovaniHS(*mOdd, roky);
        EXPECT_EQ(Zbyle().size(), zbyva ? 1 : 0) << roky;
        mPorost->PorostniSkupinaMN()->FreeAll();
    }
}

TEST_F(NarizeniTest, TheMZDBandsKeepWholeGroupsByTheExcessOfOneYoungStorey)
{
    struct Pripad
    {
        int Zast; // of BK and JD beside SM in set 245 (minimum 20): excess Zast - 20
        int Vek, Roky, Zakm;
        int Pasmo; // the band that keeps the group; 0 for none
    };
    // The excess picks the band: 5 to 15 is band 1, 16 to 25 band 2, 26 to 35 band 3 and 36 band
    // 4; a share of 24 has excess 4 and falls in none. The age limits are met exactly by 1 + 5 = 6
    // and 26 + 4 = 30, and missed by 5 and 31.
    const Pripad pripady[] = {
        {25, 20, 0, 8, 1}, {35, 20, 0, 8, 1}, {36, 20, 0, 8, 2}, {45, 20, 0, 8, 2}, {46, 20, 0, 8, 3},
        {55, 20, 0, 8, 3}, {56, 20, 0, 8, 4}, {24, 20, 0, 8, 0},
        // Ages 6 to 30 counted the years ahead; total stocking above 6.
        {30, 1, 5, 8, 1},  {30, 1, 4, 8, 0}, {30, 26, 4, 8, 1}, {30, 26, 5, 8, 0}, {30, 20, 0, 6, 0},
        {30, 20, 0, 7, 1},
    };
    for (const Pripad &p : pripady)
        for (int pasmo = 1; pasmo <= 4; ++pasmo) {
            // BK and JD share the MZD part and never prevail over SM.
            const int bk = p.Zast / 2;
            // The second storey does not qualify on its own: it is 90 years old and holds SM
            // alone. Its survival in "1:12" shows that one qualifying storey keeps the whole
            // group.
            Skupina(QStringLiteral("1"), 1.0,
                    {{245, p.Vek, 1.0, 0, {{"SM", 100 - p.Zast}, {"BK", bk}, {"JD", p.Zast - bk}}, p.Zakm},
                     {245, 90, 0.0, 0, {{"SM", 100}}, 0}});
            PridejNelesni();
            OmezNaPasmoMZD(*mOdd, pasmo, p.Roky);
            // Each case is run against the four bands, so a group kept by a neighbouring band
            // fails as well as one lost from its own.
            const QStringList ocekavane = pasmo == p.Pasmo ? QStringList{QStringLiteral("1:12")} : QStringList{};
            EXPECT_EQ(Zbyle(), ocekavane) << "BK " << p.Zast << " age " << p.Vek << "+" << p.Roky << " stocking "
                                          << p.Zakm << " band " << pasmo;
            EXPECT_EQ(PocetNelesnich(), 0);
            mPorost->PorostniSkupinaMN()->FreeAll();
        }
}

} // namespace
