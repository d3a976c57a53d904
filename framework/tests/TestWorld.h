#pragma once

#include <gtest/gtest.h>

#include "framework/tools/Tools.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"

#include <QList>

#include <memory>

// A world with a main-tool double, for tests of messages and tools.

/// What the main-tool double received.
struct TReceived
{
    qint32 code = 0;
    QString text;
    TElement *sender = nullptr;
    bool receiverWasMainTool = false;
};

/// Records every message it receives; codes 8 and 10 to 14 are handled, as
/// the programs' main tool does.
class TTestMainTool : public TTechnology
{
public:
    TTestMainTool() = default;
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    QList<TReceived> received;
};

/// A QCoreApplication for the whole test program.
void EnsureCoreApplication();
/// Lets the event loop deliver every queued message.
void DeliverPostedMessages();

/// Installs a scripted interaction service, registers the framework's
/// classes and creates a world with a main-tool double.
class WorldTest : public ::testing::Test
{
protected:
    WorldTest();
    ~WorldTest() override;

    platform::ui::ScopedInteraction mInteraction;
    std::unique_ptr<DEDEDirar> mWorld;
    TTestMainTool *mMainTool = nullptr;
};
