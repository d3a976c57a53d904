/*
 * Pairs the columns of the older stand tables with properties of the model's elements, one
 * constant array for each table or part of a proposal row. The arrays stay private to the file and
 * the mapy97 objects at its end wrap them for the callers. An entry without a direction mark
 * serves loading and saving alike; where the two need different properties, the column stands
 * twice, once for each direction. The names are plain strings, so the compiler does not check them
 * against the table or the class.
 */
#include "forest/database/ovr97/MapyOvr97.h"

namespace {

constexpr TSloupecMapy SloupceOddeleni[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"ODD", "ODD"},
};
// The loader reads DIL once on its own to name the new element, before this map sets the property
// from the same row.
constexpr TSloupecMapy SloupceDilce[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"DIL", "DIL"},
};
// OLH is loaded into OLH_98n but saved from OLH_98, so its two entries must keep opposite marks.
// ZVL_STATUS and ZVL_STATUT differ on purpose of the pairing: the first is the column, the second
// the property.
constexpr TSloupecMapy SloupcePorostu[] = {
    {"ID", "RId", Cte},          {"VAZBA", "Vazba", Cte},        {"MAJ_KOD", "MAJ_KOD"},
    {"MAJ_DRUH", "MAJ_DRUH"},    {"POR", "POR"},                 {"PAS_OHR", "PAS_OHR"},
    {"LES_OBL", "LES_OBL"},      {"KAT_SPEC", "KAT_SPEC"},       {"ZVL_STATUS", "ZVL_STATUT"},
    {"SDR_POR", "SDR_POR"},      {"DRUH_POZ", "DRUH_POZ"},       {"OLH", "OLH_98n", Cte},
    {"OLH", "OLH_98", Pise},
};
// The loader also names the category by Ktg_str, so a text repeated within one stand does not get
// a second element.
constexpr TSloupecMapy SloupceKategorie[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"Ktg_str", "KATEGORIE"},
};
// The areal columns of the side rows: the load keeps the office code as
// stored, the save writes the office.
constexpr TSloupecMapy SloupceBezlesi[] = {
    {"ID", "RId", Cte},             {"VAZBA", "Vazba", Cte},        {"BZL", "BZL"},
    {"MAJ_KOD", "MAJ_KOD", Pise},   {"MAJ_DRUH", "MAJ_DRUH", Pise}, {"KU_KOD", "KU_KOD"},
    {"LES_URAD", "LLES_URAD", Cte}, {"LES_URAD", "LES_URAD", Pise}, {"BZL_P0", "BZL_P0"},
    {"BZL_P", "BZL_P"},             {"BZL_V", "BZL_V"},             {"KVAL_P", "KVAL_P"},
    {"BZL_VYUZ", "BZL_VYUZ"},       {"POT_VLAST", "POT_VLAST"},     {"SKUPPARC", "SKUPPARC"},
    {"Vyuziti", "VYUZITI"},
};
// DRUH_POZ is loaded into DRUH_POZ_JP and saved from DRUH_POZ. MAJ_KOD and MAJ_DRUH are only
// written, so a load leaves those two properties as they were.
constexpr TSloupecMapy SloupceJinehoPozemku[] = {
    {"ID", "RId", Cte},              {"VAZBA", "Vazba", Cte},         {"JP", "JP"},
    {"JP_PUPFL", "JP_PUPFL"},        {"MAJ_KOD", "MAJ_KOD", Pise},    {"MAJ_DRUH", "MAJ_DRUH", Pise},
    {"KU_KOD", "KU_KOD"},            {"LES_URAD", "LLES_URAD", Cte},  {"LES_URAD", "LES_URAD", Pise},
    {"JP_P0", "JP_P0"},              {"JP_P", "JP_P"},                {"JP_V", "JP_V"},
    {"KVAL_P", "KVAL_P"},            {"DRUH_POZ", "DRUH_POZ_JP", Cte}, {"DRUH_POZ", "DRUH_POZ", Pise},
    {"JP_VYUZ", "JP_VYUZ"},          {"POT_VLAST", "POT_VLAST"},      {"SKUPPARC", "SKUPPARC"},
    {"Vyuziti", "VYUZITI"},
};
// Follows the pattern of the other land, with its own property DRUH_POZ_OST for the loaded kind.
constexpr TSloupecMapy SloupceOstatni[] = {
    {"ID", "RId", Cte},              {"VAZBA", "Vazba", Cte},          {"OST", "OST"},
    {"MAJ_KOD", "MAJ_KOD", Pise},    {"MAJ_DRUH", "MAJ_DRUH", Pise},   {"KU_KOD", "KU_KOD"},
    {"LES_URAD", "LLES_URAD", Cte},  {"LES_URAD", "LES_URAD", Pise},   {"OST_P0", "OST_P0"},
    {"OST_P", "OST_P"},              {"OST_V", "OST_V"},               {"KVAL_P", "KVAL_P"},
    {"DRUH_POZ", "DRUH_POZ_OST", Cte}, {"DRUH_POZ", "DRUH_POZ", Pise}, {"OST_VYUZ", "OST_VYUZ"},
    {"POT_VLAST", "POT_VLAST"},      {"SKUPPARC", "SKUPPARC"},         {"Vyuziti", "VYUZITI"},
};
// PSK_TEXT has no entry because the loader fills it from the separate table of notes.
constexpr TSloupecMapy SloupceSkupiny[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"PSK", "PSK"},
    {"LES_URAD", "LLES_URAD", Cte},
    {"LES_URAD", "LES_URAD", Pise},
    {"KU_KOD", "KU_KOD"},
    {"LT", "LT"},
    {"SLT", "SLT"},
    {"PRIB_VZD", "PRIB_VZD"},
    {"HOSP_TVAR", "HOSP_TVAR"},
    {"TER_TYP", "TER_TYP"},
    {"Terenni_skupina", "Terenni_skupina"},
    {"Uzivatel", "Uzivatel"},
    {"HOSP_ZP", "HOSP_ZP"},
    {"PSK_P", "PSK_P"},
    {"PSK_P0", "PSK_P0"},
    {"PSK_V", "PSK_V"},
    {"KVAL_P", "KVAL_P"},
    {"POT_VLAST", "POT_VLAST"},
    {"SKUPPARC", "SKUPPARC"},
    {"DAN", "DAN"},
};
// Proposal values are not columns of this table; the three proposal maps below put them into the
// same storey element. MZD is the column for the property MZDs.
constexpr TSloupecMapy SloupceEtaze[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"ETAZ", "ETAZ"},
    {"HS", "HS"},
    {"ETAZ_PP", "ETAZ_PP"},
    {"ETAZ_PS", "ETAZ_PS"},
    {"OBMYTI", "OBMYTI"},
    {"OBN_DOBA", "OBN_DOBA"},
    {"POC_OBNOVY", "POC_OBNOVY"},
    {"VEK", "VEK"},
    {"ZAKM", "ZAKM"},
    {"Metoda_zjisteni_zasoby", "M_Z_ZASOBY"},
    {"Rok_zjisteni_zasoby", "Rok_zjisteni_zasoby"},
    {"MZD", "MZDs"},
    {"HOSP_TV", "HOSP_TV"},
};
// Urgencies are stored without blanks around them.
constexpr TSloupecMapy SloupceProrezavky[] = {
    {"N_Plocha", "PRO_P"}, {"N_Nalehavost", "PRO_NAL", CtePise, 0, nullptr, Orezano}, {"Pocet_Zasahu", "PRO_POC"},
};
// The proposal rows share column names, so N_Plocha goes to PRO_P, TV_P or TO_P depending on the
// map. Separate properties let one storey hold all three proposals at once. The 0 and nullptr only
// fill the places before the conversion function.
constexpr TSloupecMapy SloupceVychovneEtaze[] = {
    {"N_Plocha", "TV_P", Cte}, {"N_Nalehavost", "TV_NAL", CtePise, 0, nullptr, Orezano}, {"Pocet_Zasahu", "TV_POC"},
};
constexpr TSloupecMapy SloupceObnovniEtaze[] = {
    {"N_Plocha", "TO_P", Cte}, {"N_Nalehavost", "TO_NAL", CtePise, 0, nullptr, Orezano}, {"Duvod", "TO_DUVOD"},
};
// When a species has no such row, the loader sets these four properties to zero or empty text
// itself. A property added here needs a value in that list too, or it keeps whatever the new
// element had.
constexpr TSloupecMapy SloupceVychovneDreviny[] = {
    {"N_Objem", "DR_TV"}, {"N_Procento", "N_ProcentoTV"}, {"N_ObjemHa", "N_ObjemHaTV"}, {"ZpZadTV", "ZpZadTV"},
};
// N_Objem goes to DR_TO here and to DR_TV in the map above, so a species keeps both volumes side
// by side.
constexpr TSloupecMapy SloupceObnovniDreviny[] = {{"N_Objem", "DR_TO"}, {"ZpZadTV", "ZpZadTO"}};
// The column ZpZadTV is paired with ZpZadZal here, while the tending map gives the same column
// name to a property of its own.
constexpr TSloupecMapy SloupceZalesneni[] = {
    {"ID", "RId", Cte},       {"Vazba", "Vazba", Cte},             {"N_Druh_vykonu", "ZAL_DRUH"},
    {"N_Plocha", "ZAL_P"},    {"N_Zkratka_dreviny", "ZAL_DR"},     {"N_Procento", "ZAL_DR_P"},
    {"ZpZadTV", "ZpZadZal"},
};
// Some pairs differ slightly in spelling: DR_ZAS_CELK goes with DR_ZAS_CEL and PUVOD_DR with
// DR_PUVOD. The loader applies this map while its TZasobySKurou object is alive.
constexpr TSloupecMapy SloupceDreviny[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"DR_ZKR", "DR_ZKR"},
    {"ZAST", "ZAST"},
    {"TLOUSTKA", "TLOUSTKA"},
    {"VYSKA", "VYSKA"},
    {"BON_A", "BON_A"},
    {"ZAS_TAB_HA", "ZAS_TAB_HA"},
    {"DR_ZAS_HA", "DR_ZAS_HA"},
    {"DR_ZAS_CELK", "DR_ZAS_CEL"},
    {"POCET_KMENU", "POCET_KMENU"},
    {"VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA"},
    {"GEN_KLAS", "GEN_KLAS"},
    {"VYB_STR", "VYB_STR"},
    {"PUVOD_DR", "DR_PUVOD"},
    {"IMISE", "IMISE", CtePise, 0, nullptr, ImiseDoTabulky},
    {"PROC_SOUS", "PROC_SOUS"},
    {"DR_KVAL", "DR_KVAL"},
    {"BON_R", "BON_R"},
    {"Vi", "Vi"},
    {"METODA_ZJISTENI_PRIRUSTU", "METODA_ZJISTENI_PRIRUSTU"},
    {"DR_CBP", "DR_CBP"},
    {"PLOCHA_DREVINY", "PLOCHA_DREVINY"},
    {"ZPZADZAS", "ZPZADZAS"},
};
// With no entry for an ID, the loader sets RId to 0 by hand after applying this map.
constexpr TSloupecMapy SloupcePoskozeni[] = {
    {"Vazba", "Vazba", Cte}, {"Druh_poskozeni", "POSKOZ_D"}, {"Stupen_poskozeni", "POSKOZ_R"},
};

} // namespace

namespace mapy97 {

// A const object at namespace scope is local to its file by default; the extern declarations in
// the included header make these visible to other files.
const TMapaSloupcu Oddeleni{SloupceOddeleni, {}};
const TMapaSloupcu Dilec{SloupceDilce, {}};
const TMapaSloupcu Porost{SloupcePorostu, {}};
const TMapaSloupcu Kategorie{SloupceKategorie, {}};
const TMapaSloupcu Bezlesi{SloupceBezlesi, {}};
const TMapaSloupcu JinyPozemek{SloupceJinehoPozemku, {}};
const TMapaSloupcu Ostatni{SloupceOstatni, {}};
const TMapaSloupcu Skupina{SloupceSkupiny, {}};
const TMapaSloupcu Etaz{SloupceEtaze, {}};
const TMapaSloupcu Prorezavka{SloupceProrezavky, {}};
// The loader applies this map and VychovnaDreviny to the same view, TB_NAVRH: first for the
// storey, then for each species. ObnovniEtaze and ObnovniDreviny share TB_TEZOB in the same way.
const TMapaSloupcu VychovnaEtaze{SloupceVychovneEtaze, {}};
const TMapaSloupcu ObnovniEtaze{SloupceObnovniEtaze, {}};
const TMapaSloupcu VychovnaDreviny{SloupceVychovneDreviny, {}};
const TMapaSloupcu ObnovniDreviny{SloupceObnovniDreviny, {}};
const TMapaSloupcu Zalesneni{SloupceZalesneni, {}};
const TMapaSloupcu Drevina{SloupceDreviny, {}};
const TMapaSloupcu Poskozeni{SloupcePoskozeni, {}};

} // namespace mapy97
