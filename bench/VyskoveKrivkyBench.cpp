// Fitting the three height-curve models to 10,000 measured heights: the
// goal is every model within 50 ms.

#include "programs/Volmark/core/UModVGr.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void Vysky(TVector &d, TVector &h)
{
    std::uint32_t stav = 7;
    for (int i = 0; i < 10000; ++i) {
        stav = stav * 1664525u + 1013904223u;
        const long double x = 8 + (stav >> 8) % 600 / 10.0L;
        d.push_back(x);
        h.push_back(VyskaMichajlov(TVector{40, -15}, x) * (1 + ((stav & 0xFF) / 255.0L - 0.5L) * 0.1L));
    }
}

void VsechnyModely(benchmark::State &state)
{
    TVector d;
    TVector h;
    Vysky(d, h);
    for (auto _ : state) {
        benchmark::DoNotOptimize(VyrovnejNaslund(d, h));
        benchmark::DoNotOptimize(VyrovnejLevakovic(d, h));
        benchmark::DoNotOptimize(VyrovnejMichajlov(d, h));
    }
}
BENCHMARK(VsechnyModely)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
