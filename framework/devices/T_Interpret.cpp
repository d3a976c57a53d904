/*
 * Renders an input element in a guarded run: Execute brackets the inherited recursion with
 * BeginInterpret and EndInterpret, and ProcessElement hands an element to the sub-interprets in
 * the tool list that accept it. Busy marks a run in progress, so neither a redraw message nor a
 * direct call enters it again. Attaching and detaching a device go down through the
 * sub-interprets, each of which then holds the device itself.
 */
#include "framework/devices/T_Interpret.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_Device.h"
#include "framework/elements/ElementsMessages.h"
#include "framework/devices/T_UniversalInterpret.h"

#include <mutex>

NEXOR_IMPLEMENT_CLASS(TInterpret, TRecursor, "T_Interpret")

void TInterpret::DeclareProperties(TPropertyBuilder<TInterpret> &p)
{
    using T = TInterpret;
    p.Element<TDevice>("Device", &T::Device, &T::SetDevice);
    // Has no getter: each assignment appends another tool, so assigning twice gives two
    // sub-interprets.
    p.Element<TTool>("NextSubInterpret", nullptr, &T::SetNextSubInterpret).NotStored();
    p.Boolean("NoRect", &T::NoRect, &T::SetNoRect);
    p.Boolean("NoResetReviewByELement", &T::NoResetReviewByELement, &T::SetNoResetReviewByELement);
}

TInterpret::TInterpret()
{
    InitInterpret();
}

TDevice *TInterpret::Device() const
{
    return static_cast<TDevice *>(mDevice.Get());
}

void TInterpret::SetDevice(TDevice *device)
{
    // Must run before mDevice changes, because Device() reads it. The child test covers a device
    // that has already been taken off the children.
    if (TDevice *previous = Device(); previous && IndexOfElement(previous) >= 0)
        SetElementToRemove(previous);
    mDevice = device;
    if (device)
        SetNextElement(device);
}

void TInterpret::SetNextSubInterpret(TTool *tool)
{
    if (tool)
        AddTool(tool);
}

void TInterpret::ProcessResult(TElement *) {}

bool TInterpret::CanInterpret(TElement *element)
{
    return element != nullptr;
}

void TInterpret::InitInterpret() {}

void TInterpret::ClearSubInterprets()
{
    Tools()->FreeAll();
}

QList<TInterpret *> TInterpret::SubInterprets()
{
    QList<TInterpret *> result;
    for (int i = 0; i < ToolCount(); ++i) {
        TTool *tool = ToolAt(i);
        if (tool && tool->InheritsFrom(TInterpret::StaticClass()))
            result.append(static_cast<TInterpret *>(tool));
    }
    return result;
}

void TInterpret::AttachDevice(TDevice *device)
{
    SetBreakWork(false);
    SetBusy(false);
    SetDevice(device);
    for (TInterpret *sub : SubInterprets())
        sub->AttachDevice(device);
}

void TInterpret::DetachDevice()
{
    // Setting null takes the device off the children without freeing it, so it can outlive this
    // interpret.
    SetDevice(nullptr);
    for (TInterpret *sub : SubInterprets())
        sub->DetachDevice();
}

void TInterpret::BeginInterpret() {}
void TInterpret::EndInterpret() {}

bool TInterpret::ElementCode(TElement *)
{
    return false;
}

void TInterpret::HandleRedraw(TNexorMessage &message, bool &handled)
{
    // Set before the Busy test, so a redraw that arrives during a run is consumed and dropped, not
    // queued.
    handled = true;
    if (Busy())
        return;
    TElement *data = message.Data();
    if (!data) {
        Execute();
        return;
    }
    // Held weakly because the rendering may free the former input; null is then restored instead
    // of a dangling pointer.
    const TWeakElement kept(Input());
    SetInput(data);
    Execute();
    SetInput(kept.Get());
}

void TInterpret::HandleRedrawRect(TNexorMessage &, bool &) {}

void TInterpret::Execute()
{
    if (Busy())
        return;
    SetBusy(true);
    try {
        BeginInterpret();
        TRecursor::Execute();
        EndInterpret();
    } catch (const EUntrustedUse &) {
        // A refusal ends the untrusted run that asked for the rendering.
        SetBusy(false);
        SetBreakWork(false);
        throw;
    } catch (const std::exception &error) {
        // A failed or broken rendering ends here; what was drawn stays. A
        // break was asked for: no failure to report.
        if (!dynamic_cast<const EBreakInterpret *>(&error))
            ReportFailure(ClassName(), error, this);
        // The exception may have skipped EndInterpret, so it is called here before the redraw is
        // posted. A failure in it is only reported and does not stop the post. The message carries
        // no Data, so HandleRedraw renders the whole current input.
        if (HasFlag(SecondBreakFlag)) {
            try {
                EndInterpret();
            } catch (const std::exception &endError) {
                ReportFailure(ClassName(), endError, this);
            }
            PostMessageTo(InterpretMessage::Redraw, this, nullptr);
        }
    }
    // Without this, every later Execute and redraw would return at the Busy test.
    SetBusy(false);
    SetBreakWork(false);
}

void TInterpret::SetBreakWork(bool value)
{
    TRecursor::SetBreakWork(value);
    for (TInterpret *sub : SubInterprets()) {
        try {
            sub->SetBreakWork(true);
        } catch (const std::exception &error) {
            ReportFailure(sub->ClassName(), error, this);
        }
    }
}

bool TInterpret::QGoInside(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

bool TInterpret::BeforeElement(TElement *)
{
    return true;
}

void TInterpret::ProcessElement(TElement *element)
{
    // By index: a sub-interpret may change the tool list while it renders.
    for (int i = 0; i < ToolCount(); ++i) {
        TTool *tool = ToolAt(i);
        if (!tool || !tool->InheritsFrom(TInterpret::StaticClass()))
            continue;
        auto *sub = static_cast<TInterpret *>(tool);
        if (!sub->CanInterpret(element))
            continue;
        // Comes before the input is handed over: if it throws, the sub-interpret keeps its former
        // input and does not run.
        CheckUntrustedRun(*sub);
        sub->SetInput(element);
        sub->Execute();
        // Reached even after a failed rendering, since TInterpret::Execute reports ordinary
        // exceptions without passing them on; the output may then be incomplete.
        ProcessResult(sub->Output());
    }
}

void TInterpret::HandleMessage(TNexorMessage &message, bool &handled)
{
    // The inherited handler goes first, and a message it marks as handled never reaches the redraw
    // handlers.
    TRecursor::HandleMessage(message, handled);
    if (handled)
        return;
    if (message.Message() == InterpretMessage::Redraw)
        HandleRedraw(message, handled);
    else if (message.Message() == InterpretMessage::RedrawRect)
        HandleRedrawRect(message, handled);
}

void RegisterInterpretClasses()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (const TElementClass *cls : {&TInterpret::StaticClass(), &TUniversalInterpret::StaticClass(),
                                         &TInterpretLayer::StaticClass(), &TInterpretContainer::StaticClass()})
            RegisterElementClass(*cls);
    });
}
