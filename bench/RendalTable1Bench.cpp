// Table 1 and the felling indicators of the output-tables program drawn to
// the recording canvas of a 600-dpi landscape sheet, from all 17 category
// rows and the 7 indicator rows. Goal: at most 50 ms each (counters
// "tabulka1_ms" and "etat_ms", wall time; "_cpu_ms" in processor time).

#include "bench/AplikaceBenchmarku.h"
#include "bench/CteniPorostu.h"

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/tabulky/Etat.h"
#include "programs/Rendal13/tabulky/Tabulka1.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"
#include "programs/Rendal13/vypocet/Akumulatory.h"

#include "platform/canvas/RecordingCanvas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using Hodiny = std::chrono::steady_clock;

// The rows are made in memory, so no database or computation takes part. Values match field names
// by position, so a name added to either list needs its value at the same place in each row.
TUdajeStranek Udaje()
{
    TUdajeStranek u;
    u.Vypocet = {QStringLiteral("512007"), QStringLiteral("LHC Horní Ves"), QStringLiteral("2021"),
                 QStringLiteral("2030")};
    u.NazvyKategorii = NaplnNazvyKategorii(false);
    u.VybernyLes = true;
    u.Tezby = {85000, 50000, 30000};
    const QStringList poleTabulky1{"Kateg",    "Plocha",   "Zasoba",       "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
                                   "Plo_Prob", "Plo_Pro_40_N", "Plo_Pror", "Zal_hol",  "Zal_tez"};
    QList<QVariantList> radky;
    // Each category code gives one row of 11 values: the code, then 123.45 times the column index,
    // so Plocha gets 123.45 and Zal_tez, at index 10, gets 1234.5.
    for (const char *kod : KodyKategorii) {
        QVariantList radek{QString::fromLatin1(kod)};
        for (int j = 1; j < poleTabulky1.size(); ++j)
            radek.append(123.45 * j);
        radky.append(radek);
    }
    u.RadkyTabulky1 = {poleTabulky1, radky};
    const QStringList poleEtatu{"Kateg",  "PLocha",  "PrumObm", "PrumObnD", "PloMyt",    "ZasMyt",    "PloMytV",
                                "ZasMytV", "TVzProcVEt", "TVUmis", "TOZProc", "TOUmis", "NPasHaV", "VybPlocha",
                                "VybZasoba", "VybTvyb"};
    QList<QVariantList> etat;
    // The row index enters the value, so the rows differ: PLocha is 10.5 in the first row, and
    // VybTvyb in the last is 10.5 * (6 + 15) = 220.5.
    for (int i = 0; i < 7; ++i) {
        QVariantList radek{QStringLiteral("skupina")};
        for (int j = 1; j < poleEtatu.size(); ++j)
            radek.append(10.5 * (i + j));
        etat.append(radek);
    }
    u.RadkyEtatu = {poleEtatu, etat};
    return u;
}

// Shared by both benchmarks: the input is built once before the loop, and only the call of
// `kresli` lies between the clock readings, so the counters leave out the canvas that the
// benchmark's own time includes.
void Mer(benchmark::State &state, const std::function<void(platform::canvas::Canvas &, const TUdajeStranek &)> &kresli,
         const char *citac)
{
    (void)AplikaceBenchmarku();
    const TUdajeStranek udaje = Udaje();
    double cas = 0, casCpu = 0;
    for (auto _ : state) {
        // A fresh canvas per iteration keeps one drawing's recording from piling onto the next. At
        // 600 dpi, 7016 by 4960 dots is A4 laid on its side.
        platform::canvas::RecordingCanvas platno({7016, 4960}, 600);
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        kresli(platno, udaje);
        cas += std::chrono::duration<double, std::milli>(Hodiny::now() - t0).count();
        // Processor time comes in seconds, hence the factor of 1000; the wall time is already in
        // milliseconds.
        casCpu += (CasProcesoru() - c0) * 1000;
        benchmark::DoNotOptimize(platno.recording().pageCount());
    }
    const double n = double(state.iterations());
    state.counters[std::string(citac) + "_ms"] = cas / n;
    state.counters[std::string(citac) + "_cpu_ms"] = casCpu / n;
}

void BM_Tabulka1(benchmark::State &state)
{
    Mer(state, [](platform::canvas::Canvas &c, const TUdajeStranek &u) { KresliTabulku1(c, u, 0); }, "tabulka1");
}
BENCHMARK(BM_Tabulka1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Etat(benchmark::State &state)
{
    Mer(state, [](platform::canvas::Canvas &c, const TUdajeStranek &u) { KresliEtat(c, u, 0); }, "etat");
}
BENCHMARK(BM_Etat)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
