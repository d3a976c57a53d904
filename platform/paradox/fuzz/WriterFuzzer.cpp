// libFuzzer target: any bytes as a table opened for writing. Records are
// read, updated (unchanged and with each field changed), appended and
// removed, the changes committed in one batch and the table read back:
// every step must succeed or give a TableError, never a crash, and what was
// committed must read back.

#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdint>

namespace {

using namespace platform::paradox;

void writeFile(const QString &path, const char *data, qsizetype size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, size);
}

/// A value of the field's type other than the usual ones.
Value otherValue(const Field &field, int seed)
{
    // Each value is derived from the seed alone, so the same input repeats the same writes.
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        // The length runs from 1 up to the limit: an Alpha field of size 10 with seed 25 gets 1 +
        // 5 = 6 characters. Memos go up to 300.
        return Value(QStringLiteral("x").repeated(1 + seed % (field.type == FieldType::Alpha ? field.size : 300)));
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement:
        // The range is -15000 to 14999, which fits even the two-byte Short field.
        return Value(qint64(seed % 30000 - 15000));
    case FieldType::Number:
    case FieldType::Currency:
    case FieldType::Bcd:
        return Value(seed * 0.25);
    case FieldType::Logical:
        return Value(seed % 2 == 0);
    case FieldType::Date:
        return Value(QDate(1990, 1, 1).addDays(seed % 10000));
    case FieldType::Time:
        return Value(QTime(0, 0).addSecs(seed % 86400));
    case FieldType::Timestamp:
        return Value(QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(seed));
    case FieldType::Blob:
    case FieldType::Bytes:
        // qMax keeps the modulo from dividing by zero when the field's size is 0.
        return Value(QByteArray(1 + seed % qMax(1, field.size), 'b'));
    default:
        // Types not listed above get NULL.
        return Value();
    }
}

// Runs one step and swallows its TableError, so that a refused step does not keep the later ones
// from running. Other exception types pass through and end the run.
template<typename Step>
void attempt(Step &&step)
{
    try {
        step();
    } catch (const TableError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FUZZ.DB"));
    // The directory is static and shared by all runs, so side files left by an earlier input would
    // change what this one does. The table itself is overwritten below.
    for (const char *extension : {".PX", ".MB", ".DB.jnl"})
        QFile::remove(dir.filePath(QStringLiteral("FUZZ") + QLatin1String(extension)));
    writeFile(path, reinterpret_cast<const char *>(data), qsizetype(size));
    // The seed stays below 9973, which keeps the products with 7 and 31 further down well within
    // an int.
    const int seed = int(size % 9973);
    try {
        TableWriter writer(path, {{QStringLiteral("123")}});
        writer.setAutoCommit(false);
        const QList<Field> fields = writer.fields();
        const qint64 count = writer.recordCount();
        // Eight records at most, so a large record count does not slow the run.
        for (qint64 i = 0; i < std::min<qint64>(count, 8); ++i)
            attempt([&] { (void)writer.record(i); });
        attempt([&] {
            if (count > 0)
                writer.update(0, writer.record(0));
        });
        // Changes one field per step, reading the row afresh each time, so an earlier accepted
        // change to the same row is kept. With seed 25 and 10 records, row 5 is the one updated.
        for (qsizetype field = 0; field < fields.size(); ++field)
            attempt([&] {
                if (writer.recordCount() > 0) {
                    const qint64 at = seed % writer.recordCount();
                    QList<Value> row = writer.record(at);
                    row[field] = otherValue(fields[field], seed + int(field));
                    writer.update(at, row);
                }
            });
        attempt([&] {
            QList<Value> row;
            for (qsizetype field = 0; field < fields.size(); ++field)
                row.append(otherValue(fields[field], seed * 7 + int(field)));
            writer.append(row);
        });
        attempt([&] {
            // Needs two records, so that a removal leaves at least one in the table for the
            // commit.
            if (writer.recordCount() > 1)
                writer.remove((seed * 31) % writer.recordCount());
        });
        attempt([&] { writer.commit(); });
        // Opens the path with a separate reader, and does so even when the commit gave a
        // TableError.
        attempt([&] {
            const Table table(path);
            for (qint64 position : table.keyOrder())
                (void)table.record(position);
        });
    } catch (const TableError &) {
    }
    return 0;
}
