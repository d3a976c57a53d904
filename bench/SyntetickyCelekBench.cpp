// The synthetic unit of 2,000 compartments (about 100,000 species lines),
// written on demand into the build folder by the generator (tools/lhcgen),
// never kept in the repository. Goals:
// - generating the unit: 60 s;
// - opening the stand database module and loading every compartment in
//   table order, each replacing the one before (the walk of the summary
//   pass and the print program): 1 s, and at most 3 times reading every row
//   of the same tables with the Paradox engine in the same run ("x_cteni");
//   the peak memory of the process after the walk ("rss_mb"): 500 MB; the
//   same with the colour columns, as the data-entry program loads;
// - loading a compartment with its colours, editing one species line and
//   saving it with them, as the data-entry program does: 30 ms;
// - switching the unit's compartment through the picker's switch, the old
//   compartment holding one edited species line (loading the new one with
//   its entry colours, saving the old one, the owner window disabled and
//   enabled): 30 ms, against the load and save above as the baseline.

#include "bench/CteniPorostu.h"
#include "bench/NejvetsiPamet.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "bench/AplikaceBenchmarku.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/NastaveniUkladani.h"
#include "forest/ui/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kOddeleni = lesodd_bench::OddeleniVelkehoCelku;

/// The suite folder of the unit in the build folder.
QString Sada()
{
    return QStringLiteral(SUITE_BINARY_DIR "/synteticke/celek%1").arg(kOddeleni);
}

/// Writes the unit with the generator program, so that the generation's
/// memory stays out of this process; returns the seconds it took.
double Generuj(const QString &Cil)
{
    QDir(Cil).removeRecursively();
    QProcess lhcgen;
    lhcgen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    lhcgen.start(QStringLiteral(LHCGEN_PATH), {QStringLiteral("synteticky"), QString::number(kOddeleni), Cil});
    if (!lhcgen.waitForFinished(600000) || lhcgen.exitCode() != 0) {
        std::fprintf(stderr, "lhcgen failed\n");
        std::abort();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The unit, written once per run.
const QString &Celek()
{
    static const QString sada = [] {
        (void)Generuj(Sada());
        return Sada();
    }();
    return sada;
}

/// Opens the module and loads every compartment in table order, with the
/// colour columns unless `BezBarev`.
int Projdi(bool BezBarev)
{
    TOvr98 modul;
    TLHC lhc;
    int nacteno = 0;
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    for (oddeleni.first(); !oddeleni.eof(); ++nacteno)
        lhc.OddeleniMN()->SetNextElement(NactiOddeleniCele_DB98(modul, BezBarev).release());
    return nacteno;
}

void BM_ProchazeniCelku(benchmark::State &state)
{
    lesodd_bench::Priprav();
    NastavMistaVyhledavani({Celek(), Celek(), Celek()});
    double pruchod = 0, cteni = 0;
    for (auto _ : state) {
        const double t0 = CasProcesoru();
        if (Projdi(state.range(0) != 0) != kOddeleni)
            state.SkipWithError("not every compartment was loaded");
        pruchod += CasProcesoru() - t0;
        state.PauseTiming();
        const double t1 = CasProcesoru();
        benchmark::DoNotOptimize(PrectiTabulkyPorostu(lhcgen::SlozkaDat(Celek())));
        cteni += CasProcesoru() - t1;
        state.ResumeTiming();
    }
    state.counters["cteni_ms"] = benchmark::Counter(cteni * 1000, benchmark::Counter::kAvgIterations);
    state.counters["x_cteni"] = pruchod / cteni;
    state.counters["rss_mb"] = NejvetsiPametMB();
}
// 1: without the colour columns (the summary pass and the print program); 0:
// with them, as the data-entry program loads.
BENCHMARK(BM_ProchazeniCelku)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(0);

/// The part of the walk that opens the module (every stand table read).
void BM_OtevreniModulu(benchmark::State &state)
{
    lesodd_bench::Priprav();
    NastavMistaVyhledavani({Celek(), Celek(), Celek()});
    for (auto _ : state) {
        TOvr98 modul;
        benchmark::DoNotOptimize(modul.OtevriTabulku(TKomponentaOvr98::TB_ODD).recordCount());
    }
}
BENCHMARK(BM_OtevreniModulu)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A copy of the unit to write into, so that the walk above keeps reading
/// the unit as written.
const QString &Kopie()
{
    static const QString kopie = [] {
        const QString cil = Sada() + QStringLiteral("_uprava");
        (void)Generuj(cil);
        return cil;
    }();
    return kopie;
}

/// The first species line of the compartment's current storey.
TDrevina *AktualniDrevina(TOddeleni &Oddeleni)
{
    return Oddeleni.Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz()->AktualniDrevina();
}

void BM_UpravDrevinuAUloz(benchmark::State &state)
{
    lesodd_bench::Priprav();
    const QString &kopie = Kopie();
    NastavMistaVyhledavani({kopie, kopie, kopie});
    TOvr98 modul;
    int n = 0;
    for (auto _ : state) {
        const QString cislo = QString::number(1 + (n * 37) % kOddeleni);
        std::unique_ptr<TOddeleni> oddeleni = NactiOddeleni98(cislo, modul, false);
        TDrevina *drevina = AktualniDrevina(*oddeleni);
        drevina->SetPropertyAsInteger(QStringLiteral("VYSKA"), 10 + n++ % 20);
        drevina->SetBylEditovan(true);
        if (!UlozZmenyOddeleni_DB98(*oddeleni, modul, false))
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_UpravDrevinuAUloz)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The data-entry program's switch between two compartments, each left with
/// one species line edited; saving is not asked for. The argument is the
/// unit's loading mode.
void BM_ZmenaOddeleni(benchmark::State &state)
{
    lesodd_bench::Priprav();
    const platform::ui::ScopedInteraction ui; // a message would be a failure
    (void)AplikaceBenchmarku();
    const QString &kopie = Kopie();
    NastavMistaVyhledavani({kopie, kopie, kopie});
    NastaveniUkladani().PtatSeNaUkladani = false;
    TLesniCelek celek;
    celek.UrciZdroj(false, lhcgen::SlozkaDat(kopie), false, false);
    celek.SetRezimNacitani(quint8(state.range(0)));
    QWidget okno;
    const QString cisla[] = {QStringLiteral("  7"), QStringLiteral("1500")};
    if (!ZmenOddeleni(&okno, celek, cisla[0], true))
        state.SkipWithError("the switch was refused");
    int n = 0;
    for (auto _ : state) {
        TDrevina *drevina = AktualniDrevina(*celek.LHC().AktualniOddeleni());
        drevina->SetPropertyAsInteger(QStringLiteral("VYSKA"), 10 + n % 20);
        drevina->SetBylEditovan(true);
        ZmenOddeleni(&okno, celek, cisla[++n % 2], true);
    }
    if (celek.LHC().OddeleniMN()->PocetPrvku() != 1 || ui->count(platform::ui::ScriptedInteraction::Kind::Message) > 0)
        state.SkipWithError("the switch did not end with one compartment and no message");
}
// Loading mode 0 reads and writes the colours, as the data-entry program
// does; 1 leaves them out, as the baseline above does.
BENCHMARK(BM_ZmenaOddeleni)->Unit(benchmark::kMillisecond)->Iterations(40)->Arg(0)->Arg(1);

void BM_GenerujCelek(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(Generuj(Sada() + QStringLiteral("_generovani")));
    QDir(Sada() + QStringLiteral("_generovani")).removeRecursively();
}
BENCHMARK(BM_GenerujCelek)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
