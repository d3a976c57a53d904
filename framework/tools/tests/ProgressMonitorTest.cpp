/*
 * Feeds progress messages to a TProgressMonitor and checks its rows, its height, its visibility
 * and the records kept by mInteraction. The fixture adds one monitor to the main tool, and its
 * helpers build messages and pass them straight to HandleMessage, so the row tests need no message
 * queue. A sender gets its row from a begin message, and later messages find that row by the
 * sender's address. The last two tests go through posted messages and must deliver them before
 * they look at the result.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestWorld.h"

#include "framework/tools/t_ProgressMonitor.h"

namespace {

using platform::ui::ScriptedInteraction;

class ProgressMonitorTest : public WorldTest
{
protected:
    ProgressMonitorTest()
    {
        // Created on the heap because the main tool can free it: after the last row has ended and
        // the messages are delivered, mMonitor no longer points to a live object.
        mMonitor = new TProgressMonitor;
        mMainTool->AddTool(mMonitor);
    }

    void Begin(TElement *sender, const QString &name, qint32 min, qint32 max)
    {
        TProgressMessage message(ToolMessage::ProgressBegin, sender);
        message.SetProcessName(name);
        message.SetMinProgress(min);
        message.SetMaxProgress(max);
        Handle(message);
    }
    void Send(qint32 code, TElement *sender, qint32 value = 0)
    {
        // The value goes into both the progress and the maximum, so one helper serves
        // ProgressPosition and ProgressMaximum; the message code decides which one counts.
        TProgressMessage message(code, sender);
        message.SetProgress(value);
        message.SetMaxProgress(value);
        Handle(message);
    }
    void Handle(TNexorMessage &message)
    {
        // Starts as false so that the expectation proves the monitor itself claimed the message,
        // even one from a sender without a row.
        bool handled = false;
        mMonitor->HandleMessage(message, handled);
        EXPECT_TRUE(handled);
    }
    QList<ScriptedInteraction::Record> Records(ScriptedInteraction::Kind kind) const
    {
        // Keeps the order of recording, which the tests rely on when they take [1] or last().
        QList<ScriptedInteraction::Record> out;
        for (const auto &r : mInteraction->records()) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }

    TProgressMonitor *mMonitor = nullptr;
    TTool mFirst;
    TTool mSecond;
};

} // namespace

TEST_F(ProgressMonitorTest, OneRowPerReporterSizesTheWindow)
{
    Begin(&mFirst, QStringLiteral("Načítání"), 0, 1000);
    Begin(&mSecond, QStringLiteral("Ukládání"), 10, 20);
    EXPECT_TRUE(mMonitor->IsVisible());
    // Each row adds 105 to the height: two rows give 210, and 105 remains after the first sender
    // ends.
    EXPECT_EQ(mMonitor->ClientHeight(), 210);
    ASSERT_EQ(Records(ScriptedInteraction::Kind::ProgressBegin).size(), 2);
    EXPECT_EQ(Records(ScriptedInteraction::Kind::ProgressBegin)[1].caption, QStringLiteral("Ukládání"));

    // The range of this row is 10 to 20. The row keeps 15 as sent, while the recorded value is 15
    // - 10 = 5.
    Send(ToolMessage::ProgressPosition, &mSecond, 15);
    TNexorTextMessage text(ToolMessage::ProgressText, &mSecond, nullptr, QStringLiteral("Uloženo 500 elementů"));
    Handle(text);
    TProcessMonitor *row = mMonitor->FindRow(&mSecond);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Progress(), 15);
    EXPECT_EQ(row->Text(), QStringLiteral("Uloženo 500 elementů"));
    EXPECT_EQ(Records(ScriptedInteraction::Kind::ProgressValue).last().value, 5); // counted from the minimum

    Send(ToolMessage::ProgressEnd, &mFirst);
    EXPECT_EQ(mMonitor->ClientHeight(), 105);
    EXPECT_EQ(mMonitor->FindRow(&mFirst), nullptr);
    EXPECT_EQ(Records(ScriptedInteraction::Kind::ProgressEnd).size(), 1);
}

TEST_F(ProgressMonitorTest, GaugeHiddenUntilAPositiveMaximumArrives)
{
    // A range of 0 to 0 creates the row but no gauge. The maximum of -5 is not taken over and
    // stays 0; only 50 brings the gauge up.
    Begin(&mFirst, QStringLiteral("Výpočet"), 0, 0);
    TProcessMonitor *row = mMonitor->FindRow(&mFirst);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->GaugeVisible());
    Send(ToolMessage::ProgressMaximum, &mFirst, -5);
    EXPECT_FALSE(row->GaugeVisible());
    EXPECT_EQ(row->MaxProgress(), 0);
    Send(ToolMessage::ProgressMaximum, &mFirst, 50);
    EXPECT_TRUE(row->GaugeVisible());
    EXPECT_EQ(Records(ScriptedInteraction::Kind::ProgressMaximum).last().value, 50);
}

TEST_F(ProgressMonitorTest, ReportsWithoutRowOnlyResize)
{
    Begin(&mFirst, QStringLiteral("A"), 0, 10);
    // mSecond never began, so neither message finds a row. The end of an unknown sender must not
    // close the window while mFirst is still running.
    Send(ToolMessage::ProgressPosition, &mSecond, 3);
    Send(ToolMessage::ProgressEnd, &mSecond);
    EXPECT_EQ(mMonitor->ToolCount(), 1);
    EXPECT_EQ(mMonitor->ClientHeight(), 105);
    EXPECT_TRUE(mMonitor->IsVisible());
}

TEST_F(ProgressMonitorTest, LastEndHidesTheWindowAndClosesTheMonitor)
{
    Begin(&mFirst, QStringLiteral("A"), 0, 10);
    // Taken before the end message, because the raw pointer cannot tell whether the monitor still
    // exists.
    const TWeakElement monitor(mMonitor);
    Send(ToolMessage::ProgressEnd, &mFirst);
    EXPECT_FALSE(mMonitor->IsVisible());
    DeliverPostedMessages(); // code 3 to the owners, code 2 to the monitor itself
    DeliverPostedMessages(); // the close asks the main tool to free it
    bool sawFinished = false;
    // The monitor may be gone by now, so its pointer is only compared with the recorded sender and
    // never followed.
    for (const TReceived &r : std::as_const(mMainTool->received))
        sawFinished = sawFinished || (r.code == ToolMessage::SenderFinished && r.sender == mMonitor);
    EXPECT_TRUE(sawFinished);
    EXPECT_EQ(monitor.Get(), nullptr);
}

TEST_F(ProgressMonitorTest, ToolProgressReachesTheMonitorThroughTheMainTool)
{
    // The main tool double handles progress itself; a monitor as the main
    // tool receives the tool's messages as posted.
    auto *monitorAsMain = new TProgressMonitor;
    mWorld->SetMainTool(monitorAsMain);
    // The fixture's pointer no longer names the world's main tool. mMonitor was added to that
    // earlier tool, so this test asks monitorAsMain only.
    mMainTool = nullptr;
    mFirst.BeginProgress(QStringLiteral("Práce"), 0, 100);
    mFirst.ReportProgress(40);
    // The begin and the position wait in the queue together; one delivery handles both in order,
    // and the row does not exist before it.
    DeliverPostedMessages();
    TProcessMonitor *row = monitorAsMain->FindRow(&mFirst);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ProcessName(), QStringLiteral("Práce"));
    EXPECT_EQ(row->Progress(), 40);
    mFirst.EndProgress();
    DeliverPostedMessages();
    EXPECT_EQ(monitorAsMain->FindRow(&mFirst), nullptr);
}
