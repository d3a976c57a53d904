#pragma once

#include "bench/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

// The pass of the summary benchmarks over the synthetic unit: compartments
// built one by one as the pass loads them, only the sets' work timed.

namespace lesodd_bench {

/// The processor time of this thread in seconds: what the work costs when
/// other processes share the machine.
inline double CasProcesoru()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// Runs `krok` for each compartment of the unit, as the pass loads them one
/// by one into the unit (loading is not timed), and then `zaver`; sets the
/// iteration's time and adds the processor time to the counter "cpu_ms".
template <class K, class Z> void Pruchod(benchmark::State &state, K krok, Z zaver)
{
    const auto lhc = std::make_unique<TLHC>();
    using Hodiny = std::chrono::steady_clock;
    Hodiny::duration cas{};
    double procesor = 0;
    const auto mer = [&](auto &&prace) {
        const double p0 = CasProcesoru();
        const auto start = Hodiny::now();
        prace();
        cas += Hodiny::now() - start;
        procesor += CasProcesoru() - p0;
    };
    for (int cislo = 1; cislo <= int(state.range(0)); ++cislo) {
        // The unit holds one compartment: adding one frees the one before.
        TOddeleni *odd = PostavOddeleniCelku(cislo).release();
        lhc->OddeleniMN()->SetNextElement(odd);
        mer([&] { krok(*odd); });
    }
    lhc->OddeleniMN()->Vyprazdni();
    mer(zaver);
    state.SetIterationTime(std::chrono::duration<double>(cas).count());
    state.counters["cpu_ms"] =
        benchmark::Counter(state.counters["cpu_ms"] + procesor * 1000, benchmark::Counter::kAvgIterations);
}

} // namespace lesodd_bench
