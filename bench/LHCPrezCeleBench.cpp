// The flat stand row over a compartment of 5,000 species lines: at every
// line, 20 columns read by index (resolved once, as grids and checks do) and
// a cached five-term condition evaluated on the row.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/elements/E_Class.h"
#include "framework/expressions/E_ConditionCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace lesodd_bench;

const char *const Sloupce[] = {"ODD",    "DIL",      "POR",      "PSK",     "ETAZ",     "HS",        "VEK",
                               "ZAKM",   "DR_ZKR",   "ZAST",     "VYSKA",   "TLOUSTKA", "BON_A",     "LES_OBL",
                               "PSK_P",  "DR_ZAS_HA", "ETAZ_PS", "MAJ_DRUH", "KAT_SPEC", "OddDilPorPskEtMinus"};

const QString Podminka =
    QStringLiteral("ZAST >= 20 AND VEK > 0 AND DR_ZKR <> 'XX' AND HS > 40 AND VYSKA < 100");

/// Every species line in turn made current, the way a walk over the compartment does.
template <class F> void ProDrevinu(TLHC &lhc, F &&f)
{
    TOddeleni *odd = lhc.AktualniOddeleni();
    for (int d = 0; d < odd->DilecMN()->GetCount(); ++d) {
        auto *dilec = dynamic_cast<TDilec *>(odd->DilecMN()->GetElement(d));
        if (!dilec)
            continue;
        odd->DilecMN()->SetAktualniPrvek(dilec);
        for (int p = 0; p < dilec->PorostMN()->GetCount(); ++p) {
            auto *porost = dynamic_cast<TPorost *>(dilec->PorostMN()->GetElement(p));
            if (!porost)
                continue;
            dilec->PorostMN()->SetAktualniPrvek(porost);
            for (int s = 0; s < porost->PorostniSkupinaMN()->GetCount(); ++s) {
                auto *skupina = dynamic_cast<TPorostniSkupina *>(porost->PorostniSkupinaMN()->GetElement(s));
                if (!skupina)
                    continue;
                porost->PorostniSkupinaMN()->SetAktualniPrvek(skupina);
                for (int e = 0; e < skupina->EtazMN()->GetCount(); ++e) {
                    auto *etaz = dynamic_cast<TEtaz *>(skupina->EtazMN()->GetElement(e));
                    if (!etaz)
                        continue;
                    skupina->EtazMN()->SetAktualniPrvek(etaz);
                    for (int r = 0; r < etaz->DrevinaMN()->GetCount(); ++r) {
                        auto *drevina = dynamic_cast<TDrevina *>(etaz->DrevinaMN()->GetElement(r));
                        if (!drevina)
                            continue;
                        etaz->DrevinaMN()->SetAktualniPrvek(drevina);
                        f();
                    }
                }
            }
        }
    }
}

void BM_LHCPrezCele_20ColumnsAndConditionPerSpeciesLine(benchmark::State &state)
{
    Priprav();
    RegisterLHCPrezCeleClasses();
    std::unique_ptr<TLHC> lhc = PostavOddeleni();
    TLHCPrezCele radek;
    radek.SetLHC(lhc.get());
    std::vector<int> indexy;
    for (const char *s : Sloupce)
        indexy.push_back(IndexOfPropName(&radek, QString::fromLatin1(s)));
    TConditionCache podminky;
    qint64 radku = 0, splneno = 0, znaku = 0;
    for (auto _ : state) {
        ProDrevinu(*lhc, [&] {
            for (int i : indexy)
                znaku += GetPropValueByIndex(&radek, i).size();
            splneno += podminky.Holds(Podminka, &radek);
            ++radku;
        });
    }
    benchmark::DoNotOptimize(znaku);
    state.counters["lines"] = double(radku) / double(state.iterations());
    state.counters["hits"] = double(splneno) / double(state.iterations());
    state.SetItemsProcessed(radku);
}
BENCHMARK(BM_LHCPrezCele_20ColumnsAndConditionPerSpeciesLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
