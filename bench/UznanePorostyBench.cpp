// The recognised seed stands over the synthetic unit: every compartment
// handed to the set (class C lines, which the old stands of the synthetic
// unit give) and the forms of decree 44/2010 written from the rows. Run at
// 500 and 2,000 compartments; the counter maxrss_mb is the peak memory of
// the process after the run.

#include "bench/NejvetsiPamet.h"
#include "bench/LesVypocPruchod.h"

#include "forest/unit/formulare/UznanePorosty.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

void BM_UznanePorosty_VypocetAFormulare(benchmark::State &state)
{
    Priprav();
    platform::ui::ScopedInteraction interakce;
    QTemporaryDir slozka;
    const auto lhc = std::make_unique<TLHC>();
    for (int cislo = 1; cislo <= int(state.range(0)); ++cislo)
        lhc->OddeleniMN()->SetNextElement(PostavOddeleniCelku(cislo).release());
    TUznanePorostyMN sada;
    sada.SetProvadetVypocet(true);
    sada.SetTiskAB(false);
    for (auto _ : state) {
        sada.FreeAll();
        for (TOddeleni *odd : PrvkyMnoziny<TOddeleni>(lhc->OddeleniMN())) {
            sada.SetAktualniOddeleni(odd);
            sada.ZpracujOddeleni();
        }
        if (!UznanePorosty44DoXLS(sada, *lhc, QStringLiteral(FOREST_UNIT_SABLONY), slozka.path()))
            state.SkipWithError("a form was not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
    state.counters["rows"] = double(sada.PocetPrvku());
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_UznanePorosty_VypocetAFormulare)
    ->Arg(OddeleniStrednihoCelku)
    ->Arg(OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
