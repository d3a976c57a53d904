// Reading every record of a Paradox table: our engine against pxlib on the
// same files in the same run. The 100,000-row keyed table with ten mixed
// fields is generated with pxlib's writer into a temporary folder.

#include "platform/paradox/Table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstring>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace {

struct FieldSpec
{
    const char *name;
    char type;
    int size;
};

constexpr FieldSpec kFields[] = {
    {"Vazba", pxfLong, 4},   {"Kod", pxfAlpha, 20},    {"Cislo", pxfShort, 2}, {"Plocha", pxfNumber, 8},
    {"Cena", pxfCurrency, 8}, {"Datum", pxfDate, 4},   {"Platny", pxfLogical, 1}, {"Nazev", pxfAlpha, 30},
    {"Zasoba", pxfLong, 4},  {"Podil", pxfNumber, 8},
};

QString generatedTable()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("BENCH.DB"));
    pxdoc_t *doc = PX_new();
    const int count = int(std::size(kFields));
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, count * sizeof(pxfield_t), const_cast<char *>("fields")));
    int recordSize = 0;
    for (int i = 0; i < count; ++i) {
        fields[i].px_fname = static_cast<char *>(doc->malloc(doc, std::strlen(kFields[i].name) + 1, const_cast<char *>("name")));
        std::strcpy(fields[i].px_fname, kFields[i].name);
        fields[i].px_ftype = kFields[i].type;
        fields[i].px_flen = kFields[i].size;
        fields[i].px_fdc = 0;
        recordSize += kFields[i].size;
    }
    PX_create_file(doc, fields, count, path.toLocal8Bit().constData(), pxfFileTypIndexDB);
    PX_set_value(doc, "numprimkeys", 1);
    std::vector<char> record(recordSize);
    for (int row = 1; row <= 100000; ++row) {
        char *p = record.data();
        const QByteArray code = QByteArray::number(row % 977) + "-KOD";
        const QByteArray name = "Porost " + QByteArray::number(row);
        PX_put_data_long(doc, p, 4, row);
        PX_put_data_alpha(doc, p + 4, 20, const_cast<char *>(code.constData()));
        PX_put_data_short(doc, p + 24, 2, short(row % 30000));
        PX_put_data_double(doc, p + 26, 8, row * 0.25);
        PX_put_data_double(doc, p + 34, 8, row * 1.5);
        PX_put_data_long(doc, p + 42, 4, 730000 + row % 3000);
        PX_put_data_byte(doc, p + 46, 1, char(row % 2));
        PX_put_data_alpha(doc, p + 47, 30, const_cast<char *>(name.constData()));
        PX_put_data_long(doc, p + 77, 4, row * 3);
        PX_put_data_double(doc, p + 81, 8, 1.0 / row);
        PX_put_record(doc, record.data());
    }
    PX_close(doc);
    PX_delete(doc);
    return path;
}

QString zipCodes()
{
    return QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/areas/ZIPCODES.DB");
}

void readWithOurEngine(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const platform::paradox::Table table(path);
        qint64 cells = 0;
        for (qint64 i = 0; i < table.recordCount(); ++i)
            cells += table.record(i).size();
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
                default: {
                    long value;
                    PX_get_data_long(doc, p, size, &value);
                }
                }
                ++cells;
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
void BM_OursGenerated100k(benchmark::State &state) { readWithOurEngine(state, generatedTable()); }
void BM_PxlibGenerated100k(benchmark::State &state) { readWithPxlib(state, generatedTable()); }

} // namespace

BENCHMARK(BM_OursZipCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibZipCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGenerated100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibGenerated100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
