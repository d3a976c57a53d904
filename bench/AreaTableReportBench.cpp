// The area table report (its left page) over TABPLOCH.DB of the large
// synthetic unit (2,000 compartments): its pagination, the preview of its
// last page and the printing of its last page alone on the recording
// printer. Goals: pagination at most 1 s ("strankovani_s"); the last page,
// previewed or printed, at most 1.5 × pagination ("nahled_s", "tisk_s").
// "..._cpu_s" in processor time; "radku" the TABPLOCH rows.

#include "bench/AplikaceBenchmarku.h"
#include "bench/MereniSestavy.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/PlochovaTabulka.h"
#include "programs/Rendal13/vypocet/PlosnaTabulka.h"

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
    ZmerKrokSestavy(state, *sestava);
    state.counters["radku"] = sestava->Radky().rowCount();
}
BENCHMARK(BM_PlochovaTabulka)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
