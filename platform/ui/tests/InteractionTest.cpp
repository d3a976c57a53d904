#include "platform/ui/Interaction.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using Kind = ScriptedInteraction::Kind;

namespace {

int questionsAsked(const ScriptedInteraction &script)
{
    return static_cast<int>(std::count_if(script.records().begin(), script.records().end(),
                                          [](const auto &r) { return r.kind == Kind::Repeated; }));
}

struct RepeatedCase
{
    const char *name;
    Answer first;
    bool remembered;
};

void PrintTo(const RepeatedCase &c, std::ostream *os)
{
    *os << c.name;
}

class AskRepeatedTest : public ::testing::TestWithParam<RepeatedCase>
{
protected:
    ScopedInteraction mUi;
};

} // namespace

TEST_P(AskRepeatedTest, RemembersOnlyToAllAnswersPerKey)
{
    const Answer first = GetParam().first;
    const bool remembered = GetParam().remembered;
    const QStringList lines{QStringLiteral("Přepsat soubor?"), QStringLiteral("A.DB")};
    mUi->pushAnswer(first);
    EXPECT_EQ(interaction().askRepeated(QStringLiteral("prepsat"), QStringLiteral("Dotaz"), lines),
              first);

    // The same key again: a to-all answer comes back without asking.
    if (!remembered)
        mUi->pushAnswer(Answer::No);
    const Answer second =
        interaction().askRepeated(QStringLiteral("prepsat"), QStringLiteral("Dotaz"), lines);
    EXPECT_EQ(second, remembered ? first : Answer::No);
    EXPECT_EQ(questionsAsked(mUi.script()), remembered ? 1 : 2);

    // Another key is asked in any case.
    mUi->pushAnswer(Answer::Yes);
    EXPECT_EQ(interaction().askRepeated(QStringLiteral("smazat"), QStringLiteral("Dotaz"), lines),
              Answer::Yes);
    EXPECT_EQ(mUi->pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskRepeatedTest,
                         ::testing::Values(RepeatedCase{"Yes", Answer::Yes, false},
                                           RepeatedCase{"No", Answer::No, false},
                                           RepeatedCase{"YesToAll", Answer::YesToAll, true},
                                           RepeatedCase{"NoToAll", Answer::NoToAll, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AskRepeated, EmptyKeyAndForgetAnswerAskAgain)
{
    ScopedInteraction ui;
    const QStringList lines{QStringLiteral("Smazat?")};

    ui->pushAnswer(Answer::YesToAll);
    ui->pushAnswer(Answer::YesToAll);
    interaction().askRepeated({}, QStringLiteral("Dotaz"), lines);
    interaction().askRepeated({}, QStringLiteral("Dotaz"), lines);
    EXPECT_EQ(questionsAsked(ui.script()), 2);

    ui->pushAnswer(Answer::NoToAll);
    ui->pushAnswer(Answer::Yes);
    interaction().askRepeated(QStringLiteral("k"), QStringLiteral("Dotaz"), lines);
    SessionState::instance().forgetAnswer(QStringLiteral("k"));
    EXPECT_EQ(interaction().askRepeated(QStringLiteral("k"), QStringLiteral("Dotaz"), lines),
              Answer::Yes);
    EXPECT_EQ(questionsAsked(ui.script()), 4);
}

TEST(AskRepeated, IsYesCoversBothAgreeingAnswers)
{
    EXPECT_TRUE(isYes(Answer::Yes));
    EXPECT_TRUE(isYes(Answer::YesToAll));
    EXPECT_FALSE(isYes(Answer::No));
    EXPECT_FALSE(isYes(Answer::NoToAll));
}

TEST(DefaultService, RefusesEveryQuestionButTakesMessages)
{
    // Put the built-in service in place for this test, whatever ran before.
    auto previous = installInteraction(nullptr);

    Interaction &ui = interaction();
    EXPECT_NO_THROW(ui.message(QStringLiteral("Hotovo")));
    EXPECT_NO_THROW(ui.warning(QStringLiteral("Pozor")));
    EXPECT_THROW((void)ui.askYesNo(QStringLiteral("Uložit?")), UnscriptedQuestion);
    EXPECT_THROW((void)ui.askRepeated(QStringLiteral("k"), QStringLiteral("Dotaz"),
                                      {QStringLiteral("Přepsat?")}),
                 UnscriptedQuestion);
    EXPECT_THROW((void)ui.chooseOpenFile(QStringLiteral("Otevřít"), {}, {}), UnscriptedQuestion);
    EXPECT_THROW((void)ui.chooseFolder(QStringLiteral("Složka"), {}), UnscriptedQuestion);

    installInteraction(std::move(previous));
}

TEST(ScopedInteraction, RestoresThePreviousServiceAndResetsState)
{
    ScopedInteraction outer;
    Interaction *outerService = &interaction();
    {
        ScopedInteraction inner;
        EXPECT_NE(&interaction(), outerService);
        SessionState::instance().rememberAnswer(QStringLiteral("k"), Answer::YesToAll);
    }
    EXPECT_EQ(&interaction(), outerService);
    EXPECT_EQ(SessionState::instance().rememberedAnswer(QStringLiteral("k")), nullptr);
}
