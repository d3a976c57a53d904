// Recomputing the stock of every storey of one compartment: 100 stands
// (10 sub-compartments of 10), 5 stand groups each, 2 storeys each, 5 species
// lines each = 5,000 species lines, with the bark switch on (the way the
// print program and data entry meet it) and off as the baseline.

#include "forest/model/E_LesOdd.h"
#include "forest/model/E_LesOddPrepinace.h"
#include "forest/model/E_LesOddZasoby.h"
#include "framework/E_Class.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Dilcu = 10, PorostuNaDilec = 10, SkupinNaPorost = 5, EtaziNaSkupinu = 2, DrevinNaEtaz = 5;
const char *const Dreviny[DrevinNaEtaz] = {"SM", "BK", "JD", "MD", "BO"};
// Ways of entry by line: by share, stock per hectare, total stock, stem count, basal area.
const char *const Zpusoby[DrevinNaEtaz] = {"0", "1", "2", "3", "4"};

void Priprav()
{
    RegisterLesOddClasses();
    auto silent = std::make_unique<platform::ui::ScriptedInteraction>();
    silent->setRecording(false);
    silent->setDefaultYesNo(true);
    platform::ui::installInteraction(std::move(silent));
}

std::unique_ptr<TLHC> PostavOddeleni(std::vector<TEtaz *> &etaze)
{
    auto lhc = std::make_unique<TLHC>();
    TOddeleni *odd = lhc->AktualniOddeleniVzdy();
    odd->SetODD(12);
    for (int d = 0; d < Dilcu; ++d) {
        const QString dil = QString(QChar(u'A' + d));
        odd->DilecMN()->SetNovyPrvek(dil);
        TDilec *dilec = odd->Dilec();
        dilec->SetDIL(dil);
        for (int p = 1; p <= PorostuNaDilec; ++p) {
            dilec->PorostMN()->SetNovyPrvek(QString::number(p));
            TPorost *porost = dilec->AktualniPorost();
            porost->SetPOR(QString::number(p));
            for (int s = 1; s <= SkupinNaPorost; ++s) {
                const QString psk = QString::number(s) + u'a';
                porost->PorostniSkupinaMN()->SetNovyPrvek(psk);
                TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
                skupina->SetPSK(psk);
                skupina->SetPlocha(1.25 * s);
                for (int e = 1; e <= EtaziNaSkupinu; ++e) {
                    skupina->EtazMN()->SetNovyPrvek(QString::number(e));
                    TEtaz *etaz = skupina->AktualniEtaz();
                    etaz->SetETAZ(QString::number(e));
                    etaz->SetPropertyAsInteger("VEK", 40 * e + s);
                    etaz->SetPropertyAsInteger("ZAKM", 8);
                    etaz->SetPropertyAsString("ETAZ_PS", FloatToText(0.6 * s));
                    etaz->SetPropertyAsString("ETAZ_PP", FloatToText(0.5 * s));
                    etaz->SetPropertyAsString("TV_P", FloatToText(0.3 * s));
                    etaz->SetPropertyAsString("TO_P", FloatToText(0.2 * s));
                    etaz->SetPropertyAsInteger("M_Z_ZASOBY", 4);
                    for (int i = 0; i < DrevinNaEtaz; ++i) {
                        etaz->DrevinaMN()->SetNovyPrvek(Dreviny[i]);
                        TDrevina *drevina = etaz->AktualniDrevina();
                        drevina->SetDR_ZKR(Dreviny[i]);
                        drevina->SetPropertyAsInteger("ZAST", 20);
                        drevina->SetPropertyAsInteger("VYSKA", 18 + 4 * e);
                        drevina->SetPropertyAsInteger("TLOUSTKA", 20 + 6 * e);
                        drevina->SetPropertyAsInteger("BON_A", 28);
                        drevina->SetPropertyAsInteger("DR_ZAS_HA", 150 + 10 * i);
                        drevina->SetPropertyAsInteger("DR_ZAS_CEL", 200 + 10 * i);
                        drevina->SetPropertyAsInteger("POCET_KMENU", 300);
                        drevina->SetPropertyAsInteger("N_ProcentoTV", 10);
                        drevina->SetPropertyAsString("ZPZADZAS", Zpusoby[i]);
                        drevina->SetPropertyAsString("ZpZadTO", "1");
                    }
                    etaze.push_back(etaz);
                }
            }
        }
    }
    PrepocitejTabulkoveZasobyRekurz(lhc.get());
    return lhc;
}

void PrepocitejVse(benchmark::State &state, bool bezKury)
{
    Priprav();
    std::vector<TEtaz *> etaze;
    const std::unique_ptr<TLHC> lhc = PostavOddeleni(etaze);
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
