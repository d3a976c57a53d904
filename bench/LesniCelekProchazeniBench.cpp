// The walk of a unit over its stand database (ObnovSeznamANactiPrvniOddeleni,
// then NactiDalsiOddeleni until JeKonecOddeleni), each compartment replacing
// the one before in TLHC, on the large synthetic unit: 2,000 compartments of
// 48 species lines. The baseline in the same run reads every value of every
// row of the same stand tables with the Paradox engine alone. Goal: the walk
// at most three times the baseline (counter "x_cteni", processor times); the
// memory the walk holds does not grow
// with the compartments walked (counter "rust_MB": resident memory after the
// walk less after its first tenth).
//
// On the same unit, through the unit's own walk of the summaries
// (OddeleniZdroje), each compartment loaded once:
// - the full computation pass from opening the unit, with all fifty sets and
//   their fifty tables written into "vypocty": goal 2 s, "rust_MB" as above;
// - loading alone, and the area sums (TSumarLHC) over the walk: goal, the
//   sums add at most 25 % to loading (counter "navic_pct").
//
// The owners of the unit collected with their stands (VytvorSeznamMajitelu),
// against one walk of the unit in the same run: goal, at most 1.5 times the
// walk (counter "x_pruchod", processor times).

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Folivar15/areatables/E_leslhc.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

/// Resident memory of the process in MB.
double RezidentniMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> cisla = statm.readAll().split(' ');
    return cisla.size() > 1 ? cisla[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

lesodd_bench::TVelkyCelek &Celek()
{
    static lesodd_bench::TVelkyCelek celek;
    return celek;
}

void BM_ProchazeniCelku98(benchmark::State &state)
{
    lesodd_bench::TVelkyCelek &velky = Celek();
    double rust = 0, pruchod = 0, cteni = 0;
    for (auto _ : state) {
        const double c0 = CasProcesoru();
        TLesniCelek celek;
        celek.UrciZdroj(false, velky.Data(), true, true);
        const auto t0 = std::chrono::steady_clock::now();
        celek.ObnovSeznamANactiPrvniOddeleni();
        // Opening the module, the list and the first compartment.
        state.counters["prvni_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        int nacteno = 1;
        double poDesetine = 0;
        while (!celek.JeKonecOddeleni()) {
            celek.NactiDalsiOddeleni(false);
            if (++nacteno == lesodd_bench::OddeleniVelkehoCelku / 10)
                poDesetine = RezidentniMB();
        }
        pruchod += CasProcesoru() - c0;
        rust = RezidentniMB() - poDesetine;
        if (nacteno != lesodd_bench::OddeleniVelkehoCelku)
            state.SkipWithError("the walk did not visit every compartment");
        state.PauseTiming();
        const double c1 = CasProcesoru();
        benchmark::DoNotOptimize(PrectiTabulkyPorostu(velky.Data()));
        cteni += CasProcesoru() - c1;
        state.ResumeTiming();
    }
    state.counters["rust_MB"] = rust;
    state.counters["oddeleni"] = lesodd_bench::OddeleniVelkehoCelku;
    state.counters["cteni_ms"] = benchmark::Counter(cteni * 1000, benchmark::Counter::kAvgIterations);
    state.counters["x_cteni"] = pruchod / cteni;
}
BENCHMARK(BM_ProchazeniCelku98)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The unit connected to the synthetic unit's stand database.
struct TPripojenyCelek
{
    TPripojenyCelek()
    {
        celek.UrciZdroj(false, Celek().Data(), true, true);
        celek.PripojZdroj();
    }
    TLesniCelek celek;
};

/// The unit's walk, with the resident memory taken after its first tenth
/// into `poDesetine`; `nacteno` counts the compartments handed over.
TZdrojOddeleni SeZmerenimPameti(TLesniCelek &celek, double &poDesetine, int &nacteno)
{
    return [zdroj = celek.OddeleniZdroje(), &poDesetine, &nacteno](
               const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
        zdroj([&](TLesniSlozenyPrvek &oddeleni) {
            zpracuj(oddeleni);
            if (++nacteno == lesodd_bench::OddeleniVelkehoCelku / 10)
                poDesetine = RezidentniMB();
        });
    };
}

void BM_VypocetCelku98(benchmark::State &state)
{
    // The synthetic unit is made before the timing: run alone, the first
    // iteration would time its generation too.
    Celek();
    double rust = 0;
    double zapis = 0;
    for (auto _ : state) {
        TPripojenyCelek pripojeny;
        TLesniCelek &celek = pripojeny.celek;
        celek.ZapniVsechnyVysledky();
        double poDesetine = 0;
        int nacteno = 0;
        celek.TVysledkyCelku::ZpracujVsechnaOddeleni(SeZmerenimPameti(celek, poDesetine, nacteno));
        rust = RezidentniMB() - poDesetine;
        const auto t0 = std::chrono::steady_clock::now();
        celek.UlozVysledkyDoTabulek();
        zapis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (nacteno != lesodd_bench::OddeleniVelkehoCelku)
            state.SkipWithError("the pass did not visit every compartment");
    }
    state.counters["rust_MB"] = rust;
    state.counters["zapis_ms"] = zapis;
}
BENCHMARK(BM_VypocetCelku98)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Loading every compartment through the summaries' walk, and the area sums
/// over the same walk, alternately in each iteration.
void BM_SumarCelku98(benchmark::State &state)
{
    TPripojenyCelek pripojeny;
    TLesniCelek &celek = pripojeny.celek;
    double nacteni = 0, sumar = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        int nacteno = 0;
        celek.OddeleniZdroje()([&](TLesniSlozenyPrvek &) { ++nacteno; });
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SumarCelku(celek)->PorostniPuda);
        const auto t2 = std::chrono::steady_clock::now();
        nacteni += std::chrono::duration<double, std::milli>(t1 - t0).count();
        sumar += std::chrono::duration<double, std::milli>(t2 - t1).count();
        if (nacteno != lesodd_bench::OddeleniVelkehoCelku)
            state.SkipWithError("the walk did not visit every compartment");
    }
    const double n = double(state.iterations());
    state.counters["nacteni_ms"] = nacteni / n;
    state.counters["sumar_ms"] = sumar / n;
    state.counters["navic_pct"] = (sumar - nacteni) / nacteni * 100;
}
BENCHMARK(BM_SumarCelku98)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One walk of the unit and the owners collected over another walk,
/// alternately in each iteration, each on a unit of its own.
void BM_MajiteleCelku98(benchmark::State &state)
{
    double pruchod = 0, majitele = 0;
    int pocetMajitelu = 0;
    for (auto _ : state) {
        {
            TPripojenyCelek pripojeny;
            const double c0 = CasProcesoru();
            pripojeny.celek.ObnovSeznamANactiPrvniOddeleni();
            while (!pripojeny.celek.JeKonecOddeleni())
                pripojeny.celek.NactiDalsiOddeleni(false);
            pruchod += CasProcesoru() - c0;
        }
        TPripojenyCelek pripojeny;
        const double c1 = CasProcesoru();
        pripojeny.celek.VytvorSeznamMajitelu();
        majitele += CasProcesoru() - c1;
        pocetMajitelu = pripojeny.celek.CiselNexor().MajetkyMN()->GetCount();
    }
    const double n = double(state.iterations());
    state.counters["pruchod_ms"] = pruchod * 1000 / n;
    state.counters["majitele_ms"] = majitele * 1000 / n;
    state.counters["x_pruchod"] = majitele / pruchod;
    state.counters["majitelu"] = pocetMajitelu;
}
BENCHMARK(BM_MajiteleCelku98)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
