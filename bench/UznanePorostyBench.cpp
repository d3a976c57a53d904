// The form workbooks over the synthetic unit, its compartments made one at
// a time as a walk loads them: the recognised seed stands (class C lines,
// which the old stands of the synthetic unit give, and the forms of decree
// 44/2010 written from the rows) and the care plan of decree 60/2008 in the
// regional layout, the one that lists the most. Run at 500 and 2,000
// compartments; the counter maxrss_mb is the peak memory of the process
// after the run.

#include "bench/NejvetsiPamet.h"
#include "bench/LesVypocPruchod.h"

#include "forest/unit/formulare/PlanPece.h"
#include "forest/unit/formulare/UznanePorosty.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

/// The compartments of the synthetic unit one at a time, each made as a walk
/// loads it into the unit, replacing the one before (the unit holds one), so
/// that the times include making them.
TZdrojOddeleni SyntetickyZdroj(TLHC &lhc, int oddeleni)
{
    return [&lhc, oddeleni](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
        for (int cislo = 1; cislo <= oddeleni; ++cislo) {
            TOddeleni *odd = PostavOddeleniCelku(cislo).release();
            lhc.OddeleniMN()->Vyprazdni();
            lhc.OddeleniMN()->SetNextElement(odd);
            zpracuj(*odd);
        }
        lhc.OddeleniMN()->Vyprazdni();
    };
}

/// What each benchmark works in: the classes, a scripted interaction, a
/// data folder and the unit with its walk.
struct TProstredi
{
    explicit TProstredi(int oddeleni) : Zdroj(SyntetickyZdroj(Lhc, oddeleni)) {}
    bool Pripraveno = (Priprav(), true);
    platform::ui::ScopedInteraction Interakce;
    QTemporaryDir Slozka;
    TLHC Lhc;
    TZdrojOddeleni Zdroj;
};

void BM_UznanePorosty_VypocetAFormulare(benchmark::State &state)
{
    TProstredi p(int(state.range(0)));
    TUznanePorostyMN sada;
    sada.SetProvadetVypocet(true);
    sada.SetTiskAB(false);
    for (auto _ : state) {
        sada.FreeAll();
        p.Zdroj([&sada](TLesniSlozenyPrvek &odd) {
            sada.SetAktualniOddeleni(static_cast<TOddeleni *>(&odd));
            sada.ZpracujOddeleni();
        });
        sada.SetAktualniOddeleni(nullptr);
        if (!UznanePorosty44DoXLS(sada, p.Lhc, QStringLiteral(FOREST_UNIT_SABLONY), p.Slozka.path()))
            state.SkipWithError("a form was not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
    state.counters["rows"] = double(sada.PocetPrvku());
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_UznanePorosty_VypocetAFormulare)
    ->Arg(OddeleniStrednihoCelku)
    ->Arg(OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond);

void BM_PlanPece(benchmark::State &state)
{
    TProstredi p(int(state.range(0)));
    for (auto _ : state)
        if (!PlanPeceDoXLS(TPlanPece::DleVyhlaskyKraje, p.Zdroj, QStringLiteral(FOREST_UNIT_SABLONY),
                           p.Slozka.path(), nullptr))
            state.SkipWithError("the plan was not written");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_PlanPece)->Arg(OddeleniStrednihoCelku)->Arg(OddeleniVelkehoCelku)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
