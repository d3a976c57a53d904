/*
 * Turns progress messages into rows of a monitor window, one row per begin message, found again by
 * the sender that reported it. A row stores its range, position and text whether or not it is
 * shown, and passes them on once Show has opened its report. The monitor fills a new row
 * completely before showing it, routes later messages to it, and frees it at the end message. When
 * the last row goes, it hides itself, tells its owners and posts itself a close request.
 */
#include "framework/tools/t_ProgressMonitor.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

// ------------------------------------------------------------ TProcessMonitor

NEXOR_IMPLEMENT_CLASS(TProcessMonitor, TTool, "t_ProgressMonitor")

void TProcessMonitor::DeclareProperties(TPropertyBuilder<TProcessMonitor> &p)
{
    using M = TProcessMonitor;
    p.Element<TElement>("Process", &M::Process, &M::SetProcess);
    p.String("ProcessName", &M::ProcessName, &M::SetProcessName);
    p.String("Text", &M::Text, &M::SetText);
    p.Integer("MinProgress", &M::MinProgress, &M::SetMinProgress);
    p.Integer("MaxProgress", &M::MaxProgress, &M::SetMaxProgress);
    p.Integer("Progress", &M::Progress, &M::SetProgress);
}

TProcessMonitor::TProcessMonitor() = default;
TProcessMonitor::~TProcessMonitor() = default;

void TProcessMonitor::Show()
{
    // A second call keeps the report already open and only refreshes it.
    if (!mReport)
        mReport = platform::ui::interaction().beginMonitorRow(mProcessName, 0);
    // The gauge lets window events run, among them the end of this very
    // process, which frees the row: nothing of it is touched after that.
    const TWeakElement self(this);
    UpdateRange();
    if (self.IsExpired())
        return;
    // The initial placeholder text is not sent to the report.
    if (mText != QStringLiteral("..."))
        mReport->setText(mText);
}

void TProcessMonitor::SetProcessName(const QString &value)
{
    mProcessName = value;
}

void TProcessMonitor::SetText(const QString &value)
{
    mText = value;
    if (mReport)
        mReport->setText(value);
}

void TProcessMonitor::SetMinProgress(qint32 value)
{
    mMinProgress = value;
    UpdateRange();
}

void TProcessMonitor::SetMaxProgress(qint32 value)
{
    mMaxProgress = value;
    UpdateRange();
}

// The position is stored even while the gauge is hidden or no report is open; UpdateRange passes
// it on later.
void TProcessMonitor::SetProgress(qint32 value)
{
    mProgress = value;
    if (mReport && mGaugeVisible)
        mReport->setValue(value - mMinProgress);
}

void TProcessMonitor::SetGaugeVisible(bool value)
{
    mGaugeVisible = value;
    UpdateRange();
}

// For a minimum of 10, a maximum of 60 and a progress of 25, the report gets a maximum of 50 and a
// value of 15. A maximum below the minimum gives 0, as does a hidden gauge.
void TProcessMonitor::UpdateRange()
{
    if (!mReport)
        return;
    // The report counts from 0: the gauge's minimum is taken off.
    mReport->setMaximum(mGaugeVisible ? std::max(mMaxProgress - mMinProgress, 0) : 0);
    if (mGaugeVisible)
        mReport->setValue(mProgress - mMinProgress);
}

// ----------------------------------------------------------- TProgressMonitor

NEXOR_IMPLEMENT_CLASS(TProgressMonitor, TTechnology, "t_ProgressMonitor")

void TProgressMonitor::DeclareProperties(TPropertyBuilder<TProgressMonitor> &) {}

// Tools of other classes are skipped, and the first matching row wins when a process has several.
TProcessMonitor *TProgressMonitor::FindRow(const TElement *process)
{
    for (int i = 0; i < ToolCount(); ++i) {
        TTool *tool = ToolAt(i);
        if (tool && tool->InheritsFrom(TProcessMonitor::StaticClass())
            && static_cast<TProcessMonitor *>(tool)->Process() == process)
            return static_cast<TProcessMonitor *>(tool);
    }
    return nullptr;
}

void TProgressMonitor::Resize()
{
    // Three rows give 315 pixels.
    mClientHeight = RowHeight * ToolCount();
}

// The setters run while the row has no report, so they only store values. The process must be set
// before Show: an end message arriving during Show finds the row by it.
void TProgressMonitor::BeginRow(const TProgressMessage &message)
{
    auto *row = new TProcessMonitor;
    AddTool(row);
    Resize();
    mVisible = true;
    // A range of 0 to 0 means the sender gave no extent, so the row starts without a gauge; 0 to
    // 100 shows one.
    row->SetGaugeVisible(message.MinProgress() != 0 || message.MaxProgress() != 0);
    row->SetProcess(message.Sender());
    row->SetProcessName(message.ProcessName());
    row->SetMinProgress(message.MinProgress());
    row->SetMaxProgress(message.MaxProgress());
    row->SetProgress(message.MinProgress());
    // Show may free the row, so this is the last use of the pointer.
    row->Show();
    platform::ui::interaction().processEvents();
}

void TProgressMonitor::EndRow(TElement *process)
{
    if (TProcessMonitor *row = FindRow(process))
        FreeTool(row);
    // With other rows left the window only shrinks. After the last one the height keeps its
    // previous value and the closing steps follow.
    if (ToolCount() > 0) {
        Resize();
        return;
    }
    mVisible = false;
    PostToOwners(ToolMessage::SenderFinished, nullptr);
    platform::ui::interaction().processEvents();
    PostMessageTo(ToolMessage::CloseRequest, this, nullptr);
}

void TProgressMonitor::HandleMessage(TNexorMessage &message, bool &handled)
{
    // The base class goes first, and a message it has handled is not looked at again.
    TTechnology::HandleMessage(message, handled);
    if (handled)
        return;
    const qint32 code = message.Message();
    if (code < ToolMessage::ProgressBegin || code > ToolMessage::ProgressText)
        return;
    // Progress codes count as handled from here on, even when the sender has no row or the message
    // class does not fit the code.
    handled = true;
    TElement *sender = message.Sender();
    const bool isProgress = message.InheritsFrom(TProgressMessage::StaticClass());
    if (code == ToolMessage::ProgressBegin) {
        if (isProgress)
            BeginRow(static_cast<const TProgressMessage &>(message));
        return;
    }
    if (code == ToolMessage::ProgressEnd) {
        EndRow(sender);
        return;
    }
    TProcessMonitor *row = FindRow(sender);
    if (!row)
        return;
    if (code == ToolMessage::ProgressPosition && isProgress) {
        row->SetProgress(static_cast<const TProgressMessage &>(message).Progress());
    } else if (code == ToolMessage::ProgressMaximum && isProgress) {
        const qint32 maximum = static_cast<const TProgressMessage &>(message).MaxProgress();
        row->SetMaxProgress(std::max(maximum, 0));
        row->SetGaugeVisible(maximum > 0);
    } else if (code == ToolMessage::ProgressText
               && message.InheritsFrom(TNexorTextMessage::StaticClass())) {
        row->SetText(static_cast<const TNexorTextMessage &>(message).Text());
    }
}
