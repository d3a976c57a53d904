// The ten area sets of the summary computation over the synthetic unit of
// 2,000 compartments (about 100,000 species lines), each built in memory in
// turn as the pass loads them: feeding every compartment to every set, and
// that plus the normal areas and writing the ten result tables. Building a
// compartment is not timed. The baseline reads the compartments' inputs
// alone, once each, as the sets share them. The counter cpu_ms is the
// processor time of the timed work: on a shared machine it stays near what
// the work costs, while the wall time of the tables is mostly the disk
// making the new files durable.

#include "tools/lhcgen/LesOddSynteticke.h"
#include "bench/LesVypocPruchod.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocVek.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

/// The ten sets of a computation.
struct TPlochy
{
    TPlochyVEK_STMN VekoveStupne;
    TPlochyObmytObnDobaMN Obmyti;
    TPlochyLesnichTypuMN LesniTypy;
    TPlochyLesnichTypuKorbelMN Soubory;
    TPlochyTrofickychRadMN TrofickeRady;
    TPlochyLvsMN Zony;
    TPlochyPLOMN Oblasti;
    TPlochyCilHSzLTMN CileSkupin;
    TPlochyCilHSzHSMN CileEtazi;
    TPlochyZAl_DRUHMN Zalesneni;
    TSadaMnozin Sada{{{&VekoveStupne, "plVek.db"}, {&Obmyti, "ObmObnD.db"}, {&LesniTypy, "CHS_LT.db"},
                      {&Soubory, "LT_LT.db"}, {&TrofickeRady, "TROF.db"}, {&Zony, "Lvs.db"}, {&Oblasti, "PLO.db"},
                      {&CileSkupin, "CilHSzLT.db"}, {&CileEtazi, "CilHSzHS.db"}, {&Zalesneni, "plZAl_DR.db"}}};

    TPlochy()
    {
        TrofickeRady.PripravRadky();
    }
};

/// What the computation adds once every compartment is in.
void NormalniPlochy(TPlochy &plochy)
{
    plochy.Obmyti.VypoctiNormalniPlochy(plochy.VekoveStupne);
}

void BM_Plochy_CteniPodkladu(benchmark::State &state)
{
    CteniPodkladu(state, [](TPodkladyOddeleni &podklady, TOddeleni &odd) { podklady.Nacti(odd); });
}
BENCHMARK(BM_Plochy_CteniPodkladu)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Plochy_Zpracovani(benchmark::State &state)
{
    Vypocet<TPlochy>(state, false, NormalniPlochy);
}
BENCHMARK(BM_Plochy_Zpracovani)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Plochy_ZpracovaniATabulky(benchmark::State &state)
{
    Vypocet<TPlochy>(state, true, NormalniPlochy);
}
BENCHMARK(BM_Plochy_ZpracovaniATabulky)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
