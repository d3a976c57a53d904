#pragma once

#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "platform/data/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

// The pass of the summary benchmarks over the synthetic unit: compartments
// built one by one as the pass loads them, only the sets' work timed.

namespace lesodd_bench {

/// The processor time of this thread in seconds: what the work costs when
/// other processes share the machine.
inline double CasProcesoru()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// Runs `krok` for each compartment of the unit, as the pass loads them one
/// by one into the unit (loading is not timed), and then `zaver`; sets the
/// iteration's time and adds the processor time to the counter "cpu_ms".
template <class K, class Z> void Pruchod(benchmark::State &state, K krok, Z zaver)
{
    const auto lhc = std::make_unique<TLHC>();
    using Hodiny = std::chrono::steady_clock;
    Hodiny::duration cas{};
    double procesor = 0;
    const auto mer = [&](auto &&prace) {
        const double p0 = CasProcesoru();
        const auto start = Hodiny::now();
        prace();
        cas += Hodiny::now() - start;
        procesor += CasProcesoru() - p0;
    };
    for (int cislo = 1; cislo <= int(state.range(0)); ++cislo) {
        // The unit holds one compartment: adding one frees the one before.
        TOddeleni *odd = PostavOddeleniCelku(cislo).release();
        lhc->OddeleniMN()->SetNextElement(odd);
        mer([&] { krok(*odd); });
    }
    lhc->OddeleniMN()->Vyprazdni();
    mer(zaver);
    state.SetIterationTime(std::chrono::duration<double>(cas).count());
    state.counters["cpu_ms"] =
        benchmark::Counter(state.counters["cpu_ms"] + procesor * 1000, benchmark::Counter::kAvgIterations);
}

/// The sets of a benchmark, each with the table it writes, sharing the
/// compartments' inputs as the sets of one pass do.
class TSadaMnozin
{
public:
    using TMnoziny = std::vector<std::pair<TVysledkovaMnozina *, const char *>>;

    /// Turns the computation of every set on.
    explicit TSadaMnozin(TMnoziny mnoziny)
        : mMnoziny(std::move(mnoziny))
    {
        for (const auto &[mnozina, soubor] : mMnoziny) {
            mnozina->SetProvadetVypocet(true);
            mnozina->SdilejPodklady(mPodklady);
        }
    }

    /// Gives the compartment to every set.
    void Zpracuj(TOddeleni &oddeleni)
    {
        for (const auto &[mnozina, soubor] : mMnoziny) {
            mnozina->SetAktualniOddeleni(&oddeleni);
            mnozina->ZpracujOddeleni();
        }
    }

    /// Every set writes its table.
    void Uloz(platform::data::Database &vypocty)
    {
        for (const auto &[mnozina, soubor] : mMnoziny)
            mnozina->UlozDoTabulky(vypocty, QString::fromLatin1(soubor));
    }

private:
    TMnoziny mMnoziny;
    std::shared_ptr<TPodkladyOddeleni> mPodklady = std::make_shared<TPodkladyOddeleni>();
};

/// The baseline: `cti` reads the inputs of each compartment of the unit.
template <class C> void CteniPodkladu(benchmark::State &state, C cti)
{
    Priprav();
    for (auto _ : state) {
        TPodkladyOddeleni podklady;
        Pruchod(state, [&](TOddeleni &odd) { cti(podklady, odd); }, [] {});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}

/// The computation of the sets of `S` (its member Sada, made new for each
/// iteration): every compartment given to them, then `zaver(sady)` and,
/// with `tabulky`, their tables written into a temporary folder.
template <class S, class Z> void Vypocet(benchmark::State &state, bool tabulky, Z zaver)
{
    Priprav();
    QTemporaryDir slozka;
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), slozka.path());
    for (auto _ : state) {
        S sady;
        Pruchod(state, [&](TOddeleni &odd) { sady.Sada.Zpracuj(odd); }, [&] {
            zaver(sady);
            if (tabulky)
                sady.Sada.Uloz(vypocty);
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}

template <class S> void Vypocet(benchmark::State &state, bool tabulky)
{
    Vypocet<S>(state, tabulky, [](S &) {});
}

} // namespace lesodd_bench
