#include "bench/LesOddSynteticke.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

namespace lesodd_bench {

namespace {
const char *const Dreviny[DrevinNaEtaz] = {"SM", "BK", "JD", "MD", "BO"};
}

void Priprav()
{
    RegisterLesOddClasses();
    auto silent = std::make_unique<platform::ui::ScriptedInteraction>();
    silent->setRecording(false);
    silent->setDefaultYesNo(true);
    platform::ui::installInteraction(std::move(silent));
}

std::unique_ptr<TLHC> PostavOddeleni()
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
            porost->SetLES_OBL("5B");
            porost->Kategorie1MN()->SetNovyPrvek("10a");
            porost->BezlesiMN()->SetNovyPrvek("1");
            porost->AktualniBezlesi()->SetBZL(1);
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
                    etaz->SetPropertyAsInteger("VEK", 20 * e + s);
                    etaz->SetPropertyAsInteger("HS", 40 + s);
                    for (const char *zkr : Dreviny) {
                        etaz->DrevinaMN()->SetNovyPrvek(zkr);
                        TDrevina *drevina = etaz->AktualniDrevina();
                        drevina->SetDR_ZKR(zkr);
                        drevina->SetPropertyAsInteger("ZAST", 20);
                        drevina->SetPropertyAsInteger("VYSKA", 18 + e);
                        drevina->SetPropertyAsInteger("TLOUSTKA", 24);
                    }
                }
            }
        }
    }
    return lhc;
}

} // namespace lesodd_bench
