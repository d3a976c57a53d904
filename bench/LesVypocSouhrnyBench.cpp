// The twelve summary sets of damage, municipalities, counts, the plan
// extract, organisational levels, categories and increments over the
// synthetic unit of 2,000 compartments, each built in memory in turn as the
// pass loads them: feeding every compartment to every set, and that plus
// writing the twelve result tables. Building a compartment is not timed.
// The baseline reads the compartments' inputs alone with the species lines
// and the areal elements, once each, as the sets share them. The counter
// cpu_ms is the processor time of the timed work.

#include "bench/LesVypocPruchod.h"

#include "forest/unit/LesVypocKategorie.h"
#include "forest/unit/LesVypocORP.h"
#include "forest/unit/LesVypocPocty.h"
#include "forest/unit/LesVypocPodklady.h"
#include "forest/unit/LesVypocPoskozeni.h"
#include "forest/unit/LesVypocVosmar.h"
#include "platform/data/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
    std::shared_ptr<TPodkladyOddeleni> Podklady = std::make_shared<TPodkladyOddeleni>();

    TSouhrny()
    {
        for (const auto &[mnozina, soubor] : Mnoziny()) {
            mnozina->SetProvadetVypocet(true);
            mnozina->SdilejPodklady(Podklady);
        }
        Pocty.PripravRadky();
        Vychova.PripravRadky();
    }

    std::vector<std::pair<TVysledkovaMnozina *, const char *>> Mnoziny()
    {
        return {{&Loupani, "Loupani.db"},       {&Imise, "PlDrImise.db"},     {&FenotypoveTridy, "ORPFenKl.db"},
                {&Parcely, "KatParKod.db"},     {&DruhyPozemku, "SkBzlJpOst.db"}, {&Pocty, "PocJPRL.db"},
                {&Vychova, "PlVychZas.db"},     {&Vypis, "VybLHPVos.db"},     {&OrgUrovne, "OddOrgUr.db"},
                {&Kategorie, "PorPoKtg.db"},    {&KategorieBzlJp, "PorKtgBzJ.db"}, {&Prirusty, "Prirusty.db"}};
    }

    void Zpracuj(TOddeleni &oddeleni)
    {
        for (const auto &[mnozina, soubor] : Mnoziny()) {
            mnozina->SetAktualniOddeleni(&oddeleni);
            mnozina->ZpracujOddeleni();
        }
    }
};

void BM_Souhrny_CteniPodkladu(benchmark::State &state)
{
    Priprav();
    for (auto _ : state) {
        TPodkladyOddeleni podklady;
        Pruchod(
            state,
            [&](TOddeleni &odd) {
                podklady.Nacti(odd);
                benchmark::DoNotOptimize(podklady.Dreviny().size() + podklady.Plochy().size());
            },
            [] {});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Souhrny_CteniPodkladu)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Souhrny_Zpracovani(benchmark::State &state)
{
    Priprav();
    for (auto _ : state) {
        TSouhrny souhrny;
        Pruchod(state, [&](TOddeleni &odd) { souhrny.Zpracuj(odd); }, [] {});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Souhrny_Zpracovani)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Souhrny_ZpracovaniATabulky(benchmark::State &state)
{
    Priprav();
    QTemporaryDir slozka;
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), slozka.path());
    for (auto _ : state) {
        TSouhrny souhrny;
        Pruchod(state, [&](TOddeleni &odd) { souhrny.Zpracuj(odd); }, [&] {
            for (const auto &[mnozina, soubor] : souhrny.Mnoziny())
                mnozina->UlozDoTabulky(vypocty, QString::fromLatin1(soubor));
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * DrevinNaOddeleni);
}
BENCHMARK(BM_Souhrny_ZpracovaniATabulky)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
