// Writing a Paradox table with a secondary index and a memo field: the
// customer table of the corpus (keyed by an auto-increment number, indexed by
// city under an international language driver, a memo with a 100-byte
// leader) emptied and filled with 100,000 rows, a tenth of them with a memo
// of 300 characters. Measured: the bulk load, one save of each kind (the
// indexed field changed, a row appended, a row removed), and the growth of
// the .MB under 10,000 random memo edits.

#include "platform/paradox/writing/TableWriter.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using namespace platform::paradox;

constexpr int kRows = 100000;
constexpr int kCity = 5;
constexpr int kComments = 8;

QString corpusCustomer(const QString &extension)
{
    return QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/db/CUSTOMER.") + extension;
}

QString memoText(int key)
{
    return QStringLiteral("Stand %1: spruce, beech and fir; cleaning done, tending goes on. ").arg(key).repeated(5).left(300);
}

QList<Value> row(int key)
{
    return {Value(qint64(key)),
            Value(QStringLiteral("Jan%1").arg(key % 911)),
            Value(QStringLiteral("Novak%1").arg(key % 4999)),
            Value(QStringLiteral("user%1@example.org").arg(key)),
            Value(QStringLiteral("Street %1").arg(key % 3001)),
            Value(QStringLiteral("City %1").arg((key * 7919) % 1500)),
            Value(QStringLiteral("CA")),
            Value(QStringLiteral("%1").arg(10000 + key % 89999)),
            key % 10 == 0 ? Value(memoText(key)) : Value(QStringLiteral("short note %1").arg(key)),
            Value(QDate(1996, 1, 1).addDays(key % 5000))};
}

/// An empty copy of the customer table with its secondary index; the writer
/// brings the copied index up to date with the first commit.
QString emptyIndexedTable(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("CUSTOMER.DB"));
    TableWriter::createFromTemplate(path, corpusCustomer(QStringLiteral("DB")));
    for (const QString &extension : {QStringLiteral("X06"), QStringLiteral("Y06")})
        QFile::copy(corpusCustomer(extension), QDir(folder).filePath(QStringLiteral("CUSTOMER.") + extension));
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        QFile::setPermissions(QDir(folder).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void bulkLoad(const QString &path)
{
    TableWriter writer(path);
    writer.setAutoCommit(false);
    for (int key = 1; key <= kRows; ++key)
        writer.append(row(key));
    writer.commit();
}

/// The 100,000-row table, loaded once per benchmark program.
const QString &loadedTable()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString table = emptyIndexedTable(dir.path());
        bulkLoad(table);
        return table;
    }();
    return path;
}

/// A fresh copy of the loaded table, for benchmarks that change it, on the
/// disk before the first save is timed (saves sync their files).
QString copyOfLoadedTable(const QTemporaryDir &target)
{
    const QFileInfo source(loadedTable());
    for (const QString &name : source.dir().entryList(QDir::Files))
        QFile::copy(source.dir().filePath(name), QDir(target.path()).filePath(name));
    sync();
    return QDir(target.path()).filePath(source.fileName());
}

qint64 memoFileSize(const QString &table)
{
    return QFileInfo(QFileInfo(table).dir().filePath(QStringLiteral("CUSTOMER.MB"))).size();
}

void BM_IndexedBulkLoad100k(benchmark::State &state)
{
    qint64 memoSize = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = emptyIndexedTable(dir.path());
        state.ResumeTiming();
        bulkLoad(path);
        state.PauseTiming();
        memoSize = memoFileSize(path);
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
    state.counters["MB_bytes"] = double(memoSize);
}

/// One save that moves the record's secondary index entry: the city changes.
void BM_IndexedUpdateIndexedField(benchmark::State &state)
{
    QTemporaryDir dir;
    TableWriter writer(copyOfLoadedTable(dir));
    qint64 generation = 0;
    for (auto _ : state) {
        const qint64 position = (generation * 7919) % kRows;
        QList<Value> values = writer.record(position);
        values[kCity] = Value(QStringLiteral("Town %1").arg(++generation % 1777));
        writer.update(position, values);
    }
}

/// One save that adds a row (a new key in the middle of the key order).
void BM_IndexedAppendOne(benchmark::State &state)
{
    QTemporaryDir dir;
    TableWriter writer(copyOfLoadedTable(dir));
    int key = 0;
    for (auto _ : state) {
        key += 2;
        QList<Value> values = row(key);
        values[0] = Value(qint64(kRows + key));
        writer.append(values);
    }
}

/// One save that removes a row from the middle of the table.
void BM_IndexedRemoveOne(benchmark::State &state)
{
    QTemporaryDir dir;
    TableWriter writer(copyOfLoadedTable(dir));
    qint64 generation = 0;
    for (auto _ : state) {
        if (writer.recordCount() < kRows / 2) {
            state.SkipWithError("table emptied");
            break;
        }
        writer.remove((++generation * 7919) % writer.recordCount());
    }
}

/// 10,000 saves, each giving a random row a new memo (long or short, or
/// none): the counters give the .MB before and after, and the memo bytes
/// that lie in it afterwards (those longer than the record's leader).
void BM_IndexedRandomMemoEdits(benchmark::State &state)
{
    qint64 before = 0;
    qint64 after = 0;
    qint64 live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = copyOfLoadedTable(dir);
        before = memoFileSize(path);
        QRandomGenerator random(5);
        TableWriter writer(path);
        state.ResumeTiming();
        for (int edit = 0; edit < 10000; ++edit) {
            const qint64 position = random.bounded(kRows);
            QList<Value> values = writer.record(position);
            const int kind = random.bounded(10);
            values[kComments] = kind < 6 ? Value(memoText(edit).left(120 + random.bounded(1800)))
                                         : kind < 9 ? Value(memoText(edit).repeated(20).left(2500 + random.bounded(6000)))
                                                    : Value();
            writer.update(position, values);
        }
        state.PauseTiming();
        after = memoFileSize(path);
        live = 0;
        for (qint64 position = 0; position < writer.recordCount(); ++position) {
            const Value memo = writer.record(position)[kComments];
            if (!memo.isNull() && memo.as<QString>().size() > 100)
                live += memo.as<QString>().size();
        }
        state.ResumeTiming();
    }
    state.counters["MB_before"] = double(before);
    state.counters["MB_after"] = double(after);
    state.counters["memo_bytes"] = double(live);
}

} // namespace

BENCHMARK(BM_IndexedBulkLoad100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IndexedUpdateIndexedField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedAppendOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedRemoveOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedRandomMemoEdits)->Unit(benchmark::kMillisecond)->Iterations(1);
