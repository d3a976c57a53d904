#pragma once

#include "framework/elements/Elements.h"

class QByteArray;

/// The system's memory figures in bytes (MemoryLoad in percent). On Linux:
/// physical memory from MemTotal and MemAvailable; the page file and the
/// virtual memory both stand for what can still be committed, physical
/// memory and swap together.
struct TMemoryStatus
{
    quint32 MemoryLoad = 0;
    quint64 TotalPhys = 0;
    quint64 AvailPhys = 0;
    quint64 TotalPageFile = 0;
    quint64 AvailPageFile = 0;
    quint64 TotalVirtual = 0;
    quint64 AvailVirtual = 0;

    /// The figures could be read (a system without them gives zeros).
    [[nodiscard]] bool IsKnown() const { return TotalPhys != 0; }
};

/// The figures of the text of /proc/meminfo.
[[nodiscard]] TMemoryStatus ParseMemInfo(const QByteArray &text);
/// The system's figures now; zeros when they cannot be read.
[[nodiscard]] TMemoryStatus ReadMemoryStatus();

/// The system's memory status, taken once when it is made. Its published
/// figures are Integers: a figure beyond 2^31 - 1 bytes reads 2^31 - 1.
class TMemoryElement : public TOwnerElement
{
    NEXOR_CLASS(TMemoryElement)
public:
    /// Named "Memory status".
    TMemoryElement();

    [[nodiscard]] const TMemoryStatus &Status() const { return mStatus; }

private:
    TMemoryStatus mStatus;
};
