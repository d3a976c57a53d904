// Recomputing the stock of every storey of the synthetic compartment (5,000
// species lines), with the bark switch on (the way the print program and data
// entry meet it) and off as the baseline.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "framework/elements/E_Class.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace lesodd_bench;

// Ways of entry by line: by share, stock per hectare, total stock, stem count, basal area.
const char *const Zpusoby[DrevinNaEtaz] = {"0", "1", "2", "3", "4"};

/// Gives every storey of the compartment the stock figures of its ways of entry.
std::vector<TEtaz *> DoplnZasoby(TLHC &lhc)
{
    std::vector<TEtaz *> etaze;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(lhc.AktualniOddeleni()->DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    const double s = skupina->Plocha() / 1.25;
                    etaz->SetPropertyAsInteger("ZAKM", 8);
                    etaz->SetPropertyAsString("ETAZ_PS", FloatToText(0.6 * s));
                    etaz->SetPropertyAsString("ETAZ_PP", FloatToText(0.5 * s));
                    etaz->SetPropertyAsString("TV_P", FloatToText(0.3 * s));
                    etaz->SetPropertyAsString("TO_P", FloatToText(0.2 * s));
                    etaz->SetPropertyAsInteger("M_Z_ZASOBY", 4);
                    int i = 0;
                    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                        drevina->SetPropertyAsInteger("BON_A", 28);
                        drevina->SetPropertyAsInteger("DR_ZAS_HA", 150 + 10 * i);
                        drevina->SetPropertyAsInteger("DR_ZAS_CEL", 200 + 10 * i);
                        drevina->SetPropertyAsInteger("POCET_KMENU", 300);
                        drevina->SetPropertyAsInteger("N_ProcentoTV", 10);
                        drevina->SetPropertyAsString("ZPZADZAS", Zpusoby[i % DrevinNaEtaz]);
                        drevina->SetPropertyAsString("ZpZadTO", "1");
                        ++i;
                    }
                    etaze.push_back(etaz);
                }
    PrepocitejTabulkoveZasobyRekurz(&lhc);
    return etaze;
}

void PrepocitejVse(benchmark::State &state, bool bezKury)
{
    Priprav();
    const std::unique_ptr<TLHC> lhc = PostavOddeleni();
    const std::vector<TEtaz *> etaze = DoplnZasoby(*lhc);
    PrepinaceModelu().ZasobyBezKury = bezKury;
    for (auto _ : state) {
        for (TEtaz *etaz : etaze)
            PrepocitejZasobu(*etaz);
        benchmark::ClobberMemory();
    }
    PrepinaceModelu().ZasobyBezKury = false;
    state.counters["storeys"] = double(etaze.size());
    state.SetItemsProcessed(state.iterations() * qint64(etaze.size()) * DrevinNaEtaz);
}

void BM_Zasoby_PrepocitejZasobu5000(benchmark::State &state)
{
    PrepocitejVse(state, false);
}
BENCHMARK(BM_Zasoby_PrepocitejZasobu5000)->Unit(benchmark::kMillisecond);

void BM_Zasoby_PrepocitejZasobu5000BezKury(benchmark::State &state)
{
    PrepocitejVse(state, true);
}
BENCHMARK(BM_Zasoby_PrepocitejZasobu5000BezKury)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
