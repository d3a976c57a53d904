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
// - loading a compartment with its entry colours, as the data-entry program
//   loads it, editing one species line and saving it: 30 ms;
// - the data-entry program's Alt+PgDn from a compartment holding one edited
//   species line, the save asked for and answered yes (saving the old
//   compartment with its colours, loading the next one with them and
//   redisplaying the window, which is not shown): 30 ms; the load, edit and
//   save above is measured in the same run as its baseline ("x_ulozeni");
// - the data-entry program's start-up, the data folder chosen in its
//   chooser, to its main window with the first compartment shown: 0.5 s.

#include "bench/CteniPorostu.h"
#include "bench/NejvetsiPamet.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "bench/AplikaceBenchmarku.h"
#include "bench/GenerovanyCelek.h"
#include "bench/ProstrediZorvanu.h"
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>

namespace {

constexpr int kOddeleni = lesodd_bench::OddeleniVelkehoCelku;

/// The suite folder of the unit in the build folder.
QString Sada()
{
    return lesodd_bench::SlozkaCelku(QStringLiteral("celek%1").arg(kOddeleni));
}

double Generuj(const QString &Cil)
{
    return lesodd_bench::GenerujCelek(Cil, kOddeleni);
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

/// Loads compartment `cislo` with its entry colours, edits its first species
/// line and saves it, as the data-entry program does.
bool UpravAUloz(TOvr98 &modul, int cislo, int vyska)
{
    std::unique_ptr<TOddeleni> oddeleni = NactiOddeleni98(QString::number(cislo), modul, false);
    TDrevina *drevina = AktualniDrevina(*oddeleni);
    drevina->SetPropertyAsInteger(QStringLiteral("VYSKA"), vyska);
    drevina->SetBylEditovan(true);
    NastavZpusobyZadaniZBarev(*oddeleni);
    return UlozZmenyOddeleni_DB98(*oddeleni, modul, false);
}

void BM_UpravDrevinuAUloz(benchmark::State &state)
{
    lesodd_bench::Priprav();
    const QString &kopie = Kopie();
    NastavMistaVyhledavani({kopie, kopie, kopie});
    TOvr98 modul;
    // The module opens its tables and binds its columns with the first
    // compartment, as the program does once for a session: not timed.
    if (!UpravAUloz(modul, kOddeleni, 10))
        state.SkipWithError("the save failed");
    int n = 0;
    for (auto _ : state) {
        ++n;
        if (!UpravAUloz(modul, 1 + (n * 37) % kOddeleni, 10 + n % 20))
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_UpravDrevinuAUloz)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The data-entry program's Alt+PgDn through its main window (not shown),
/// from a compartment holding one edited species line, the save answered
/// yes, after the session's first such switch. The argument is the unit's loading mode: 0 reads and writes the
/// colours, as the program does; 1 leaves them out. The baseline, loading,
/// editing and saving one compartment in the same mode through the same
/// module, is measured in the same run ("ulozeni_ms", "x_ulozeni").
void BM_ZmenaOddeleni(benchmark::State &state)
{
    lesodd_bench::Priprav();
    (void)AplikaceBenchmarku();
    const platform::ui::ScopedInteraction ui; // a message would be a failure
    const QString &kopie = Kopie();
    NastavMistaVyhledavani({kopie, kopie, kopie});
    const lesodd_bench::TProstrediZorvanu prostredi;
    const int rezim = int(state.range(0));
    double zmena = 0, ulozeni = 0;
    {
        TLesniCelek celek;
        celek.UrciZdroj(false, lhcgen::SlozkaDat(kopie), false, false);
        celek.SetRezimNacitani(quint8(rezim));
        TMainForm okno;
        okno.NastavLesniCelek(&celek);
        const QString prvni = QStringLiteral("  1");
        ZmenOddeleni(&okno, celek, prvni, false);
        int n = 0;
        const auto upravAPrejdi = [&] {
            TDrevina *drevina = AktualniDrevina(*celek.LHC().AktualniOddeleni());
            drevina->SetPropertyAsInteger(QStringLiteral("VYSKA"), 10 + ++n % 20);
            drevina->SetBylEditovan(true);
            ui->pushAnswer(platform::ui::Answer::Yes);
            const double t0 = CasProcesoru();
            okno.FormKeyDown(Qt::Key_PageDown, Qt::AltModifier);
            return CasProcesoru() - t0;
        };
        // The session's first save opens the writers of the tables it
        // changes: measured apart ("prvni_ms").
        state.counters["prvni_ms"] = upravAPrejdi() * 1000;
        for (auto _ : state) {
            state.PauseTiming();
            if (celek.LHC().AktualniOddeleni()->ODD() == kOddeleni)
                ZmenOddeleni(&okno, celek, prvni, false);
            state.ResumeTiming();
            zmena += upravAPrejdi();
            state.PauseTiming();
            const double t1 = CasProcesoru();
            if (!UpravAUloz(celek.DejOvr98(), kOddeleni + 1 - n, 10 + n % 20))
                state.SkipWithError("the baseline's save failed");
            ulozeni += CasProcesoru() - t1;
            state.ResumeTiming();
        }
        if (ui->count(platform::ui::ScriptedInteraction::Kind::Message) > 0)
            state.SkipWithError("a switch reported something");
    }
    state.counters["zmena_ms"] = benchmark::Counter(zmena * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ulozeni_ms"] = benchmark::Counter(ulozeni * 1000, benchmark::Counter::kAvgIterations);
    state.counters["x_ulozeni"] = zmena / ulozeni;
}
BENCHMARK(BM_ZmenaOddeleni)->Unit(benchmark::kMillisecond)->Iterations(40)->Arg(0)->Arg(1);

/// The data-entry program's start-up: its main window made, the data folder
/// answered in the chooser, the unit opened and the compartment it starts on
/// loaded and shown (the window itself is not put on a screen).
void BM_StartZorvanu(benchmark::State &state)
{
    lesodd_bench::Priprav();
    (void)AplikaceBenchmarku();
    const QString &kopie = Kopie();
    NastavMistaVyhledavani({kopie, kopie, kopie});
    // The program reads the code lists of its suite folder, which is the
    // unit's here, not the folder of the benchmark.
    qputenv("LESNISADA_SUITE_DIR", kopie.toLocal8Bit());
    double start = 0;
    std::string chyba;
    for (auto _ : state) {
        const lesodd_bench::TProstrediZorvanu prostredi;
        const platform::ui::ScopedInteraction ui;
        ui->pushFileName(lhcgen::SlozkaDat(kopie));
        const double t0 = CasProcesoru();
        TMainForm okno;
        okno.FormShow();
        start += CasProcesoru() - t0;
        if (!okno.LesniCelek() || !okno.LesniCelek()->LHC().AktualniOddeleni()) {
            chyba = ("no compartment was shown: "
                     + ui->texts({platform::ui::ScriptedInteraction::Kind::Message,
                                  platform::ui::ScriptedInteraction::Kind::Warning,
                                  platform::ui::ScriptedInteraction::Kind::Error})
                           .join(u'\n'))
                        .toStdString();
            state.SkipWithError(chyba.c_str());
        }
    }
    qunsetenv("LESNISADA_SUITE_DIR");
    state.counters["start_ms"] = benchmark::Counter(start * 1000, benchmark::Counter::kAvgIterations);
    state.counters["rss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_StartZorvanu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GenerujCelek(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(Generuj(Sada() + QStringLiteral("_generovani")));
    QDir(Sada() + QStringLiteral("_generovani")).removeRecursively();
}
BENCHMARK(BM_GenerujCelek)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
