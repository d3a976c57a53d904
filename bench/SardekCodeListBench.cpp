// The checks program's code-list checks over the large synthetic unit
// (2,000 compartments) whose cadastre code list holds 15,000 rows:
// - the run with the code-list boxes checked against the run with every box
//   off, which loads the same: goal, at most 1 s beyond it (counter
//   "navic_s", wall times; "navic_cpu_s" the same in processor times, which
//   keep their figure when other work shares the machine);
// - 100,000 look-ups of cadastre codes, half of them missing: goal, at
//   most 50 ms (counter "hledani_ms").

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"

#include "programs/Sardek15/checks/BehKontrol.h"
#include "programs/Sardek15/checks/KontrolyCiselniku.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/dbase/Table.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int RadkuKatastru = 15000;
constexpr int Hledani = 100000;

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

/// The unit with 15,000 cadastres in its code list (codes 600000 upwards).
const lesodd_bench::TVelkyCelek &Celek()
{
    static const lesodd_bench::TVelkyCelek velky = [] {
        lesodd_bench::TVelkyCelek v;
        TOvr98 modul(v.Data());
        platform::data::Table &katastry = modul.OtevriTabulku(TKomponentaOvr98::TB_KATAStry);
        for (int i = 0; i < RadkuKatastru; ++i) {
            katastry.append();
            katastry.setValue(0, 600000 + i);
            katastry.setValue(1, QStringLiteral("katastr %1").arg(i));
            katastry.post();
        }
        return v;
    }();
    return velky;
}

/// One run with the boxes of `mnozina`: its wall time; `cpu` its processor
/// time, `radku` the rows it wrote.
double Beh(const TMnozinaKontrol &mnozina, double &cpu, int &radku)
{
    TLesniCelek celek;
    celek.NastavOvr98(new TOvr98(Celek().Data()));
    std::unique_ptr<TTabulkaChyb> tabulka;
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CasProcesoru();
    (void)KontrolujCelek(celek, tabulka, {[&] { return mnozina; }, [](const QString &) {}, [] { return false; }});
    cpu = CasProcesoru() - c0;
    const double cas = Sekundy(t0);
    radku = platform::dbase::Table::open(tabulka->Cesta()).recordCount();
    return cas;
}

void BM_KontrolyCiselniku(benchmark::State &state)
{
    TMnozinaKontrol ciselniky;
    for (const TKontrola &kontrola : KontrolyCiselniku())
        ciselniky.Nastav(kontrola.Cislo, true);
    double nacteni = 0, kontroly = 0, navicCpu = 0;
    int radku = 0;
    for (auto _ : state) {
        double cpuNacteni = 0, cpuKontroly = 0;
        nacteni += Beh(TMnozinaKontrol(), cpuNacteni, radku);
        kontroly += Beh(ciselniky, cpuKontroly, radku);
        navicCpu += cpuKontroly - cpuNacteni;
    }
    const double n = double(state.iterations());
    state.counters["nacteni_s"] = nacteni / n;
    state.counters["kontroly_s"] = kontroly / n;
    state.counters["navic_s"] = (kontroly - nacteni) / n;
    state.counters["navic_cpu_s"] = navicCpu / n;
    state.counters["radku"] = radku;
}
BENCHMARK(BM_KontrolyCiselniku)->Unit(benchmark::kMillisecond)->Iterations(2);

/// A step of the walk that seeks codes in the cadastre list as number 31
/// does: the compartment's own tree is not read.
void BM_HledaniVCiselniku(benchmark::State &state)
{
    TLesniCelek celek;
    celek.NastavOvr98(new TOvr98(Celek().Data()));
    double cas = 0;
    int chybejicich = 0;
    TKatalogKontrol katalog;
    katalog.Nastav(72, TUrovenKontroly::Oddeleni, [&](TKontext &k) {
        if (cas > 0)
            return;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < Hledani; ++i)
            chybejicich +=
                NeniVCiselniku(k, 31, TCiselnikTab::tb_Katastry, "Kod", QString::number(600000 + (i * 7919) % (2 * RadkuKatastru)));
        cas = Sekundy(t0);
    });
    for (auto _ : state) {
        cas = 0;
        chybejicich = 0;
        std::unique_ptr<TTabulkaChyb> tabulka;
        // The look-ups run in the first compartment; the run stops after it.
        (void)KontrolujCelek(celek, tabulka, {[] { return TMnozinaKontrol::Plna(); }, [](const QString &) {},
                                              [&] { return cas > 0; }}, katalog);
        state.counters["hledani_ms"] = cas * 1000;
        state.counters["chybejicich"] = chybejicich;
    }
}
BENCHMARK(BM_HledaniVCiselniku)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
