// The element tree of one compartment at a realistic size: 100 stands
// (10 sub-compartments of 10), 5 stand groups each, 2 storeys each, 5 species
// lines each = 5,000 species lines. Building it, and reading every published
// property of every element by index the way a grid does.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace lesodd_bench;

/// Every element below the root (sets included), the root first.
void Sesbirej(TElement *element, std::vector<TElement *> &out)
{
    out.push_back(element);
    if (auto *entity = dynamic_cast<TEntity *>(element))
        for (int i = 0; i < entity->GetCount(); ++i)
            Sesbirej(entity->GetElement(i), out);
}

qint64 PrectiVse(const std::vector<TElement *> &elements)
{
    qint64 chars = 0;
    for (TElement *element : elements) {
        const int count = GetPropCount(element);
        for (int p = 0; p < count; ++p)
            chars += GetPropValueByIndex(element, p).size();
    }
    return chars;
}

void BM_LesOdd_Build5000Species(benchmark::State &state)
{
    Priprav();
    for (auto _ : state) {
        std::unique_ptr<TLHC> lhc = PostavOddeleni();
        benchmark::DoNotOptimize(lhc.get());
        state.PauseTiming();
        lhc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Dilcu * PorostuNaDilec * SkupinNaPorost * EtaziNaSkupinu *
                            DrevinNaEtaz);
}
BENCHMARK(BM_LesOdd_Build5000Species)->Unit(benchmark::kMillisecond);

void BM_LesOdd_ReadAllProperties(benchmark::State &state)
{
    Priprav();
    std::unique_ptr<TLHC> lhc = PostavOddeleni();
    // The first read makes the lazy sets (deleted categories and the like)
    // that the getters publish; the timed reads see the settled tree.
    std::vector<TElement *> elements;
    Sesbirej(lhc.get(), elements);
    benchmark::DoNotOptimize(PrectiVse(elements));
    elements.clear();
    Sesbirej(lhc.get(), elements);
    qint64 properties = 0;
    for (TElement *element : elements)
        properties += GetPropCount(element);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrectiVse(elements));
    state.counters["elements"] = double(elements.size());
    state.counters["properties"] = double(properties);
    state.SetItemsProcessed(state.iterations() * properties);
}
BENCHMARK(BM_LesOdd_ReadAllProperties)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
