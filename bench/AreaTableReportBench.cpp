// The area table report (its left page) over TABPLOCH.DB of the large
// synthetic unit (2,000 compartments): its pagination, the preview of its
// last page and the printing of its last page alone on the recording
// printer. Goals: pagination at most 1 s ("strankovani_s"); the last page,
// previewed or printed, at most 1.5 × pagination ("nahled_s", "tisk_s").
// "..._cpu_s" in processor time; "radku" the TABPLOCH rows.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/PlochovaTabulka.h"
#include "programs/Rendal13/vypocet/PlosnaTabulka.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

// The work folder with the area table of the large unit.
struct TPracovniSlozka : TPracovniSlozkaRendalu
{
    TPracovniSlozka()
    {
        const lesodd_bench::TVelkyCelek velky;
        const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
        const TStavVypoctu stav = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
        ZapisPlosneTabulky(Pracovni(), stav.Plochy);
    }
};

void BM_PlochovaTabulka(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const platform::ui::ScopedInteraction ui;
    static TPracovniSlozka pracovni;
    const std::unique_ptr<platform::canvas::TSestCanvas> sestava = SestavaPloTab(pracovni.kontext, true, false);
    const int posledni = sestava->PocetStranek();
    const auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    switch (state.range(0)) {
    case 0:
        ZmerSestavu(state, "strankovani", [&] { sestava->Strankuj(); });
        break;
    case 1:
        ZmerSestavu(state, "nahled", [&] { benchmark::DoNotOptimize(sestava->Stranka(posledni, 96)); });
        break;
    default:
        ZmerSestavu(state, "tisk", [&] { platform::canvas::TiskniRozsah(*sestava, posledni, posledni); });
        if (tiskarny->jobs().isEmpty() || tiskarny->jobs().back()->pages->pageCount() != 1)
            state.SkipWithError("the last page alone was not printed");
        break;
    }
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
    state.counters["stranek"] = posledni;
    state.counters["radku"] = sestava->Radky().rowCount();
}
BENCHMARK(BM_PlochovaTabulka)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
