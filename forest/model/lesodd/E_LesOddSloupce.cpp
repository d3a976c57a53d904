// The fixed column lists of the element classes: which cells of a level
// carry a descriptor with its own colour.
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/ui/Interaction.h"

#include <initializer_list>

namespace {

using TSeznam = std::initializer_list<const char *>;

const TSeznam Ochrana = {"EVL_KOD", "PO_KOD", "CHKO_KOD", "CHKO_Z_KOD", "NP_KOD", "NP_Z_KOD",
                         "NPP_KOD", "NPR_KOD", "PP_KOD", "PR_KOD", "SCHU_KOD", "MNG_REZIM"};

void Pridej(TVlastnostiMN *set, TSeznam names)
{
    for (const char *name : names)
        set->SetNovyPrvek(QString::fromLatin1(name));
}

/// The descriptors of the list. A second call keeps the existing set and
/// its colours (as the base creation does) and completes it.
void VytvorSeznam(TObecnyLesniPrvek &element, TSeznam names)
{
    TVlastnostiMN *set = VlastnostiPrvku(&element);
    if (set) {
        platform::ui::interaction().message(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
    } else {
        set = new TVlastnostiMN;
        element.ZapamatujVlastnosti(set);
        element.PridejPomocneDite(set);
    }
    Pridej(set, names);
}

} // namespace

void TLesniPlosnyPrvek::DoplnVlastnostiOchrany()
{
    TVlastnostiMN *set = VlastnostiPrvku(this);
    if (!set) {
        platform::ui::interaction().message(QStringLiteral("Pozor, vlastnosti nejdou doplnit, protože jsou nil"));
        return;
    }
    Pridej(set, Ochrana);
}

void TDrevina::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"DR_ZKR", "ZAST", "TLOUSTKA", "VYSKA", "BON_A", "ZAS_TAB_HA", "DR_ZAS_HA",
                         "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA", "GEN_KLAS", "DR_PUVOD", "IMISE",
                         "PROC_SOUS", "DR_KVAL", "VYB_STR", "N_ProcentoTV", "N_ObjemHaTV", "DR_TV", "DR_TO",
                         "Poskozeni_Ciselne_Prelamane", "GEN_PUVOD", "GEN_PUVOD_OBLAST", "RS_KLON"});
}

void TEtaz::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"ETAZ", "ETAZ_PS", "MZDi", "ZAL_DRUH", "TO_DUVOD", "TO_ZPUSOB", "TO_NAL",
                         "TV_NAL", "TV_POC", "PRO_NAL", "PRO_POC", "Rok_zjisteni_zasoby", "M_Z_ZASOBY",
                         "KVAL_HS", "ZAKM", "VEK", "HS", "ETAZ_PP", "PODIL_ET", "OBMYTI", "OBN_DOBA",
                         "Etaz_ZAS_HA", "Etaz_ZAS_CELK", "PRO_P", "TV_P_ZORVAN", "TO_P_ZORVAN",
                         "TBH_P_ZORVAN", "ProcentoTBH", "EtazN_ObjemHaTV", "Etaz_TV", "Etaz_TO", "ZAL_P",
                         "HOSP_TV", "EtVedle", "ZAL_P_ZORVAN", "MZDs"});
}

void TPorostniSkupina::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"PSK", "PSK_P", "PSK_P_ZORVAN", "KU_KOD", "KVAL_P", "SKUPPARC", "LES_URAD",
                         "HOSP_ZP", "TER_TYP", "LT", "PSK_V", "PRIB_VZD", "CIL_HS", "StareOzn", "DAN",
                         "POT_VLAST", "Uzivatel", "Terenni_skupina", "SLT", "PSK_TEXT", "Face", "BotanLok",
                         "ZoolLok", "StupPrir", "TypManag", "PLT", "TxtNepis", "LVS"});
    DoplnVlastnostiOchrany();
}

void TPorost::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"POR", "POR_P", "ORG_UROVEN2", "ORG_UROVEN1", "PAS_OHR", "ZVL_STATUT", "KAT_SPEC",
                         "MAJ_DRUH", "MAJ_KOD", "POR_V", "ORG_UROVEN3", "DRUH_POZ", "SDR_POR", "OLH_98",
                         "LES_OBL", "LES_PODOBL", "CisHlKATEG", "POR_TEXT_Vse"});
}

void TDilec::VytvorVlastnosti() { VytvorSeznam(*this, {"DIL"}); }
void TKategorie1::VytvorVlastnosti() { VytvorSeznam(*this, {"KATEGORIE"}); }
void TZvlSt::VytvorVlastnosti() { VytvorSeznam(*this, {"ZVL_STATUT"}); }
void TZalesneni::VytvorVlastnosti() { VytvorSeznam(*this, {"ZAL_DR", "ZAL_DR_P", "ZAL_P_st"}); }
void TPoskozeni::VytvorVlastnosti() { VytvorSeznam(*this, {"POSKOZ_D", "POSKOZ_R"}); }

void TBezlesi::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"BZL", "MAJ_KOD_BZL", "MAJ_DRUH_BZL", "KU_KOD_BZL", "LES_URAD_BZL", "BZL_P_st",
                         "BZL_V_st", "KVAL_P_BZL", "BZL_VYUZ", "BZL_DRUH", "POT_VLAST_BZL", "SKUPPARC_BZL",
                         "INV_CIS_BZL", "LT_BZL", "SLT_BZL", "PLT_BZL", "LVS_BZL"});
    DoplnVlastnostiOchrany();
}

void TJinyPozemek::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"JP", "MAJ_KOD_JP", "MAJ_DRUH_JP", "KU_KOD_JP", "LES_URAD_JP", "JP_P_st", "JP_V_st",
                         "KVAL_P_JP", "JP_VYUZ", "JP_DRUH", "POT_VLAST_JP", "SKUPPARC_JP", "DRUH_POZ_JP",
                         "INV_CIS_JP", "LVS_JP"});
    DoplnVlastnostiOchrany();
}

void TOstatni::VytvorVlastnosti()
{
    VytvorSeznam(*this, {"OST", "MAJ_KOD_OST", "MAJ_DRUH_OST", "KU_KOD_OST", "LES_URAD_OST", "OST_P_st",
                         "OST_V_st", "KVAL_P_OST", "OST_VYUZ", "POT_VLAST_OST", "SKUPPARC_OST", "DRUH_POZ_OST",
                         "OP_DRUH", "INV_CIS_OST"});
    DoplnVlastnostiOchrany();
}
