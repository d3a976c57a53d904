#pragma once

#include <QElapsedTimer>

namespace platform::ui {

/// Paces the running of window events during long work: a pass of a large
/// unit reports hundreds of thousands of progress texts, and letting events
/// run for each would cost more than the work. Events run at most once per
/// interval, which keeps windows responsive all the same.
class EventThrottle
{
public:
    /// Every 40 ms: about 25 repaints a second.
    static constexpr qint64 DefaultIntervalMs = 40;

    explicit EventThrottle(qint64 intervalMs = DefaultIntervalMs) : mIntervalMs(intervalMs) {}

    /// Runs pending window events when the interval has passed since they
    /// last ran here (always the first time).
    void processEvents();
    /// Whether the interval has passed; when it has, the next interval starts.
    [[nodiscard]] bool due();

private:
    qint64 mIntervalMs;
    QElapsedTimer mLast;
};

} // namespace platform::ui
