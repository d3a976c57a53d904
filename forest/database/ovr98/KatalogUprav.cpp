// The upgrade steps that bring tables of older versions up to the current
// layout, in the order the module's operations run them. AktualizujStrukturu
// runs its own steps, those of DoplnTBH and those of DoplnOchranuPrirody, as
// they stand in this list.

#include "forest/database/ovr98/KatalogTabulek.h"

namespace {

using U = TUpravaOvr98;

// The masks must agree with those of the same columns in KatalogTabulekData.cpp: MNG_REZIM, ZONACE
// and STR_VRS are marked NP in both. Nothing compares the two lists, so a change in one has to be
// made in the other. Steps for columns without a mask write 0 when a later value, such as the
// widening flag, has to follow.
constexpr unsigned NP = VydaniNarodniPark;
// Used by two steps of DoplnBarevneSloupce, which add columns that are not colours: Vyb_Les and
// BezPrir to POROST, TVyb and the TL columns to DREVINA. Each has its own marker, apart from the
// colour step of the same table.
constexpr unsigned SLP = VydaniSLPZelvory;
constexpr unsigned HOVAL = VydaniHOVAL;
// Serves the single step for TYPMANAG. Tables of the HOVAL edition get that column with the FACE
// group instead, so the two editions reach it through different operations and markers.
constexpr unsigned JELM = VydaniJelmensko;

// The nature-protection group with its colour columns, and the same without PLT.
constexpr const char *G1 =
    "PLT;EVL_KOD;PO_KOD;CHKO_KOD;CHKO_Z_KOD;NP_KOD;NP_Z_KOD;NPP_KOD;NPR_KOD;PP_KOD;PR_KOD;SCHU_KOD;PLT_BR;"
    "EVL_KOD_BR;PO_KOD_BR;CHKO_KOD_BR;CHKO_Z_KOD_BR;NP_KOD_BR;NP_Z_KOD_BR;NPP_KOD_BR;NPR_KOD_BR;PP_KOD_BR;"
    "PR_KOD_BR;SCHU_KOD_BR";
// For JINE_POZ and OST_POZ, 22 names against the 24 of G1. With no PLT to test, their steps take
// EVL_KOD, the first name here, as the marker. LVS is in neither group because it has a step of
// its own. The names are plain text which the compiler does not check against OchranaKody and
// OchranaKody_BR, so keep them in step by hand.
constexpr const char *G2 =
    "EVL_KOD;PO_KOD;CHKO_KOD;CHKO_Z_KOD;NP_KOD;NP_Z_KOD;NPP_KOD;NPR_KOD;PP_KOD;PR_KOD;SCHU_KOD;EVL_KOD_BR;"
    "PO_KOD_BR;CHKO_KOD_BR;CHKO_Z_KOD_BR;NP_KOD_BR;NP_Z_KOD_BR;NPP_KOD_BR;NPR_KOD_BR;PP_KOD_BR;PR_KOD_BR;"
    "SCHU_KOD_BR";

// The marker decides for the whole step: a table that has it is taken to have all the columns
// added with it. A column put into an existing group would therefore never reach tables upgraded
// before; it needs a step of its own, as KodLokDruh has beside PrirStan. A PS.DB with PrirStan but
// no KodLokDruh skips the first step and gets the column from the second. In the widening steps
// the marker is the column to be widened and there are no columns to add, so the list is null and
// must be tested before it is split.
constexpr TKrokUpravy Kroky[] = {
    // operation, table, marker, columns added, editions, widening, copied from, message
    {U::DoplnStareOzn, "PS.DB", "StareOzn", "StareOzn;StareOzn_br"},
    {U::DoplnCilHS, "PS.DB", "CIL_HS", "CIL_HS;CIL_HS_br"},

    {U::DoplnBarevneSloupce, "ODDELENI.DB", "ODD_br", "ODD_br"},
    {U::DoplnBarevneSloupce, "DILEC.DB", "DIL_br", "DIL_br"},
    {U::DoplnBarevneSloupce, "POROST.DB", "Vyb_Les", "Vyb_Les;BezPrir", SLP},
    {U::DoplnBarevneSloupce, "DREVINA.DB", "TVyb", "TVyb;TL8_16;TL16_24;TL24_36;TL36_52;TL52_72;TL72_plus", SLP},
    {U::DoplnBarevneSloupce, "POROST.DB", "POR_br",
     "POR_br;KATEGORIE_br;PAS_OHR_br;LES_OBL_br;KAT_SPEC_br;ZVL_STATUT_br;MAJ_KOD_br;OLH_br;MAJ_DRUH_br;"
     "KTG_STR_br;ORG_UROVEN1_br;ORG_UROVEN2_br;ORG_UROVEN3_br;SDR_POR_br;DRUH_POZ_br"},
    // The tables the stand's colours came with test their own first column,
    // so that one that has them already is left alone.
    {U::DoplnBarevneSloupce, "BEZLESI.DB", "BZL_br",
     "BZL_br;MAJ_KOD_br;MAJ_DRUH_br;KU_KOD_br;LES_URAD_br;BZL_P0_br;BZL_P_br;BZL_V_br;KVAL_P_br;DRUH_POZ_br;"
     "BZL_VYUZ_br;POT_VLAST_br;SKUPPARC_br;BZL_DRUH_br;VYUZITI_br"},
    {U::DoplnBarevneSloupce, "OST_POZ.DB", "OST_br",
     "OST_br;MAJ_KOD_br;MAJ_DRUH_br;KU_KOD_br;LES_URAD_br;OST_P0_br;OST_P_br;OST_V_br;KVAL_P_br;DRUH_POZ_br;"
     "OST_VYUZ_br;POT_VLAST_br;SKUPPARC_br;VYUZITI_br"},
    {U::DoplnBarevneSloupce, "JINE_POZ.DB", "JP_br",
     "JP_br;JP_PUPFL_br;MAJ_KOD_br;MAJ_DRUH_br;KU_KOD_br;LES_URAD_br;JP_P0_br;JP_P_br;JP_V_br;KVAL_P_br;"
     "DRUH_POZ_br;JP_VYUZ_br;POT_VLAST_br;SKUPPARC_br;JP_DRUH_br;VYUZITI_br"},
    {U::DoplnBarevneSloupce, "PS.DB", "PSK_br",
     "PSK_br;PSK_P_br;MAJ_KOD_br;KU_KOD_br;LES_URAD_br;LT_br;SLT_br;PRIB_VZD_br;HOSP_TVAR_br;HOSP_ZP_br;"
     "TER_TYP_br;Terenni_skupina_br;Uzivatel_br;OLH_br;PSK_P0_br;PSK_V_br;KVAL_P_br;POT_VLAST_br;SKUPPARC_br;"
     "DAN_br"},
    {U::DoplnBarevneSloupce, "ETAZ.DB", "ETAZ_br",
     "ETAZ_br;HS_br;ETAZ_PP_br;ETAZ_PS_br;OBMYTI_br;OBN_DOBA_br;POC_OBNOVY_br;HOSP_ZP_br;VEK_br;ZAKM_br;"
     "Metoda_zjisteni_zasoby_br;Rok_zjisteni_zasoby_br;MZD_br;TO_ZPUSOB_br;HOSP_TV_br;EKOL_HOD_br;PROC_HS_br;"
     "ZAL_P_ZORVAN_br"},
    {U::DoplnBarevneSloupce, "DREVINA.DB", "DR_ZKR_br",
     "DR_ZKR_br;ZAST_br;VYSKA_br;TLOUSTKA_br;Vi_br;ZAS_TAB_HA_br;DR_ZAS_HA_br;DR_ZAS_CELK_br;POCET_KMENU_br;"
     "VYCETNI_ZAKLADNA_br;BON_A_br;BON_R_br;GEN_KLAS_br;PLOCHA_DREVINY_br;IMISE_br;DR_KVAL_br;PROC_SOUS_br;"
     "VYB_STR_br;PUVOD_DR_br;POC_JEHL_br;STAV_ZPRAC_br"},
    {U::DoplnBarevneSloupce, "NAVRH.DB", "N_Druh_vykonu_br",
     "N_Druh_vykonu_br;N_Zkratka_dreviny_br;N_Nalehavost_br;N_Objem_br;N_Plocha_br;N_Procento_br;N_ObjemHa_br;"
     "Pocet_Zasahu_br;Duvod_br;Druh_br"},
    {U::DoplnBarevneSloupce, "POSKOZ.DB", "Druh_poskozeni_br", "Druh_poskozeni_br;Stupen_poskozeni_br"},
    {U::DoplnBarevneSloupce, "PREKRYV.DB", "Ktg_str_br", "Ktg_str_br"},
    {U::DoplnBarevneSloupce, "ZvlSt.DB", "ZVL_STATUT_br", "ZVL_STATUT_br"},
    {U::DoplnBarevneSloupce, "POR_POZN.DB", "Poznamka_br", "POZNAMKA_br"},
    {U::DoplnBarevneSloupce, "PS_POZN.DB", "Poznamka_br", "Poznamka_br"},

    {U::AktualizujStrukturu, "PS.DB", "CISLO_TEL", "CISLO_TEL"},
    {U::AktualizujStrukturu, "PS.DB", "TXTNEPIS", "TXTNEPIS"},
    {U::AktualizujStrukturu, "PS.DB", "TXTNEPIS_br", "TXTNEPIS_br"},
    {U::AktualizujStrukturu, "PS.DB", "PocCasti", "PocCasti"},
    {U::AktualizujStrukturu, "PS.DB", "MNG_REZIM", "MNG_REZIM;MNG_REZIM_br", NP},
    {U::AktualizujStrukturu, "ETAZ.DB", "PROC_HS", "PROC_HS"},
    {U::DoplnTBH, "ETAZ.DB", "TBH_P", "TBH_P"},
    {U::DoplnTBH, "ETAZ.DB", "TBH_P_br", "TBH_P_br"},
    {U::DoplnTBH, "ETAZ.DB", "ProcentoTBH", "ProcentoTBH"},
    {U::DoplnTBH, "ETAZ.DB", "ProcentoTBH_br", "ProcentoTBH_br"},
    {U::AktualizujStrukturu, "ETAZ.DB", "KVAL_HS", "KVAL_HS;KVAL_HS_BR"},
    {U::AktualizujStrukturu, "ETAZ.DB", "EtVedle", "EtVedle;EtVedle_BR"},
    {U::AktualizujStrukturu, "PS.DB", "TYPMANAG", "TYPMANAG", JELM},
    {U::AktualizujStrukturu, "ETAZ.DB", "STR_VRS", "STR_VRS", NP, false, "EKOL_HOD"},
    {U::AktualizujStrukturu, "POROST.DB", "ZONACE", "ZONACE;CISLO_ZONY", NP},
    {U::AktualizujStrukturu, "DREVINA.DB", "GEN_PUVOD",
     "GEN_PUVOD;GEN_PUVOD_OBLAST;RS_KLON;GEN_PUVOD_br;GEN_PUVOD_OBLAST_br;RS_KLON_br"},
    {U::AktualizujStrukturu, "LHC.DB", "KU_DATUM", "LHC_KOD_ID;KU_DATUM;LHC_IND_TV;LHC_IND_TO"},
    {U::AktualizujStrukturu, "POROST.DB", "LES_PODOBL", "LES_PODOBL;LES_PODOBL_br"},
    {U::AktualizujStrukturu, "ZvlSt.DB", "IZVL_STAT", "IZVL_STAT"},
    {U::AktualizujStrukturu, "BEZLESI.DB", "CISLO_TEL", "CISLO_TEL"},
    {U::AktualizujStrukturu, "BEZLESI.DB", "Vyuziti", "Vyuziti"},
    {U::AktualizujStrukturu, "BEZLESI.DB", "INV_CIS", "INV_CIS;INV_CIS_br"},
    {U::AktualizujStrukturu, "BEZLESI.DB", "BZL_VYUZ", nullptr, 0, true},
    {U::AktualizujStrukturu, "BEZLESI.DB", "MNG_REZIM", "MNG_REZIM;MNG_REZIM_br", NP},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "Vyuziti", "Vyuziti", 0, false, nullptr,
     "V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "Kategorie", "Kategorie", 0, false, nullptr,
     "V tabulce jiné vyplňte kolonku Kategorie. Použijte program Opravy."},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "CISLO_TEL", "CISLO_TEL"},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "INV_CIS", "INV_CIS;INV_CIS_br"},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "JP_VYUZ", nullptr, 0, true},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "MNG_REZIM", "MNG_REZIM;MNG_REZIM_br", NP},
    {U::AktualizujStrukturu, "OST_POZ.DB", "CISLO_TEL", "CISLO_TEL"},
    {U::AktualizujStrukturu, "OST_POZ.DB", "Vyuziti", "Vyuziti"},
    {U::AktualizujStrukturu, "OST_POZ.DB", "INV_CIS", "INV_CIS;INV_CIS_br"},
    {U::AktualizujStrukturu, "OST_POZ.DB", "OST_VYUZ", nullptr, 0, true},
    {U::DoplnOchranuPrirody, "PS.DB", "LVS", "LVS;LVS_BR"},
    {U::DoplnOchranuPrirody, "PS.DB", "PLT", G1},
    {U::DoplnOchranuPrirody, "BEZLESI.DB", "LVS", "LVS;LVS_BR"},
    {U::DoplnOchranuPrirody, "BEZLESI.DB", "PLT", G1},
    {U::DoplnOchranuPrirody, "BEZLESI.DB", "LT", "LT;LT_BR"},
    {U::DoplnOchranuPrirody, "BEZLESI.DB", "SLT", "SLT;SLT_BR"},
    {U::DoplnOchranuPrirody, "JINE_POZ.DB", "LVS", "LVS;LVS_BR"},
    {U::DoplnOchranuPrirody, "JINE_POZ.DB", "EVL_KOD", G2},
    {U::DoplnOchranuPrirody, "JINE_POZ.DB", "LT", "LT;LT_BR"},
    {U::DoplnOchranuPrirody, "OST_POZ.DB", "EVL_KOD", G2},

    // The main window runs these two in their editions only.
    {U::DoplnFace, "PS.DB", "FACE", "FACE;BOTANLOK;ZOOLLOK;StupPrir;TYPMANAG", HOVAL},
    {U::DoplnPrirStan, "PS.DB", "PrirStan", "PrirStan;Biotop;RSO;Revize;Prioritni;Rok_Sum;StupPriroz", NP},
    {U::DoplnPrirStan, "PS.DB", "KodLokDruh", "KodLokDruh", NP},

    {U::TabulkySpravy, "KATASTRY.DB", "ORP", "ORP"},
    {U::TabulkySpravy, "TAB_HS.DB", "ODVOZ_TEZ", "ODVOZ_TEZ"},
    {U::TabulkySpravy, "TAB_HS.DB", "SEST_DTO", "SEST_DTO"},
};

} // namespace

// The steps of all operations come in one list, so the caller has to pick those of its operation
// and edition and keep their order. Sorting or grouping by operation would change what
// AktualizujStrukturu does: the four DoplnTBH steps stand between its own steps for PROC_HS and
// KVAL_HS. The columns are given by name only; their kinds and widths are in the lists behind
// TabulkyKatalogu.
std::span<const TKrokUpravy> KrokyUprav()
{
    // The span covers the whole constant array and stays valid for the life of the program; a new
    // step needs no count changed.
    return Kroky;
}
