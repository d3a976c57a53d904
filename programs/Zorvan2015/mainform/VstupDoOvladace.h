#pragma once

#include <QObject>

#include <functional>

/// Runs an action when the user (or a cursor rule) moves the focus into a
/// control, after the control's own entry handling; a window that is only
/// activated again, as when a dialog closes, does not count as entering.
/// Install it as the control's event filter, owned by the control.
class TVstupDoOvladace : public QObject
{
public:
    TVstupDoOvladace(QObject *rodic, std::function<void()> akce) : QObject(rodic), mAkce(std::move(akce)) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> mAkce;
};
