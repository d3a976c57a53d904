#pragma once

#include "framework/tools/Tools.h"

#include <memory>

// The progress monitor of the main tool: one row per reporting tool, fed by
// the progress messages (codes 10 to 14). Each row shows as a row of the
// interaction service's monitor window; the monitor keeps the rows and the
// height of the window that holds them (105 pixels per row).

namespace platform::ui {
class Progress;
}

/// One row: the progress of one reporting element.
class TProcessMonitor : public TTool
{
    NEXOR_CLASS(TProcessMonitor)
public:
    TProcessMonitor();
    /// Closes the row's progress report.
    ~TProcessMonitor() override;

    [[nodiscard]] TElement *Process() const { return mProcess.Get(); }
    void SetProcess(TElement *value) { mProcess = value; }
    [[nodiscard]] const QString &ProcessName() const { return mProcessName; }
    void SetProcessName(const QString &value);
    [[nodiscard]] const QString &Text() const { return mText; }
    void SetText(const QString &value);
    [[nodiscard]] qint32 MinProgress() const { return mMinProgress; }
    void SetMinProgress(qint32 value);
    [[nodiscard]] qint32 MaxProgress() const { return mMaxProgress; }
    void SetMaxProgress(qint32 value);
    [[nodiscard]] qint32 Progress() const { return mProgress; }
    void SetProgress(qint32 value);
    [[nodiscard]] bool GaugeVisible() const { return mGaugeVisible; }
    void SetGaugeVisible(bool value);

    /// Opens the row in the interaction service's monitor window.
    void Show();
    [[nodiscard]] bool IsShown() const { return mReport != nullptr; }

private:
    /// The maximum the report shows: 0 (no position) while the gauge is hidden.
    void UpdateRange();

    TWeakElement mProcess;
    QString mProcessName = QStringLiteral("Process");
    QString mText = QStringLiteral("...");
    qint32 mMinProgress = 0;
    qint32 mMaxProgress = 0;
    qint32 mProgress = 0;
    bool mGaugeVisible = true;
    std::unique_ptr<platform::ui::Progress> mReport;
};

/// Keeps one TProcessMonitor row per reporting element while it reports.
class TProgressMonitor : public TTechnology
{
    NEXOR_CLASS(TProgressMonitor)
public:
    /// Height in pixels of one row in the monitor window.
    static constexpr int RowHeight = 105;

    TProgressMonitor() = default;

    /// After the tool's own handling, acts on the progress codes 10 to 14.
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    /// The row of `process`; nil when it has none.
    [[nodiscard]] TProcessMonitor *FindRow(const TElement *process);

    [[nodiscard]] bool IsVisible() const { return mVisible; }
    /// The client height of the monitor window: RowHeight per row.
    [[nodiscard]] int ClientHeight() const { return mClientHeight; }

private:
    void BeginRow(const TProgressMessage &message);
    void EndRow(TElement *process);
    void Resize();

    bool mVisible = false;
    int mClientHeight = 80;
};
