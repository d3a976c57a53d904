// The batch corrections of designations, texts, management sets, MZD,
// categories and codes over the large synthetic unit (2,000 compartments
// of 48 species lines), each compartment loaded once by the unit's walk.
// The baseline in the same run is the walk alone; goal: every correction
// of the table adds at most 2 s to it (counter "navic_s", processor
// times). The cadastral conversions read an index of their tables.

#include "bench/PruchodVelkymCelkem.h"

#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

namespace {

using lesodd_bench::PruchodVelkymCelkem;

void BM_OpravyOznaceniAKodu(benchmark::State &state)
{
    // The messages some corrections give about the synthetic data are kept, not shown.
    const platform::ui::ScopedInteraction ui;
    THlaseniOprav hlaseni;
    QHash<qint32, TKatastr6> katastry6;
    QHash<qint32, qint32> katastry2001;
    for (qint32 i = 0; i < 13000; ++i) {
        katastry6.insert(600000 + i, {500000 + i, 3000 + i % 200});
        katastry2001.insert(700000 + i, 600000 + i);
    }
    const TPrevodKatastru prevod(katastry6, katastry2001);
    TKontextOprav kontext{hlaseni, &prevod, false};
    lesodd_bench::VelkyCelek(); // generated before anything is timed
    double zaklad = 0, sOpravami = 0;
    for (auto _ : state) {
        zaklad += PruchodVelkymCelkem([](TOddeleni &) {});
        sOpravami += PruchodVelkymCelkem([&](TOddeleni &oddeleni) {
            for (const TOpravaOddeleni &oprava : OpravyOznaceniAKodu())
                oprava.Proved(oddeleni, kontext);
        });
    }
    state.counters["pruchod_s"] = zaklad / double(state.iterations());
    state.counters["navic_s"] = (sOpravami - zaklad) / double(state.iterations());
}
BENCHMARK(BM_OpravyOznaceniAKodu)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
