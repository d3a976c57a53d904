// The element grid of the data-entry windows on a storey of the synthetic
// compartment: a species grid of 20 lines and a grid of 1,000 lines, 25
// columns each, offscreen. An edit is a character typed into a cell and
// Enter, from the key to the model (Enter writes every cell back into its
// species line, then moves to the next column); the window's repaint and
// the posted exit and entry messages run outside the timing and the paint
// is measured on its own. The baseline of an edit is the same writing of
// every cell done directly through the property calls. ObnovVse rebuilds
// the rows.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "bench/AplikaceBenchmarku.h"
#include "bench/MrizkaDrevin.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "framework/elements/E_Class.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lesodd_bench;

/// A window with a grid over a storey of `radku` species lines.
struct TMrizka
{
    explicit TMrizka(int radku)
    {
        Priprav();
        RegisterForestUiClasses();
        lhc = PostavOddeleni();
        TEtaz *etaz = lhc->AktualniEtazKdyzJe();
        mnozina = etaz->DrevinaMN();
        grid = MrizkaDrevin(okno, *etaz, radku);
    }

    QApplication &aplikace = AplikaceBenchmarku();
    QWidget okno;
    std::unique_ptr<TLHC> lhc;
    TLesniMnozina *mnozina = nullptr;
    TStringGridMuj *grid = nullptr;
};

void BM_Grid_TypeAndEnter(benchmark::State &state)
{
    TMrizka m(int(state.range(0)));
    int row = 1;
    for (auto _ : state) {
        m.grid->FocusCell(1, row);
        QLineEdit *editor = m.grid->InplaceEditor();
        QTest::keyClick(editor, '5');
        QTest::keyClick(editor, Qt::Key_Return);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        row = row % (m.grid->RowCount() - 1) + 1;
        state.ResumeTiming();
    }
    state.counters["cells"] = double(m.grid->ColCount() * (m.grid->RowCount() - 1));
}
BENCHMARK(BM_Grid_TypeAndEnter)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Grid_WriteCellsDirectly(benchmark::State &state)
{
    TMrizka m(int(state.range(0)));
    QList<int> indexy;
    for (int col = 0; col < m.grid->ColCount(); ++col)
        indexy.append(IndexProperty(m.grid->SloupecSloupce(col)));
    QList<TObecnyLesniPrvek *> dreviny;
    QList<QStringList> bunky;
    for (int row = 1; row < m.grid->RowCount(); ++row) {
        dreviny.append(m.grid->PrvekRadku(row));
        bunky.append(QStringList());
        for (int col = 0; col < m.grid->ColCount(); ++col)
            bunky.last().append(m.grid->Cells(col, row));
    }
    for (auto _ : state) {
        for (qsizetype row = 0; row < dreviny.size(); ++row)
            for (qsizetype col = 0; col < indexy.size(); ++col)
                SetPropValueByIndex(dreviny.at(row), indexy.at(col), bunky.at(row).at(col));
    }
}
BENCHMARK(BM_Grid_WriteCellsDirectly)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Grid_Paint(benchmark::State &state)
{
    TMrizka m(int(state.range(0)));
    for (auto _ : state)
        m.grid->viewport()->repaint();
    state.counters["cells shown"] = double(m.grid->ColCount() * m.grid->VisibleRowCount());
}
BENCHMARK(BM_Grid_Paint)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Grid_ObnovVse(benchmark::State &state)
{
    TMrizka m(int(state.range(0)));
    for (auto _ : state)
        m.grid->ObnovVse();
}
BENCHMARK(BM_Grid_ObnovVse)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
