/*
 * Implements the messages elements send each other and keeps the process-wide pointer to the
 * dispatcher that delivers them. A message ends in Post or Send, which hand it to the dispatcher
 * or, when none is installed, delete it; so it must live on the heap and must not be touched
 * afterwards. ReportFailure takes the same road with a text message.
 */
#include "framework/elements/ElementsMessages.h"
#include "framework/elements/ElementsEvents.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/tools/Tools.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {

// Process-wide: the one world of the program installs itself here.
TMessageDispatcher *gDispatcher = nullptr;

double NowAsDayNumber()
{
    // Day 0 of the day numbers is 30.12.1899; 1.1.1970 is day 25569.
    const QDateTime now = QDateTime::currentDateTime();
    // The offset, in seconds, turns UTC into local time. Local noon on 1.1.1970 is 43200000 ms,
    // which gives 25569.5.
    const double localMs = double(now.toMSecsSinceEpoch()) + double(now.offsetFromUtc()) * 1000.0;
    return 25569.0 + localMs / 86400000.0;
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TNexorMessage, TElement, "Elements")

void TNexorMessage::DeclareProperties(TPropertyBuilder<TNexorMessage> &p)
{
    p.Integer("Message", &TNexorMessage::Message, &TNexorMessage::SetMessage);
    p.Element<TElement>("Sender", &TNexorMessage::Sender, &TNexorMessage::SetSender);
    p.Element<TElement>("Receiver", &TNexorMessage::Receiver, &TNexorMessage::SetReceiver);
    p.Element<TElement>("Data", &TNexorMessage::Data, &TNexorMessage::SetData);
    p.Boolean("KillData", &TNexorMessage::KillData, &TNexorMessage::SetKillData).Default(0);
    p.Float("Time", &TNexorMessage::Time, &TNexorMessage::SetTime);
    // Assigning either one gives the message away, so it has to come after the other properties.
    p.Integer("PostIt", nullptr, &TNexorMessage::SetPostIt);
    p.Integer("SendIt", nullptr, &TNexorMessage::SetSendIt);
}

TNexorMessage::TNexorMessage(qint32 code, TElement *sender, TElement *receiver, TElement *data)
    : mMessage(code), mSender(sender), mReceiver(receiver), mData(data), mTime(NowAsDayNumber())
{
}

TNexorMessage::~TNexorMessage()
{
    // Data is a weak reference: if it was freed meanwhile, Get gives null and the delete does
    // nothing.
    if (mKillData)
        delete mData.Get();
}

void TNexorMessage::SetPostIt(qint32 value)
{
    // Zero keeps the code already set: code 8 with PostIt 0 posts 8, with PostIt 12 it posts 12.
    if (value != 0)
        mMessage = value;
    Post();
}

void TNexorMessage::SetSendIt(qint32 value)
{
    if (value != 0)
        mMessage = value;
    Send();
}

void TNexorMessage::Post()
{
    if (gDispatcher)
        gDispatcher->Post(this);
    else
        delete this;
}

void TNexorMessage::Send()
{
    if (gDispatcher)
        gDispatcher->Send(this);
    else
        delete this;
}

NEXOR_IMPLEMENT_CLASS(TNexorTextMessage, TNexorMessage, "Elements")

void TNexorTextMessage::DeclareProperties(TPropertyBuilder<TNexorTextMessage> &p)
{
    p.String("Text", &TNexorTextMessage::Text, &TNexorTextMessage::SetText);
}

TNexorTextMessage::TNexorTextMessage(qint32 code, TElement *sender, TElement *receiver,
                                     const QString &text)
    : TNexorMessage(code, sender, receiver, nullptr), mText(text)
{
}

NEXOR_IMPLEMENT_CLASS(TNexorShiftEvent, TNexorMessage, "Elements")

void TNexorShiftEvent::DeclareProperties(TPropertyBuilder<TNexorShiftEvent> &) {}

TNexorShiftEvent::TNexorShiftEvent(qint32 code, quint8 shift, TElement *sender, TElement *receiver)
    : TNexorMessage(code, sender, receiver, nullptr), mShift(shift)
{
}

NEXOR_IMPLEMENT_CLASS(TNexorMouseEvent, TNexorShiftEvent, "Elements")

void TNexorMouseEvent::DeclareProperties(TPropertyBuilder<TNexorMouseEvent> &) {}

TNexorMouseEvent::TNexorMouseEvent(qint32 code, quint8 shift, TElement *sender, TElement *receiver, quint8 button,
                                   qint32 x, qint32 y, quint8 flag)
    : TNexorShiftEvent(code, shift, sender, receiver), mButton(button), mX(x), mY(y), mFlag(flag)
{
}

TMessageDispatcher *SetMessageDispatcher(TMessageDispatcher *dispatcher)
{
    // The previous dispatcher is not freed here, so the caller can put it back later; null returns
    // to no delivery.
    TMessageDispatcher *previous = gDispatcher;
    gDispatcher = dispatcher;
    return previous;
}

void ReportFailure(const QString &where, const std::exception &error, TElement *sender)
{
    const QString text = where + QStringLiteral(": ") + QString::fromUtf8(error.what());
    // Without this test Post would delete the message undelivered and the failure would leave no
    // trace.
    if (gDispatcher)
        (new TNexorTextMessage(ToolMessage::ProtocolText, sender, nullptr, text))->Post();
    else
        qWarning().noquote() << text;
}

void ProcessPendingMessages()
{
    // Handlers run inside this call and may change or free elements, so a caller must not rely on
    // child pointers or indexes kept across it. The Qt queue comes second, which also delivers Qt
    // events those handlers have just posted.
    platform::ui::interaction().processEvents();
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
}
