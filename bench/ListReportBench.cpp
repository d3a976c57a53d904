// The list reports of the output-tables program over the list tables of the
// large synthetic unit (2,000 compartments): the pagination of each,
// afforestation by species and planned afforestation of every kind, the
// phenotype classes, both soil-improving lists, both felling-deviation
// lists, tending to age 40 and the tending areas. Goal: pagination at most
// 1 s each ("strankovani_s"); "..._cpu_s" in processor time, "radku" the
// rows the report reads, "stranek" its pages.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/sestavy/RekVych.h"
#include "programs/Rendal13/sestavy/SeznamyPorostu.h"
#include "programs/Rendal13/sestavy/Vychova.h"
#include "programs/Rendal13/sestavy/Zalesneni.h"
#include "programs/Rendal13/vypocet/OdchylkyTezby.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/canvas/SestCanvas.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <functional>

namespace {

using TSestava = std::function<std::unique_ptr<platform::canvas::TSestCanvas>(RendalContext &)>;

// The work folder with the list tables of the large unit.
struct TPracovniSlozka : TPracovniSlozkaRendalu
{
    TPracovniSlozka()
    {
        const lesodd_bench::TVelkyCelek velky;
        const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
        const TStavVypoctu stav = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
        ZapisZalesneni(Pracovni(), stav.Zalesneni, stav.UdajeLHC);
        ZapisGenKlasy(Pracovni(), stav.Zalesneni, stav.UdajeLHC);
        ZapisVychovuAMZD(Pracovni(), stav.VychovaAMZD);
        ZapisOdchylkyTezby(Pracovni(), stav.OdchylkyTezby);
        ZapisRekapitulaci(Pracovni(), stav.Rekapitulace, stav.UdajeLHC);
    }
};

const std::pair<const char *, TSestava> Sestavy[] = {
    {"ZalDre", SestavaZalDre},
    {"Zales", [](RendalContext &k) { return SestavaZales(k, TDruhZalesneni::Vse); }},
    {"ZalesHol", [](RendalContext &k) { return SestavaZales(k, TDruhZalesneni::Holiny); }},
    {"ZalesVyl", [](RendalContext &k) { return SestavaZales(k, TDruhZalesneni::Vylepseni); }},
    {"ZalesTez", [](RendalContext &k) { return SestavaZales(k, TDruhZalesneni::ZTezby); }},
    {"GenKl", SestavaGenKl},
    {"MelDrN", [](RendalContext &k) { return SestavaMelDr(k, false); }},
    {"MelDrP", [](RendalContext &k) { return SestavaMelDr(k, true); }},
    {"DuvTO", [](RendalContext &k) { return SestavaDuvTO(k, false); }},
    {"DuvTON", [](RendalContext &k) { return SestavaDuvTO(k, true); }},
    {"Vych", SestavaVychovy},
    {"RekVych", SestavaRekVych},
};

void BM_SeznamovaSestava(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const platform::ui::ScopedInteraction ui;
    static TPracovniSlozka pracovni;
    const auto &[jmeno, vytvor] = Sestavy[state.range(0)];
    state.SetLabel(jmeno);
    const std::unique_ptr<platform::canvas::TSestCanvas> sestava = vytvor(pracovni.kontext);
    ZmerSestavu(state, "strankovani", [&] { sestava->Strankuj(); });
    state.counters["stranek"] = sestava->PocetStranek();
    state.counters["radku"] = sestava->Radky().rowCount();
}
BENCHMARK(BM_SeznamovaSestava)->DenseRange(0, int(std::size(Sestavy)) - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
