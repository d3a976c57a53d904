/*
 * Takes a snapshot of the system's memory figures and publishes it as Integer properties. The
 * element's constructor calls ReadMemoryStatus, which asks Windows directly or passes the text of
 * /proc/meminfo to ParseMemInfo. The properties then read the stored snapshot and cap it on the
 * way out, so fresh figures need a new element.
 */
#include "framework/system/E_Memory.h"

#include "framework/elements/E_ClassBuilder.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <limits>
#include <optional>

#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#endif

NEXOR_IMPLEMENT_CLASS(TMemoryElement, TOwnerElement, "E_Colors")

namespace {

qint32 AsInteger(quint64 bytes)
{
    // The comparison is made in 64 bits before the cast: 3 GiB gives 2147483647, where a plain
    // cast would turn negative.
    return static_cast<qint32>(std::min<quint64>(bytes, std::numeric_limits<qint32>::max()));
}

} // namespace

void TMemoryElement::DeclareProperties(TPropertyBuilder<TMemoryElement> &p)
{
    // Each figure through a reader of the status it names.
    const auto figure = [&p](const char *name, auto read) {
        // The inner lambda copies read but not p, because it is called long after
        // DeclareProperties has returned.
        p.Integer(name, [read](TMemoryElement &e) { return AsInteger(read(e.Status())); }).NotStored();
    };
    figure("AlocatedMemory", [](const TMemoryStatus &s) { return s.TotalVirtual - s.AvailVirtual; });
    figure("AvailMemory", [](const TMemoryStatus &s) { return s.AvailVirtual; });
    figure("MemoryLoad", [](const TMemoryStatus &s) { return quint64(s.MemoryLoad); });
    figure("TotalPhys", [](const TMemoryStatus &s) { return s.TotalPhys; });
    figure("AvailPhys", [](const TMemoryStatus &s) { return s.AvailPhys; });
    figure("TotalPageFile", [](const TMemoryStatus &s) { return s.TotalPageFile; });
    figure("AvailPageFile", [](const TMemoryStatus &s) { return s.AvailPageFile; });
    figure("TotalVirtual", [](const TMemoryStatus &s) { return s.TotalVirtual; });
    figure("AvailVirtual", [](const TMemoryStatus &s) { return s.AvailVirtual; });
}

TMemoryElement::TMemoryElement() : mStatus(ReadMemoryStatus())
{
    SetName(QStringLiteral("Memory status"));
}

TMemoryStatus ParseMemInfo(const QByteArray &text)
{
    // "MemTotal:       16314424 kB" lines; the figures in kB.
    const auto field = [&text](const char *name) -> std::optional<quint64> {
        // The colon makes the whole field name match, and matching at the line start keeps
        // "Cached" from finding "SwapCached:".
        const QByteArray key = QByteArray(name) + ':';
        for (const QByteArray &line : text.split('\n')) {
            if (!line.startsWith(key))
                continue;
            bool ok = false;
            // For "MemTotal:       16314424 kB" this leaves "16314424", which gives 16705970176
            // bytes. The first line with the key decides, even when its number cannot be read.
            const quint64 kB = line.mid(key.size()).trimmed().split(' ').value(0).toULongLong(&ok);
            return ok ? std::optional(kB * 1024) : std::nullopt;
        }
        return std::nullopt;
    };
    TMemoryStatus status;
    status.TotalPhys = field("MemTotal").value_or(0);
    // Zero marks the status as unknown, and leaving here also keeps the percentage below from
    // dividing by zero.
    if (status.TotalPhys == 0)
        return {};
    // Kernels before 3.14 give no MemAvailable.
    status.AvailPhys = field("MemAvailable")
                           .value_or(field("MemFree").value_or(0) + field("Buffers").value_or(0)
                                     + field("Cached").value_or(0));
    // Without this cap the unsigned subtraction below could wrap. With 8000 in total and 2000
    // available the load is 6000 * 100 / 8000 = 75.
    status.AvailPhys = std::min(status.AvailPhys, status.TotalPhys);
    status.MemoryLoad = quint32((status.TotalPhys - status.AvailPhys) * 100 / status.TotalPhys);
    status.TotalPageFile = status.TotalPhys + field("SwapTotal").value_or(0);
    status.AvailPageFile = status.AvailPhys + field("SwapFree").value_or(0);
    status.TotalVirtual = status.TotalPageFile;
    status.AvailVirtual = status.AvailPageFile;
    return status;
}

TMemoryStatus ReadMemoryStatus()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    memory.dwLength = sizeof(memory);
    if (!GlobalMemoryStatusEx(&memory))
        return {};
    // The values are matched by position, so their order must follow the fields of TMemoryStatus.
    return {memory.dwMemoryLoad,   memory.ullTotalPhys,    memory.ullAvailPhys,   memory.ullTotalPageFile,
            memory.ullAvailPageFile, memory.ullTotalVirtual, memory.ullAvailVirtual};
#else
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseMemInfo(file.readAll());
#endif
}
