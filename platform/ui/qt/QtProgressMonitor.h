#pragma once

#include "platform/ui/Interaction.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace platform::ui {

/// The progress monitor window: small, always on top, without border icons,
/// one row per running report (the process name in bold, a text line and a
/// gauge), 105 pixels high per row; it hides when the last row ends.
class QtProgressMonitor
{
public:
    /// Height in pixels of one row.
    static constexpr int RowHeight = 105;

    QtProgressMonitor();
    ~QtProgressMonitor();
    QtProgressMonitor(const QtProgressMonitor &) = delete;
    QtProgressMonitor &operator=(const QtProgressMonitor &) = delete;

    /// A new row at the bottom of the window; destroying it removes the row.
    /// A row may outlive the monitor: it then does nothing.
    [[nodiscard]] std::unique_ptr<Progress> addRow(const QString &processName, int maximum);

    /// The window (for tests).
    [[nodiscard]] QWidget *window() const { return mWindow; }

private:
    class Row;

    QPointer<QWidget> mWindow;
};

} // namespace platform::ui
