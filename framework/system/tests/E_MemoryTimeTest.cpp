#include "framework/tests/DeviceTestSupport.h"

#include "framework/elements/E_Class.h"
#include "framework/system/E_Memory.h"
#include "framework/system/E_Time.h"
#include "framework/elements/FrameworkClasses.h"
#include "framework/devices/T_DeviceTool.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

TEST(E_Memory, FiguresFromMemInfo)
{
    const QByteArray text = "MemTotal:        8000000 kB\n"
                            "MemFree:         1000000 kB\n"
                            "MemAvailable:    6000000 kB\n"
                            "Buffers:          100000 kB\n"
                            "Cached:          2000000 kB\n"
                            "SwapTotal:       2000000 kB\n"
                            "SwapFree:        1500000 kB\n";
    const TMemoryStatus status = ParseMemInfo(text);
    EXPECT_EQ(status.TotalPhys, 8'000'000ull * 1024);
    EXPECT_EQ(status.AvailPhys, 6'000'000ull * 1024);
    EXPECT_EQ(status.MemoryLoad, 25u);
    EXPECT_EQ(status.TotalPageFile, 10'000'000ull * 1024);
    EXPECT_EQ(status.AvailPageFile, 7'500'000ull * 1024);
    EXPECT_EQ(status.AvailVirtual, status.AvailPageFile);

    QByteArray older = text;
    older.replace("MemAvailable:    6000000 kB\n", "");
    EXPECT_EQ(ParseMemInfo(older).AvailPhys, 3'100'000ull * 1024) << "free, buffers and cache";
    EXPECT_FALSE(ParseMemInfo("nothing to read").IsKnown());
}

TEST(E_Memory, ElementPublishesTheStatusAsIntegers)
{
    const TMemoryElement memory;
    EXPECT_EQ(memory.GetName(), QStringLiteral("Memory status"));
    ASSERT_TRUE(memory.Status().IsKnown());
    const auto published = [&memory](const char *name) {
        return const_cast<TMemoryElement &>(memory).GetPropertyAsInteger(QString::fromLatin1(name));
    };
    EXPECT_EQ(published("TotalPhys"),
              qint32(std::min<quint64>(memory.Status().TotalPhys, std::numeric_limits<qint32>::max())))
        << "beyond 2 GiB the Integer holds its largest value";
    EXPECT_GE(published("MemoryLoad"), 0);
    EXPECT_LE(published("MemoryLoad"), 100);
    EXPECT_GE(published("AvailMemory"), 0);
}

/// A time element on a clock the test sets.
class TClockedTime : public TTimeElement
{
public:
    qint64 now = 0;

protected:
    [[nodiscard]] qint64 Now() const override { return now; }
};

TEST(E_Time, IntervalTexts)
{
    struct Case
    {
        const char *text;
        const char *reads;
    };
    const Case cases[] = {
        {"1:30", "0:1:30.0"},     {"2:03:04.5", "2:3:4.5"}, {"1:75:00", "0:0:0.0"},  {"45", "0:0:45.0"},
        {"45.250", "0:0:45.250"}, {"9:1:2:3", "1:2:3.0"},   {" 1 : 30 ", "0:1:30.0"}, {"x:30", "0:0:0.0"},
        {"1:x", "0:1:0.0"},       {"24:00:00", "0:0:0.0"},  {"", "0:0:0.0"},
    };
    for (const Case &c : cases) {
        TTimeElement time;
        time.SetPropertyAsString(QStringLiteral("Interval"), QString::fromUtf8(c.text));
        EXPECT_EQ(time.GetPropertyAsString(QStringLiteral("Interval")), QString::fromUtf8(c.reads)) << c.text;
    }
}

TEST(E_Time, AlarmsMeasureSinceTheLastReading)
{
    TClockedTime time;
    time.SetInterval(QStringLiteral("0:0:2"));
    time.now = 1'000;
    time.SetPropertyAsBoolean(QStringLiteral("Start"), true);
    time.now = 50'000;
    EXPECT_TRUE(time.Alarm());
    time.now = 51'000;
    EXPECT_FALSE(time.Alarm());
    time.now = 52'500;
    EXPECT_FALSE(time.Alarm()) << "readings closer than the interval, however long ago Start was";
    time.now = 55'000;
    EXPECT_TRUE(time.Alarm());

    // Across midnight of the day's clock (86 400 000 ms): still 2.5 s.
    time.now = 86'399'000;
    time.SetStart(true);
    time.now = 86'401'500;
    EXPECT_TRUE(time.Alarm());
    time.SetStop(true);
    EXPECT_EQ(time.TimeStr(), QStringLiteral("0:0:2.500"));
}

TEST(E_Time, MultiAlarmCountsMissedIntervals)
{
    TClockedTime time;
    time.SetInterval(QStringLiteral("1"));
    time.SetMultiAlarm(true);
    time.SetStart(true);
    struct Step
    {
        qint64 now;
        bool alarm;
        qint32 count;
    };
    // round(D / interval) - 1 more at every alarm, halves to even.
    const Step steps[] = {{3'400, true, 2}, {3'900, false, 2}, {5'000, true, 2}, {7'500, true, 3}};
    for (const Step &s : steps) {
        time.now = s.now;
        EXPECT_EQ(time.Alarm(), s.alarm) << s.now;
        EXPECT_EQ(time.AlarmCount(), s.count) << s.now;
    }
    time.SetStart(true);
    EXPECT_EQ(time.AlarmCount(), 0);

    TClockedTime zero;
    zero.SetMultiAlarm(true);
    zero.now = 10;
    EXPECT_TRUE(zero.Alarm()) << "any time passes an interval of 0";
    EXPECT_EQ(zero.AlarmCount(), -1) << "no count of intervals of 0";
}

TEST(E_Time, TimeStrCountsHoursBeyondADay)
{
    TClockedTime time;
    time.now = 1'000;
    time.SetStart(true);
    time.now = 1'000 + 3'723'004;
    time.SetPropertyAsBoolean(QStringLiteral("Stop"), true);
    EXPECT_EQ(time.GetPropertyAsString(QStringLiteral("TimeStr")), QStringLiteral("1:2:3.4"));
    time.now = 1'000 + 90'000'000;
    time.SetStop(true);
    EXPECT_EQ(time.TimeStr(), QStringLiteral("25:0:0.0"));
}

TEST(T_DeviceTool, ScaleIsTheDeviceProjections)
{
    TDeviceTool tool;
    EXPECT_EQ(tool.GetPropertyAsString(QStringLiteral("Scale")), QStringLiteral("0")) << "no device";
    tool.SetPropertyAsString(QStringLiteral("Scale"), QStringLiteral("5000"));

    TRecordedDevice d;
    tool.SetDevice(&d.device);
    EXPECT_DOUBLE_EQ(tool.Scale(), UnitScale);
    tool.SetPropertyAsString(QStringLiteral("Scale"), QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(d.device.Projection()->Scale(), 5000.0);
}

TEST(E_Memory, ClassesAreRegistered)
{
    RegisterFrameworkClasses();
    for (const char *name : {"TMemoryElement", "TTimeElement", "TDeviceTool"}) {
        const TElementClass *cls = FindElementClass(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        const std::unique_ptr<TElement> element(cls->Create());
        EXPECT_EQ(element->ClassName(), QString::fromLatin1(name));
    }
}

} // namespace
