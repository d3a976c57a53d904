#pragma once

#include "framework/elements/Elements.h"

/// Milliseconds of the monotonic clock: never set back, no wrap-around.
[[nodiscard]] qint64 MonotonicMilliseconds();

/// Measures elapsed time and raises alarms. Times come from a monotonic
/// clock in milliseconds, so an interval running across midnight (or a
/// change of the system clock) measures right.
class TTimeElement : public TOwnerElement
{
    NEXOR_CLASS(TTimeElement)
public:
    TTimeElement() = default;

    /// The interval as "H:M:S.MS", each number without leading zeros.
    [[nodiscard]] QString Interval() const;
    /// Reads [[H:]M:]S[.MS] (with more colons the last three parts count);
    /// parts after the first one that is no number count 0; a time that is
    /// not valid (75 minutes) gives 0.
    void SetInterval(const QString &text);
    [[nodiscard]] qint64 IntervalMs() const { return mInterval; }
    /// True when more than the interval passed since the previous reading
    /// (or Start, Stop); every reading starts the measure again. With
    /// MultiAlarm, AlarmCount counts the intervals missed between readings.
    [[nodiscard]] bool Alarm();
    [[nodiscard]] qint32 AlarmCount() const { return mAlarmCount; }
    [[nodiscard]] bool MultiAlarm() const { return mMultiAlarm; }
    void SetMultiAlarm(bool value) { mMultiAlarm = value; }
    /// true: Start and Last := now, AlarmCount := 0; false does nothing.
    void SetStart(bool value);
    /// true: Last := now.
    void SetStop(bool value);
    /// Last - Start as "H:M:S.MS" (hours not limited to a day).
    [[nodiscard]] QString TimeStr() const;

protected:
    /// Milliseconds of the monotonic clock.
    [[nodiscard]] virtual qint64 Now() const;

private:
    qint64 mStart = 0;
    qint64 mLast = 0;
    qint64 mInterval = 0;
    qint32 mAlarmCount = 0;
    bool mMultiAlarm = false;
};
