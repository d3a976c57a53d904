/*
 * Calls the function behind the proposal buttons on a small forest unit and checks that one press
 * toggles an intervention: true means that the press cancelled, false that it did not. The fixture
 * supplies one storey with one species line, and tables of cases pair an intervention with
 * functions that prepare and inspect that storey. Two further tests cover a unit with no storey
 * and two actions run in sequence.
 */
#include "programs/Zorvan2015/core/VypoctyPorostu.h"

#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"

namespace {

class ProposalButtons : public OperaceTest
{
protected:
    ProposalButtons()
    {
        // The last test expects this 2.5, not the group's 4.0, back as the proposed area.
        mEtaz = Etaz(Skupina(QStringLiteral("1"), 4.0), QStringLiteral("1"), 2.5);
        mDrevina = Drevina(mEtaz, QStringLiteral("SM"), 100);
    }

    TEtaz *mEtaz = nullptr;
    TDrevina *mDrevina = nullptr;
};

TEST_F(ProposalButtons, ProposeOnAStoreyWithoutTheInterventionAndCancelOnTheSecondPress)
{
    struct Pripad
    {
        TZasah Zasah;
        /// Whether the storey has the intervention.
        bool (*Ma)(TEtaz &);
    };
    const Pripad pripady[] = {
        {TZasah::Prorezavka, [](TEtaz &e) { return O::PRO_P(e) > 0 && O::PRO_POC(e) == 1; }},
        {TZasah::TO, [](TEtaz &e) { return O::TO_P(e) > 0; }},
        {TZasah::Zalesneni, [](TEtaz &e) { return e.ZalesneniMN()->GetCount() > 0; }},
    };
    // The cases share one storey, so each has to cancel its own intervention before the next one
    // starts.
    for (const Pripad &c : pripady) {
        const int zasah = static_cast<int>(c.Zasah);
        EXPECT_FALSE(NavrhniNeboZrusZasah(mLhc, c.Zasah)) << zasah;
        EXPECT_TRUE(c.Ma(*mEtaz)) << zasah;
        // Clears the edit mark left by the setup or the proposal, so that the check below sees
        // only the mark set by the cancellation.
        mEtaz->SetBylEditovan(false);
        EXPECT_TRUE(NavrhniNeboZrusZasah(mLhc, c.Zasah)) << zasah;
        EXPECT_FALSE(c.Ma(*mEtaz)) << zasah;
        EXPECT_TRUE(mEtaz->BylEditovan()) << zasah;
    }
}

TEST_F(ProposalButtons, TracesWithoutAnAreaCancelInsteadOfProposing)
{
    struct Pripad
    {
        const char *Popis;
        TZasah Zasah;
        void (*Priprav)(TEtaz &, TDrevina &);
        /// Whether a trace is left after the press.
        bool (*Stopa)(TEtaz &, TDrevina &);
    };
    // Except for the afforestation lines, each Stopa tests the trace and the area together. With
    // DR_TV at 12 and no area, the press must return true and leave neither; an area proposed
    // instead would still count as a trace.
    const Pripad pripady[] = {
        {"thinning volumes", TZasah::TV, [](TEtaz &, TDrevina &d) { O::DR_TV(d) = 12; },
         [](TEtaz &e, TDrevina &d) { return O::DR_TV(d) != 0 || O::TV_P(e) > 0; }},
        {"felling urgency", TZasah::TO, [](TEtaz &e, TDrevina &) { O::TO_NAL(e) = QStringLiteral("1"); },
         [](TEtaz &e, TDrevina &) { return !O::TO_NAL(e).isEmpty() || O::TO_P(e) > 0; }},
        {"felling reason", TZasah::TO, [](TEtaz &e, TDrevina &) { O::TO_DUVOD(e) = QStringLiteral("3"); },
         [](TEtaz &e, TDrevina &) { return !O::TO_DUVOD(e).isEmpty() || O::TO_P(e) > 0; }},
        {"felling volumes", TZasah::TO, [](TEtaz &, TDrevina &d) { O::DR_TO(d) = 30; },
         [](TEtaz &e, TDrevina &d) { return O::DR_TO(d) != 0 || O::TO_P(e) > 0; }},
        {"afforestation lines", TZasah::Zalesneni,
         [](TEtaz &e, TDrevina &) {
             Zalesneni(&e, QStringLiteral("BK"), 60);
             Zalesneni(&e, QStringLiteral("JD"), 40);
         },
         [](TEtaz &e, TDrevina &) { return e.ZalesneniMN()->GetCount() > 0; }},
    };
    for (const Pripad &c : pripady) {
        c.Priprav(*mEtaz, *mDrevina);
        ASSERT_TRUE(c.Stopa(*mEtaz, *mDrevina)) << c.Popis;
        EXPECT_TRUE(NavrhniNeboZrusZasah(mLhc, c.Zasah)) << c.Popis;
        EXPECT_FALSE(c.Stopa(*mEtaz, *mDrevina)) << c.Popis;
    }
}

TEST(ProposalButtonsWithoutAStorey, ChangeNothing)
{
    RegisterLesOddClasses();
    TLHC lhc;
    TPorostniSkupina *skupina = new TPorostniSkupina;
    // The group goes in without a storey, so the presses have a stand to look at but nothing to
    // change.
    lhc.AktualniPorostVzdy()->PorostniSkupinaMN()->SetNextElement(skupina);
    for (const TZasah zasah : {TZasah::Prorezavka, TZasah::TV, TZasah::TO, TZasah::Zalesneni})
        EXPECT_FALSE(NavrhniNeboZrusZasah(lhc, zasah));
    EXPECT_EQ(lhc.AktualniEtazKdyzJe(), nullptr);
    EXPECT_EQ(skupina->EtazMN()->GetCount(), 0) << "no storey is made for a proposal";
}

TEST_F(ProposalButtons, FlatRowActionsRunInTheirOrder)
{
    // The afforestation proposal follows a felling proposed before it.
    O::VEK(*mEtaz) = 90;
    // The names run from left to right; reversed, the afforestation would find no felling to
    // follow.
    ProvedAkceRadku(mLhc, {QStringLiteral("NavrhniTO"), QStringLiteral("NavrhniZalesneni")});
    EXPECT_DOUBLE_EQ(O::TO_P(*mEtaz), 2.5);
    EXPECT_EQ(mEtaz->GetPropertyAsString(QStringLiteral("ZAL_DRUH")), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(CisloVlastnosti(mEtaz, QStringLiteral("ZAL_P_ZORVAN")), 2.5);
}

} // namespace
