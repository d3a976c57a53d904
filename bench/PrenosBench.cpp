// The transfer of every compartment of the synthetic unit of 500
// compartments into another stand database: into a copy of the sample unit
// (new compartments, copied whole) and into a copy of the unit itself (the
// merge path: every item is found and kept). Goal: 10 s for 500 compartments.

#include "bench/GenerovanyCelek.h"

#include "programs/Fendol15/prenos/Prenos.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "platform/ui/ScopedInteraction.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kOddeleni = 500;

const QString &Celek()
{
    static const QString sada = [] {
        const QString slozka = lesodd_bench::SlozkaCelku(QStringLiteral("prenos500"));
        lesodd_bench::GenerujCelek(slozka, kOddeleni);
        return slozka;
    }();
    return sada;
}

/// A copy of the synthetic unit's suite folder.
struct TKopieCelku : TKopieVzorku
{
    TKopieCelku()
        : TKopieVzorku(Celek())
    {
    }
};

TOdpovedStretu Ponechat(const QString &, bool, const QString &)
{
    return {QStringLiteral("N"), {}};
}

template <class Cil> void Prenes(benchmark::State &state)
{
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Cil> cil(std::in_place);
        std::optional<TOvr98> zdroj(std::in_place, lhcgen::SlozkaDat(Celek()));
        std::optional<TOvr98> modul(std::in_place, lhcgen::SlozkaDat(cil->Sada()));
        state.ResumeTiming();
        TPrenos(*zdroj, *modul, &Ponechat).PrenesVsechnaOddeleni();
        state.PauseTiming();
        modul.reset();
        zdroj.reset();
        cil.reset();
        state.ResumeTiming();
    }
    state.counters["oddeleni"] = kOddeleni;
}

void BM_PrenosDoVzorku(benchmark::State &state)
{
    Prenes<TKopieVzorku>(state);
}
BENCHMARK(BM_PrenosDoVzorku)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PrenosDoStejnehoCelku(benchmark::State &state)
{
    Prenes<TKopieCelku>(state);
}
BENCHMARK(BM_PrenosDoStejnehoCelku)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
