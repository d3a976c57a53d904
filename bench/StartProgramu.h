#pragma once

// What the start-up benchmarks of the programs share: the synthetic units,
// the measured start of a main window and the benchmark program's main.

#include "bench/AplikaceBenchmarku.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace lesodd_bench {

/// The suite folder of a synthetic unit of that many compartments, written
/// in process once per run into a temporary folder.
inline QString SadaSyntetickehoCelku(int oddeleni)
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

/// Measures the start of a main window on the synthetic unit of
/// state.range(0) compartments: made, started by `spust` (false: the
/// start-up failed), shown offscreen; its destruction is not measured.
template <class TOkno, class FSpust> void MerStartOkna(benchmark::State &state, FSpust spust)
{
    const QString sada = SadaSyntetickehoCelku(int(state.range(0)));
    NastavMistaVyhledavani({sada, sada, sada});
    for (auto _ : state) {
        auto okno = std::make_unique<TOkno>();
        if (!spust(*okno)) {
            state.SkipWithError("the start-up failed");
            break;
        }
        okno->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        okno.reset();
        state.ResumeTiming();
    }
}

/// The main of a start-up benchmark: the application, a scripted
/// interaction service that answers yes and records nothing, the classes.
inline int SpustBenchmarkyStartu(int argc, char **argv)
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

} // namespace lesodd_bench
