// The area tables on one compartment: a land-use read of the 100-stand
// compartment of LesOddSynteticke once, against the 17 reads the unit sums
// make of it through one table memory (the goal: at most twice one read);
// then the area-table pages of that compartment on the recording canvas of
// the preview (the goal: at most 50 ms).

#include "tools/lhcgen/LesOddSynteticke.h"

#include "programs/Folivar15/areatables/PlochovaTabulka.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

struct TOddeleniTabulky
{
    TOddeleniTabulky()
    {
        platform::canvas::tests::useTestFonts();
        Priprav();
        RegisterLesLhcClasses();
        lhc = PostavOddeleni();
    }

    TOddeleni &Oddeleni() { return *lhc->AktualniOddeleni(); }

    std::unique_ptr<TLHC> lhc;
};

TOddeleniTabulky &Data()
{
    static TOddeleniTabulky data;
    return data;
}

void BM_PlochaVyuzitiJednou(benchmark::State &state)
{
    TOddeleni &oddeleni = Data().Oddeleni();
    oddeleni.SetPoradiAktualnihoKatastruZeSkupin(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlochaVyuzitiRadku(oddeleni));
}
BENCHMARK(BM_PlochaVyuzitiJednou)->Unit(benchmark::kMicrosecond);

void BM_PlochaVyuzitiSedmnactkrat(benchmark::State &state)
{
    TOddeleni &oddeleni = Data().Oddeleni();
    for (auto _ : state) {
        TPametPloch pamet;
        double soucet = 0;
        for (int radek = 1; radek <= PocetDruhuVyuziti; ++radek) {
            oddeleni.SetPoradiAktualnihoKatastruZeSkupin(radek);
            soucet += PlochaVyuzitiRadku(oddeleni, &pamet);
        }
        benchmark::DoNotOptimize(soucet);
    }
}
BENCHMARK(BM_PlochaVyuzitiSedmnactkrat)->Unit(benchmark::kMicrosecond);

void BM_PlochovaTabulkaOddeleni(benchmark::State &state)
{
    TOddeleni &oddeleni = Data().Oddeleni();
    qint32 stran = 0;
    for (auto _ : state) {
        TFPTCanvas nahled(1920, 1080, 96);
        TVolbyPlochoveTabulky volby;
        volby.oddeleni = &oddeleni;
        volby.pismo = QStringLiteral("Arial");
        nahled.Nastav(volby);
        stran = 0;
        TiskniPlochovouTabulku(volby, stran);
    }
    state.counters["stran"] = stran;
}
BENCHMARK(BM_PlochovaTabulkaOddeleni)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
