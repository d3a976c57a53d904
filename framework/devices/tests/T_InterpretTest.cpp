/*
 * Runs TInterpret over a small tree of named elements with two sub-interprets that share one log,
 * so the log shows who rendered what and in which order. The fixture builds the tree, adds the
 * sub-interprets and sets the input; a test then calls Execute directly, or posts a redraw message
 * and has to deliver it before reading the log. Devices, break requests and failures are checked
 * by the state left afterwards.
 */
#include "framework/devices/T_Interpret.h"

#include "framework/devices/E_TextDevices.h"
#include "framework/tests/TestWorld.h"

#include <stdexcept>

namespace {

/// A sub-interpret that notes the names of the elements it accepts; it
/// accepts the names that start with its prefix and fails on "boom".
class TNotingInterpret : public TInterpret
{
public:
    // The log is held by reference and shared by both sub-interprets, which keeps their entries in
    // one common order.
    TNotingInterpret(QString prefix, QStringList &log) : mPrefix(std::move(prefix)), mLog(log) {}
    bool CanInterpret(TElement *element) override
    {
        return element && element->GetName().startsWith(mPrefix);
    }
    void Execute() override
    {
        // The throw comes before the append, so a failing element leaves no entry.
        if (Input()->GetName() == QStringLiteral("boom"))
            throw std::runtime_error("boom");
        mLog.append(mPrefix + ":" + Input()->GetName());
    }

private:
    QString mPrefix;
    QStringList &mLog;
};

TOwnerEntity *Named(const QString &name, TEntity *owner)
{
    auto *e = new TOwnerEntity();
    e->SetName(name);
    // A null owner leaves the element loose for the caller to insert.
    if (owner)
        owner->SetNextElement(e);
    return e;
}

class Interpret : public WorldTest
{
protected:
    Interpret()
    {
        mRoot.SetName("root");
        // The tree is root with a1 (holding b1) and a2. Neither prefix fits "root", so it is
        // walked through without an entry, and the depth-first order gives a1, b1, a2.
        TOwnerEntity *a = Named("a1", &mRoot);
        Named("b1", a);
        Named("a2", &mRoot);
        mA = new TNotingInterpret("a", mLog);
        mB = new TNotingInterpret("b", mLog);
        mInterpret.SetNextSubInterpret(mA);
        mInterpret.SetNextSubInterpret(mB);
        // A null sub-interpret is ignored: ToolCount stays 2.
        mInterpret.SetNextSubInterpret(nullptr);
        mInterpret.SetInput(&mRoot);
    }

    TOwnerEntity mRoot;
    TInterpret mInterpret;
    TNotingInterpret *mA;
    TNotingInterpret *mB;
    QStringList mLog;
};

TEST_F(Interpret, EachSubInterpretRendersTheElementsItAccepts)
{
    EXPECT_EQ(mInterpret.ToolCount(), 2);
    mInterpret.Execute();
    EXPECT_EQ(mLog, (QStringList{"a:a1", "b:b1", "a:a2"}));
    EXPECT_FALSE(mInterpret.Busy());

    mLog.clear();
    mInterpret.SetBusy(true);
    mInterpret.Execute();
    EXPECT_TRUE(mLog.isEmpty()) << "a running rendering is not entered again";
}

TEST_F(Interpret, AFailingElementEndsTheRenderingSilently)
{
    // Index 1 lies between a1 and a2, so a2 is not reached once "boom" has thrown.
    mRoot.InsertElement(1, Named("boom", nullptr)); // the "b" interpret fails on it
    // A request made before Execute does not hold back a1 and b1, but it must be gone afterwards.
    mInterpret.SetBreakWork(true);
    EXPECT_NO_THROW(mInterpret.Execute());
    EXPECT_EQ(mLog, (QStringList{"a:a1", "b:b1"})) << "the rendering stops at the failure";
    EXPECT_FALSE(mInterpret.Busy());
    EXPECT_FALSE(mInterpret.HasFlag(TTool::BreakFlag)) << "the break request is cleared after";
}

TEST_F(Interpret, BreakWorkFalseAsksTheSubInterpretsToBreak)
{
    // False leaves the interpret's own request off and sets it on both sub-interprets.
    mInterpret.SetPropertyAsString("BreakWork", "False");
    EXPECT_FALSE(mInterpret.BreakWork());
    EXPECT_TRUE(mA->BreakWork());
    EXPECT_TRUE(mB->BreakWork());
}

TEST_F(Interpret, TheDeviceBecomesAChildAndAttachingHandsItOn)
{
    auto *first = new TTextFileDevice();
    auto *second = new TTextFileDevice();
    mInterpret.SetDevice(first);
    EXPECT_GE(mInterpret.IndexOfElement(first), 0);
    mInterpret.AttachDevice(second);
    EXPECT_LT(mInterpret.IndexOfElement(first), 0) << "the previous device is taken off";
    EXPECT_EQ(mA->Device(), second);
    EXPECT_FALSE(mA->BreakWork()) << "attaching clears the sub-interpret's own request";
    // Deleted only after AttachDevice has taken it off the interpret's list; the second device
    // likewise follows DetachDevice.
    delete first;

    mInterpret.DetachDevice();
    EXPECT_EQ(mInterpret.Device(), nullptr);
    EXPECT_EQ(mB->Device(), nullptr);
    delete second;
}

TEST_F(Interpret, RedrawMessageRendersItsElementOrTheWholeInput)
{
    // Element 1 of the root is a2, so only that one is rendered.
    mInterpret.PostMessageTo(InterpretMessage::Redraw, &mInterpret, mRoot.GetElement(1));
    DeliverPostedMessages();
    EXPECT_EQ(mLog, (QStringList{"a:a2"}));
    EXPECT_EQ(mInterpret.Input(), &mRoot) << "the input is restored";

    mLog.clear();
    mInterpret.PostMessageTo(InterpretMessage::Redraw, &mInterpret, nullptr);
    DeliverPostedMessages();
    EXPECT_EQ(mLog.size(), 3);
}

} // namespace
