// The summary workbooks of the area tables and species areas after the
// computation over the synthetic unit: every enabled set's workbook written
// from its template into "vypocty" (the computation itself is not timed). Run
// at 500 and 2,000 compartments; the counter maxrss_mb is the peak memory of
// the process after the run.

#include "bench/NejvetsiPamet.h"
#include "bench/LesVypocPruchod.h"

#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/sesity/LesSestavy.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

void BM_Sestavy_PlochyADreviny(benchmark::State &state)
{
    Priprav();
    platform::ui::ScopedInteraction interakce;
    QTemporaryDir slozka;
    TOwnerEntity celek;
    TVysledkyCelku vysledky(celek);
    vysledky.ZapniVsechnyVysledky();
    const auto lhc = std::make_unique<TLHC>();
    for (int cislo = 1; cislo <= int(state.range(0)); ++cislo) {
        TOddeleni *odd = PostavOddeleniCelku(cislo).release();
        lhc->OddeleniMN()->SetNextElement(odd);
        vysledky.ZpracujOddeleniDoVysledku(*odd);
    }
    lhc->OddeleniMN()->Vyprazdni();
    vysledky.PlochyObmytObnDobaMN()->VypoctiNormalniPlochy(*vysledky.PlochyVEK_STMN());
    for (auto _ : state) {
        TSestava sestava(vysledky, *lhc, QStringLiteral(FOREST_UNIT_SABLONY), slozka.path());
        ZapisSestavy(sestava);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_Sestavy_PlochyADreviny)
    ->Arg(OddeleniStrednihoCelku)
    ->Arg(OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
