// The tables of the stand database, as the format description lists them:
// the stand tables with their columns and the module's cursors over them,
// the national code lists, the management-set tables. Widths and kinds the
// description leaves open ("a text value") are chosen here, each noted.

#include "forest/database/ovr98/KatalogSloupce.h"

#include <array>

namespace {

using namespace katalog;
using K = TKomponentaOvr98;
using Db = TDatabazeOvr98;

// Edition masks under short names, so that a column row stays on one line. The mask is the fourth
// value of a row and the values are given in order, so a column without a width must spell out 0
// before it, as in {"CISLO_ZONY", I, 0, NP}.
constexpr unsigned NP = VydaniNarodniPark;
constexpr unsigned SLP = VydaniSLPZelvory;
// HOVAL and JELM are joined with | in the row of TYPMANAG in PS, so the editions are bit masks and
// each needs a bit of its own.
constexpr unsigned HOVAL = VydaniHOVAL;
constexpr unsigned JELM = VydaniJelmensko;

// The nature-protection group of the areal tables, in three parts because
// the other areas lack LVS and PLT and the other land lacks PLT.
constexpr std::array<TSloupecKatalogu, 1> OchranaLVS{{{"LVS", I}}};
// Kept as an array of one because Spoj joins whole arrays: PS and BEZLESI pass it, JINE_POZ and
// OST_POZ leave it out. PLT is a text 5 wide, though its neighbour LVS is not a text.
constexpr std::array<TSloupecKatalogu, 1> OchranaPLT{{{"PLT", A, 5}}};
// The eleven codes that all four areal tables share. The kinds are mixed: EVL_KOD, NPP_KOD and
// NPR_KOD are texts 25 wide, the rest are not. The length is written by hand: one row too many
// stops the build, but one too few compiles and leaves a default entry at the end, so change the
// 11 together with the rows.
constexpr std::array<TSloupecKatalogu, 11> OchranaKody{{
    {"EVL_KOD", A, 25}, {"PO_KOD", I}, {"CHKO_KOD", I}, {"CHKO_Z_KOD", I}, {"NP_KOD", I}, {"NP_Z_KOD", I},
    {"NPP_KOD", A, 25}, {"NPR_KOD", A, 25}, {"PP_KOD", I}, {"PR_KOD", I}, {"SCHU_KOD", I},
}};
// The _BR arrays hold the colour columns of the group. They are split at the same places as the
// arrays above, so that a table which leaves out a part can leave out its colours as well.
constexpr std::array<TSloupecKatalogu, 1> OchranaLVS_BR{{{"LVS_BR", I}}};
constexpr std::array<TSloupecKatalogu, 1> OchranaPLT_BR{{{"PLT_BR", I}}};
// The colours follow the order of OchranaKody name by name, and have one kind even where the code
// itself is a text. A code added to OchranaKody needs its _BR column here and a step in
// KatalogUprav.cpp, or older tables will not get it.
constexpr std::array<TSloupecKatalogu, 11> OchranaKody_BR{{
    {"EVL_KOD_BR", I}, {"PO_KOD_BR", I}, {"CHKO_KOD_BR", I}, {"CHKO_Z_KOD_BR", I}, {"NP_KOD_BR", I},
    {"NP_Z_KOD_BR", I}, {"NPP_KOD_BR", I}, {"NPR_KOD_BR", I}, {"PP_KOD_BR", I}, {"PR_KOD_BR", I},
    {"SCHU_KOD_BR", I},
}};

// ---------------------------------------------------------------- DB_QV98

// Texts of the plan period and origin are kept as text (the description
// leaves their kind to the template): dates and years as written, licence
// numbers and the data origin ("Zorvan 98").
constexpr std::array<TSloupecKatalogu, 28> LHC{{
    {"ID", N}, {"LHC_KOD", N}, {"LHC_NAZ", A, 40}, {"LHP_OD", A, 10}, {"LHP_DO", A, 10}, {"LHP_Z_OD", A, 10},
    {"LHP_Z_DO", A, 10}, {"LHP_ZORVAN", A, 10}, {"LHP_Z_ZORVAN", A, 10}, {"LHP_LIC", A, 20}, {"LHP_Z_LIC", A, 20},
    {"Puv_Dat", A, 20}, {"ETAT", I}, {"ETAT_TO", I}, {"ETAT_TV", I}, {"ETAT_TVYB", I}, {"TEZ_PROC", I},
    {"NOR_PAS", I}, {"LHC_PN_PRO", I}, {"LHC_IND", I}, {"LHC_MAX", I}, {"LHP_NEZDAR", I}, {"MVYCH_DO40", N},
    {"LHO", A, 1}, {"LHC_KOD_ID", I}, {"KU_DATUM", D}, {"LHC_IND_TV", I}, {"LHC_IND_TO", I},
}};

// The order of the first three columns is binding: the row in Tabulky gives a key of 3, which
// takes in VAZBA, ODD and ID. New columns therefore go behind ID.
constexpr std::array<TSloupecKatalogu, 4> ODDELENI{{{"VAZBA", N}, {"ODD", S}, {"ID", N}, {"ODD_br", I}}};
// VAZBA holds the ID of the parent row, here one of ODDELENI: TB_DL is tied to TB_ODD through its
// field ID. The tables further down the tree are linked in the same way.
constexpr std::array<TSloupecKatalogu, 4> DILEC{{{"VAZBA", N}, {"DIL", A, 1}, {"ID", N}, {"DIL_br", I}}};

// A colour column's name cannot always be made by adding _br: the colour of ZVL_STATUS is
// ZVL_STATUT_br, and that of Ktg_str is KTG_STR_br. The four columns bound to an edition, ZONACE,
// CISLO_ZONY, Vyb_Les and BezPrir, have no colour column.
constexpr std::array<TSloupecKatalogu, 38> POROST{{
    {"VAZBA", N}, {"POR", A, 1}, {"ID", N}, {"KATEGORIE", S}, {"PAS_OHR", A, 1}, {"LES_OBL", A, 3},
    {"LES_PODOBL", A, 4}, {"KAT_SPEC", N}, {"ZVL_STATUS", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", N},
    {"Ktg_str", A, 4}, {"OLH", A, 3}, {"ORG_UROVEN1", N}, {"ORG_UROVEN2", N}, {"ORG_UROVEN3", I},
    {"SDR_POR", A, 1}, {"DRUH_POZ", N}, {"ZONACE", A, 3, NP}, {"CISLO_ZONY", I, 0, NP}, {"Vyb_Les", A, 1, SLP},
    {"BezPrir", I, 0, SLP},
    // colours
    {"POR_br", I}, {"KATEGORIE_br", I}, {"PAS_OHR_br", I}, {"LES_OBL_br", I}, {"LES_PODOBL_br", I},
    {"KAT_SPEC_br", I}, {"ZVL_STATUT_br", I}, {"MAJ_KOD_br", I}, {"MAJ_DRUH_br", I}, {"OLH_br", I},
    {"KTG_STR_br", I}, {"ORG_UROVEN1_br", I}, {"ORG_UROVEN2_br", I}, {"ORG_UROVEN3_br", I}, {"SDR_POR_br", I},
    {"DRUH_POZ_br", I},
}};

// Spoj joins its arrays in the order given, so the part with VAZBA, PSK and ID has to stay first
// for the key of 3 to fall on them. The type is left to auto because the length is the sum of the
// parts: 41 + 1 + 1 + 11 columns, then 24 + 1 + 1 + 11 colours, 91 in all. TYPMANAG belongs to two
// editions and is therefore added by two upgrade steps, DoplnFace for HOVAL and one of
// AktualizujStrukturu for JELM.
constexpr auto PS = Spoj(
    std::array<TSloupecKatalogu, 41>{{
        {"VAZBA", N}, {"PSK", A, 12}, {"ID", N}, {"MAJ_KOD", N}, {"KU_KOD", I}, {"LES_URAD", I}, {"LT", A, 3},
        {"SLT", A, 2}, {"PRIB_VZD", S}, {"CIL_HS", I}, {"HOSP_TVAR", A, 1}, {"TER_TYP", S},
        {"Terenni_skupina", A, 1}, {"Uzivatel", N}, {"OLH", N}, {"HOSP_ZP", N}, {"PSK_P", N}, {"PSK_P0", N},
        {"PSK_V", N}, {"KVAL_P", N}, {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"DAN", A, 1}, {"TXTNEPIS", A, 255},
        {"PocCasti", I}, {"StareOzn", A, 25}, {"CISLO_TEL", A, 80}, {"MNG_REZIM", A, 4, NP}, {"FACE", A, 1, HOVAL},
        {"BOTANLOK", A, 10, HOVAL}, {"ZOOLLOK", A, 10, HOVAL}, {"StupPrir", A, 3, HOVAL},
        {"TYPMANAG", A, 12, HOVAL | JELM}, {"PrirStan", A, 10, NP}, {"Biotop", A, 10, NP}, {"RSO", A, 6, NP},
        {"Revize", A, 10, NP}, {"Prioritni", A, 4, NP}, {"Rok_Sum", I, 0, NP}, {"StupPriroz", A, 3, NP},
        {"KodLokDruh", A, 10, NP},
    }},
    OchranaLVS, OchranaPLT, OchranaKody,
    std::array<TSloupecKatalogu, 24>{{
        {"PSK_br", I}, {"PSK_P_br", I}, {"PSK_P0_br", I}, {"PSK_V_br", I}, {"MAJ_KOD_br", I}, {"KU_KOD_br", I},
        {"LES_URAD_br", I}, {"LT_br", I}, {"SLT_br", I}, {"PRIB_VZD_br", I}, {"CIL_HS_br", I},
        {"HOSP_TVAR_br", I}, {"HOSP_ZP_br", I}, {"TER_TYP_br", I}, {"Terenni_skupina_br", I},
        {"Uzivatel_br", I}, {"OLH_br", I}, {"KVAL_P_br", I}, {"POT_VLAST_br", I}, {"SKUPPARC_br", I},
        {"DAN_br", I}, {"TXTNEPIS_br", I}, {"StareOzn_br", I}, {"MNG_REZIM_br", I, 0, NP},
    }},
    OchranaLVS_BR, OchranaPLT_BR, OchranaKody_BR);

// The storey's share and stocking of the newer layout are short integers as
// the other storey numbers; the felling method and ecological value texts
// are as wide as the code lists' codes (STR_VRS, which takes EKOL_HOD, is 3).
constexpr std::array<TSloupecKatalogu, 50> ETAZ{{
    {"VAZBA", N}, {"ETAZ", A, 3}, {"ID", N}, {"HS", S}, {"ETAZ_PP", N}, {"ETAZ_PS", N}, {"PODIL_ET", S},
    {"OBMYTI", S}, {"OBN_DOBA", S}, {"POC_OBNOVY", S}, {"VEK", S}, {"ZAKM", S}, {"ZAKM_ET", S},
    {"Metoda_zjisteni_zasoby", S}, {"Rok_zjisteni_zasoby", S}, {"KVAL_HS", I}, {"HOSP_ZP", S}, {"MZD", S},
    {"HOSP_TV", A, 1}, {"EtVedle", A, 1}, {"TO_ZPUSOB", A, 2}, {"EKOL_HOD", A, 3}, {"STR_VRS", A, 3, NP},
    {"PROC_HS", I}, {"TBH_P", N}, {"ProcentoTBH", I},
    // colours
    {"ETAZ_br", I}, {"HS_br", I}, {"ETAZ_PP_br", I}, {"ETAZ_PS_br", I}, {"PODIL_ET_br", I}, {"OBMYTI_br", I},
    {"OBN_DOBA_br", I}, {"POC_OBNOVY_br", I}, {"VEK_br", I}, {"ZAKM_br", I}, {"ZAKM_ET_br", I},
    {"Metoda_zjisteni_zasoby_br", I}, {"Rok_zjisteni_zasoby_br", I}, {"KVAL_HS_BR", I}, {"HOSP_ZP_br", I},
    {"MZD_br", I}, {"HOSP_TV_br", I}, {"EtVedle_BR", I}, {"TO_ZPUSOB_br", I}, {"EKOL_HOD_br", I},
    {"PROC_HS_br", I}, {"ZAL_P_ZORVAN_br", I}, {"TBH_P_br", I}, {"ProcentoTBH_br", I},
}};

// The rounding remainder of the under-bark volume is a short text ("r + 5"),
// the needle count a short integer.
constexpr std::array<TSloupecKatalogu, 60> DREVINA{{
    {"VAZBA", N}, {"ID", N}, {"DR_ZKR", A, 3}, {"ZAST", S}, {"TLOUSTKA", S}, {"VYSKA", S}, {"BON_A", S},
    {"BON_R", S}, {"ZAS_TAB_HA", S}, {"DR_ZAS_HA", S}, {"DR_ZAS_CELK", N}, {"POCET_KMENU", I},
    {"VYCETNI_ZAKLADNA", N}, {"GEN_KLAS", A, 1}, {"VYB_STR", A, 1}, {"PUVOD_DR", A, 1}, {"IMISE", A, 2},
    {"PROC_SOUS", S}, {"DR_KVAL", S}, {"Vi", N}, {"METODA_ZJISTENI_PRIRUSTU", S}, {"DR_CBP", S},
    {"PLOCHA_DREVINY", N}, {"ZPZADZAS", A, 1}, {"STAV_ZPRAC", A, 2}, {"POC_JEHL", S}, {"GEN_PUVOD", I},
    {"GEN_PUVOD_OBLAST", A, 10}, {"RS_KLON", I}, {"TVyb", I, 0, SLP}, {"TL8_16", I, 0, SLP},
    {"TL16_24", I, 0, SLP}, {"TL24_36", I, 0, SLP}, {"TL36_52", I, 0, SLP}, {"TL52_72", I, 0, SLP},
    {"TL72_plus", I, 0, SLP},
    // colours
    {"DR_ZKR_br", I}, {"ZAST_br", I}, {"TLOUSTKA_br", I}, {"VYSKA_br", I}, {"BON_A_br", I}, {"BON_R_br", I},
    {"ZAS_TAB_HA_br", I}, {"DR_ZAS_HA_br", I}, {"DR_ZAS_CELK_br", I}, {"POCET_KMENU_br", I},
    {"VYCETNI_ZAKLADNA_br", I}, {"GEN_KLAS_br", I}, {"VYB_STR_br", I}, {"PUVOD_DR_br", I}, {"IMISE_br", I},
    {"PROC_SOUS_br", I}, {"DR_KVAL_br", I}, {"Vi_br", I}, {"PLOCHA_DREVINY_br", I}, {"POC_JEHL_br", I},
    {"STAV_ZPRAC_br", I}, {"GEN_PUVOD_br", I}, {"GEN_PUVOD_OBLAST_br", I}, {"RS_KLON_br", I},
}};

// The shared list with the colours put behind it. The source must be written katalog::NAVRH, since
// plain NAVRH would already mean the constant being declared here. Further down, plain NAVRH finds
// this longer list, because a name of this namespace hides the one brought in by the using
// directive; without this declaration Tabulky would still compile, but with no colours.
constexpr auto NAVRH = Spoj(katalog::NAVRH, std::array<TSloupecKatalogu, 10>{{
    {"N_Druh_vykonu_br", I}, {"N_Zkratka_dreviny_br", I}, {"N_Nalehavost_br", I}, {"N_Objem_br", I},
    {"N_Plocha_br", I}, {"N_Procento_br", I}, {"N_ObjemHa_br", I}, {"Pocet_Zasahu_br", I}, {"Duvod_br", I},
    {"Druh_br", I},
}});

// There is no ID column and hence no counter in Tabulky. The key of 2 is Vazba and Druh_poskozeni,
// so one DREVINA row is meant to have at most one row for each Druh_poskozeni.
constexpr std::array<TSloupecKatalogu, 5> POSKOZ{{
    {"Vazba", N}, {"Druh_poskozeni", S}, {"Stupen_poskozeni", S}, {"Druh_poskozeni_br", I},
    {"Stupen_poskozeni_br", I},
}};

// LT and SLT are wider here (5 and 3) than in PS (3 and 2), so a value copied from here into PS
// may not fit. BZL_VYUZ has a widening step in KatalogUprav.cpp which carries no width of its own;
// the 70 stands only here. MNG_REZIM and its colour share the NP mask and have to keep it
// together. In all 22 + 13 + 19 + 13 = 67 columns.
constexpr auto BEZLESI = Spoj(
    std::array<TSloupecKatalogu, 22>{{
        {"VAZBA", N}, {"BZL", N}, {"ID", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N}, {"LES_URAD", N},
        {"BZL_P0", N}, {"BZL_P", N}, {"BZL_V", N}, {"KVAL_P", N}, {"DRUH_POZ", N}, {"POT_VLAST", N},
        {"SKUPPARC", A, 8}, {"BZL_DRUH", A, 2}, {"BZL_VYUZ", A, 70}, {"Vyuziti", A, 2}, {"INV_CIS", A, 6},
        {"CISLO_TEL", A, 80}, {"MNG_REZIM", A, 4, NP}, {"LT", A, 5}, {"SLT", A, 3},
    }},
    OchranaLVS, OchranaPLT, OchranaKody,
    std::array<TSloupecKatalogu, 19>{{
        {"BZL_br", I}, {"MAJ_KOD_br", I}, {"MAJ_DRUH_br", I}, {"KU_KOD_br", I}, {"LES_URAD_br", I},
        {"BZL_P0_br", I}, {"BZL_P_br", I}, {"BZL_V_br", I}, {"KVAL_P_br", I}, {"DRUH_POZ_br", I},
        {"BZL_VYUZ_br", I}, {"POT_VLAST_br", I}, {"SKUPPARC_br", I}, {"BZL_DRUH_br", I}, {"VYUZITI_br", I},
        {"INV_CIS_br", I}, {"MNG_REZIM_br", I, 0, NP}, {"LT_BR", I}, {"SLT_BR", I},
    }},
    OchranaLVS_BR, OchranaPLT_BR, OchranaKody_BR);

// The kind of other land is a two-letter code as that of non-forest land.
constexpr auto JINE_POZ = Spoj(
    std::array<TSloupecKatalogu, 23>{{
        {"VAZBA", N}, {"JP", N}, {"ID", N}, {"JP_PUPFL", A, 1}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N},
        {"LES_URAD", N}, {"JP_P0", N}, {"JP_P", N}, {"JP_V", N}, {"KVAL_P", N}, {"DRUH_POZ", N},
        {"JP_VYUZ", A, 70}, {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"JP_DRUH", A, 2}, {"Vyuziti", A, 2},
        {"Kategorie", A, 14}, {"INV_CIS", A, 6}, {"CISLO_TEL", A, 80}, {"MNG_REZIM", A, 4, NP}, {"LT", A, 5},
    }},
    OchranaLVS, OchranaKody,
    std::array<TSloupecKatalogu, 19>{{
        {"JP_br", I}, {"JP_PUPFL_br", I}, {"MAJ_KOD_br", I}, {"MAJ_DRUH_br", I}, {"KU_KOD_br", I},
        {"LES_URAD_br", I}, {"JP_P0_br", I}, {"JP_P_br", I}, {"JP_V_br", I}, {"KVAL_P_br", I},
        {"DRUH_POZ_br", I}, {"JP_VYUZ_br", I}, {"POT_VLAST_br", I}, {"SKUPPARC_br", I}, {"JP_DRUH_br", I},
        {"VYUZITI_br", I}, {"INV_CIS_br", I}, {"MNG_REZIM_br", I, 0, NP}, {"LT_BR", I},
    }},
    OchranaLVS_BR, OchranaKody_BR);

// The smallest of the areal tables: no LVS, PLT, LT or MNG_REZIM, so none of its columns depends
// on the edition. The count is 18 + 11 + 15 + 11 = 55.
constexpr auto OST_POZ = Spoj(
    std::array<TSloupecKatalogu, 18>{{
        {"VAZBA", N}, {"OST", N}, {"ID", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N}, {"LES_URAD", N},
        {"OST_P0", N}, {"OST_P", N}, {"OST_V", N}, {"KVAL_P", N}, {"DRUH_POZ", N}, {"OST_VYUZ", A, 70},
        {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"Vyuziti", A, 2}, {"INV_CIS", A, 6}, {"CISLO_TEL", A, 80},
    }},
    OchranaKody,
    std::array<TSloupecKatalogu, 15>{{
        {"OST_br", I}, {"MAJ_KOD_br", I}, {"MAJ_DRUH_br", I}, {"KU_KOD_br", I}, {"LES_URAD_br", I},
        {"OST_P0_br", I}, {"OST_P_br", I}, {"OST_V_br", I}, {"KVAL_P_br", I}, {"DRUH_POZ_br", I},
        {"OST_VYUZ_br", I}, {"POT_VLAST_br", I}, {"SKUPPARC_br", I}, {"VYUZITI_br", I}, {"INV_CIS_br", I},
    }},
    OchranaKody_BR);

// There is no designation between VAZBA and ID, so the key is 2 and the rows of one POROST come in
// the order of their ID. ZvlSt and the two note tables are built in the same way.
constexpr std::array<TSloupecKatalogu, 4> PREKRYV{{{"VAZBA", N}, {"ID", N}, {"Ktg_str", A, 4}, {"Ktg_str_br", I}}};
// The colour is written ZVL_STATUT_BR here and ZVL_STATUT_br in the upgrade steps, so column names
// have to be compared without regard to case. The same holds for INV_CIS_BR, LT_BR and others
// whose case varies between the lists.
constexpr std::array<TSloupecKatalogu, 5> ZvlSt{{
    {"VAZBA", N}, {"ID", N}, {"ZVL_STATUT", A, 4}, {"IZVL_STAT", I}, {"ZVL_STATUT_BR", I},
}};
// Notes are rows of their own under a POROST, so one can have several, each at most 255
// characters, the largest width used in these lists.
constexpr std::array<TSloupecKatalogu, 4> POR_POZN{{
    {"VAZBA", N}, {"ID", N}, {"POZNAMKA", A, 255}, {"POZNAMKA_br", I},
}};
// The same for PS, under TB_SK. The index named in Komponenty_ is spelled "Vazba;ID" to go with
// the spelling of the column here.
constexpr std::array<TSloupecKatalogu, 4> PS_POZN{{
    {"Vazba", N}, {"ID", N}, {"Poznamka", A, 255}, {"Poznamka_br", I},
}};

// ---------------------------------------------------------------- DB_CIS98

constexpr std::array<TSloupecKatalogu, 3> KATEGORI{{{"Kod", A, 3}, {"POPIS", A, 45}, {"KATEGOR", A, 19}}};
// ---------------------------------------------------------------- DB_DEZ98

constexpr std::array<TSloupecKatalogu, 8> TAB_HS{{
    {"CISLO_HS", S}, {"NAZEV_HS", A, 30}, {"OBMYTI", N}, {"OBN_DOBA", N}, {"POC_OBNOVY", N}, {"POD_MEL_DR", N},
    {"ODVOZ_TEZ", A, 1}, {"SEST_DTO", A, 2},
}};
// The description names the columns of the managers' table without kinds:
// the code is a number as the managers' codes of the stand tables, the
// licence number a text (older tables name it OLH_LIC, which readers take).
constexpr std::array<TSloupecKatalogu, 3> OLH{{{"KOD", N}, {"POPIS", A, 40}, {"CIS_LIC", A, 20}}};
// ORP came later: the TabulkySpravy step adds it to tables that lack it. The key is 0, so nothing
// here keeps two rows with the same Kod apart.
constexpr std::array<TSloupecKatalogu, 3> KATASTRY{{{"Kod", N}, {"POPIS", A, 20}, {"ORP", I}}};
// The ten Mel_dr columns are as wide as DR_ZKR in DREVINA. They are fixed places in one row, so an
// eleventh entry would need a new column here and an upgrade step, not just another row.
constexpr std::array<TSloupecKatalogu, 13> MEL_DREV{{
    {"Cislo_HS", N}, {"Mel_dr1", A, 3}, {"Mel_dr2", A, 3}, {"Mel_dr3", A, 3}, {"Mel_dr4", A, 3},
    {"Mel_dr5", A, 3}, {"Mel_dr6", A, 3}, {"Mel_dr7", A, 3}, {"Mel_dr8", A, 3}, {"Mel_dr9", A, 3},
    {"Mel_dr10", A, 3}, {"MZD", S}, {"LT", A, 80},
}};
// The organisational-unit lists as the suite's older stand module declared them.
constexpr std::array<TSloupecKatalogu, 2> ORGUR{{{"KOD", I}, {"POPIS", A, 20}}};
// Unlike the other plain lists of DB_DEZ98 with columns fixed here, this one has a key, of 1, so
// SCHU_KOD must come first and be unique.
constexpr std::array<TSloupecKatalogu, 4> CisSCHU{{
    {"SCHU_KOD", N}, {"SCHU_NAZEV", A, 50}, {"SCHU_SML", A, 50}, {"SCHU_POPIS", A, 255},
}};

/// A side table of nature protection: the compartment part, then the code.
template <size_t N>
constexpr auto StranovaTabulka(const std::array<TSloupecKatalogu, N> &Kody)
{
    // These five columns are exactly the key of 5 given in Tabulky, so nothing may be put between
    // them or before them. The codes come after and are not part of the key: rows that agree in
    // the first four columns are told apart by ID alone. The part is named by its designations and
    // not by VAZBA, which is why the cursors on these tables have no master.
    return Spoj(std::array<TSloupecKatalogu, 5>{{{"ODDELENI", I}, {"DILEC", A, 1}, {"POROST", A, 1},
                                                  {"PSKBzlJP", A, 12}, {"ID", I}}},
                Kody, std::array<TSloupecKatalogu, 2>{{{"NAZEV", A, 30}, {"TEXT", A, 50}}});
}
// With one code the result has 5 + 1 + 2 = 8 columns and the code is the sixth.
constexpr auto PorPO = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"PO_KOD", N}}});
constexpr auto PorPP = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"PP_KOD", N}}});
constexpr auto PorPR = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"PR_KOD", N}}});
constexpr auto PorNPR = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"NPR_KOD", N}}});
constexpr auto PorNPP = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"NPP_KOD", N}}});
// EVL_KOD has another kind here than in the areal tables, where it is a text 25 wide, so the two
// need converting before they are compared. NPR_KOD and NPP_KOD above differ in the same way.
constexpr auto PorEVL = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"EVL_KOD", N}}});
// SCHU_KOD has the same kind as the key of CisSCHU, so a row here can be matched with its entry
// there directly.
constexpr auto PorSCHU = StranovaTabulka(std::array<TSloupecKatalogu, 1>{{{"SCHU_KOD", N}}});
// Two codes make 5 + 2 + 2 = 9 columns. The key stays at 5, since both codes stand behind it.
constexpr auto PorCHKO = StranovaTabulka(std::array<TSloupecKatalogu, 2>{{{"CHKO_KOD", N}, {"CHKO_Z_KOD", I}}});
constexpr auto PorNP = StranovaTabulka(std::array<TSloupecKatalogu, 2>{{{"NP_KOD", N}, {"NP_Z_KOD", I}}});
// Written out because it has neither PSKBzlJP nor NAZEV, so StranovaTabulka does not fit. With
// PSKBzlJP gone, ID is the fourth column and the key in Tabulky is 4 instead of 5.
constexpr std::array<TSloupecKatalogu, 6> PorZvl{{
    {"ODDELENI", I}, {"DILEC", A, 1}, {"POROST", A, 1}, {"ID", I}, {"ZVL_KOD", N}, {"TEXT", A, 50},
}};
// The layout and the key of 4 are those of PorZvl. KTG is a text as wide as Ktg_str in POROST and
// PREKRYV.
constexpr std::array<TSloupecKatalogu, 6> PorKtg{{
    {"ODDELENI", I}, {"DILEC", A, 1}, {"POROST", A, 1}, {"ID", I}, {"KTG", A, 4}, {"TEXT", A, 50},
}};

// ---------------------------------------------------------------- the lists

constexpr TTabulkaKatalogu Tabulky[] = {
    // stand tables: file, database, columns, key, counter, template
    {"LHC.DB", Db::DB_QV98, Sloupce(LHC), 1, nullptr, true},
    {"ODDELENI.DB", Db::DB_QV98, Sloupce(ODDELENI), 3, "ODDELENI", true},
    {"DILEC.DB", Db::DB_QV98, Sloupce(DILEC), 3, "DILEC", true},
    {"POROST.DB", Db::DB_QV98, Sloupce(POROST), 3, "POROST", true},
    {"PS.DB", Db::DB_QV98, Sloupce(PS), 3, "PS", true},
    {"ETAZ.DB", Db::DB_QV98, Sloupce(ETAZ), 3, "ETAZ", true},
    {"DREVINA.DB", Db::DB_QV98, Sloupce(DREVINA), 2, "DREVINA", true},
    {"NAVRH.DB", Db::DB_QV98, Sloupce(NAVRH), 3, "NAVRH", true},
    {"POSKOZ.DB", Db::DB_QV98, Sloupce(POSKOZ), 2, nullptr, true},
    {"BEZLESI.DB", Db::DB_QV98, Sloupce(BEZLESI), 3, "BEZLESI", true},
    {"JINE_POZ.DB", Db::DB_QV98, Sloupce(JINE_POZ), 3, "JINE_POZ", true},
    {"OST_POZ.DB", Db::DB_QV98, Sloupce(OST_POZ), 3, "OST_POZ", true},
    {"PREKRYV.DB", Db::DB_QV98, Sloupce(PREKRYV), 2, "PREKRYV", true},
    {"ZvlSt.DB", Db::DB_QV98, Sloupce(ZvlSt), 2, "ZVL_STAT", true}, // "ZVL_STATUT" cut to the 8 characters of Tabulka
    {"POR_POZN.DB", Db::DB_QV98, Sloupce(POR_POZN), 2, "POR_POZN", true},
    {"PS_POZN.DB", Db::DB_QV98, Sloupce(PS_POZN), 2, "PS_POZN", true},
    {"ID.DB", Db::DB_QV98, Sloupce(ID), 1, nullptr, true},

    // national code lists; no columns: the module fixes none
    {"ZPUSOB.DB", Db::DB_CIS98, Sloupce(KodN15)},
    {"CIS_ZJZ.DB", Db::DB_CIS98, Sloupce(KodS30)},
    {"ZVL_STAT.DB", Db::DB_CIS98, Sloupce(KodS40), 0, nullptr, false, "ZVL_STBzOchr.DB"},
    {"DRUH_VLA.DB", Db::DB_CIS98, Sloupce(KodS40)},
    {"CIS_PAOH.DB", Db::DB_CIS98, Sloupce(KodA1_30)},
    {"CIS_LEOB.DB", Db::DB_CIS98, Sloupce(KodA3_40)},
    {"CISLOB99.DB", Db::DB_CIS98, {}},
    {"SDR_POR.DB", Db::DB_CIS98, Sloupce(KodA1_28)},
    {"DRUH_POZ.DB", Db::DB_CIS98, Sloupce(KodS30)},
    {"POT_VLA.DB", Db::DB_CIS98, Sloupce(KodS30)},
    {"CIS_LT.DB", Db::DB_CIS98, Sloupce(KodA3_30)},
    {"Cis_SLT.DB", Db::DB_CIS98, Sloupce(KODA2_30)},
    {"CIS_TETY.DB", Db::DB_CIS98, Sloupce(KodS30), 0, nullptr, false, "TechnTyp.db"},
    {"CIS_LDU.DB", Db::DB_CIS98, Sloupce(KodS30)},
    {"KVAL_P.DB", Db::DB_CIS98, Sloupce(KodS40)},
    {"DUV_TEZB.DB", Db::DB_CIS98, Sloupce(KodS40)},
    {"DRUH_ZAL.DB", Db::DB_CIS98, Sloupce(KodS40)},
    {"CIS_DAN.DB", Db::DB_CIS98, Sloupce(KodA1_20)},
    {"TVAR.DB", Db::DB_CIS98, Sloupce(KodA1_15)},
    {"CIS_NALEKomb.DB", Db::DB_CIS98, Sloupce(KODS30)},
    {"GEN_KLAS.DB", Db::DB_CIS98, Sloupce(KodA1_40)},
    {"IMISE.DB", Db::DB_CIS98, Sloupce(KodA2_40)},
    {"IMISE99.DB", Db::DB_CIS98, {}},
    {"PUVOD_DR.DB", Db::DB_CIS98, Sloupce(KodS40)},
    {"CISPOSK1.DB", Db::DB_CIS98, Sloupce(KODS30)},
    {"KATEGORI.DB", Db::DB_CIS98, Sloupce(KATEGORI)},
    {"CIS_DREV.DB", Db::DB_CIS98, Sloupce(CIS_DREV)},
    {"CIS_BEZL.DB", Db::DB_CIS98, Sloupce(KODA3_40)},
    {"Cis_jine.db", Db::DB_CIS98, Sloupce(KODA3_40)},
    {"ZP_TEZBY.DB", Db::DB_CIS98, {}},
    {"ODV_TEZ.DB", Db::DB_CIS98, {}},
    {"RustTab.db", Db::DB_CIS98, {}},
    {"9_6_WIN.db", Db::DB_CIS98, {}},
    {"KU.db", Db::DB_CIS98, {}},
    {"Obce.db", Db::DB_CIS98, {}},
    {"Orp.db", Db::DB_CIS98, {}},
    {"KU6.DB", Db::DB_CIS98, {}},
    {"PLT_LT.DB", Db::DB_CIS98, {}},

    // management-set tables; the template holds those whose columns are fixed here
    {"TAB_HS.DB", Db::DB_DEZ98, Sloupce(TAB_HS), 0, nullptr, true},
    {"MAJETKY.DB", Db::DB_DEZ98, Sloupce(MAJETKY), 0, nullptr, true},
    {"OLH.DB", Db::DB_DEZ98, Sloupce(OLH), 0, nullptr, true},
    {"KATASTRY.DB", Db::DB_DEZ98, Sloupce(KATASTRY), 0, nullptr, true},
    {"MEL_DREV.DB", Db::DB_DEZ98, Sloupce(MEL_DREV), 0, nullptr, true},
    {"ORGUR1.DB", Db::DB_DEZ98, Sloupce(ORGUR), 0, nullptr, true},
    {"ORGUR2.DB", Db::DB_DEZ98, Sloupce(ORGUR), 0, nullptr, true},
    {"ORGUR3.DB", Db::DB_DEZ98, Sloupce(ORGUR)},
    {"KATEGPOR.DB", Db::DB_DEZ98, {}},
    {"ZvlStPOR.DB", Db::DB_DEZ98, {}},
    {"Probir.DB", Db::DB_DEZ98, {}},
    {"CisSCHU.db", Db::DB_DEZ98, Sloupce(CisSCHU), 1, nullptr, true},
    {"HovalRSH.DB", Db::DB_DEZ98, {}},
    {"PorPO.DB", Db::DB_DEZ98, Sloupce(PorPO), 5, nullptr, true},
    {"PorPP.DB", Db::DB_DEZ98, Sloupce(PorPP), 5, nullptr, true},
    {"PorPR.DB", Db::DB_DEZ98, Sloupce(PorPR), 5, nullptr, true},
    {"PorNPR.DB", Db::DB_DEZ98, Sloupce(PorNPR), 5, nullptr, true},
    {"PorNPP.DB", Db::DB_DEZ98, Sloupce(PorNPP), 5, nullptr, true},
    {"PorEVL.DB", Db::DB_DEZ98, Sloupce(PorEVL), 5, nullptr, true},
    {"PorSCHU.DB", Db::DB_DEZ98, Sloupce(PorSCHU), 5, nullptr, true},
    {"PorCHKO.DB", Db::DB_DEZ98, Sloupce(PorCHKO), 5, nullptr, true},
    {"PorNP.DB", Db::DB_DEZ98, Sloupce(PorNP), 5, nullptr, true},
    {"PorZvl.DB", Db::DB_DEZ98, Sloupce(PorZvl), 4, nullptr, true},
    {"PorKtg.DB", Db::DB_DEZ98, Sloupce(PorKtg), 4, nullptr, true},
};

// A child table's cursor walks the whole key of its table (VAZBA, the
// designation, ID), not VAZBA alone: the children of one parent then come in
// key order, as the original engine's VAZBA index gave them, and the row
// look-ups find an element's row by its key within its parent.
constexpr TKomponentaKatalogu Komponenty_[] = {
    // component, name, file, index, master, master fields
    {K::TB_LHC, "TB_LHC", "LHC.DB"},
    {K::TB_ODD, "TB_ODD", "ODDELENI.DB"},
    {K::TB_DL, "TB_DL", "DILEC.DB", "VAZBA;DIL;ID", K::TB_ODD, "ID"},
    {K::TB_Porost, "TB_Porost", "POROST.DB", "VAZBA;POR;ID", K::TB_DL, "ID"},
    {K::TB_SK, "TB_SK", "PS.DB", "VAZBA;PSK;ID", K::TB_Porost, "ID"},
    {K::TB_ETAZ, "TB_ETAZ", "ETAZ.DB", "VAZBA;ETAZ;ID", K::TB_SK, "ID"},
    {K::TB_DR, "TB_DR", "DREVINA.DB", "VAZBA;ID", K::TB_ETAZ, "ID"},
    {K::Tb_Poskoz, "Tb_Poskoz", "POSKOZ.DB", "Vazba;Druh_poskozeni", K::TB_DR, "ID"},
    {K::TB_TEZOB, "TB_TEZOB", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", K::TB_ETAZ, "ID"},
    {K::TB_NAVRH, "TB_NAVRH", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", K::TB_ETAZ, "ID"},
    {K::TB_Pror, "TB_Pror", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", K::TB_ETAZ, "ID"},
    {K::TB_ZAL, "TB_ZAL", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", K::TB_ETAZ, "ID"},
    {K::Tb_navrh1, "Tb_navrh1", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", K::TB_ETAZ, "ID"},
    {K::Tb_BZL, "Tb_BZL", "BEZLESI.DB", "VAZBA;BZL;ID", K::TB_Porost, "ID"},
    {K::Tb_jine, "Tb_jine", "JINE_POZ.DB", "VAZBA;JP;ID", K::TB_Porost, "ID"},
    {K::Tb_OST, "Tb_OST", "OST_POZ.DB", "VAZBA;OST;ID", K::TB_Porost, "ID"},
    {K::TB_PREKRYV1, "TB_PREKRYV1", "PREKRYV.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::Tb_ZvlSt, "Tb_ZvlSt", "ZvlSt.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::TB_POR_POZN, "TB_POR_POZN", "POR_POZN.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::TB_PS_POZN, "TB_PS_POZN", "PS_POZN.DB", "Vazba;ID", K::TB_SK, "ID"},
    {K::TB_ID, "TB_ID", "ID.DB"},

    {K::TB_HZ, "TB_HZ", "ZPUSOB.DB"},
    {K::TB_ZJZ, "TB_ZJZ", "CIS_ZJZ.DB"},
    {K::Tb_Zvl_Stat, "Tb_Zvl_Stat", "ZVL_STAT.DB"},
    {K::Tb_DRUH_VLA, "Tb_DRUH_VLA", "DRUH_VLA.DB"},
    {K::Tb_paoh, "Tb_paoh", "CIS_PAOH.DB"},
    {K::Tb_leob98, "Tb_leob98", "CIS_LEOB.DB"},
    {K::Tb_leob99, "Tb_leob99", "CISLOB99.DB"},
    {K::Tb_sdr_por, "Tb_sdr_por", "SDR_POR.DB"},
    {K::Tb_druh_poz, "Tb_druh_poz", "DRUH_POZ.DB"},
    {K::Tb_pot_vla, "Tb_pot_vla", "POT_VLA.DB"},
    {K::Tb_LT, "Tb_LT", "CIS_LT.DB"},
    {K::Tb_SLT, "Tb_SLT", "Cis_SLT.DB"},
    {K::Tb_tety1, "Tb_tety1", "CIS_TETY.DB"},
    {K::TB_LDU, "TB_LDU", "CIS_LDU.DB"},
    {K::Tb_kval_p, "Tb_kval_p", "KVAL_P.DB"},
    {K::Tb_duv_tezb, "Tb_duv_tezb", "DUV_TEZB.DB"},
    {K::Tb_druh_zal, "Tb_druh_zal", "DRUH_ZAL.DB"},
    {K::Tb_dan, "Tb_dan", "CIS_DAN.DB"},
    {K::Tb_tvar, "Tb_tvar", "TVAR.DB"},
    {K::Tb_Nal, "Tb_Nal", "CIS_NALEKomb.DB"},
    {K::TB_GenKL, "TB_GenKL", "GEN_KLAS.DB"},
    {K::tb_imise98, "tb_imise98", "IMISE.DB"},
    {K::TB_Imise99, "TB_Imise99", "IMISE99.DB"},
    {K::Tb_Puvod, "Tb_Puvod", "PUVOD_DR.DB"},
    {K::TB_POSK, "TB_POSK", "CISPOSK1.DB"},
    {K::Tb_kategorie, "Tb_kategorie", "KATEGORI.DB"},
    {K::tb_DrevCis, "tb_DrevCis", "CIS_DREV.DB"},
    {K::Tb_CIS_BEZL, "Tb_CIS_BEZL", "CIS_BEZL.DB"},
    {K::TB_Cis_Jine, "TB_Cis_Jine", "Cis_jine.db"},
    {K::Tb_ZP_TEZBY, "Tb_ZP_TEZBY", "ZP_TEZBY.DB"},
    {K::Tb_ODVOZ_TEZ, "Tb_ODVOZ_TEZ", "ODV_TEZ.DB"},
    {K::Tb_RustTab, "Tb_RustTab", "RustTab.db"},
    {K::Tb9_6Win, "Tb9_6Win", "9_6_WIN.db"},
    // The cadastral areas follow their region by identcis, which a table of
    // any key can do when it is named as the index.
    {K::TbKU, "TbKU", "KU.db", "identcis", K::Tb9_6Win, "identcis"},
    {K::TbObce, "TbObce", "Obce.db", "KODOB", K::TbKU, "KODOB"},
    {K::TbORP, "TbORP", "Orp.db"},
    {K::Tb_KU6, "Tb_KU6", "KU6.DB"},
    {K::TbKU6, "TbKU6", "KU.db"},
    {K::TbObce6, "TbObce6", "Obce.db", "KODOB", K::TbKU6, "KODOB"},
    {K::Tb_PLT_LT, "Tb_PLT_LT", "PLT_LT.DB"},

    {K::TB_HS, "TB_HS", "TAB_HS.DB"},
    {K::Table2, "Table2", "TAB_HS.DB"},
    {K::TB_Majetky, "TB_Majetky", "MAJETKY.DB"},
    {K::TB_OLH, "TB_OLH", "OLH.DB"},
    {K::TB_KATAStry, "TB_KATAStry", "KATASTRY.DB"},
    {K::TB_MEL_DREV, "TB_MEL_DREV", "MEL_DREV.DB"},
    {K::TB_OrgUr1, "TB_OrgUr1", "ORGUR1.DB"},
    {K::TB_OrgUr2, "TB_OrgUr2", "ORGUR2.DB"},
    {K::Tb_OrgUr3, "Tb_OrgUr3", "ORGUR3.DB"},
    {K::TB_porKTG1, "TB_porKTG1", "KATEGPOR.DB"},
    {K::Tb_porZvlSt, "Tb_porZvlSt", "ZvlStPOR.DB"},
    {K::Tb_probir, "Tb_probir", "Probir.DB"},
    {K::Tb_cisSchu, "Tb_cisSchu", "CisSCHU.db"},
    {K::Tb_HovalRSH, "Tb_HovalRSH", "HovalRSH.DB"},
    {K::Tb_PorPO, "Tb_PorPO", "PorPO.DB"},
    {K::Tb_PorPP, "Tb_PorPP", "PorPP.DB"},
    {K::Tb_PorPR, "Tb_PorPR", "PorPR.DB"},
    {K::Tb_PorNPR, "Tb_PorNPR", "PorNPR.DB"},
    {K::Tb_PorNPP, "Tb_PorNPP", "PorNPP.DB"},
    {K::Tb_PorEVL, "Tb_PorEVL", "PorEVL.DB"},
    {K::Tb_PorSCHU, "Tb_PorSCHU", "PorSCHU.DB"},
    {K::Tb_PorCHKO, "Tb_PorCHKO", "PorCHKO.DB"},
    {K::Tb_PorNP, "Tb_PorNP", "PorNP.DB"},
    {K::Tb_PorZvl, "Tb_PorZvl", "PorZvl.DB"},
    {K::TB_PorKtg, "TB_PorKtg", "PorKtg.DB"},
};

// A new component needs its enumerator and its row at the same place in both lists, or the build
// stops here. The check is handed only the component list, so it cannot notice a file name that
// has no row in Tabulky; that has to be watched by hand.
static_assert(KomponentyVPoradi(Komponenty_), "the components are listed in the order of TKomponentaOvr98");

} // namespace

// The one way to the table list from outside, since the arrays have internal linkage. Some rows
// have an empty column list, such as KU.db or Probir.DB: the table is known but its columns are
// not fixed here, so a caller must not take an empty list for a table without columns.
std::span<const TTabulkaKatalogu> TabulkyKatalogu()
{
    // The span takes its length from the array, so a row added to Tabulky needs no count changed.
    // It points at constants that live as long as the program, so callers may keep it.
    return Tabulky;
}

// A file name does not identify a component: five cursors stand on NAVRH.DB with the same index
// and master, and TAB_HS.DB, KU.db and Obce.db have two each. Each master is listed before the
// components that follow it, so a pass from the front meets TB_ODD, TB_DL, TB_Porost, TB_SK,
// TB_ETAZ and TB_DR in the order in which they depend on each other.
std::span<const TKomponentaKatalogu> Komponenty()
{
    // The array has the trailing underscore because the function already uses the plain name.
    return Komponenty_;
}
