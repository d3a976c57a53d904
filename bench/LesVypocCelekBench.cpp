// The whole summary computation over the synthetic unit as the pass runs it:
// the unit written by the generator program (tools/lhcgen) into the build
// folder, its stand database opened, every compartment loaded in table order
// (each replacing the one before) and handed to all fifty result sets of the
// unit in their order with their progress texts, and then the fifty result
// tables written into "vypocty". Goal at 2,000 compartments: 2 s (the
// counter cpu_ms, the processor time, where the machine is shared). The
// counter nacteni_ms is the opening and loading alone, measured in the same
// run. Run at 500 and 2,000 compartments: the counter maxrss_mb, the peak
// memory of the process after the run, shows whether memory grows with the
// compartments.

#include "bench/GenerovanyCelek.h"
#include "bench/LesVypocPruchod.h"
#include "bench/NejvetsiPamet.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

/// The data folder of the unit of `oddeleni` compartments, written once per
/// run, with the search places set to its suite folder.
QString DataCelku(int oddeleni)
{
    const QString sada = SlozkaCelku(QStringLiteral("vypocty%1").arg(oddeleni));
    static QStringList hotove;
    if (!hotove.contains(sada)) {
        (void)GenerujCelek(sada, oddeleni);
        hotove.append(sada);
    }
    NastavMistaVyhledavani({sada, sada, sada});
    return lhcgen::SlozkaDat(sada);
}

/// The unit connected to its stand database from the start.
struct TPripojenyCelek
{
    explicit TPripojenyCelek(const QString &data)
    {
        celek.UrciZdroj(false, data, true, true);
        celek.PripojZdroj();
    }
    TLesniCelek celek;
};

void BM_Celek_VsechnyVypoctyATabulky(benchmark::State &state)
{
    Priprav();
    const QString data = DataCelku(int(state.range(0)));
    double vypocet = 0, nacteni = 0;
    for (auto _ : state) {
        const double t0 = CasProcesoru();
        {
            TPripojenyCelek pripojeny(data);
            pripojeny.celek.ZapniVsechnyVysledky();
            pripojeny.celek.ZpracujVsechnaOddeleni();
            pripojeny.celek.UlozVysledkyDoTabulek();
        }
        vypocet += CasProcesoru() - t0;
        state.PauseTiming();
        const double t1 = CasProcesoru();
        {
            TPripojenyCelek pripojeny(data);
            pripojeny.celek.OddeleniZdroje()([](TLesniSlozenyPrvek &) {});
        }
        nacteni += CasProcesoru() - t1;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
    state.counters["cpu_ms"] = benchmark::Counter(vypocet * 1000, benchmark::Counter::kAvgIterations);
    state.counters["nacteni_ms"] = benchmark::Counter(nacteni * 1000, benchmark::Counter::kAvgIterations);
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_Celek_VsechnyVypoctyATabulky)
    ->Arg(OddeleniStrednihoCelku)
    ->Arg(OddeleniVelkehoCelku)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
