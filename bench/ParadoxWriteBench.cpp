// Writing Paradox tables: appending 100,000 rows to a keyed table (against
// pxlib's writer on the same rows in the same run) and saving one changed
// record of a 100,000-row keyed table, key unchanged.

#include "bench/PxlibBenchTable.h"
#include "platform/paradox/writing/TableWriter.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace platform::paradox;

constexpr int kRows = 100000;

const TableDefinition &definition()
{
    static const TableDefinition table{{{QStringLiteral("Vazba"), FieldType::Long, 4, 0},
                                        {QStringLiteral("Kod"), FieldType::Alpha, 20, 0},
                                        {QStringLiteral("Cislo"), FieldType::Short, 2, 0},
                                        {QStringLiteral("Plocha"), FieldType::Number, 8, 0},
                                        {QStringLiteral("Cena"), FieldType::Currency, 8, 0},
                                        {QStringLiteral("Datum"), FieldType::Date, 4, 0},
                                        {QStringLiteral("Platny"), FieldType::Logical, 1, 0},
                                        {QStringLiteral("Nazev"), FieldType::Alpha, 30, 0},
                                        {QStringLiteral("Zasoba"), FieldType::Long, 4, 0},
                                        {QStringLiteral("Podil"), FieldType::Number, 8, 0}},
                                       1};
    return table;
}

QList<Value> row(int key)
{
    return {Value(qint64(key)), Value(QStringLiteral("%1-KÓD").arg(key % 977)), Value(qint64(key % 30000)),
            Value(key * 0.25), Value(key * 1.5), Value(QDate(2000, 1, 1).addDays(key % 3000)), Value(key % 2 == 0),
            Value(QStringLiteral("Porost č. %1").arg(key)), Value(qint64(key) * 3), Value(1.0 / key)};
}

/// Appends the rows in one commit, as a table layer does for a bulk load.
void appendRows(const QString &path)
{
    TableWriter::create(path, definition());
    TableWriter writer(path);
    writer.setAutoCommit(false);
    for (int key = 1; key <= kRows; ++key)
        writer.append(row(key));
    writer.commit();
}

void BM_OursAppend100kKeyed(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        appendRows(QDir(dir.path()).filePath(QStringLiteral("BENCH.DB")));
    }
    state.counters["rows"] = kRows;
}

void BM_PxlibAppend100kKeyed(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        writeWithPxlib(QDir(dir.path()).filePath(QStringLiteral("BENCH.DB")), kRows);
    }
    state.counters["rows"] = kRows;
}

/// One interactive save: a record in the middle of the table changes (key
/// unchanged) and is written through at once.
void BM_OursUpdateOneRecordOf100k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("BENCH.DB"));
    appendRows(path);
    TableWriter writer(path);
    qint64 generation = 0;
    for (auto _ : state) {
        const qint64 position = (generation * 7919) % kRows;
        QList<Value> values = writer.record(position);
        values[2] = Value(++generation % 30000);
        writer.update(position, values);
    }
}

/// Appending with every row written through at once (auto-commit).
void BM_OursAppendWrittenThrough(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("BENCH.DB"));
        TableWriter::create(path, definition());
        TableWriter writer(path);
        state.ResumeTiming();
        for (int key = 1; key <= 10000; ++key)
            writer.append(row(key));
    }
    state.counters["rows"] = 10000;
}

} // namespace

BENCHMARK(BM_OursAppend100kKeyed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibAppend100kKeyed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursUpdateOneRecordOf100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursAppendWrittenThrough)->Unit(benchmark::kMillisecond);
