// The workbook writer at the sizes of the largest outputs: a sheet of
// 100,000 rows of 20 cells written and saved, and rows inserted at a name
// near the end of such a sheet (each insert shifts what lies below it,
// the names and the formulas).
#include "bench/NejvetsiPamet.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkbookTemplate.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/SessionState.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace platform::office;

constexpr int kRows = 100000;
constexpr int kColumns = 20;

/// A template with a heading, a pattern row and a sum row below the data.
QString sablona(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("bench.xltx"));
    saveWorkbook(*buildWorkbookTemplate(QStringLiteral(R"d(
sheet List1
style cislo font "Arial" 9 border all thin format "0.00"
style text font "Arial" 9 border all thin
text A1 "Odd"
apply A2:O2 cislo
apply P2:T2 text
text A3 "Celkem"
formula B3 "SUM(B2:B2)"
name celkem A3
)d"), QStringLiteral("bench")), path, true);
    return path;
}

void fill(int rows)
{
    for (int row = 2; row < rows + 2; ++row) {
        for (int column = 1; column <= 15; ++column)
            zapisCislo(row, column, true, row * 0.01 + column);
        for (int column = 16; column <= kColumns; ++column)
            zapisText(row, column, QStringLiteral("PS %1%2").arg(row % 977).arg(QChar(u'a' + column - 16)));
    }
}

void BM_WriteAndSave100kRows(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = sablona(folder);
    qint64 size = 0;
    for (auto _ : state) {
        platform::ui::SessionState::instance().reset();
        otevriExcelASablonu(path, false);
        fill(kRows);
        ulozSesitJako(folder.filePath(QStringLiteral("vysledek.xlsx")));
        size = QFileInfo(folder.filePath(QStringLiteral("vysledek.xlsx"))).size();
    }
    platform::ui::SessionState::instance().reset();
    state.counters["file_MB"] = double(size) / (1 << 20);
    state.counters["peak_RSS_MB"] = NejvetsiPametMB();
}
BENCHMARK(BM_WriteAndSave100kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Insert1000RowsNearTheEnd(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = sablona(folder);
    for (auto _ : state) {
        state.PauseTiming();
        platform::ui::SessionState::instance().reset();
        otevriExcelASablonu(path, false);
        fill(kRows);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            vlozRadekUJmena(QStringLiteral("celkem"));
    }
    platform::ui::SessionState::instance().reset();
}
BENCHMARK(BM_Insert1000RowsNearTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
