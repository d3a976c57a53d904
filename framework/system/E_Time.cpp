/*
 * Measures elapsed time and raises an alarm when a reading comes later than the set interval.
 * Start, Stop and Alarm share the time of the last reading, which each of them moves to the
 * present, and TimeStr shows the span from Start to that point. An alarm therefore depends on how
 * often it is polled, not on the time since Start.
 */
#include "framework/system/E_Time.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

#include <chrono>
#include <limits>

NEXOR_IMPLEMENT_CLASS(TTimeElement, TOwnerElement, "E_Colors")

void TTimeElement::DeclareProperties(TPropertyBuilder<TTimeElement> &p)
{
    using T = TTimeElement;
    p.String("Interval", &T::Interval, &T::SetInterval);
    // Reading this property changes the element: it restarts the measure and may change
    // AlarmCount.
    p.Boolean("Alarm", &T::Alarm).NotStored();
    p.Integer("AlarmCount", &T::AlarmCount).NotStored();
    p.Boolean("MultiAlarm", &T::MultiAlarm, &T::SetMultiAlarm).NotStored();
    p.Boolean("Start", nullptr, &T::SetStart).NotStored();
    p.Boolean("Stop", nullptr, &T::SetStop).NotStored();
    p.String("TimeStr", &T::TimeStr).NotStored();
}

namespace {

constexpr qint64 MsPerSecond = 1000;
constexpr qint64 MsPerMinute = 60 * MsPerSecond;
constexpr qint64 MsPerHour = 60 * MsPerMinute;

QString DurationText(qint64 ms)
{
    // Numbers are not padded: 3723004 ms gives "1:2:3.4", where the 4 means 4 ms. SetInterval
    // reads it back the same way.
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / MsPerHour)
        .arg(ms % MsPerHour / MsPerMinute)
        .arg(ms % MsPerMinute / MsPerSecond)
        .arg(ms % MsPerSecond);
}

} // namespace

qint64 MonotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 TTimeElement::Now() const
{
    // Start, Stop and Alarm take the time through this virtual method, so an override controls
    // them together.
    return MonotonicMilliseconds();
}

QString TTimeElement::Interval() const
{
    return DurationText(mInterval);
}

void TTimeElement::SetInterval(const QString &text)
{
    // Hours, minutes, seconds: the pieces in front of each ":" are pushed in
    // from the right, the last piece too; milliseconds follow a ".".
    QString parts[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const auto push = [&parts](const QString &piece) {
        parts[0] = parts[1];
        parts[1] = parts[2];
        parts[2] = piece.trimmed();
    };
    // "1:30" is pushed as 1, then 30, leaving 0, 1, 30: one minute and a half, 90000 ms. split
    // gives at least one piece even for empty text, so last() below is valid.
    const QStringList pieces = text.split(u':');
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        push(pieces.at(i));
    const QString rest = pieces.last().trimmed();
    const qsizetype point = rest.indexOf(u'.');
    push(point < 0 ? rest : rest.left(point));
    // The digits are a count of milliseconds, not a decimal fraction: "2.5" is 2005 ms.
    if (point >= 0)
        parts[3] = rest.mid(point + 1).trimmed();
    qint64 values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok) {
            values[i] = 0;
            // Stopping here leaves the later values at 0: "1:x:5" gives one hour, without the 5
            // seconds.
            break;
        }
    }
    const auto [hours, minutes, seconds, ms] = values;
    const bool valid = hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60
                       && ms >= 0 && ms < 1000;
    mInterval = valid ? hours * MsPerHour + minutes * MsPerMinute + seconds * MsPerSecond + ms : 0;
}

bool TTimeElement::Alarm()
{
    const qint64 now = Now();
    const qint64 elapsed = now - mLast;
    // Moved even when no alarm is raised: with an interval of 1000 ms, polling every 400 ms never
    // gives an alarm.
    mLast = now;
    if (elapsed <= mInterval)
        return false;
    if (mMultiAlarm) {
        // The intervals missed since the previous reading, the one that
        // raises this alarm not counted.
        const double missed = mInterval > 0
                                  ? platform::text::roundHalfEven(double(elapsed) / double(mInterval))
                                  : std::numeric_limits<double>::infinity();
        // Tested in double so that the sum cannot overflow the counter; the infinity of a zero
        // interval fails here and is never cast. With an interval of 1000 and 3400 elapsed, missed
        // is 3 and the count grows by 2 after the subtraction below.
        if (double(mAlarmCount) + missed <= std::numeric_limits<qint32>::max())
            mAlarmCount += static_cast<qint32>(missed);
        mAlarmCount -= 1;
    }
    return true;
}

void TTimeElement::SetStart(bool value)
{
    if (!value)
        return;
    mStart = mLast = Now();
    mAlarmCount = 0;
}

void TTimeElement::SetStop(bool value)
{
    // No stopped state is kept: this fixes the end of TimeStr until the next reading, and a later
    // Alarm measures from here.
    if (value)
        mLast = Now();
}

QString TTimeElement::TimeStr() const
{
    // Uses the last reading, not the present time, so the text stands still between calls of
    // Alarm, Start and Stop.
    return DurationText(mLast - mStart);
}
