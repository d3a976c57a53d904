#pragma once

#include "framework/tools/T_Recurs.h"

// Interprets: recursors that render every element they meet onto a device.
// An interpret's sub-interprets are the tools of its tool list; each renders
// the elements it accepts.

class TDevice;

/// Raised to end a rendering that was asked to break; the rendering ends
/// quietly ("Konec intepretace").
class EBreakInterpret : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The framework message codes of interprets.
namespace InterpretMessage {
/// Render again: the element in Data, or the whole input without Data.
constexpr qint32 Redraw = 34;
/// Render again the region of the element in Data.
constexpr qint32 RedrawRect = 35;
/// To the owners of a universal interpret at every timer alarm: show what
/// has been drawn so far.
constexpr qint32 DrawnSoFar = 52;
} // namespace InterpretMessage

class TInterpret : public TRecursor
{
    NEXOR_CLASS(TInterpret)
public:
    TInterpret();

    [[nodiscard]] TDevice *Device() const;
    /// Takes the previous device off the children (without freeing it) and
    /// adds the new one as a child, so that the interpret owns it. Set nil
    /// before freeing the interpret when the device is to survive it.
    void SetDevice(TDevice *device);
    /// Appends the tool to the sub-interprets; nil is ignored.
    void SetNextSubInterpret(TTool *tool);
    [[nodiscard]] bool NoRect() const { return mNoRect; }
    void SetNoRect(bool value) { mNoRect = value; }
    [[nodiscard]] bool NoResetReviewByELement() const { return mNoResetReviewByELement; }
    void SetNoResetReviewByELement(bool value) { mNoResetReviewByELement = value; }

    virtual void ProcessResult(TElement *output);
    [[nodiscard]] virtual bool CanInterpret(TElement *element);
    virtual void InitInterpret();
    /// Frees every sub-interpret.
    virtual void ClearSubInterprets();
    /// Clears the break request and Busy, takes the device and hands it on to the sub-interprets.
    virtual void AttachDevice(TDevice *device);
    virtual void DetachDevice();
    virtual void BeginInterpret();
    virtual void EndInterpret();
    /// Whether a universal interpret should not walk into the children of an element this rendered.
    [[nodiscard]] virtual bool ElementCode(TElement *element);
    virtual void HandleRedraw(TNexorMessage &message, bool &handled);
    virtual void HandleRedrawRect(TNexorMessage &message, bool &handled);

    /// Renders Input; a running rendering is not entered again. Exceptions
    /// end the rendering silently; Busy and the break request are cleared after.
    void Execute() override;
    /// Sets the own break request and asks every sub-interpret to break.
    void SetBreakWork(bool value) override;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    bool BeforeElement(TElement *element) override;
    /// Each sub-interpret that accepts the element renders it.
    void ProcessElement(TElement *element) override;
    void HandleMessage(TNexorMessage &message, bool &handled) override;

private:
    /// The sub-interprets, in order.
    [[nodiscard]] QList<TInterpret *> SubInterprets();

    TWeakElement mDevice;
    bool mNoRect = false;
    bool mNoResetReviewByELement = false;
};

/// Registers TInterpret, TUniversalInterpret, TInterpretLayer and
/// TInterpretContainer; a second call does nothing.
void RegisterInterpretClasses();
