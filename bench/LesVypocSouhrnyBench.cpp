// The twelve summary sets of damage, municipalities, counts, the plan
// extract, organisational levels, categories and increments over the
// synthetic unit of 2,000 compartments, each built in memory in turn as the
// pass loads them: feeding every compartment to every set, and that plus
// writing the twelve result tables. Building a compartment is not timed.
// The baseline reads the compartments' inputs alone with the species lines
// and the areal elements, once each, as the sets share them. The counter
// cpu_ms is the processor time of the timed work.

#include "bench/LesVypocPruchod.h"

#include "forest/unit/vypocty/LesVypocKategorie.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "forest/unit/vypocty/LesVypocPoskozeni.h"
#include "forest/unit/vypocty/LesVypocVosmar.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

/// The twelve sets of a computation.
struct TSouhrny
{
    TPlochyDR_LoupaniMN Loupani;
    TPlochyDR_ImiseMN Imise;
    TPlochyORP_FenKlasMN FenotypoveTridy;
    TPlochyORP_KatParKodMN Parcely;
    TPlochyORP_SK_BzlJpOstMN DruhyPozemku;
    TPlochyAPocetJPRLMN Pocty;
    TPlochyVychZasahMN Vychova;
    TVybLHPVosmarMN Vypis;
    TOddeleniPoOrgUrovnichMN OrgUrovne;
    TPorostyPoKategoriichMN Kategorie;
    TPorostyPoKategoriichBzlJpMN KategorieBzlJp;
    TPrirustyPoHS_ZvlSt_KtgMN Prirusty;
    TSadaMnozin Sada{{{&Loupani, "Loupani.db"}, {&Imise, "PlDrImise.db"}, {&FenotypoveTridy, "ORPFenKl.db"},
                      {&Parcely, "KatParKod.db"}, {&DruhyPozemku, "SkBzlJpOst.db"}, {&Pocty, "PocJPRL.db"},
                      {&Vychova, "PlVychZas.db"}, {&Vypis, "VybLHPVos.db"}, {&OrgUrovne, "OddOrgUr.db"},
                      {&Kategorie, "PorPoKtg.db"}, {&KategorieBzlJp, "PorKtgBzJ.db"}, {&Prirusty, "Prirusty.db"}}};

    TSouhrny()
    {
        Pocty.PripravRadky();
        Vychova.PripravRadky();
    }
};

void BM_Souhrny_CteniPodkladu(benchmark::State &state)
{
    CteniPodkladu(state, [](TPodkladyOddeleni &podklady, TOddeleni &odd) {
        podklady.Nacti(odd);
        benchmark::DoNotOptimize(podklady.Dreviny().size() + podklady.Plochy().size());
    });
}
BENCHMARK(BM_Souhrny_CteniPodkladu)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Souhrny_Zpracovani(benchmark::State &state)
{
    Vypocet<TSouhrny>(state, false);
}
BENCHMARK(BM_Souhrny_Zpracovani)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Souhrny_ZpracovaniATabulky(benchmark::State &state)
{
    Vypocet<TSouhrny>(state, true);
}
BENCHMARK(BM_Souhrny_ZpracovaniATabulky)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
