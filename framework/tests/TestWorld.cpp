#include <gtest/gtest.h>

#include "TestWorld.h"

#include "framework/elements/FrameworkClasses.h"

#include <QCoreApplication>

void TTestMainTool::HandleMessage(TNexorMessage &message, bool &handled)
{
    TTechnology::HandleMessage(message, handled);
    TReceived entry;
    entry.code = message.Message();
    entry.sender = message.Sender();
    entry.receiverWasMainTool = message.Receiver() == this;
    if (message.InheritsFrom(TNexorTextMessage::StaticClass()))
        entry.text = static_cast<TNexorTextMessage &>(message).Text();
    else if (message.InheritsFrom(TProgressMessage::StaticClass()))
        entry.text = static_cast<TProgressMessage &>(message).ProcessName();
    received.append(entry);
    const qint32 code = message.Message();
    if (code == ToolMessage::ProtocolText || (code >= ToolMessage::ProgressBegin && code <= ToolMessage::ProgressText))
        handled = true;
}

void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "framework_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

void DeliverPostedMessages()
{
    QCoreApplication::sendPostedEvents();
}

WorldTest::WorldTest()
{
    EnsureCoreApplication();
    RegisterFrameworkClasses();
    mWorld = std::make_unique<DEDEDirar>();
    mMainTool = new TTestMainTool;
    mWorld->SetMainTool(mMainTool);
}

WorldTest::~WorldTest()
{
    mWorld.reset();
}
