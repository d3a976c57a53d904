// The lists of final fellings that deviate from the rules.

#include "programs/Rendal13/vypocet/OdchylkyTezby.h"

#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/text/Rounding.h"

namespace {

constexpr int VekBezSouhlasu = 80; // a final felling from this age on needs no consent
const QString Paragraf31 = QStringLiteral("§31 odstavec 2");
const QString Paragraf33 = QStringLiteral("§33 odstavec 4");

void PridejEtaz(TOdchylkyTezby &o, TOddeleni &oddeleni, TDilec &dilec, TPorost &porost, TPorostniSkupina &skupina,
                TEtaz &etaz, const TUdajeSeznamu &lhc)
{
    const int vek = Cele(etaz, "VEK");
    const double tezba = Realne(etaz, "Etaz_TO");
    const double plochaTO = Realne(etaz, "TO_P");
    const int procento = PROC_HS(etaz);
    const QString duvod = Text(etaz, "TO_DUVOD").trimmed();
    const bool mlada = vek < VekBezSouhlasu;
    const bool tezbaMlade = (tezba > 0 || plochaTO > 0) && mlada;
    const bool neumistena = (procento > 0 || Cele(etaz, "OBMYTI") < vek) && mlada;
    const auto radek = [&](const QString &paragraf) -> QVariantList {
        return {paragraf, skupina.LES_URAD(), lhc.kodLHC, oddeleni.ODD(), dilec.DIL(), porost.POR(), skupina.PSK(),
                etaz.ETAZ(), Cele(etaz, "HS"), duvod.isEmpty() ? QVariant() : QVariant(duvod.toInt()), plochaTO,
                Text(skupina, "DTO_Text"), lhc.nazevLHC, Text(skupina, "LES_URAD_Nazev"), vek, lhc.platnost,
                Text(skupina, "StareOzn"), Cele(etaz, "OBMYTI"), Cele(etaz, "OBN_DOBA"), Cele(etaz, "POC_OBNOVY"),
                platform::text::roundHalfEvenToInt32(tezba), procento};
    };
    for (auto [radky, tezbaTabulky] : {std::pair{&o.umistene, tezbaMlade},
                                       std::pair{&o.vcetneNeumistenych, tezbaMlade || neumistena}}) {
        if (duvod == u"5")
            radky->append(radek(Paragraf31));
        if (tezbaTabulky)
            radky->append(radek(Paragraf33));
    }
}

} // namespace

void TOdchylkyTezby::PridejOddeleni(TOddeleni &oddeleni, const TUdajeSeznamu &lhc)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                    PridejEtaz(*this, oddeleni, *dilec, *porost, *skupina, *etaz, lhc);
}

void ZapisOdchylkyTezby(platform::data::Database &databaze, const TOdchylkyTezby &odchylky)
{
    const platform::data::FieldDefs pole = {
        PoleText("Paragraf", 20), PoleCele("Okres"),       PoleCele("LHC_KOD"),       PoleCele("Odd"),
        PoleText("Dil", 1),       PoleText("Por", 1),      PoleText("Skup", 12),      PoleText("Etaz", 4),
        PoleCele("HS"),           PoleCele("DuvTO"),       PoleRealne("PlochTO"),     PoleText("Poznamka", 100),
        PoleText("LHC_NAZ", 80),  PoleText("Okr_nazev", 80), PoleCele("VEK"),         PoleText("Platnost", 12),
        PoleText("StareOzn", 30), PoleCele("OBMYTI"),      PoleCele("OBN_DOBA"),      PoleCele("POC_OBNOVY"),
        PoleCele("ETAZ_TO"),      PoleCele("Proc_TO")};
    constexpr int PoliKlice = 8;
    ZapisRadkyPodleKlice(databaze, QStringLiteral("TBDuvTO.DB"), pole, odchylky.umistene, PoliKlice);
    ZapisRadkyPodleKlice(databaze, QStringLiteral("TBDuvTO_N.DB"), pole, odchylky.vcetneNeumistenych, PoliKlice);
}
