// The 26 list sets of the summary computation (storey and species lists,
// the six cleaning and thinning lists, the felling lists, the five task lists
// and the felling volumes by species) over the synthetic unit of 2,000
// compartments (48,000 storeys), each built in memory in turn as the pass
// loads them: feeding every compartment to every set, and that plus writing
// the 26 result tables, about 176,000 rows (one per storey in EtKtgHS.db,
// one per storey over 80 years in UkolyTez.db). Building a compartment is
// not timed. The baseline reads the compartments' inputs alone with the
// species lines, once each, as the sets share them. The counter cpu_ms is the
// processor time of the timed work.

#include "bench/LesVypocPruchod.h"

#include "forest/unit/vypocty/LesVypocKubiky.h"
#include "forest/unit/vypocty/LesVypocProbirky.h"
#include "forest/unit/vypocty/LesVypocTezby.h"
#include "forest/unit/vypocty/LesVypocUkoly.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

/// The 26 sets of a computation.
struct TSeznamy
{
    TEtazStup1MN EtazStup1;
    TViceEtazStup1aMN ViceEtazStup1;
    TViceEtazStup2aMN ViceEtazStup2;
    TViceEtazStup3aMN ViceEtazStup3;
    TViceEtazStup4aMN ViceEtazStup4;
    TSeznDrevinHmotnMN DrevinyHmotnatost;
    TZpusobZjZasobMN ZpusobyZjisteni;
    THoliny_vxyzMN Holiny;
    TMytEtZakm6MN MytneZakm6;
    TVelkeTezbyMN VelkeTezby;
    TDuvodyTezbyVsechnyMN Duvody;
    TDuvodyTezbyPod80letMN DuvodyPod80;
    TDuvodyTezbyVetsi1HaMN Duvody1Ha;
    TEtazeDleKtgHSMN EtazeDleKtg;
    TProbirkyVEtazichMN Prorezavky{0}, ProrezavkyNal{1}, Do40{2}, Do40Nal{3}, Nad40{4}, Nad40Nal{5};
    TUkolyTezbyMN UkolyTezby;
    TUkolyTVMN UkolyTV;
    TUkolyTVDo40MN UkolyDo40;
    TUkolyTVNad40MN UkolyNad40;
    TUkolyProrezMN UkolyProrezavky;
    TKubikyTezbyDleDrevinMN Kubiky;
    TSadaMnozin Sada{{{&EtazStup1, "EtSt1.db"}, {&ViceEtazStup1, "VicEtSt1a.db"}, {&ViceEtazStup2, "VicEtSt2a.db"},
                      {&ViceEtazStup3, "VicEtSt3a.db"}, {&ViceEtazStup4, "VicEtSt4a.db"},
                      {&DrevinyHmotnatost, "DrevHmot.db"}, {&ZpusobyZjisteni, "ZpZZasob.db"},
                      {&Holiny, "Hol_vxyz.db"}, {&MytneZakm6, "MytZakm6.db"}, {&VelkeTezby, "VEL_TEZB.db"},
                      {&Duvody, "DUV_TEZBVse.db"}, {&DuvodyPod80, "DUV_TEZBPod80.db"}, {&Duvody1Ha, "DUV_TEZB1ha.db"},
                      {&EtazeDleKtg, "EtKtgHS.db"}, {&Prorezavky, "Pror.db"}, {&ProrezavkyNal, "ProrNal.db"},
                      {&Do40, "Do40.db"}, {&Do40Nal, "Do40Nal.db"}, {&Nad40, "Nad40.db"}, {&Nad40Nal, "Nad40Nal.db"},
                      {&UkolyTezby, "UkolyTez.db"}, {&UkolyTV, "UkTV.db"}, {&UkolyDo40, "UkDo40.db"},
                      {&UkolyNad40, "UkNad40.db"}, {&UkolyProrezavky, "UkPror.db"}, {&Kubiky, "KubTezDr.db"}}};
};

void BM_Seznamy_CteniPodkladu(benchmark::State &state)
{
    CteniPodkladu(state, [](TPodkladyOddeleni &podklady, TOddeleni &odd) {
        podklady.Nacti(odd);
        benchmark::DoNotOptimize(podklady.Dreviny().size());
    });
}
BENCHMARK(BM_Seznamy_CteniPodkladu)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Seznamy_Zpracovani(benchmark::State &state)
{
    Vypocet<TSeznamy>(state, false);
}
BENCHMARK(BM_Seznamy_Zpracovani)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Seznamy_ZpracovaniATabulky(benchmark::State &state)
{
    Vypocet<TSeznamy>(state, true);
}
BENCHMARK(BM_Seznamy_ZpracovaniATabulky)->Arg(OddeleniVelkehoCelku)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
