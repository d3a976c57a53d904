/*
 * Holds the fixed data from which the main window builds its level fields, set grids and code-list
 * combos, and hands it out as read-only spans. Rows of different tables are tied together only by
 * component names: a combo row names the field or grid it serves, and `Po` names the control that
 * must exist just before. A renamed component therefore has to change in each table that mentions
 * it. Row order carries meaning too, because it is the creation order and so the tab order.
 * Besides the data there is only a factory for empty sets, whose address each grid row stores, and
 * a search for a field row by name.
 */
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"

// The level fields of the main window, one row per control, in the order
// the window creates them.

namespace {

using U = TUrovenPole;
using Z = TZobrazeniPole;

// Field, caption label, caption, level, property, label top, left, width,
// height, max chars, type, decimals, display width and precision, editions.
constexpr TPoleOkna Pole[] = {
    {"StGrm1ODD", "LOdd", "Oddělení", U::Oddeleni, "ODD", 1, 6, 35, 19, 4, 'I', 0, -1, -1, Z::Vzdy},
    {"stGrm1DIL", "LDilec", "Dílec", U::Dilec, "DIL", 1, 58, 20, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1POR", "LPorost", "Porost", U::Porost, "POR", 1, 94, 20, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1POR_P", "LPOR_P", "Pl. por.", U::Porost, "POR_P", 1, 145, 59, 19, -1, ' ', 0, 6, 2, Z::Vzdy},
    {"StGrm1ORG_UROVEN2", "LORG_UROVEN2", "Revír", U::Porost, "ORG_UROVEN2", 1, 593, 19, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1ORG_UROVEN1", "LORG_UROVEN1", "Správa", U::Porost, "ORG_UROVEN1", 1, 560, 25, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1PAS_OHR", "LPAS_OHR", "Pás.ohr.", U::Porost, "PAS_OHR", 1, 525, 20, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"stGrm1KAT_SPEC", "LKAT_SPEC", "Sp.Ktg", U::Porost, "KAT_SPEC", 1, 435, 19, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1MAJ_DRUH", "LMAJ_DRUH", "Dr.vl.", U::Porost, "MAJ_DRUH", 1, 300, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1MAJ_KOD", "LMAJ_KOD", "Čís.maj.", U::Porost, "MAJ_KOD", 1, 219, 59, 19, 8, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1POR_V", "LPOR_V", "Vym.por.", U::Porost, "POR_V", 32, 145, 40, 19, -1, ' ', 0, 6, 2, Z::Vzdy},
    {"StGrm1ORG_UROVEN3", "LORG_UROVEN3", "Les.ús.", U::Porost, "ORG_UROVEN3", 32, 593, 19, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1Vyb_Les", "LVyb_Les", "Vyb. les", U::Porost, "Vyb_Les", 1, 623, 19, 19, 1, ' ', 0, -1, -1, Z::JenZelvory},
    {"StGrm1BezPrir", "LBezPrir", "B.přir.", U::Porost, "BezPrir", 32, 623, 19, 19, 3, 'I', 0, -1, -1, Z::JenZelvory},
    {"StGrm1DRUH_POZ", "LDRUH_POZ", "Dr.poz.", U::Porost, "DRUH_POZ", 32, 550, 23, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1SDR_POR", "LSDR_POR", "Sdr.por", U::Porost, "SDR_POR", 32, 518, 12, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1KATEGORIE_ST", "LKATEGORIE_ST", "Ktg.", U::Porost, "CisHlKATEG", 32, 432, 25, 19, -1, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1OLH", "LOLH", "Odb.hosp.", U::Porost, "OLH_98", 32, 275, 67, 19, 9, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1LES_PODOBL", "LLES_PODOBL", "Podobl.", U::Porost, "LES_PODOBL", 32, 227, 26, 19, 3, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1LES_OBL", "LLES_OBL", "Les.obl", U::Porost, "LES_OBL", 32, 190, 18, 19, 2, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1POR_TEXT", "", "", U::Porost, "POR_TEXT_Vse", -1, 6, 708, 22, 1024, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1PSK", "LPSK", "Skupina", U::Skupina, "PSK", 87, 6, 104, 19, 15, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1PSK_P", "LPSK_P", "Pl.skup.", U::Skupina, "PSK_P_ZORVAN", 87, 137, 45, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1KU_KOD", "LKU_KOD", "K.ú.", U::Skupina, "KU_KOD", 87, 553, 67, 19, 9, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1KVAL_P", "LKVAL_P", "Kv.p.", U::Skupina, "KVAL_P", 87, 511, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1SKUPPARC", "LSKUPPARC", "Sk.parc", U::Skupina, "SKUPPARC", 87, 453, 51, 19, 0, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1STR_VRS", "LSTR_VRS", "Str. vrst.", U::Etaz, "STR_VRS", 87, 663, 21, 19, 0, ' ', 0, -1, -1, Z::JenTARVP},
    {"StGrm1ZONACE", "LZONACE", "Zonace", U::Porost, "ZONACE", 118, 66, 21, 19, 0, ' ', 0, -1, -1, Z::JenTARVP},
    {"StGrm1CISLO_ZONY", "LCISLO_ZONY", "Č. Zóny", U::Porost, "CISLO_ZONY", 118, 103, 21, 19, 0, ' ', 0, -1, -1, Z::JenTARVP},
    {"StGrm1LES_URAD", "LLES_URAD", "ORP", U::Skupina, "LES_URAD", 87, 377, 55, 19, 6, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1HOSP_ZP", "LHOSP_ZP", "H.způsob", U::Skupina, "HOSP_ZP", 87, 341, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TER_TYP", "LTER_TYP", "Ter.typ.", U::Skupina, "TER_TYP", 87, 300, 20, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1LVS", "LLVS", "LVS", U::Skupina, "LVS", 87, 245, 20, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TypManag", "LTypManag", "Typ.manag.", U::Skupina, "TypManag", 118, 60, 45, 19, 12, 'I', 0, -1, -1, Z::JenJelmenskoAHOVAL},
    {"StGrm1LT", "LLT", "Les.typ.", U::Skupina, "LT", 87, 197, 43, 19, 4, ' ', 0, -1, -1, Z::Vzdy},
    {"stGrm1Cil_HS", "LCil_HS", "Cíl HS", U::Skupina, "Cil_HS", 118, 615, 19, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1PSK_V", "LPSK_V", "Vým.skup.", U::Skupina, "PSK_V", 118, 137, 45, 19, 8, 'F', 4, 6, 2, Z::Vzdy},
    {"StGrm1PRIB_VZD", "LPRIB_VZD", "Př.vzdál.", U::Skupina, "PRIB_VZD", 118, 495, 25, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1StareOzn", "LStareOzn", "Staré označení ", U::Skupina, "StareOzn", 118, 522, 80, 19, 24, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1MNG_REZIM", "LMNG_REZIM", "Mng.rež.", U::Skupina, "MNG_REZIM", 118, 605, 35, 19, 4, ' ', 0, -1, -1, Z::JenTARVP},
    {"StGrm1DAN", "LDAN", "Osv.od daně", U::Skupina, "DAN", 118, 445, 16, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1POT_VLAST", "LPOT_VLAST", "Potenc.vl.", U::Skupina, "POT_VLAST", 118, 394, 19, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1Uzivatel", "LUzivatel", "Uživatel", U::Skupina, "Uzivatel", 118, 326, 50, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1Terenni_skupina", "LTerenni_skupina", "T.sk.", U::Skupina, "Terenni_skupina", 118, 300, 18, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1SLT", "LSLT", "SLT", U::Skupina, "SLT", 118, 198, 23, 19, 2, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1PLT", "LPLT", "Pods. LT", U::Skupina, "PLT", 118, 230, 40, 22, 4, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"stGrm1Face", "LFace", "Face", U::Skupina, "Face", 118, 60, 11, 19, 1, ' ', 0, -1, -1, Z::JenHOVAL},
    {"stGrm1BotanLok", "LBotanLok", "Bot.lokal.", U::Skupina, "BotanLok", 118, 73, 68, 19, 10, ' ', 0, -1, -1, Z::JenHOVAL},
    {"stGrm1StupPrir", "LStupPrir", "Stup.prir.", U::Skupina, "StupPrir", 118, 143, 14, 19, 3, ' ', 0, -1, -1, Z::JenHOVAL},
    {"stGrm1ZoologLok", "LZoologLok", "Zoolog.lokal.", U::Skupina, "ZoolLok", 118, 159, 68, 19, 10, ' ', 0, -1, -1, Z::JenHOVAL},
    {"StGrm1OCHR_PRIR", "LOCHR_PRIR", "Ochrana přírody:", U::Skupina, "OCHR_PRIR", 146, 6, 660, 22, 255, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1PSK_TEXT", "LPSK_TEXT", "Text psk", U::Skupina, "PSK_TEXT", 178, 6, 708, 22, 1023, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1TxtNepis", "LTxtNepis", "Interní poznámka ( nejde do XML, netiskne se do knihy )", U::Skupina, "TxtNepis", 211, 6, 708, 22, 255, ' ', 0, -1, -1, Z::Vzdy},
    {"stGrm1KodPrirStan", "LKodPrirStan", "Přir. stanoviště", U::Skupina, "KodPrirStan", 438, 40, 50, 19, 6, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1Biotop", "LBiotop", "Biotop", U::Skupina, "Biotop", 438, 130, 50, 19, 6, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1RSO", "LRSO", "RSO", U::Skupina, "RSO", 438, 210, 50, 19, 6, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1Revize", "LRevize", "Revize", U::Skupina, "Revize", 438, 300, 50, 19, 6, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1Prioritni", "LPrioritni", "Prioritní", U::Skupina, "Prioritni", 438, 380, 24, 19, 3, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1Rok_Sum", "LRok_Sum", "Rok", U::Skupina, "Rok_Sum", 438, 460, 40, 19, 4, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1StupPriroz", "LStupPriroz", "Stupeň přirozenosti", U::Skupina, "StupPriroz", 438, 540, 30, 19, 3, ' ', 0, -1, -1, Z::JenTARVP},
    {"stGrm1KodLokDruh", "LKodLokDruh", "Kód lok./druh", U::Skupina, "KodLokDruh", 438, 620, 30, 19, 3, ' ', 0, -1, -1, Z::JenTARVP},
    {"StGrm1ETAZ", "LEtaz", "Etáž", U::Etaz, "ETAZ", 244, 6, 36, 19, 3, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1ETAZ_PS", "LETAZ_PS", "Pl.skut.", U::Etaz, "ETAZ_PS", 244, 90, 40, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1PODIL_ET", "LPODIL_ET", "Podíl et.", U::Etaz, "PODIL_ET", 244, 60, 28, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1MZD", "LMZD", "Mel.dr.", U::Etaz, "MZDs", 244, 662, 21, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1ZAL_DRUH", "LZAL_DRUH", "Dr.zal.", U::Etaz, "ZAL_DRUH", 244, 610, 16, 19, 1, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1TO_DUVOD", "LTO_DUVOD", "Dův.TO", U::Etaz, "TO_DUVOD", 244, 527, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TO_ZPUSOB", "LTO_ZPUSOB", "Způs.TO", U::Etaz, "TO_ZPUSOB", 244, 487, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TO_NAL", "LTO_NAL", "Nal.TO", U::Etaz, "TO_NAL", 244, 448, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TV_NAL", "LTV_NAL", "Nal.TV", U::Etaz, "TV_NAL", 244, 409, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1TV_POC", "LTV_POC", "Nás.TV", U::Etaz, "TV_POC", 244, 380, 21, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1PRO_NAL", "LPRO_NAL", "Nal.pror.", U::Etaz, "PRO_NAL", 244, 338, 16, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1PRO_POC", "LPRO_POC", "Nás.pr.", U::Etaz, "PRO_POC", 244, 308, 21, 19, 1, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1Rok_zjisteni_zasoby", "LRok_zjisteni_zasoby", "Rok", U::Etaz, "Rok_zjisteni_zasoby", 244, 281, 21, 19, 4, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1M_Z_ZASOBY", "LM_Z_ZASOBY", "Zp.zj.zás.", U::Etaz, "M_Z_ZASOBY", 244, 245, 16, 19, 1, 'I', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1KVAL_HS", "LKVAL_HS", "Kv.HS", U::Etaz, "KVAL_HS", 275, 278, 16, 19, 2, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1ZAKM", "LZAKM", "Zakm.", U::Etaz, "ZAKM", 244, 215, 21, 19, 2, 'I', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1VEK", "LVEK", "Věk", U::Etaz, "VEK", 244, 186, 26, 19, 3, 'I', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1HS", "LHS", "HS", U::Etaz, "HS", 244, 131, 36, 19, 4, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1ETAZ_PP", "LETAZ_PP", "Pl.parc.", U::Etaz, "ETAZ_PP", 275, 90, 40, 19, -1, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1OBMYTI", "LOBMYTI", "Obmýtí", U::Etaz, "OBMYTI", 275, 130, 26, 19, -1, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1OBN_DOBA", "LOBN_DOBA", "Obn.d.", U::Etaz, "OBN_DOBA", 275, 161, 26, 19, -1, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1Etaz_ZAS_HA", "LEtaz_ZAS_HA", "Vs/ha", U::Etaz, "Etaz_ZAS_HA", 275, 194, 32, 19, -1, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1Etaz_ZAS_CELK", "LEtaz_ZAS_CELK", "VS", U::Etaz, "Etaz_ZAS_CELK", 275, 234, 40, 19, -1, ' ', 0, -1, -1, Z::Vzdy},
    {"StGrm1PRO_P", "LPRO_P", "Pl.pror.", U::Etaz, "PRO_P", 275, 297, 40, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1TV_P", "LTV_P", "Pl.TV", U::Etaz, "TV_P_ZORVAN", 275, 346, 40, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1TO_P", "LTO_P", "Pl.TO", U::Etaz, "TO_P_ZORVAN", 275, 464, 47, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1TBH_P", "LTBH_P", "Pl.TBH", U::Etaz, "TBH_P_ZORVAN", 275, 592, 47, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"stGrm1ProcentoTBH", "LProcentoTBH", "% TBH", U::Etaz, "ProcentoTBH", 275, 565, 22, 19, 3, 'I', 0, -1, -1, Z::Vzdy},
    {"StGrm1EtazN_ObjemHaTV", "LEtazN_ObjemHaTV", "TV/ha", U::Etaz, "EtazN_ObjemHaTV", 275, 387, 24, 19, -1, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1Etaz_TV", "LEtaz_TV", "TV", U::Etaz, "Etaz_TV", 275, 413, 32, 19, -1, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1Etaz_TO", "LEtaz_TO", "Obj.TO", U::Etaz, "Etaz_TO", 275, 515, 40, 19, -1, ' ', 0, -1, -1, Z::KromeHOVAL},
    {"StGrm1ZAL_P", "LZAL_P", "Pl.zal.", U::Etaz, "ZAL_P_ZORVAN", 275, 643, 40, 19, 6, 'F', 2, 6, 2, Z::Vzdy},
    {"StGrm1EtVedle", "LEtVedle", "Vedle", U::Etaz, "EtVedle", 275, 66, 16, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
    {"StGrm1HOSP_TV", "LHOSP_TV", "H.tvar", U::Etaz, "HOSP_TV", 275, 33, 16, 19, 1, 'A', 0, -1, -1, Z::Vzdy},
};

// Property, caption, visible, width, alignment, max length, type, decimals.
constexpr TSloupecOkna SloupceKategorie[] = {{"KATEGORIE", "Překryv", true, 35, uprostred, 0, ' ', 0}};
// The property name is the link to the combo `CobZVL_STATUT`, whose `JmenoHlProperty` repeats it;
// if the two strings differ, the combo no longer names a column of this grid. That combo has no
// table name, so its list is filled at its first showing and not at construction.
constexpr TSloupecOkna SloupceZvlSt[] = {{"ZVL_STATUT", "Zvl.Stat.", true, 25, uprostred, 2, 'I', 0}};
// No row of the grid-combo table names this grid, so its single column has no code list here. The
// grid sits in the band at 87 together with `StGrm1KU_KOD`, the field it is created after.
constexpr TSloupecOkna SloupceTelefon[] = {{"CISLO_TEL", "Čís.tel.", true, 25, uprostred, 5, 'I', 0}};

// The columns that are shown add up to a width of 573, and `stGrmDrevina` is 604 wide, which
// leaves 31 before anything else the grid draws is counted. The eight hidden columns (`POC_JEHL`,
// `TVYB` and the six `TL...` ones) would add another 292, for a total of 865, so showing them all
// cannot fit without scrolling or a wider grid. `GEN_KLAS` and `IMISE` are also named by combos in
// the grid-combo table and must keep the same spelling there.
constexpr TSloupecOkna SloupceDreviny[] = {
    {"DR_ZKR", "Dřev.", true, 30, uprostred, 3, 'A', 0},
    {"ZAST", "Zast.", true, 23, naPravo, 3, 'I', 0},
    {"TLOUSTKA", "D", true, 17, uprostred, 2, 'I', 0},
    {"VYSKA", "H", true, 17, uprostred, 2, 'I', 0},
    {"BON_A", "Bon", true, 20, naPravo, 2, 'I', 0},
    {"ZAS_TAB_HA", "Vtab", true, 28, naPravo, 4, 'I', 0},
    {"DR_ZAS_HA", "Vs/ha", true, 28, naPravo, 4, 'I', 0},
    {"DR_ZAS_CEL", " Vs ", true, 40, naPravo, 5, 'I', 0},
    {"POCET_KMENU", " N ", true, 32, naPravo, 6, 'I', 0},
    {"VYCETNI_ZAKLADNA", "G", true, 19, naPravo, 3, 'I', 0},
    {"GEN_KLAS", "Gn.", true, 17, uprostred, 1, 'A', 0},
    {"DR_PUVOD", "P", true, 10, uprostred, 1, 'I', 0},
    {"IMISE", "Exh.", true, 19, uprostred, 3, ' ', 0},
    {"PROC_SOUS", "%S", true, 23, naPravo, 3, 'I', 0},
    {"DR_KVAL", "Kv.", true, 17, uprostred, 2, 'I', 0},
    {"POC_JEHL", "jehlnevi", false, 12, naPravo, 3, 'I', 0},
    {"N_ProcentoTV", "%", true, 23, naPravo, 3, 'I', 0},
    {"N_ObjemHaTV", "TV/Ha", true, 28, naPravo, 3, 'I', 0},
    {"DR_TV", "TV", true, 32, naPravo, 4, 'I', 0},
    {"DR_TO", "TO", true, 40, naPravo, 5, 'I', 0},
    {"Poskozeni_Ciselne_Prelamane", "Pošk.", true, 35, naLevo, 0, ' ', 0},
    {"TVYB", "TVyb", false, 40, uprostred, 5, 'I', 0},
    {"TL8_16", "8-16cm", false, 40, uprostred, 5, 'I', 0},
    {"TL16_24", "16-24cm", false, 40, uprostred, 5, 'I', 0},
    {"TL24_36", "24-36cm", false, 40, uprostred, 5, 'I', 0},
    {"TL36_52", "36-52cm", false, 40, uprostred, 5, 'I', 0},
    {"TL52_72", "52-72cm", false, 40, uprostred, 5, 'I', 0},
    {"TL72_plus", "72cm +", false, 40, uprostred, 5, 'I', 0},
    {"GEN_PUVOD", "GP", true, 16, naPravo, 1, 'I', 0},
    {"GEN_PUVOD_OBLAST", "GPO", true, 40, naPravo, 30, ' ', 0},
    {"RS_KLON", "RS", true, 19, naPravo, 3, 'I', 0},
};

// The widths add up to 30 + 23 + 37 = 90 inside a grid 99 wide. The grid starts at 602, while
// `stGrmDrevina` beside it runs from 0 to 604, so the two are placed edge against edge: widening
// the other grid means moving this one. `ZAL_P_st` is the only grid column with decimals, two of
// them.
constexpr TSloupecOkna SloupceZalesneni[] = {
    {"ZAL_DR", "Dř.zal.", true, 30, uprostred, 3, 'A', 0},
    {"ZAL_DR_P", "% zal.", true, 23, naPravo, 3, 'I', 0},
    {"ZAL_P_st", "pl.", true, 37, naPravo, 0, 'F', 2},
};

// The grid that uses these columns is hidden at construction and has no fixed left position: its
// -1 stands for the panel's width less 105. With its own width of 104 the right edge ends 1 short
// of the panel's; for a panel 720 wide it would run from 615 to 719. A change of the grid's width
// has to respect that 105. `POSKOZ_D` must match the column property of the combo `cobPOSKOZ_D`.
constexpr TSloupecOkna SloupcePoskozeni[] = {
    {"POSKOZ_D", "Posk.", true, 30, uprostred, 2, 'I', 0},
    {"POSKOZ_R", "%", true, 23, naPravo, 3, 'I', 0},
};

// Each instantiation has the same signature whatever the set class, so its address fits
// `PrazdnaMnozina` and one table can serve grids of different element classes. `Mnozina` must be
// derived from `TLesniMnozina`, have a default constructor and be fully defined here, which is why
// the model headers are included. Filling the table only takes the function's address; no set
// exists until someone calls through the pointer.
template <class Mnozina> TLesniMnozina *Prazdna()
{
    // Every call makes a separate object and nothing here keeps the pointer, so the set belongs to
    // whoever called. The derived pointer converts to the base type on return.
    return new Mnozina();
}

// Grid, caption label, caption, created after, empty set, left, top (of its
// label), width, height (normal, wide-screen), row height, header height,
// row heights grow, hidden, columns.
const TMrizkaOkna Mrizky[] = {
    {"stGrmKategorie1", "LKategorie1", "Překryv kateg.", "stGrm1KAT_SPEC", Prazdna<TKategorie1MN>, 365, 1, 60, 52, 52,
     20, 0, false, false, SloupceKategorie},
    {"stGrmZvlSt", "LZvlSt", "Zvl.stat.", "stGrmKategorie1", Prazdna<TZvlStMN>, 460, 1, 50, 52, 52, 18, 0, false,
     false, SloupceZvlSt},
    {"stGrmCISLO_TEL", "LCISLO_TEL", "Čís.tel.", "StGrm1KU_KOD", Prazdna<TNasobny_VlastnikMN>, 643, 87, 47, 52, 52,
     18, 0, false, false, SloupceTelefon},
    {"stGrmDrevina", "", "", "StGrm1HOSP_TV", Prazdna<TDrevinaMN>, 0, -1, 604, 133, 163, 0, -1, true, false,
     SloupceDreviny},
    {"stGrmZalesneni", "", "", "CobIMISE", Prazdna<TZalesneniMN>, 602, -1, 99, 133, 163, 0, -1, false, false,
     SloupceZalesneni},
    {"stGrmPoskozeni", "", "", "stGrmZalesneni", Prazdna<TPoskozeniMN>, -1, -1, 104, 133, 133, 0, -1, false, true,
     SloupcePoskozeni},
};

// Combo, field, MaxWidth, conversion mode, drop-down count, table, items,
// values, MaxLeft from the form's width.
constexpr TComboPole CombaPoli_[] = {
    {"CobPAS_OHR", "StGrm1PAS_OHR", 160, 3, 8, "\\ciselnik\\Cis_PAOH.DB", "POPIS", "KOD", true},
    {"CobMAJ_DRUH", "StGrm1MAJ_DRUH", 200, 0, 25, "\\ciselnik\\Druh_VLA.DB", "POPIS", "", true},
    {"CobMAJ_KOD", "StGrm1MAJ_KOD", 230, 3, 25, "", "MAJ_NAZ", "MAJ_KOD", true},
    {"CobDRUH_POZ", "StGrm1DRUH_POZ", 130, 0, 12, "\\ciselnik\\Druh_Poz.DB", "POPIS", "", true},
    {"CobSDR_POR", "StGrm1SDR_POR", 130, 0, 8, "\\ciselnik\\SDR_POR.DB", "POPIS", "", false},
    {"CobOLH", "StGrm1OLH", 200, 4, 18, "", "POPIS", "KOD", true},
    {"CobLES_PODOBL", "StGrm1LES_PODOBL", 230, 0, 18, "\\ciselnik\\Cis_PODOB.DB", "POPIS", "", true},
    {"CobLES_OBL", "StGrm1LES_OBL", 230, 0, 18, "\\ciselnik\\Cis_LEOB.DB", "POPIS", "", true},
    {"CobKU_KOD", "StGrm1KU_KOD", 200, 4, 12, "", "POPIS", "KOD", true},
    {"CobKVAL_P", "StGrm1KVAL_P", 200, 0, 12, "\\ciselnik\\KVAL_P.DB", "POPIS", "", true},
    {"CobLES_URAD", "StGrm1LES_URAD", 200, 0, 12, "", "POPIS", "", true},
    {"CobHOSP_ZP", "StGrm1HOSP_ZP", 130, 0, 12, "\\ciselnik\\ZPUSOB.DB", "POPIS", "", true},
    {"CobTER_TYP", "StGrm1TER_TYP", 170, 0, 12, "\\ciselnik\\CIS_TETY.DB", "POPIS", "", true},
    {"CobLVS", "StGrm1LVS", 170, 3, 12, "\\ciselnik\\CIS_LVS.DB", "POPIS", "KOD", true},
    {"CobTypManag", "StGrm1TypManag", 220, 0, 12, "\\ciselnik\\CISMANAG.DB", "POPIS", "", true},
    {"CobDAN", "StGrm1DAN", 140, 0, 12, "\\ciselnik\\Cis_Dan.DB", "POPIS", "", true},
    {"CobPOT_VLAST", "StGrm1POT_VLAST", 200, 0, 10, "\\ciselnik\\POT_VLA.DB", "POPIS", "", true},
    {"CobPLT", "StGrm1PLT", 170, 3, 12, "\\ciselnik\\Cis_PLT.DB", "POPIS", "KOD", true},
    {"CobZAL_DRUH", "StGrm1ZAL_DRUH", 120, 0, 12, "\\ciselnik\\DRUH_ZAL.DB", "POPIS", "", true},
    {"CobTO_DUVOD", "StGrm1TO_DUVOD", 210, 0, 12, "\\ciselnik\\DUV_TEZB.DB", "POPIS", "", true},
    {"CobTO_ZPUSOB", "StGrm1TO_ZPUSOB", 190, 0, 12, "\\ciselnik\\Zp_TEZBY.DB", "POPIS", "", true},
    {"CobTO_NAL", "StGrm1TO_NAL", 200, 0, 12, "\\ciselnik\\Cis_NaleKomb.DB", "POPIS", "", true},
    {"CobTV_NAL", "StGrm1TV_NAL", 420, 0, 12, "\\ciselnik\\Cis_NaleKomb.DB", "POPIS", "", true},
    {"CobPRO_NAL", "StGrm1PRO_NAL", 420, 0, 12, "\\ciselnik\\CIS_NALEKomb.DB", "POPIS", "", true},
    {"CobM_Z_ZASOBY", "StGrm1M_Z_ZASOBY", 85, 0, 12, "\\ciselnik\\CIS_ZJZ.DB", "POPIS", "", true},
    {"CobHS", "StGrm1HS", 60, 2, 12, "", "CISLO_HS", "", true},
    {"CobHOSP_TV", "StGrm1HOSP_TV", 100, 0, 12, "\\ciselnik\\TVAR.DB", "POPIS", "", true},
};

// Combo, grid, created after, column property, table, items, values.
constexpr TComboMrizky CombaMrizek_[] = {
    {"CobZVL_STATUT", "stGrmZvlSt", "stGrmZvlSt", "ZVL_STATUT", "", "POPIS", "KOD"},
    {"CobGEN_KLAS", "stGrmDrevina", "stGrmDrevina", "GEN_KLAS", "\\ciselnik\\Gen_Klas.DB", "POPIS", "KOD"},
    {"CobIMISE", "stGrmDrevina", "CobGEN_KLAS", "IMISE", "\\ciselnik\\Imise.DB", "POPIS", "KOD_ST"},
    {"cobPOSKOZ_D", "stGrmPoskozeni", "stGrmPoskozeni", "POSKOZ_D", "\\ciselnik\\CIS_POSK.DB", "POPIS", "KOD"},
};

} // namespace

// The rows cover the fields of all editions, so a caller has to look at `Zobrazeni` to know which
// ones to show. Order matters for position as well as for tabbing: `StGrm1POR_TEXT` has a `Top` of
// -1 and is placed under the field before it, which is `StGrm1LES_OBL` in the band at 32. A row
// inserted between them, or a move of either, would shift the long text field.
std::span<const TPoleOkna> PoleOkna()
{
    // The array converts to a span and its length is taken from the type, so a new row needs no
    // count to be updated. The table has static storage, so the span and pointers to its rows stay
    // valid for as long as the program runs.
    return Pole;
}

// The table cannot be worked through in one go apart from the others, because the `Po` links cross
// between tables. One chain runs `StGrm1HOSP_TV` (field), `stGrmDrevina` (grid), `CobGEN_KLAS`,
// `CobIMISE` (grid combos), `stGrmZalesneni`, `stGrmPoskozeni` (grids), `cobPOSKOZ_D` (grid
// combo). Creation has to switch between fields, grids and combos along such chains to keep the
// tab order.
std::span<const TMrizkaOkna> MrizkyOkna()
{
    // The `Sloupce` span in each row points at one of the column arrays above and not at a copy.
    // Those arrays are static too, so a grid may go on using its columns after this call.
    return Mrizky;
}

// `ZpPrevodu` and `Hodnoty` go together: rows with mode 3 or 4 name a values column, rows with
// mode 0 or 2 leave it empty. `CobLVS`, for example, has mode 3 and reads `POPIS` with `KOD`,
// while `CobHS` has mode 2 and names only `CISLO_HS`. A row has no edition of its own; `CobPLT`
// serves a field that is not shown in every edition, and that is recorded only in the row of
// `StGrm1PLT`, which `NajdiPoleOkna` finds from the name in `Pole`.
std::span<const TComboPole> CombaPoli()
{
    // The trailing underscore is needed: an array with the function's own name would make the name
    // ambiguous here. Table names in the rows may differ in letter case and still mean one code
    // list, since the lookup ignores case: `Cis_NaleKomb.DB` and `CIS_NALEKomb.DB` serve
    // `CobTO_NAL`, `CobTV_NAL` and `CobPRO_NAL`.
    return CombaPoli_;
}

// `JmenoHlProperty` must equal the property of a column in the grid named by `Mrizka`; `CobIMISE`,
// for example, edits the `IMISE` column of `stGrmDrevina`. That row takes its stored values from
// `KOD_ST`, where the other combos here use `KOD`.
std::span<const TComboMrizky> CombaMrizek()
{
    // Two combos serve `stGrmDrevina`, so the second follows the first in `Po` instead of the
    // grid. Adding a third one after `CobIMISE` also means changing the `Po` of `stGrmZalesneni`,
    // which now names `CobIMISE`.
    return CombaMrizek_;
}

// Only field rows are searched, by `Jmeno`: the name of a label, grid or combo, such as `LOdd` or
// `stGrmDrevina`, gives nullptr. Letter case counts, and the names mix both spellings of the
// prefix, so `stGrm1DIL` is found and `StGrm1DIL` is not. The result points into the static table;
// it must not be deleted, and a field that the running edition does not show is returned like any
// other.
const TPoleOkna *NajdiPoleOkna(QStringView jmeno)
{
    // The whole name is compared, so `StGrm1POR` does not stop at `StGrm1POR_P`. Reading the names
    // as Latin-1 works because they are plain ASCII; the captions in `Nadpis` are UTF-8 and could
    // not be compared this way. The loop variable has to stay a reference, since the address
    // returned is that of the table row and a copy would be gone after the return. The first match
    // ends the search, so a second row with the same name would never be found.
    for (const TPoleOkna &pole : Pole)
        if (jmeno == QLatin1StringView(pole.Jmeno))
            return &pole;
    // An empty name also ends here, as no row has an empty `Jmeno`. Callers have to test the
    // result before using it.
    return nullptr;
}
