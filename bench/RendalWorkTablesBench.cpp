// The final work tables of the output-tables computation (tables 1 to 6,
// the area table and the area summary, and the list tables) for the large
// synthetic unit (2,000 compartments): the sums of both phases are gathered once, then only the
// writers are timed. Goal: at most 1.5 s (counter "zapis_s"; "zapis_cpu_s"
// in processor time); "radku_ploch" is the number of TABPLOCH rows. The
// whole computation with these writers is RendalComputationBench's.

#include "bench/AplikaceBenchmarku.h"
#include "bench/CteniPorostu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/vypocet/StavVypoctu.h"
#include "programs/Rendal13/vypocet/Vypocet.h"

#include "platform/data/Database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Hodiny = std::chrono::steady_clock;

void BM_PracovniTabulkyRendalu(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    static const lesodd_bench::TVelkyCelek velky;
    const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
    static const TStavVypoctu soucty = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
    QTemporaryDir slozka;
    platform::data::Database pracovni(QStringLiteral("RendalPracovni"), slozka.path());
    double zapis = 0, zapisCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TStavVypoctu stav = soucty;
        state.ResumeTiming();
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        ZapisKoncoveTabulky(pracovni, stav);
        zapis += std::chrono::duration<double>(Hodiny::now() - t0).count();
        zapisCpu += CasProcesoru() - c0;
    }
    const double n = double(state.iterations());
    state.counters["zapis_s"] = zapis / n;
    state.counters["zapis_cpu_s"] = zapisCpu / n;
    state.counters["radku_ploch"] = double(soucty.Plochy.Radky().size());
}
BENCHMARK(BM_PracovniTabulkyRendalu)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
