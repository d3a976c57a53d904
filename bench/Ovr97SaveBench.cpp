// The synthetic unit written into the older (97) stand tables and read
// back (compartments of ordinary size: 2 sub-compartments of 3 stands of 2
// stand groups, 2 storeys each, 2 species lines each, with their proposal
// rows). Goals:
// - writing 50, 500 and 2,000 compartments into empty tables
//   (UlozOddeleni_db, one commit per table for the unit, as the generator
//   and the conversions write): 10 s for 2,000 and linear in the
//   compartments; building the compartments in memory is not counted;
// - one compartment saved on its own (with its own commits) into the
//   tables of the 500-compartment unit: 20 ms;
// - opening the module and loading every compartment of the written
//   2,000-compartment unit: 1.5 s.

#include "bench/NejvetsiPamet.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/SlozkyOvr97.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/CommitGroup.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

/// The module over a fixture folder of empty older tables.
void NastavMista(const TSlozkyOvr97 &Slozky)
{
    NastavMistaVyhledavani({Slozky.Cesta(u"nastaveni"), Slozky.Cesta(u"sada"), Slozky.Cesta(u"")});
}

/// Writes compartments 1 to `Oddeleni` of the synthetic unit; inside the
/// timed loop each is built while the clock stands.
void Zapis(benchmark::State &State, TOvr97 &Ovr, int Oddeleni, bool Mereno)
{
    TLHC lhc;
    const platform::data::CommitGroup zapis(Ovr.TabulkyOddeleni());
    for (int i = 1; i <= Oddeleni; ++i) {
        if (Mereno)
            State.PauseTiming();
        TOddeleni *odd = lesodd_bench::PostavOddeleniCelku(i).release();
        lhc.OddeleniMN()->SetNextElement(odd); // frees the one before
        if (Mereno)
            State.ResumeTiming();
        if (!UlozOddeleni_db(*odd, Ovr))
            State.SkipWithError("a compartment was not saved");
    }
}

void BM_UlozCelek97(benchmark::State &state)
{
    lesodd_bench::Priprav();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        auto slozky = std::make_unique<TSlozkyOvr97>();
        NastavMista(*slozky);
        auto ovr = std::make_unique<TOvr97>(slozky->Data());
        state.ResumeTiming();
        Zapis(state, *ovr, int(state.range(0)), true);
        ovr.reset(); // the commits
        state.PauseTiming();
        slozky.reset();
        state.ResumeTiming();
    }
    state.counters["ms_na_oddeleni"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pamet_MB"] = NejvetsiPametMB();
}
BENCHMARK(BM_UlozCelek97)->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UlozOddeleni_db(benchmark::State &state)
{
    lesodd_bench::Priprav();
    const platform::ui::ScopedInteraction ui;
    TSlozkyOvr97 slozky;
    NastavMista(slozky);
    TOvr97 ovr(slozky.Data());
    Zapis(state, ovr, 500, false);
    TLHC lhc;
    TOddeleni *odd = lesodd_bench::PostavOddeleniCelku(501).release();
    lhc.OddeleniMN()->SetNextElement(odd);
    for (auto _ : state)
        if (!UlozOddeleni_db(*odd, ovr))
            state.SkipWithError("the compartment was not saved");
}
BENCHMARK(BM_UlozOddeleni_db)->Unit(benchmark::kMillisecond);

void BM_NactiCelek97(benchmark::State &state)
{
    static QTemporaryDir slozka;
    static const QString sada = [] {
        const QString cil = slozka.filePath(QStringLiteral("celek97"));
        lhcgen::GenerujSadu97(cil, lhcgen::SyntetickyCelek(lesodd_bench::OddeleniVelkehoCelku));
        return cil;
    }();
    lesodd_bench::Priprav();
    const platform::ui::ScopedInteraction ui;
    NastavMistaVyhledavani({sada, sada, sada});
    int nacteno = 0;
    for (auto _ : state) {
        TOvr97 ovr;
        nacteno = 0;
        for (ovr.PrvniOddeleni(); !ovr.KonecOddeleni(); ovr.DalsiOddeleni(), ++nacteno)
            benchmark::DoNotOptimize(ovr.NactiOddeleni_db(nullptr));
    }
    if (nacteno != lesodd_bench::OddeleniVelkehoCelku)
        state.SkipWithError("not every compartment was loaded");
    state.counters["pamet_MB"] = NejvetsiPametMB();
}
BENCHMARK(BM_NactiCelek97)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
