/*
 * Tests message delivery by a world, the ownership of its main tool and sub-lists, and the
 * conversion of numbers and texts to colours. Posted messages wait in a queue until
 * DeliverPostedMessages runs, while sent ones arrive at once; a probe or the main tool records
 * what it receives. Weak handles show afterwards whether data, a message's payload or a replaced
 * tool has been freed. The tests of palettes and single colours at the end work without a world.
 */
#include "framework/elements/Worlds.h"

#include "framework/tests/TestWorld.h"
#include "framework/elements/E_Class.h"
#include "framework/system/E_Colors.h"
#include "framework/elements/e_SysReg.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// A receiver that records the codes it sees and can throw or post on.
class TProbe : public TOwnerEntity
{
public:
    void HandleMessage(TNexorMessage &message, bool &handled) override
    {
        // Recorded before the throw below, so that a failing delivery still shows up in `codes`.
        codes.append(message.Message());
        handled = true;
        if (message.Message() == ThrowCode)
            throw std::runtime_error("chyba obsluhy");
        // The follow-up code 71 matches neither special code, so the chain ends after one repost.
        if (message.Message() == RepostCode)
            PostMessageTo(RepostCode + 1, this, nullptr);
    }
    static constexpr qint32 ThrowCode = 66;
    static constexpr qint32 RepostCode = 70;
    QList<qint32> codes;
};

using WorldMessages = WorldTest;

TEST_F(WorldMessages, MessageWithoutReceiverReachesTheMainToolAsReceiver)
{
    TProbe sender;
    sender.PostMessageTo(42, nullptr, nullptr);
    EXPECT_TRUE(mMainTool->received.isEmpty()) << "posting returns before delivery";
    DeliverPostedMessages();
    ASSERT_EQ(mMainTool->received.size(), 1);
    EXPECT_EQ(mMainTool->received[0].code, 42);
    EXPECT_TRUE(mMainTool->received[0].receiverWasMainTool);
    EXPECT_EQ(mMainTool->received[0].sender, &sender);
}

TEST_F(WorldMessages, PostItPostsWithTheCurrentOrTheNewCode)
{
    struct Case
    {
        qint32 assigned;
        qint32 delivered;
    };
    // Assigning 0 keeps the code 7 given at construction; assigning 5 replaces it before the
    // message is posted.
    for (const Case c : {Case{0, 7}, Case{5, 5}}) {
        // The test never deletes the message, because a posted message is freed once it has been
        // delivered.
        auto *message = new TNexorMessage(7, nullptr, nullptr, nullptr);
        message->SetPropertyAsInteger(QStringLiteral("PostIt"), c.assigned);
        DeliverPostedMessages();
        ASSERT_FALSE(mMainTool->received.isEmpty());
        // Taking the record out leaves the list empty, so the next case cannot pass on this case's
        // message.
        EXPECT_EQ(mMainTool->received.takeLast().code, c.delivered) << "PostIt := " << c.assigned;
    }
}

TEST_F(WorldMessages, DataIsFreedAfterDeliveryOnlyWithKillData)
{
    for (const bool kill : {true, false}) {
        TProbe receiver;
        auto *data = new TOwnerElement;
        // The weak handle does not keep the data alive and reads as null once it is freed, so it
        // can be checked safely after delivery.
        const TWeakElement watch(data);
        auto *message = new TNexorMessage(1, nullptr, &receiver, data);
        message->SetKillData(kill);
        message->Post();
        DeliverPostedMessages();
        EXPECT_EQ(receiver.codes.size(), 1);
        EXPECT_EQ(watch.Get() == nullptr, kill) << "KillData " << kill;
        // Without KillData the data still belongs to the test.
        if (!kill)
            delete data;
    }
}

TEST_F(WorldMessages, ThrowingHandlerIsReportedAndTheLoopGoesOn)
{
    TProbe receiver;
    auto *data = new TOwnerElement;
    const TWeakElement watchData(data);
    auto *message = new TNexorMessage(TProbe::ThrowCode, nullptr, &receiver, data);
    message->SetKillData(true);
    message->Post();
    // Queued behind the throwing message, so it arrives only if the exception does not stop the
    // delivery loop.
    receiver.PostMessageTo(3, &receiver, nullptr);
    DeliverPostedMessages();

    EXPECT_EQ(receiver.codes, (QList<qint32>{TProbe::ThrowCode, 3})) << "the next message is still delivered";
    EXPECT_EQ(watchData.Get(), nullptr) << "the message and its data are freed";
    const auto &records = mInteraction->records();
    ASSERT_EQ(records.size(), 1);
    // The reported text is a fixed prefix followed by the what() text of the probe's exception.
    EXPECT_EQ(records[0].text, QStringLiteral("World Level Error :chyba obsluhy"));
}

TEST_F(WorldMessages, MessageToAReceiverFreedBeforeDeliveryIsDropped)
{
    auto *receiver = new TProbe;
    receiver->PostMessageTo(9, receiver, nullptr);
    // A receiver that has died must be told apart from one that was null from the start: only the
    // latter sends the message to the main tool.
    delete receiver;
    DeliverPostedMessages();
    EXPECT_TRUE(mMainTool->received.isEmpty()) << "not retargeted to the main tool";
}

TEST_F(WorldMessages, MessagesArriveInPostingOrderAndRepostsAfterTheHandler)
{
    TProbe receiver;
    receiver.PostMessageTo(TProbe::RepostCode, &receiver, nullptr);
    receiver.PostMessageTo(2, &receiver, nullptr);
    // The queue holds 70 and 2, and handling 70 appends 71, so 2 comes first. The second call
    // covers a delivery round that leaves messages posted during it for the next round.
    DeliverPostedMessages();
    DeliverPostedMessages();
    EXPECT_EQ(receiver.codes, (QList<qint32>{TProbe::RepostCode, 2, TProbe::RepostCode + 1}));
}

TEST_F(WorldMessages, SentMessageIsDeliveredAtOnce)
{
    TProbe receiver;
    receiver.SendMessageTo(4, &receiver, nullptr);
    EXPECT_EQ(receiver.codes, QList<qint32>{4});
}

TEST_F(WorldMessages, QueuedMessagesAreFreedWithTheWorld)
{
    auto *data = new TOwnerElement;
    const TWeakElement watch(data);
    auto *message = new TNexorMessage(5, nullptr, nullptr, data);
    message->SetKillData(true);
    message->Post();
    // The message is still undelivered here, so KillData has to take effect when the queue is
    // discarded too.
    mWorld.reset();
    EXPECT_EQ(watch.Get(), nullptr);
}

TEST_F(WorldMessages, AMessageGoneBeforeItsTurnIsSkipped)
{
    TProbe receiver;
    auto *twice = new TNexorMessage(1, nullptr, &receiver, nullptr);
    twice->SetPostIt(0);
    // The message is queued twice but freed after its first turn, so the second turn must find
    // nothing to deliver.
    twice->SetPostIt(0);
    auto *sentAfterPosting = new TNexorMessage(2, nullptr, &receiver, nullptr);
    sentAfterPosting->Post();
    // Sending delivers the queued message immediately, which puts 2 ahead of 1 in the result, and
    // its later turn in the queue is skipped.
    sentAfterPosting->Send();
    TOwnerEntity holder;
    auto *held = new TNexorMessage(3, nullptr, &receiver, nullptr);
    holder.SetNextElement(held);
    held->Post();
    // The owner frees message 3 while it is still queued, so 3 never reaches the receiver.
    holder.FreeElement(held);
    DeliverPostedMessages();
    EXPECT_EQ(receiver.codes, (QList<qint32>{2, 1})) << "each message once, none after it was freed";
}

TEST_F(WorldMessages, ASecondWorldDoesNotTakeTheMessagesOfTheFirst)
{
    std::unique_ptr<TElement> second(GetElementClass(QStringLiteral("TWorld")).Create());
    TProbe sender;
    sender.PostMessageTo(12, nullptr, nullptr);
    // Message 12 was posted while both worlds existed and 13 after the second was gone. Both must
    // reach the first world's main tool.
    second.reset();
    sender.PostMessageTo(13, nullptr, nullptr);
    DeliverPostedMessages();
    ASSERT_EQ(mMainTool->received.size(), 2);
    EXPECT_EQ(mMainTool->received[1].code, 13);
}

using WorldTree = WorldTest;

TEST_F(WorldTree, ReplacingTheMainToolFreesTheOldOneWhenTheWorldWasItsOnlyOwner)
{
    const TWeakElement old(mMainTool);
    auto *shared = new TTechnology;
    TOwnerEntity otherOwner;
    // The second owner is added before the world takes the tool, so that the later replacement
    // does not release its last owner.
    otherOwner.SetNextElement(shared);

    mWorld->SetMainTool(shared);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(mWorld->GetMainTool(), shared);

    mWorld->SetMainTool(new TTechnology);
    EXPECT_EQ(otherOwner.GetCount(), 1) << "a tool with another owner survives";
    EXPECT_EQ(otherOwner.GetElement(0), shared);
    // The first SetMainTool freed the tool this fixture pointer referred to, so it is cleared.
    mMainTool = nullptr;
}

TEST_F(WorldTree, SubListsAreCreatedOnFirstUseUnderTheirNames)
{
    EXPECT_EQ(mWorld->GetObjectClasses(), &ElementClassRegistry());
    EXPECT_EQ(mWorld->GetObjectClasses()->GetName(), QStringLiteral("ObjectClasses"));
    EXPECT_EQ(mWorld->GetSystemRegister()->GetName(), QStringLiteral("System register"));
    // Both calls must return the same object: the list is created once and then kept.
    EXPECT_EQ(mWorld->GetSystemRegister(), mWorld->GetSystemRegister());
    EXPECT_EQ(mWorld->GetObjectModel()->GetName(), QStringLiteral("Object model"));
    EXPECT_NE(mWorld->GetSystemRegister()->ClassModels(), nullptr);
    EXPECT_EQ(mWorld->GetSystemRegister()->FindElementByName(QStringLiteral("CLASS MODELS")),
              mWorld->GetSystemRegister()->ClassModels());
}

TEST_F(WorldTree, ObjectClassesCannotBeReplacedAndSurviveTheWorld)
{
    TNexorClasses *registry = mWorld->GetObjectClasses();
    mWorld->SetPropertyAsString(QStringLiteral("ObjectClasses"), QStringLiteral("0"));
    EXPECT_EQ(mWorld->GetObjectClasses(), registry);
    mWorld.reset();
    // The class registry is shared by the process and not owned by the world, so lookups still
    // work after the world is freed.
    EXPECT_NE(FindElementClass(QStringLiteral("TWorld")), nullptr);
}

TEST_F(WorldTree, ApplicDirIsTheProgramFolderWithSeparator)
{
    const QString dir = mWorld->GetPropertyAsString(QStringLiteral("ApplicDir"));
    // The closing separator lets a file name be appended directly.
    EXPECT_TRUE(dir.endsWith(u'/'));
    EXPECT_TRUE(mWorld->ApplicExeName().startsWith(dir));
}

TEST_F(WorldTree, TheWorldFollowsTheWorldThatIsSetAndClearsWhenItIsFreed)
{
    SetTheWorld(mWorld.get());
    EXPECT_EQ(TheWorld(), mWorld.get());
    mWorld.reset();
    EXPECT_EQ(TheWorld(), nullptr);
}

TEST_F(WorldTree, DefaultPaletteHasSixteenNamedColours)
{
    // Red sits in the lowest byte, as 0xBBGGRR: entry 8, 0xFF0000, is pure blue and entry 11,
    // 0x0000FF, is pure red.
    const qint32 expected[16] = {0xFFFFFF, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x404080, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                 0xFF00FF, 0x000000, 0x00FFFF, 0xC0C0C0};
    TColorPalette *palette = mWorld->ColorPalette();
    ASSERT_NE(palette, nullptr);
    // Stops the test on a wrong count, before the loop indexes entries that may not exist.
    ASSERT_EQ(palette->GetCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(palette->ColorAt(i)->GetName(), QStringLiteral("Color %1").arg(i));
        EXPECT_EQ(palette->ColorAt(i)->GetAsInteger(), expected[i]) << i;
    }
}

// One input text with the name and number the resulting colour must have.
struct RgbCase
{
    const char *text;
    const char *name;
    qint32 value;
};

class NextRGBColor : public ::testing::TestWithParam<RgbCase>
{
};

TEST_P(NextRGBColor, AddsANamedColour)
{
    TColorPalette palette;
    palette.SetPropertyAsString(QStringLiteral("NextRGBColor"), QString::fromUtf8(GetParam().text));
    ASSERT_EQ(palette.GetCount(), 1);
    EXPECT_EQ(palette.ColorAt(0)->GetName(), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(palette.ColorAt(0)->GetAsInteger(), GetParam().value);
}

// The text reads as red, green, blue, name. Missing numbers count as 0, a missing name becomes
// "Color", and spaces around each part are dropped. So "12" gives red 12, or 0x00000C, and " 1 , 2
// , 3 , Modrá " gives 1 + 2*256 + 3*65536, or 0x030201.
INSTANTIATE_TEST_SUITE_P(Texts, NextRGBColor,
                         ::testing::Values(RgbCase{"255,0,0,Red", "Red", 0x0000FF},
                                           RgbCase{"0,128,0", "Color", 0x008000}, RgbCase{"12", "Color", 0x00000C},
                                           RgbCase{" 1 , 2 , 3 , Modrá ", "Modrá", 0x030201}));

TEST(ColorPalette, ABadNumberAddsNothingAndRaises)
{
    TColorPalette palette;
    // The valid first part does not matter: all numbers must parse before a colour is added.
    EXPECT_THROW(palette.SetNextRGBColor(QStringLiteral("1,x,3")), std::invalid_argument);
    EXPECT_EQ(palette.GetCount(), 0);
}

TEST(ColorPalette, NextColorIsNamedByThePaletteSize)
{
    TColorPalette palette;
    for (int i = 0; i < 3; ++i)
        palette.SetNextColor(0);
    // The name comes from the count before adding, here 3, and not from the colour value 5.
    palette.SetNextColor(5);
    EXPECT_EQ(palette.ColorAt(3)->GetName(), QStringLiteral("Color 3"));
    EXPECT_EQ(palette.ColorAt(3)->GetAsInteger(), 5);
}

TEST(RGBColor, PartsReadAndRecompose)
{
    TRGB_Color colour(QStringLiteral("c"), 0x123456);
    EXPECT_EQ(colour.R(), 0x56);
    EXPECT_EQ(colour.G(), 0x34);
    EXPECT_EQ(colour.B(), 0x12);
    // Only the lowest byte changes: 0x123456 becomes 0x1234FF, with green and blue kept.
    colour.SetPropertyAsString(QStringLiteral("R"), QStringLiteral("255"));
    EXPECT_EQ(colour.GetAsInteger(), 0x1234FF);
    // With the top bit set the number is no red-green-blue triple, so reading a part raises
    // instead of returning 0x0F.
    TRGB_Color system(QStringLiteral("s"), qint32(0x8000000F));
    EXPECT_THROW((void)system.R(), std::range_error);
}

} // namespace
