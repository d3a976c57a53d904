// A compartment of 5,000 species lines (LesOddSynteticke) through the stand
// tables: saved whole into an empty database, loaded whole, and saved again
// after one species line was edited. Goals: load 150 ms, change save 5 ms,
// full save 1 s.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using K = TKomponentaOvr98;

/// An empty database of one unit row, with its module open.
struct TPrazdnaDatabaze
{
    TPrazdnaDatabaze()
    {
        TRadkyOvr98(Slozky.Data()).Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        Ovr.emplace();
    }
    TSlozkyOvr98 Slozky;
    std::optional<TOvr98> Ovr;
};

/// The synthetic compartment saved once, for the load and the change save.
struct TUlozeneOddeleni
{
    TUlozeneOddeleni()
    {
        lesodd_bench::Priprav();
        std::unique_ptr<TLHC> lhc = lesodd_bench::PostavOddeleni();
        // What went wrong is shown, not kept quiet as in the timed runs.
        const platform::ui::ScopedInteraction ui;
        if (!UlozOddeleni_DB98(*lhc->AktualniOddeleni(), *Databaze.Ovr, false)) {
            using Kind = platform::ui::ScriptedInteraction::Kind;
            for (const QString &text : ui->texts({Kind::Message, Kind::Error}))
                std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    }
    TPrazdnaDatabaze Databaze;
};

TUlozeneOddeleni &Ulozene()
{
    static TUlozeneOddeleni ulozene;
    return ulozene;
}

void BM_UlozOddeleni_DB98_PrazdnaDatabaze(benchmark::State &state)
{
    lesodd_bench::Priprav();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<TPrazdnaDatabaze> databaze(std::in_place);
        std::unique_ptr<TLHC> lhc = lesodd_bench::PostavOddeleni();
        state.ResumeTiming();
        if (!UlozOddeleni_DB98(*lhc->AktualniOddeleni(), *databaze->Ovr, false))
            state.SkipWithError("the save failed");
        state.PauseTiming();
        databaze.reset();
        state.ResumeTiming();
    }
    state.counters["drevin"] = lesodd_bench::Drevin;
}
BENCHMARK(BM_UlozOddeleni_DB98_PrazdnaDatabaze)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Argument 1: with the colours (the data-entry program), 0: without (the
/// summary pass, the print program).
void BM_NactiOddeleni98(benchmark::State &state)
{
    TOvr98 &ovr = *Ulozene().Databaze.Ovr;
    const bool bezBarev = state.range(0) == 0;
    for (auto _ : state) {
        std::unique_ptr<TOddeleni> odd = NactiOddeleni98(QStringLiteral("12"), ovr, bezBarev);
        if (!odd)
            state.SkipWithError("compartment 12 was not found");
        benchmark::DoNotOptimize(odd.get());
        state.PauseTiming();
        odd.reset(); // the tree's release is not the load's
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NactiOddeleni98)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_UlozZmenyOddeleni_DB98_JednaDrevina(benchmark::State &state)
{
    TOvr98 &ovr = *Ulozene().Databaze.Ovr;
    TLHC lhc;
    lhc.OddeleniMN()->SetNextElement(NactiOddeleni98(QStringLiteral("12"), ovr, false).release());
    TOddeleni &odd = *lhc.AktualniOddeleni();
    TPorost &porost = *PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(odd.DilecMN()).at(5)->PorostMN()).at(3);
    TDrevina &drevina =
        *PrvkyMnoziny<TDrevina>(porost.AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN()).at(2);
    int zast = 20;
    for (auto _ : state) {
        state.PauseTiming();
        zast = zast == 20 ? 25 : 20;
        SetPropValueByName(&drevina, QStringLiteral("ZAST"), QString::number(zast));
        drevina.SetBylEditovan(true);
        state.ResumeTiming();
        if (!UlozZmenyOddeleni_DB98(odd, ovr, false))
            state.SkipWithError("the change save failed");
        state.PauseTiming();
        odd.ZrusEditaciRekurz();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UlozZmenyOddeleni_DB98_JednaDrevina)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
