// The list reports of the output-tables program over the list tables of the
// large synthetic unit (2,000 compartments): the pagination of each,
// afforestation by species and planned afforestation of every kind, the
// phenotype classes, both soil-improving lists, both felling-deviation
// lists, tending to age 40 and the tending areas. Goal: pagination at most
// 1 s each ("strankovani_s"); "..._cpu_s" in processor time, "radku" the
// rows the report reads, "stranek" its pages.

#include "bench/AplikaceBenchmarku.h"
#include "bench/CteniPorostu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/RekVych.h"
#include "programs/Rendal13/sestavy/SeznamyPorostu.h"
#include "programs/Rendal13/sestavy/Vychova.h"
#include "programs/Rendal13/sestavy/Zalesneni.h"
#include "programs/Rendal13/vypocet/OdchylkyTezby.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/canvas/SestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

namespace {

using Hodiny = std::chrono::steady_clock;
using TSestava = std::function<std::unique_ptr<platform::canvas::TSestCanvas>(RendalContext &)>;

// The work folder with the list tables of the large unit.
struct TPracovniSlozka
{
    TPracovniSlozka()
    {
        kontext.PracovniSlozka = slozka.path() + u'/';
        kontext.Databaze = std::make_shared<platform::data::Session>();
        kontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), slozka.path(),
                                      platform::text::PathResolver(slozka.path()));
        const lesodd_bench::TVelkyCelek velky;
        const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
        const TStavVypoctu stav = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
        platform::data::Database &pracovni = *kontext.Databaze->database(QStringLiteral("RendalPracovni"));
        ZapisZalesneni(pracovni, stav.Zalesneni, stav.UdajeLHC);
        ZapisGenKlasy(pracovni, stav.Zalesneni, stav.UdajeLHC);
        ZapisVychovuAMZD(pracovni, stav.VychovaAMZD);
        ZapisOdchylkyTezby(pracovni, stav.OdchylkyTezby);
        ZapisRekapitulaci(pracovni, stav.Rekapitulace, stav.UdajeLHC);
    }
    QTemporaryDir slozka;
    RendalContext kontext;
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
    double cas = 0, casCpu = 0;
    for (auto _ : state) {
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        sestava->Strankuj();
        cas += std::chrono::duration<double>(Hodiny::now() - t0).count();
        casCpu += CasProcesoru() - c0;
    }
    const double n = double(state.iterations());
    state.counters["strankovani_s"] = cas / n;
    state.counters["strankovani_cpu_s"] = casCpu / n;
    state.counters["stranek"] = sestava->PocetStranek();
    state.counters["radku"] = sestava->Radky().rowCount();
}
BENCHMARK(BM_SeznamovaSestava)->DenseRange(0, int(std::size(Sestavy)) - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
