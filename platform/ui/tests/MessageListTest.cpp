#include "platform/ui/MessageList.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using Kind = ScriptedInteraction::Kind;

namespace {

// The messages of a run come as one, each line once and in order, also from
// a run inside it; errors, questions and choosers reach the service at once.
TEST(MessageList, GathersTheMessagesOfARunIntoOne)
{
    ScopedInteraction ui;
    ui->pushYesNo(true);
    ui->pushAnswer(Answer::YesToAll);
    {
        MessageList seznam;
        interaction().message(QStringLiteral("1a1 Bezlesí: 1 je chybné využití X"));
        interaction().error(QStringLiteral("chyba"));
        EXPECT_TRUE(interaction().askYesNo(QStringLiteral("Pokračovat?")));
        {
            MessageList vnitrni;
            interaction().message(QStringLiteral("2a1 Bezlesí: 3 je chybné využití Y"));
            interaction().message(QStringLiteral("1a1 Bezlesí: 1 je chybné využití X"));
        }
        EXPECT_EQ(interaction().askRepeated(QStringLiteral("klic"), QStringLiteral("Dotaz"), {QStringLiteral("?")}),
                  Answer::YesToAll);
        EXPECT_EQ(ui->count(Kind::Message), 0) << "no box while the run goes";
        EXPECT_EQ(ui->texts({Kind::Error}), QStringList{"chyba"});
    }
    EXPECT_EQ(ui->texts({Kind::Message}),
              QStringList{"1a1 Bezlesí: 1 je chybné využití X\n2a1 Bezlesí: 3 je chybné využití Y"});
    EXPECT_EQ(interaction().askRepeated(QStringLiteral("klic"), QStringLiteral("Dotaz"), {QStringLiteral("?")}),
              Answer::YesToAll)
        << "the answer to all is remembered by its key";

    { MessageList prazdny; }
    EXPECT_EQ(ui->count(Kind::Message), 1) << "a run without messages shows none";
    interaction().message(QStringLiteral("po běhu"));
    EXPECT_EQ(ui->texts({Kind::Message}).last(), QStringLiteral("po běhu")) << "the service is back";
}

} // namespace
