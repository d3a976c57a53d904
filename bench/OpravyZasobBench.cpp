// The batch corrections of stocks, shares, entry colours, interventions and
// thinning over the large synthetic unit (2,000 compartments of 48 species
// lines), each compartment loaded once by the unit's walk. The baseline in
// the same run is the walk alone; goal: the corrections of the table add at
// most 3 s to it (counter "navic_s", processor times).

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

lesodd_bench::TVelkyCelek &Celek()
{
    static lesodd_bench::TVelkyCelek celek;
    return celek;
}

/// The processor seconds of one walk over the unit with `Krok` on each compartment.
double Pruchod(const std::function<void(TOddeleni &)> &Krok)
{
    const double c0 = CasProcesoru();
    TLesniCelek celek;
    celek.UrciZdroj(false, Celek().Data(), true, true);
    celek.ObnovSeznamANactiPrvniOddeleni();
    for (;;) {
        Krok(*celek.LHC().AktualniOddeleni());
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
    }
    return CasProcesoru() - c0;
}

void BM_OpravyZasobAZasahu(benchmark::State &state)
{
    // The messages some corrections give about the synthetic data are kept, not shown.
    const platform::ui::ScopedInteraction ui;
    THlaseniOprav hlaseni;
    TKontextOprav kontext{hlaseni, nullptr, false};
    Celek(); // generated before anything is timed
    double zaklad = 0, sOpravami = 0;
    for (auto _ : state) {
        zaklad += Pruchod([](TOddeleni &) {});
        sOpravami += Pruchod([&](TOddeleni &oddeleni) {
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
