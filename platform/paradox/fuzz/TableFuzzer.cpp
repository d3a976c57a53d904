// libFuzzer target: any bytes as a .DB file (with a .PX and .MB beside it
// made from the same bytes) must give values or a TableError, never a crash.

#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("FUZZ.DB"));
    writeFile(table, data, size);
    // The tail of the input doubles as the index and memo file.
    const size_t half = size / 2;
    writeFile(dir.filePath(QStringLiteral("FUZZ.PX")), data + half, size - half);
    writeFile(dir.filePath(QStringLiteral("FUZZ.MB")), data + half, size - half);
    try {
        const platform::paradox::Table t(table);
        for (qint64 i = 0; i < t.recordCount(); ++i)
            (void)t.record(i);
        if (t.isKeyed() && t.recordCount() > 0) {
            const QList<platform::paradox::Value> first = t.record(0);
            (void)t.findNearest(first.mid(0, t.header().keyFieldCount));
            (void)t.keyOrder();
        }
    } catch (const platform::paradox::TableError &) {
    }
    try {
        const platform::paradox::SecondaryIndex index(table);
        (void)index.indexedFields();
    } catch (const platform::paradox::TableError &) {
    }
    return 0;
}
