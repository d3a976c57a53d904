#pragma once

#include "framework/elements/ElementsMessages.h"

// Interaction messages that windows send to their tools: the state of the
// shift keys, and a pointer event naming a place (a grid cell).

/// An interaction message with the state of the shift keys.
class TNexorShiftEvent : public TNexorMessage
{
    NEXOR_CLASS(TNexorShiftEvent)
public:
    TNexorShiftEvent() = default;
    TNexorShiftEvent(qint32 code, quint8 shift, TElement *sender, TElement *receiver);
    [[nodiscard]] quint8 Shift() const { return mShift; }

private:
    quint8 mShift = 0;
};

/// A pointer event: button, two coordinates (a grid cell's row and column
/// where a grid sends it) and a flag.
class TNexorMouseEvent : public TNexorShiftEvent
{
    NEXOR_CLASS(TNexorMouseEvent)
public:
    TNexorMouseEvent() = default;
    TNexorMouseEvent(qint32 code, quint8 shift, TElement *sender, TElement *receiver, quint8 button, qint32 x,
                     qint32 y, quint8 flag);
    [[nodiscard]] quint8 Button() const { return mButton; }
    [[nodiscard]] qint32 X() const { return mX; }
    [[nodiscard]] qint32 Y() const { return mY; }
    [[nodiscard]] quint8 Flag() const { return mFlag; }

private:
    quint8 mButton = 0;
    qint32 mX = 0;
    qint32 mY = 0;
    quint8 mFlag = 0;
};
