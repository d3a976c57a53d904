#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

struct ModelSwitches
{
    bool verbose = false;
    int level = 3;
};

struct OtherLayer
{
    QString name = QStringLiteral("výchozí");
};

} // namespace

TEST(SessionState, ResetForgetsAnswersAndSlots)
{
    SessionState &state = SessionState::instance();
    state.reset();

    state.rememberAnswer(QStringLiteral("a"), Answer::YesToAll);
    state.rememberAnswer(QStringLiteral("b"), Answer::NoToAll);
    state.slot<ModelSwitches>().verbose = true;
    state.slot<ModelSwitches>().level = 7;
    state.slot<OtherLayer>().name = QStringLiteral("změněno");

    ASSERT_NE(state.rememberedAnswer(QStringLiteral("a")), nullptr);
    EXPECT_EQ(*state.rememberedAnswer(QStringLiteral("b")), Answer::NoToAll);
    EXPECT_EQ(state.slot<ModelSwitches>().level, 7);
    EXPECT_EQ(state.slot<OtherLayer>().name, QStringLiteral("změněno"));

    state.reset();
    EXPECT_EQ(state.rememberedAnswer(QStringLiteral("a")), nullptr);
    EXPECT_EQ(state.rememberedAnswer(QStringLiteral("b")), nullptr);
    EXPECT_FALSE(state.slot<ModelSwitches>().verbose);
    EXPECT_EQ(state.slot<ModelSwitches>().level, 3);
    EXPECT_EQ(state.slot<OtherLayer>().name, QStringLiteral("výchozí"));
}

TEST(SessionState, ForgetAnswerTouchesOnlyItsKey)
{
    SessionState &state = SessionState::instance();
    state.reset();
    state.rememberAnswer(QStringLiteral("a"), Answer::YesToAll);
    state.rememberAnswer(QStringLiteral("b"), Answer::NoToAll);
    state.forgetAnswer(QStringLiteral("a"));
    EXPECT_EQ(state.rememberedAnswer(QStringLiteral("a")), nullptr);
    ASSERT_NE(state.rememberedAnswer(QStringLiteral("b")), nullptr);
    state.reset();
}
