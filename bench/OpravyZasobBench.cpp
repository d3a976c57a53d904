// The batch corrections of stocks, shares, entry colours, interventions and
// thinning over the large synthetic unit (2,000 compartments of 48 species
// lines), each compartment loaded once by the unit's walk. The baseline in
// the same run is the walk alone; goal: the corrections of the table add at
// most 3 s to it (counter "navic_s", processor times).

#include "bench/PruchodVelkymCelkem.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

namespace {

using lesodd_bench::PruchodVelkymCelkem;

void BM_OpravyZasobAZasahu(benchmark::State &state)
{
    // The messages some corrections give about the synthetic data are kept, not shown.
    const platform::ui::ScopedInteraction ui;
    THlaseniOprav hlaseni;
    TKontextOprav kontext{hlaseni, nullptr, false};
    lesodd_bench::VelkyCelek(); // generated before anything is timed
    double zaklad = 0, sOpravami = 0;
    for (auto _ : state) {
        zaklad += PruchodVelkymCelkem([](TOddeleni &) {});
        sOpravami += PruchodVelkymCelkem([&](TOddeleni &oddeleni) {
            for (const TOpravaOddeleni &oprava : OpravyZasobAZasahu())
                oprava.Proved(oddeleni, kontext);
        });
    }
    state.counters["pruchod_s"] = zaklad / double(state.iterations());
    state.counters["navic_s"] = (sOpravami - zaklad) / double(state.iterations());
}
BENCHMARK(BM_OpravyZasobAZasahu)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
