// The state-enterprise book laid out on the measuring canvas (no output):
// the stand headers and both records pages of the 100-stand compartment of
// LesOddSynteticke, and one stand at page 1 against the same stand at page
// 20,001 (the same place in the page list), with and without a page list,
// whose cost must not grow with the page number.

#include "bench/LesOddSynteticke.h"

#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/Rounding.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;
using platform::canvas::kPrinterDotsPerInch;
using platform::canvas::MeasuringCanvas;

/// Landscape A4 at printer resolution, the whole sheet printable.
constexpr int kSirkaTiskarny = 7017;
constexpr int kVyskaTiskarny = 4961;

struct TKniha
{
    TKniha()
    {
        platform::canvas::tests::useTestFonts();
        Priprav();
        lhc = PostavOddeleni();
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(lhc->AktualniOddeleni()->DilecMN()))
            porosty += PrvkyMnoziny<TPorost>(dilec->PorostMN());
        // A list of every other sheet up to page 40,000.
        for (int n = 1; n <= 40000; n += 4) {
            seznam.NoveCislo(QString::number(n));
            seznam.NoveCislo(QString::number(n + 1));
        }
        // The preview path on the measuring canvas: every page is laid out
        // and drawn, nothing is output.
        volby.naTiskarnu = false;
        volby.nahled = true;
        volby.platno = &platno;
        volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * kSirkaTiskarny));
        volby.vyskaStranky = kVyskaTiskarny;
        volby.vyskaObrazovky = kVyskaTiskarny * 9 / 10;
        volby.Evidence_ZIR = true;
        volby.Evidence_Obce = true;
        volby.Tisk_Majitele = true;
        volby.textMajitele = true;
    }

    MeasuringCanvas platno{kPrinterDotsPerInch};
    std::unique_ptr<TLHC> lhc;
    QList<TPorost *> porosty;
    TSeznamStranek seznam;
    TVolbyTiskuZIR volby;
};

TKniha &Kniha()
{
    static TKniha kniha;
    return kniha;
}

void BM_KnihaZIR_Oddeleni100Porostu(benchmark::State &state)
{
    TKniha &kniha = Kniha();
    for (auto _ : state) {
        TBehTiskuZIR beh;
        for (TPorost *porost : kniha.porosty) {
            beh.y = 0;
            TiskPorostuVyberStran(*porost, beh, kniha.volby);
        }
        benchmark::DoNotOptimize(beh.P);
    }
    state.SetItemsProcessed(state.iterations() * kniha.porosty.size());
}
BENCHMARK(BM_KnihaZIR_Oddeleni100Porostu)->Unit(benchmark::kMillisecond);

/// One stand from the given page; the second argument adds the page list.
void BM_KnihaZIR_PorostOdStrany(benchmark::State &state)
{
    TKniha &kniha = Kniha();
    TVolbyTiskuZIR volby = kniha.volby;
    if (state.range(1) != 0)
        volby.seznamStranek = &kniha.seznam;
    TPorost &porost = *kniha.porosty.value(37);
    for (auto _ : state) {
        TBehTiskuZIR beh;
        beh.P = qint32(state.range(0));
        TiskPorostuVyberStran(porost, beh, volby);
        benchmark::DoNotOptimize(beh.P);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KnihaZIR_PorostOdStrany)
    ->Args({1, 0})
    ->Args({20001, 0})
    ->Args({1, 1})
    ->Args({20001, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
