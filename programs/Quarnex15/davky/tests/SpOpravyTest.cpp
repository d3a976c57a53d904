// The checklist without its window: the two boxes that exclude each other,
// and what closing writes back.

#include "programs/Quarnex15/davky/SpOpravy.h"

#include "forest/database/radky98/RadkyEtaze98.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Starts every test from a reset session and leaves it reset, with the storage switch off, as both
// outlive the checklist object. mUi records the messages instead of showing them.
class SpOpravyTest : public ::testing::Test
{
protected:
    SpOpravyTest() { platform::ui::SessionState::instance().reset(); }
    ~SpOpravyTest() override
    {
        SetUkladatOdkorneneData(false);
        platform::ui::SessionState::instance().reset();
    }
    platform::ui::ScopedInteraction mUi;
};

struct TVylouceni
{
    // Prvni is ticked first and must end up unticked; Druha is ticked second, stays ticked and
    // brings the message.
    int Prvni, Druha;
    const char *Zprava;
};

} // namespace

TEST_F(SpOpravyTest, TickingOneOfTheCadastreBoxesUnticksTheOtherWithItsMessage)
{
    const TVylouceni pripady[] = {
        {31, 30, "Tato úprava provádí i doplňování ORP. Vypínám proto samostatnou úpravu \"Doplň pouze ORP\" "},
        {30, 31,
         "Předpokládám, že požadujete pouze doplňování ORP. Vypínám proto samostatnou úpravu \"Doplň 6-ti míst. KU "
         "a ORP\" "},
    };
    for (const TVylouceni &p : pripady) {
        platform::ui::SessionState::instance().reset();
        // mUi lives through both cases and keeps the earlier messages, so the count taken here
        // lets the check look at the new ones only.
        const qsizetype pred = mUi->texts({Kind::Message}).size();
        TSpOpravy okno;
        okno.Klikni(p.Prvni, true);
        okno.Klikni(p.Druha, true);
        // Exactly one message is expected, which also shows that the nested untick says nothing.
        EXPECT_EQ(mUi->texts({Kind::Message}).mid(pred), QStringList{QString::fromUtf8(p.Zprava)});
        EXPECT_FALSE(okno.Zaskrtnuto(p.Prvni));
        EXPECT_TRUE(okno.Zaskrtnuto(p.Druha));
        EXPECT_FALSE(VolbyUprav().Volby[p.Prvni]);
    }
}

TEST_F(SpOpravyTest, CancelKeepsTheTicksForTheNextOpeningAndTheStorageSwitchFollowsItsBox)
{
    {
        TSpOpravy okno;
        EXPECT_FALSE(okno.Zaskrtnuto(5));
        okno.Klikni(5, true);
        okno.KlikniUlOdkor(true);
        okno.Zavri(false);
        EXPECT_FALSE(okno.Spustit());
    }
    EXPECT_TRUE(UkladatOdkorneneData());
    // A second object sees the ticks only through what the first one wrote to the session,
    // although that one was closed with false.
    TSpOpravy dalsi;
    EXPECT_TRUE(dalsi.Zaskrtnuto(5));
    EXPECT_TRUE(dalsi.UlOdkor());
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(SpOpravyTest, EveryBoxHasAHintNamingItsSteps)
{
    // Option 23 stands at indexes 14 and 75 of the step table, which the hint gives as 15 and 76.
    EXPECT_EQ(TSpOpravy::Napoveda(KrokVolby(23)),
              QStringLiteral("Doplň barvy dle M_Z_Zasob (úprava 23, v pořadí úprav krok 15 a 76)"));
}
