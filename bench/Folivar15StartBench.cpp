// Start-up of the print program to its shown main window: the stand database
// module of the data folder, the unit connected with its header and code
// lists, the management-set code lists, the window filled and shown
// offscreen. Goal: at most 2 s on the synthetic unit of 2,000 compartments
// and within 20 % of the unit of 50 compartments (compare the two rows of one
// run): nothing of the start-up may grow with the unit. The module's opening
// of every stand table, each cursor indexed in memory as it opens, still
// does.

#include "bench/AplikaceBenchmarku.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScriptedInteraction.h"
#include "programs/Folivar15/shell/Uvybhkpt.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

/// The suite folder of a synthetic unit of that many compartments, written
/// once per run.
QString Sada(int oddeleni)
{
    static QTemporaryDir koren;
    static std::map<int, QString> sady;
    QString &sada = sady[oddeleni];
    if (sada.isEmpty()) {
        sada = koren.filePath(QStringLiteral("celek%1").arg(oddeleni));
        lhcgen::GenerujSadu(sada, lhcgen::SyntetickyCelek(oddeleni));
    }
    return sada;
}

void BM_StartDoZobrazenehoOkna(benchmark::State &state)
{
    const QString sada = Sada(int(state.range(0)));
    NastavMistaVyhledavani({sada, sada, sada});
    for (auto _ : state) {
        auto okno = std::make_unique<TFVybHkPt>();
        okno->FormShow();
        okno->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        okno.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartDoZobrazenehoOkna)
    ->Arg(lesodd_bench::OddeleniMalehoCelku)
    ->Arg(lesodd_bench::OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    (void)AplikaceBenchmarku();
    auto ui = std::make_unique<platform::ui::ScriptedInteraction>();
    ui->setDefaultYesNo(true);
    ui->setRecording(false);
    platform::ui::installInteraction(std::move(ui));
    RegisterLesOddClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
