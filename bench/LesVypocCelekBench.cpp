// The whole summary computation over the synthetic unit: every compartment,
// built in memory in turn as the pass loads them, handed to all fifty result
// sets of the unit in their order with their progress texts, and then the
// fifty result tables written into "vypocty" beside the old ones and moved
// into place. Building a compartment is not timed. Run at 500 and 2,000
// compartments: the counter maxrss_mb, the peak memory of the process after
// the run, shows whether memory grows with the compartments. The counter
// cpu_ms is the processor time of the timed work.

#include "bench/NejvetsiPamet.h"
#include "bench/LesVypocPruchod.h"

#include "forest/unit/celek/E_lesCelVysledky.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

void BM_Celek_VsechnyVypoctyATabulky(benchmark::State &state)
{
    Priprav();
    QTemporaryDir slozka;
    for (auto _ : state) {
        TOwnerEntity celek;
        TVysledkyCelku vysledky(celek);
        vysledky.ZapniVsechnyVysledky();
        Pruchod(state, [&](TOddeleni &odd) { vysledky.ZpracujOddeleniDoVysledku(odd); },
                [&] { vysledky.UlozVysledkyDoTabulek(slozka.path()); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_Celek_VsechnyVypoctyATabulky)
    ->Arg(OddeleniStrednihoCelku)
    ->Arg(OddeleniVelkehoCelku)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
