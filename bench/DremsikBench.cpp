// The harvest outlook of the large synthetic unit (2,000 compartments of 48
// species lines) over 10 decades: the etat shared out (so both passes walk
// the unit), the projection of every species and the sums; the three
// workbooks written on top. Goal: the outlook with its workbooks within 5 s.
// Baseline in the same run: one plain walk of the unit (ObnovSeznam...,
// NactiDalsiOddeleni until the end); counter "x_pruchod" is the outlook's
// time over one such walk (the outlook loads the unit once).

#include "bench/VelkyCelek.h"
#include "programs/Dremsik/vypocet/ProchazeniCelku.h"
#include "programs/Dremsik/vypocet/UKoef.h"
#include "programs/Dremsik/vypocet/VyhlSesity.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>

namespace {

class TTichyPrubeh : public platform::ui::Progress
{
public:
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &) override {}
    [[nodiscard]] bool cancelRequested() const override { return false; }
};

lesodd_bench::TVelkyCelek &Celek()
{
    static lesodd_bench::TVelkyCelek celek;
    return celek;
}

/// A growth table for every group on every site.
const TKoefic &Koeficienty()
{
    static const TKoefic koef = [] {
        QList<TRadekRustTab> radky;
        for (const char *skupina : {"SM", "BO", "DB", "BK"})
            for (int bonita = 12; bonita <= 38; bonita += 2)
                for (int vek = 10; vek <= 120; vek += 10)
                    for (int vekPred = vek; vekPred <= 130; vekPred += 5)
                        radky.append({QString::fromLatin1(skupina), bonita, vek, vekPred, 3.0 * vekPred + bonita});
        TKoefic k;
        k.NactiTabulkuZasob(radky);
        return k;
    }();
    return koef;
}

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

void BM_Vyhled10Decennii(benchmark::State &state)
{
    lesodd_bench::TVelkyCelek &velky = Celek();
    RegisterLesOddClasses();
    TLesniCelek celek;
    celek.UrciZdroj(false, velky.Data(), true, true);
    celek.PripojZdroj();
    TTichyPrubeh prubeh;
    TVolbyVyhledu volby;
    volby.PocetDecennii = 10;
    volby.TezbaObnovni = TPrvniDecennium::Etat;
    volby.TezbaVychovna = TPrvniDecennium::Etat;
    QTemporaryDir vystup;
    double pruchod = 0, vyhled = 0, sesity = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        celek.ObnovSeznamANactiPrvniOddeleni();
        while (!celek.JeKonecOddeleni())
            celek.NactiDalsiOddeleni(false);
        pruchod = Sekundy(t0);
        t0 = std::chrono::steady_clock::now();
        const TVysledekVyhledu v = ProvedVyhled(celek, Koeficienty(), volby, prubeh);
        vyhled = Sekundy(t0);
        t0 = std::chrono::steady_clock::now();
        ZapisSesity(v, vystup.path());
        sesity = Sekundy(t0);
        benchmark::DoNotOptimize(v.Sumare.size());
    }
    state.counters["pruchod_s"] = pruchod;
    state.counters["vyhled_s"] = vyhled;
    state.counters["sesity_s"] = sesity;
    state.counters["celkem_s"] = vyhled + sesity;
    state.counters["x_pruchod"] = pruchod > 0 ? vyhled / pruchod : 0;
}
BENCHMARK(BM_Vyhled10Decennii)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
