// The checks program's run over the large synthetic unit: 2,000
// compartments of 48 species lines, in the same run:
// - the plain walk: every compartment of the stand database loaded and let
//   go, as the run loads them;
// - the same walk with every designation check of every element, the
//   findings counted only: goal, at most 1.5 times the plain walk (counter
//   "x_pruchod", processor times);
// - the run with every box checked (the header, the code lists, the error
//   table written): goal, at most 2 s beyond the plain walk (counter
//   "navic_s", wall times; "navic_cpu_s" the same in processor times).

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "programs/Sardek15/checks/BehKontrol.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

class TPocetChyb final : public TZapisovacChyb
{
public:
    void Zapis(const TRadekChyby &) override { ++Pocet; }
    int Pocet = 0;
};

/// Every compartment of the stand database loaded and handed to `zpracuj`;
/// how many there were.
int ProjdiOddeleni(TOvr98 &modul, const std::function<void(TOddeleni &)> &zpracuj)
{
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    int pocet = 0;
    for (oddeleni.first(); !oddeleni.eof(); ++pocet)
        zpracuj(*NactiOddeleniCele_DB98(modul, true));
    return pocet;
}

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

void BM_BehKontrol(benchmark::State &state)
{
    static const lesodd_bench::TVelkyCelek velky;
    double pruchod = 0, kontroly = 0, beh = 0, pruchodS = 0, behS = 0;
    int chyb = 0;
    for (auto _ : state) {
        TOvr98 modul(velky.Data());
        auto t0 = std::chrono::steady_clock::now();
        double c0 = CasProcesoru();
        const int prosle = ProjdiOddeleni(modul, [](TOddeleni &) {});
        pruchod += CasProcesoru() - c0;
        pruchodS += Sekundy(t0);

        TPocetChyb pocet;
        TStavBehu stav;
        c0 = CasProcesoru();
        const int zkontrolovane = ProjdiOddeleni(
            modul, [&](TOddeleni &oddeleni) { KontrolujOddeleni(oddeleni, pocet, TMnozinaKontrol::Plna(), stav); });
        kontroly += CasProcesoru() - c0;
        chyb = pocet.Pocet;
        if (prosle != lesodd_bench::OddeleniVelkehoCelku || zkontrolovane != prosle)
            state.SkipWithError("the walk did not visit every compartment");

        TLesniCelek celek;
        celek.NastavOvr98(new TOvr98(velky.Data()));
        std::unique_ptr<TTabulkaChyb> tabulka;
        t0 = std::chrono::steady_clock::now();
        c0 = CasProcesoru();
        const TKonecBehu konec = KontrolujCelek(
            celek, tabulka, {[] { return TMnozinaKontrol::Plna(); }, [](const QString &) {}, [] { return false; }});
        behS += Sekundy(t0);
        beh += CasProcesoru() - c0;
        if (konec != TKonecBehu::Provedeno)
            state.SkipWithError("the run did not end");
    }
    const double n = double(state.iterations());
    state.counters["pruchod_ms"] = pruchod * 1000 / n;
    state.counters["kontroly_ms"] = kontroly * 1000 / n;
    state.counters["x_pruchod"] = kontroly / pruchod;
    state.counters["beh_s"] = behS / n;
    state.counters["navic_s"] = (behS - pruchodS) / n;
    state.counters["navic_cpu_s"] = (beh - pruchod) / n;
    state.counters["chyb"] = chyb;
}
BENCHMARK(BM_BehKontrol)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
