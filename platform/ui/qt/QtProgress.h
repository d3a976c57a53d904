#pragma once

#include "platform/ui/qt/EventThrottle.h"

#include "platform/ui/Interaction.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace platform::ui {

/// A progress report in an application-modal progress window: setting a
/// value lets window events run, the hourglass cursor shows while the report
/// lives, and "Přerušit" or closing the window requests a stop.
class QtProgress final : public Progress
{
public:
    QtProgress(const QString &caption, int maximum, QWidget *parent);
    ~QtProgress() override;
    QtProgress(const QtProgress &) = delete;
    QtProgress &operator=(const QtProgress &) = delete;

    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void setText(const QString &text) override;
    [[nodiscard]] bool cancelRequested() const override;

private:
    std::unique_ptr<QProgressDialog> mDialog;
    int mMaximum = 0;
    EventThrottle mEvents;
};

} // namespace platform::ui
