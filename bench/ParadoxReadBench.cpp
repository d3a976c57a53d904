// Reading every record of a Paradox table: our engine against pxlib on the
// same files in the same run. The 100,000-row keyed table with ten mixed
// fields is generated with pxlib's writer into a temporary folder.
// ParadoxWriteBench.cpp adds the writing benchmarks to this program.

#include "bench/PxlibBenchTable.h"
#include "platform/paradox/reading/Table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <vector>

extern "C" {
#include <paradox.h>
}

namespace {

// The function-local statics make the first call write the table and later calls return the same
// path. Google Benchmark may run a benchmark function several times to settle its iteration count,
// and both readers of this table share one file. The folder is static too because QTemporaryDir
// deletes its contents when destroyed, so the file lasts until the program exits.
QString generatedTable()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("BENCH.DB"));
        writeWithPxlib(path, 100000);
    }
    return path;
}

// The path is joined by literal concatenation, so SUITE_CORPUS_DIR must be defined as a string
// literal at build time.
QString zipCodes()
{
    return QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/areas/ZIPCODES.DB");
}

// Opening the table is part of each timed iteration, as it is in readWithPxlib, so the two times
// cover the same work.
void readWithOurEngine(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const platform::paradox::Table table(path);
        qint64 cells = 0;
        for (qint64 i = 0; i < table.recordCount(); ++i)
            cells += table.record(i).size();
        // Using the sum keeps the compiler from dropping the reads as dead code. For 100,000 rows
        // of ten fields it is 1,000,000.
        benchmark::DoNotOptimize(cells);
        state.counters["rows"] = double(table.recordCount());
    }
}

// pxlib's reading of every field of every record, the way its tools do.
void readWithPxlib(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        pxdoc_t *doc = PX_new();
        PX_open_file(doc, path.toLocal8Bit().constData());
        const int records = PX_get_num_records(doc);
        const int fieldCount = PX_get_num_fields(doc);
        pxfield_t *fields = PX_get_fields(doc);
        int recordSize = 0;
        // A raw record is its fields laid end to end, so the buffer needs the sum of their
        // lengths.
        for (int i = 0; i < fieldCount; ++i)
            recordSize += fields[i].px_flen;
        std::vector<char> record(recordSize);
        qint64 cells = 0;
        for (int r = 0; r < records; ++r) {
            PX_get_record(doc, r, record.data());
            char *p = record.data();
            for (int i = 0; i < fieldCount; ++i) {
                const int size = fields[i].px_flen;
                switch (fields[i].px_ftype) {
                case pxfAlpha: {
                    char *text = nullptr;
                    // A positive result comes with a string allocated by the document, which must
                    // go back through the document's own free function.
                    if (PX_get_data_alpha(doc, p, size, &text) > 0)
                        doc->free(doc, text);
                    break;
                }
                case pxfShort: {
                    short value;
                    PX_get_data_short(doc, p, size, &value);
                    break;
                }
                case pxfNumber:
                case pxfCurrency: {
                    double value;
                    PX_get_data_double(doc, p, size, &value);
                    break;
                }
                case pxfLogical: {
                    char value;
                    PX_get_data_byte(doc, p, size, &value);
                    break;
                }
                // Field types without a case above are decoded as a long.
                default: {
                    long value;
                    PX_get_data_long(doc, p, size, &value);
                }
                }
                ++cells;
                // Moves to the next field: lengths 4, 20 and 2 put the fields at offsets 0, 4 and
                // 24.
                p += size;
            }
        }
        benchmark::DoNotOptimize(cells);
        state.counters["rows"] = records;
        PX_close(doc);
        PX_delete(doc);
    }
}

void BM_OursZipCodes(benchmark::State &state) { readWithOurEngine(state, zipCodes()); }
void BM_PxlibZipCodes(benchmark::State &state) { readWithPxlib(state, zipCodes()); }
// The path argument is evaluated before the timed loop starts, so generating the table is not
// measured.
void BM_OursGenerated100k(benchmark::State &state) { readWithOurEngine(state, generatedTable()); }
void BM_PxlibGenerated100k(benchmark::State &state) { readWithPxlib(state, generatedTable()); }

} // namespace

BENCHMARK(BM_OursZipCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibZipCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGenerated100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibGenerated100k)->Unit(benchmark::kMillisecond);

// Defines main for the whole program, so a source linked into it must not have a BENCHMARK_MAIN of
// its own.
BENCHMARK_MAIN();
