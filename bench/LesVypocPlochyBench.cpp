// The ten area sets of the summary computation over the synthetic unit of
// 2,000 compartments (about 100,000 species lines), each built in memory in
// turn as the pass loads them: feeding every compartment to every set, and
// that plus the normal areas and writing the ten result tables. Building a
// compartment is not timed. The baseline reads the compartments' inputs
// alone, once each, as the sets share them. The counter cpu_ms is the
// processor time of the timed work: on a shared machine it stays near what
// the work costs, while the wall time of the tables is mostly the disk
// making the new files durable.

#include "bench/LesOddSynteticke.h"
#include "bench/LesVypocPruchod.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/LesVypocLesniTypy.h"
#include "forest/unit/LesVypocPlochy.h"
#include "forest/unit/LesVypocPodklady.h"
#include "forest/unit/LesVypocVek.h"
#include "platform/data/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
    std::shared_ptr<TPodkladyOddeleni> Podklady = std::make_shared<TPodkladyOddeleni>();

    TPlochy()
    {
        for (const auto &[mnozina, soubor] : Mnoziny()) {
            mnozina->SetProvadetVypocet(true);
            mnozina->SdilejPodklady(Podklady);
        }
        TrofickeRady.PripravRadky();
    }

    std::vector<std::pair<TVysledkovaMnozina *, const char *>> Mnoziny()
    {
        return {{&VekoveStupne, "plVek.db"}, {&Obmyti, "ObmObnD.db"},     {&LesniTypy, "CHS_LT.db"},
                {&Soubory, "LT_LT.db"},      {&TrofickeRady, "TROF.db"},   {&Zony, "Lvs.db"},
                {&Oblasti, "PLO.db"},        {&CileSkupin, "CilHSzLT.db"}, {&CileEtazi, "CilHSzHS.db"},
                {&Zalesneni, "plZAl_DR.db"}};
    }

    void Zpracuj(TOddeleni &oddeleni)
    {
        for (const auto &[mnozina, soubor] : Mnoziny()) {
            mnozina->SetAktualniOddeleni(&oddeleni);
            mnozina->ZpracujOddeleni();
        }
    }
};

void BM_Plochy_CteniPodkladu(benchmark::State &state)
{
    Priprav();
    for (auto _ : state) {
        TPodkladyOddeleni podklady;
        Pruchod(state, [&](TOddeleni &odd) { podklady.Nacti(odd); }, [] {});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Plochy_CteniPodkladu)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Plochy_Zpracovani(benchmark::State &state)
{
    Priprav();
    for (auto _ : state) {
        TPlochy plochy;
        Pruchod(state, [&](TOddeleni &odd) { plochy.Zpracuj(odd); },
                [&] { plochy.Obmyti.VypoctiNormalniPlochy(plochy.VekoveStupne); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Plochy_Zpracovani)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Plochy_ZpracovaniATabulky(benchmark::State &state)
{
    Priprav();
    QTemporaryDir slozka;
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), slozka.path());
    for (auto _ : state) {
        TPlochy plochy;
        Pruchod(state, [&](TOddeleni &odd) { plochy.Zpracuj(odd); }, [&] {
            plochy.Obmyti.VypoctiNormalniPlochy(plochy.VekoveStupne);
            for (const auto &[mnozina, soubor] : plochy.Mnoziny())
                mnozina->UlozDoTabulky(vypocty, QString::fromLatin1(soubor));
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Plochy_ZpracovaniATabulky)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
