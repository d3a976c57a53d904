#pragma once

#include "framework/elements/Elements.h"

// Framework messages between elements: a code, a sender, a receiver and a
// data element. The world delivers them (TMessageDispatcher); the parties are
// weak references, so a message never reaches a freed element.

class TNexorMessage : public TElement
{
    NEXOR_CLASS(TNexorMessage)
public:
    TNexorMessage() = default;
    /// A message created now.
    TNexorMessage(qint32 code, TElement *sender, TElement *receiver, TElement *data);
    /// Frees Data when KillData is set.
    ~TNexorMessage() override;

    [[nodiscard]] qint32 Message() const { return mMessage; }
    void SetMessage(qint32 value) { mMessage = value; }
    [[nodiscard]] TElement *Sender() const { return mSender.Get(); }
    void SetSender(TElement *value) { mSender = value; }
    /// Nil means the main tool.
    [[nodiscard]] TElement *Receiver() const { return mReceiver.Get(); }
    /// Whether the message named a receiver that has been freed since.
    [[nodiscard]] bool ReceiverFreed() const { return mReceiver.IsExpired(); }
    void SetReceiver(TElement *value) { mReceiver = value; }
    [[nodiscard]] TElement *Data() const { return mData.Get(); }
    void SetData(TElement *value) { mData = value; }
    [[nodiscard]] bool KillData() const { return mKillData; }
    void SetKillData(bool value) { mKillData = value; }
    /// Creation time as a day number (days since 30.12.1899 with the time as fraction).
    [[nodiscard]] double Time() const { return mTime; }
    void SetTime(double value) { mTime = value; }
    /// A non-zero value becomes the code; then the message is posted.
    void SetPostIt(qint32 value);
    /// A non-zero value becomes the code; then the message is sent.
    void SetSendIt(qint32 value);

    /// Hands the message to the dispatcher for later delivery; it frees the
    /// message afterwards. Without a dispatcher the message is freed undelivered.
    void Post();
    /// Hands the message to the dispatcher for delivery now.
    void Send();

private:
    qint32 mMessage = 0;
    TWeakElement mSender;
    TWeakElement mReceiver;
    TWeakElement mData;
    bool mKillData = false;
    double mTime = 0.0;
};

/// A message with a text for the protocol window.
class TNexorTextMessage : public TNexorMessage
{
    NEXOR_CLASS(TNexorTextMessage)
public:
    TNexorTextMessage() = default;
    TNexorTextMessage(qint32 code, TElement *sender, TElement *receiver, const QString &text);
    [[nodiscard]] const QString &Text() const { return mText; }
    void SetText(const QString &value) { mText = value; }

private:
    QString mText;
};

/// Delivery of messages, implemented by the world. Both calls take ownership.
class TMessageDispatcher
{
public:
    virtual ~TMessageDispatcher() = default;
    virtual void Post(TNexorMessage *message) = 0;
    virtual void Send(TNexorMessage *message) = 0;
};

/// Installs the dispatcher of the process (the world) and gives back the previous one.
TMessageDispatcher *SetMessageDispatcher(TMessageDispatcher *dispatcher);

/// Leaves a trace of a failure that the caller answers with a fallback (nil,
/// false, a marker) instead of an error, so that a damaged file never looks
/// like a missing one: "where: error" goes to the main tool's protocol
/// (message 8), or to the process log while no world delivers messages.
void ReportFailure(const QString &where, const std::exception &error, TElement *sender = nullptr);

/// Lets pending window events and posted framework messages run, where long
/// work on the user-interface thread gives way; posted messages run also
/// where no window takes user input (headless).
void ProcessPendingMessages();
