// The output-tables computation over the large synthetic unit (2,000
// compartments of 48 species lines), in the same run:
// - the two walks of the computation with no work in them: the unit loaded
//   twice, compartment by compartment (counter "nacteni_s");
// - the whole computation: both phases with the classification, the
//   estimates and the small work tables (counter "vypocet_s"). Goal: at most
//   5 s beyond loading the unit twice (counter "navic_s", wall times;
//   "navic_cpu_s" in processor times); the work of each phase alone in
//   "faze1_ms" and "faze2_ms", the peak resident memory in "pamet_MB".

#include "bench/AplikaceBenchmarku.h"
#include "bench/CteniPorostu.h"
#include "bench/NejvetsiPamet.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/vypocet/Vypocet.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Hodiny = std::chrono::steady_clock;

double Sekundy(Hodiny::time_point od)
{
    return std::chrono::duration<double>(Hodiny::now() - od).count();
}

// A step that adds the time of the work it wraps to `cas`.
TKrokVypoctu Merene(TKrokVypoctu krok, double &cas)
{
    return [krok = std::move(krok), &cas](TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane) {
        const auto t0 = Hodiny::now();
        krok(stav, oddeleni, vybrane);
        cas += Sekundy(t0);
    };
}

void BM_VypocetRendalu(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    static const lesodd_bench::TVelkyCelek velky;
    QTemporaryDir pracovni;
    const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
    RendalContext kontext;
    kontext.SlozkaProgramu = pracovni.path();
    kontext.PracovniSlozka = pracovni.path() + u'/';
    kontext.KodLHC = QStringLiteral("999999");
    kontext.PlatnostOd = QStringLiteral("2021");
    kontext.PlatnostDo = QStringLiteral("2030");
    kontext.Databaze = std::make_shared<platform::data::Session>();
    const platform::text::PathResolver cesty(sada);
    kontext.Databaze->addDatabase(QStringLiteral("RendalCiselnik"), QDir(sada).filePath(QStringLiteral("CISELNIK")),
                                  cesty);
    kontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), pracovni.path(), cesty);

    double nacteni = 0, vypocet = 0, nacteniCpu = 0, vypocetCpu = 0, faze1 = 0, faze2 = 0;
    for (auto _ : state) {
        TLesniCelek celek;
        celek.UrciZdroj(false, velky.Data(), true, true);
        celek.PripojZdroj();
        TPruchodLesnimCelkem pruchod(celek);
        TVypocet prazdny(kontext);
        prazdny.NastavKroky({}, {});
        auto t0 = Hodiny::now();
        double c0 = CasProcesoru();
        (void)prazdny.Vypocet(pruchod);
        nacteni += Sekundy(t0);
        nacteniCpu += CasProcesoru() - c0;

        TVypocet uplny(kontext);
        uplny.NastavKroky(Merene(KrokPrvniFaze, faze1), Merene(KrokDruheFaze, faze2));
        t0 = Hodiny::now();
        c0 = CasProcesoru();
        (void)uplny.Vypocet(pruchod);
        vypocet += Sekundy(t0);
        vypocetCpu += CasProcesoru() - c0;
    }
    const double n = double(state.iterations());
    state.counters["nacteni_s"] = nacteni / n;
    state.counters["vypocet_s"] = vypocet / n;
    state.counters["navic_s"] = (vypocet - nacteni) / n;
    state.counters["navic_cpu_s"] = (vypocetCpu - nacteniCpu) / n;
    state.counters["faze1_ms"] = faze1 * 1000 / n;
    state.counters["faze2_ms"] = faze2 * 1000 / n;
    state.counters["pamet_MB"] = NejvetsiPametMB();
}
BENCHMARK(BM_VypocetRendalu)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
