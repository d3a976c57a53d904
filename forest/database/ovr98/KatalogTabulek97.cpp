// The tables of the older ("97") stand database, as the format description
// lists them: the stand tables with their columns in the order of the
// module's components, the code lists, the management-set tables, the
// module's cursors and the columns older land tables lack. Keys the
// description leaves open are the leading columns that name a row (VAZBA,
// the designation, ID) where the columns begin so; the other tables are
// unkeyed and walked by their VAZBA index.

#include "forest/database/ovr98/KatalogSloupce.h"

#include <array>

namespace {

using namespace katalog;
using K = TKomponentaOvr97;
using Db = TDatabazeOvr98;

// ---------------------------------------------------------------- DB_Qv

// The module fixes no columns of LHC.DB: these are what the readers and
// writers of the older tables use, for new tables.
constexpr std::array<TSloupecKatalogu, 9> LHC{{
    {"ID", N}, {"LHC_KOD", N}, {"LHC_NAZ", A, 40}, {"LHP_OD", A, 10}, {"LHP_DO", A, 10}, {"ETAT_TO", I},
    {"ETAT_TV", I}, {"ETAT", I}, {"Puv_Dat", A, 20},
}};
// The key of three covers the whole row. TB_ODD has no master, so nothing here matches its VAZBA;
// its ID is what the rows of DILEC, JINE_POZ and OST_POZ carry in their own VAZBA.
constexpr std::array<TSloupecKatalogu, 3> ODDELENI{{{"VAZBA", N}, {"ODD", S}, {"ID", N}}};
// VAZBA holds the ID of the ODDELENI row above: when TB_ODD stands on ID 12, TB_DL shows the rows
// with VAZBA 12, ordered by DIL and then ID.
constexpr std::array<TSloupecKatalogu, 3> DILEC{{{"VAZBA", N}, {"DIL", A, 1}, {"ID", N}}};
// The first three columns are the key and also the index "VAZBA;POR;ID" of TB_Porost, so a new
// column must not be put among them. VAZBA refers to DILEC. The ID is matched by the cursors over
// PS, BEZLESI, PREKRYV and POR_POZN.
constexpr std::array<TSloupecKatalogu, 16> POROST{{
    {"VAZBA", N}, {"POR", A, 1}, {"ID", N}, {"KATEGORIE", S}, {"PAS_OHR", A, 1}, {"LES_OBL", A, 3},
    {"KAT_SPEC", N}, {"ZVL_STATUS", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", N}, {"Ktg_str", A, 4}, {"ORG_UROVEN1", N},
    {"ORG_UROVEN2", N}, {"SDR_POR", A, 1}, {"DRUH_POZ", N}, {"OLH", A, 3},
}};
// VAZBA refers to POROST, and the rows of ETAZ and PS_POZN refer to the ID here. Columns of the
// same name need not share a type between tables: OLH is a number here but text of width 3 in
// POROST, so look a column up in its own table.
constexpr std::array<TSloupecKatalogu, 22> PS{{
    {"VAZBA", N}, {"PSK", A, 12}, {"ID", N}, {"MAJ_KOD", N}, {"KU_KOD", I}, {"LES_URAD", I}, {"LT", A, 3},
    {"SLT", A, 2}, {"PRIB_VZD", S}, {"HOSP_TVAR", A, 1}, {"TER_TYP", S}, {"Terenni_skupina", A, 1},
    {"Uzivatel", N}, {"OLH", N}, {"HOSP_ZP", N}, {"PSK_P", N}, {"PSK_P0", N}, {"PSK_V", N}, {"KVAL_P", N},
    {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"DAN", A, 1},
}};
// VAZBA refers to PS. The ID links two tables below, DREVINA and NAVRH, the latter through five
// cursors. HOSP_ZP is a short integer here and a float number in PS.
constexpr std::array<TSloupecKatalogu, 16> ETAZ{{
    {"VAZBA", N}, {"ETAZ", A, 3}, {"ID", N}, {"HS", S}, {"ETAZ_PP", N}, {"ETAZ_PS", N}, {"OBMYTI", S},
    {"OBN_DOBA", S}, {"POC_OBNOVY", S}, {"VEK", S}, {"ZAKM", S}, {"Metoda_zjisteni_zasoby", S},
    {"Rok_zjisteni_zasoby", S}, {"HOSP_ZP", S}, {"MZD", S}, {"HOSP_TV", A, 1},
}};
// VAZBA and ID stand at positions 17 and 18, and a key can only be made of leading columns, so the
// list gives this table key 0. TB_DR reaches the rows of one ETAZ through the index "VAZBA;ID"
// instead. DR_ZKR is as wide as CKOD in CIS_DREV, three characters.
constexpr std::array<TSloupecKatalogu, 24> DREVINA{{
    {"DR_ZKR", A, 3}, {"ZAST", S}, {"TLOUSTKA", S}, {"VYSKA", S}, {"BON_A", S}, {"ZAS_TAB_HA", S},
    {"DR_ZAS_HA", S}, {"DR_ZAS_CELK", N}, {"POCET_KMENU", I}, {"VYCETNI_ZAKLADNA", N}, {"GEN_KLAS", A, 1},
    {"VYB_STR", A, 1}, {"PUVOD_DR", A, 1}, {"IMISE", A, 2}, {"PROC_SOUS", S}, {"DR_KVAL", S}, {"VAZBA", N},
    {"ID", N}, {"BON_R", S}, {"Vi", N}, {"METODA_ZJISTENI_PRIRUSTU", S}, {"DR_CBP", S}, {"PLOCHA_DREVINY", N},
    {"ZPZADZAS", A, 1},
}};
// The rows have no ID, so the table has neither key nor counter, and no other cursor can use it as
// a master by ID. Vazba holds the ID of the DREVINA row and is the whole index.
constexpr std::array<TSloupecKatalogu, 3> POSKOZ{{{"Druh_poskozeni", S}, {"Stupen_poskozeni", S}, {"Vazba", N}}};
// ID comes before BZL, so the key is only the first two columns, and the rows of one POROST come
// in the order of ID, not of BZL. Vyuziti is the column an upgrade step adds to older tables; the
// step takes its type and width, A 2, from this row.
constexpr std::array<TSloupecKatalogu, 15> BEZLESI{{
    {"VAZBA", N}, {"ID", N}, {"BZL", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N}, {"LES_URAD", N},
    {"BZL_P0", N}, {"BZL_P", N}, {"BZL_V", N}, {"KVAL_P", N}, {"BZL_VYUZ", A, 30}, {"POT_VLAST", N},
    {"SKUPPARC", A, 8}, {"Vyuziti", A, 2},
}};
// Hangs on ODDELENI, not on POROST as BEZLESI does. JP stands before ID, so the key has three
// columns and matches the index "VAZBA;JP;ID". Vyuziti and Kategorie are each added by an upgrade
// step of their own, typed from here.
constexpr std::array<TSloupecKatalogu, 18> JINE_POZ{{
    {"VAZBA", N}, {"JP", N}, {"ID", N}, {"JP_PUPFL", A, 1}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N},
    {"LES_URAD", N}, {"JP_P0", N}, {"JP_P", N}, {"JP_V", N}, {"KVAL_P", N}, {"DRUH_POZ", N}, {"JP_VYUZ", A, 30},
    {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"Vyuziti", A, 2}, {"Kategorie", A, 14},
}};
// Built like JINE_POZ and also below ODDELENI, with OST as the second key column, but without
// JP_PUPFL and Kategorie. Only Vyuziti has an upgrade step.
constexpr std::array<TSloupecKatalogu, 16> OST_POZ{{
    {"VAZBA", N}, {"OST", N}, {"ID", N}, {"MAJ_KOD", N}, {"MAJ_DRUH", S}, {"KU_KOD", N}, {"LES_URAD", N},
    {"OST_P0", N}, {"OST_P", N}, {"OST_V", N}, {"KVAL_P", N}, {"DRUH_POZ", N}, {"OST_VYUZ", A, 30},
    {"POT_VLAST", N}, {"SKUPPARC", A, 8}, {"Vyuziti", A, 2},
}};
// Ktg_str comes first, so a key of leading columns could not begin with VAZBA; the table is
// unkeyed and TB_PREKRYV walks "VAZBA;ID". Ktg_str has width 4 as in POROST, the width of Kod in
// KATEGPOR.
constexpr std::array<TSloupecKatalogu, 3> PREKRYV{{{"Ktg_str", A, 4}, {"VAZBA", N}, {"ID", N}}};
// Notes to a POROST row, keyed by parent and own ID, so one parent can have several. 255
// characters is the most a Paradox text column can hold; longer text does not fit in one row.
constexpr std::array<TSloupecKatalogu, 3> POR_POZN{{{"VAZBA", N}, {"ID", N}, {"POZNAMKA", A, 255}}};
// The same layout for notes to a PS row. Only the spelling of the names differs, which column
// lookups ignore.
constexpr std::array<TSloupecKatalogu, 3> PS_POZN{{{"Vazba", N}, {"ID", N}, {"Poznamka", A, 255}}};

// ---------------------------------------------------------------- DB_CIS

constexpr std::array<TSloupecKatalogu, 2> KodA3_45{{{"Kod", A, 3}, {"POPIS", A, 45}}};
// ---------------------------------------------------------------- DB_DEZ

constexpr std::array<TSloupecKatalogu, 2> KATASTRY{{{"Kod", N}, {"POPIS", A, 20}}};
// CISLO_HS must stay the first column: the list gives the table a key of one, which also means
// that a number can occur only once. It is a short integer like HS in ETAZ, whereas Cislo_HS in
// MEL_DREV is a float number.
constexpr std::array<TSloupecKatalogu, 8> TAB_HS{{
    {"CISLO_HS", S}, {"NAZEV_HS", A, 30}, {"OBMYTI", N}, {"OBN_DOBA", N}, {"POC_OBNOVY", N}, {"POC_PROR", N},
    {"POC_MYTKLID", N}, {"POD_MEL_DR", N},
}};
// The module fixes no columns of OLH.DB: these are the ones the writer of
// the older tables fills.
constexpr std::array<TSloupecKatalogu, 5> OLH{{
    {"Kod", A, 10}, {"POPIS", A, 40}, {"CIS_LIC", A, 20}, {"ICO_RC", A, 20}, {"OKR_URAD", A, 40},
}};
// Used for new tables only, since the list marks the file VolneSloupce. Kod is as wide as the
// Ktg_str columns of POROST and PREKRYV, so a code of four characters fits in all three.
constexpr std::array<TSloupecKatalogu, 2> KATEGPOR{{{"Kod", A, 4}, {"POPIS", A, 40}}};

// ---------------------------------------------------------------- the lists

constexpr TTabulkaKatalogu Tabulky[] = {
    // stand tables: file, database, columns, key, counter, template
    {"LHC.DB", Db::DB_Qv, Sloupce(LHC), 0, nullptr, true, nullptr, true},
    {"ODDELENI.DB", Db::DB_Qv, Sloupce(ODDELENI), 3, "ODDELENI", true},
    {"DILEC.DB", Db::DB_Qv, Sloupce(DILEC), 3, "DILEC", true},
    {"POROST.DB", Db::DB_Qv, Sloupce(POROST), 3, "POROST", true},
    {"PS.DB", Db::DB_Qv, Sloupce(PS), 3, "PS", true},
    {"ETAZ.DB", Db::DB_Qv, Sloupce(ETAZ), 3, "ETAZ", true},
    {"DREVINA.DB", Db::DB_Qv, Sloupce(DREVINA), 0, "DREVINA", true},
    {"NAVRH.DB", Db::DB_Qv, Sloupce(NAVRH), 3, "NAVRH", true},
    {"POSKOZ.DB", Db::DB_Qv, Sloupce(POSKOZ), 0, nullptr, true},
    {"BEZLESI.DB", Db::DB_Qv, Sloupce(BEZLESI), 2, "BEZLESI", true},
    {"PREKRYV.DB", Db::DB_Qv, Sloupce(PREKRYV), 0, "PREKRYV", true},
    {"POR_POZN.DB", Db::DB_Qv, Sloupce(POR_POZN), 2, "POR_POZN", true},
    {"PS_POZN.DB", Db::DB_Qv, Sloupce(PS_POZN), 2, "PS_POZN", true},
    {"JINE_POZ.DB", Db::DB_Qv, Sloupce(JINE_POZ), 3, "JINE_POZ", true},
    {"OST_POZ.DB", Db::DB_Qv, Sloupce(OST_POZ), 3, "OST_POZ", true},
    {"ID.DB", Db::DB_Qv, Sloupce(ID), 1, nullptr, true},

    // code lists
    {"ZPUSOB.DB", Db::DB_CIS, Sloupce(KodN15)},
    {"CIS_ZJZ.DB", Db::DB_CIS, Sloupce(KodS30)},
    {"ZVL_STAT.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"DRUH_VLA.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"CIS_PAOH.DB", Db::DB_CIS, Sloupce(KodA1_30)},
    {"CIS_LEOB.DB", Db::DB_CIS, Sloupce(KodA3_40)},
    {"SDR_POR.DB", Db::DB_CIS, Sloupce(KodA1_28)},
    {"DRUH_POZ.DB", Db::DB_CIS, Sloupce(KodS30)},
    {"POT_VLA.DB", Db::DB_CIS, Sloupce(KodS30)},
    {"CIS_LT.DB", Db::DB_CIS, Sloupce(KodA3_30)},
    {"Cis_SLT.DB", Db::DB_CIS, Sloupce(KODA2_30)},
    {"CIS_TETY.DB", Db::DB_CIS, Sloupce(KodS30)},
    {"CIS_LDU.DB", Db::DB_CIS, Sloupce(KodS30)},
    {"KVAL_P.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"DUV_TEZB.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"DRUH_ZAL.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"CIS_DAN.DB", Db::DB_CIS, Sloupce(KodA1_20)},
    {"TVAR.DB", Db::DB_CIS, Sloupce(KodA1_15)},
    {"CIS_NALE.DB", Db::DB_CIS, Sloupce(KODS30)},
    {"GEN_KLAS.DB", Db::DB_CIS, Sloupce(KodA1_40)},
    {"IMISE.DB", Db::DB_CIS, Sloupce(KodA2_40)},
    {"PUVOD_DR.DB", Db::DB_CIS, Sloupce(KodS40)},
    {"CISPOSK1.DB", Db::DB_CIS, Sloupce(KODS30)},
    {"KATEGORI.DB", Db::DB_CIS, Sloupce(KodA3_45)},
    {"CIS_DREV.DB", Db::DB_CIS, Sloupce(CIS_DREV)},
    {"Cis_jine.db", Db::DB_CIS, Sloupce(KODA3_40)},
    {"CIS_BEZL.DB", Db::DB_CIS, Sloupce(KODA3_40)},
    // no fixed columns: a code and its text for new tables
    {"ZP_TEZBY.DB", Db::DB_CIS, Sloupce(KODA3_40), 0, nullptr, false, nullptr, true},

    // management-set tables
    {"MAJETKY.DB", Db::DB_DEZ, Sloupce(MAJETKY), 0, nullptr, true},
    {"KATASTRY.DB", Db::DB_DEZ, Sloupce(KATASTRY), 0, nullptr, true},
    // looked up by its primary index, which leads with CISLO_HS
    {"TAB_HS.DB", Db::DB_DEZ, Sloupce(TAB_HS), 1, nullptr, true},
    {"OLH.DB", Db::DB_DEZ, Sloupce(OLH), 0, nullptr, true, nullptr, true},
    {"KATEGPOR.DB", Db::DB_DEZ, Sloupce(KATEGPOR), 0, nullptr, true, nullptr, true},
    {"ORGUR1.DB", Db::DB_DEZ, Sloupce(ORGUR), 0, nullptr, true},
    {"ORGUR2.DB", Db::DB_DEZ, Sloupce(ORGUR), 0, nullptr, true},
    {"MEL_DREV.DB", Db::DB_DEZ, Sloupce(MEL_DREV), 0, nullptr, true},
};

// Every child cursor walks its VAZBA index; where the table's key leads with
// VAZBA the index is the key, so that the children of a row come in key order.
constexpr const char *Navrhy = "Vazba;N_Druh_vykonu;ID";
// Fields left out mean the primary key and no master. The first index column is matched with the
// master's ID, so moving TB_ODD to another row changes what TB_DL shows, and so on down through
// TB_Porost, TB_SK, TB_ETAZ and TB_DR to Tb_Poskoz. Five cursors share NAVRH.DB under TB_ETAZ:
// four order the rows by N_Druh_vykonu and then ID, Tb_navrh1 by ID alone. A file named here must
// also have a row in Tabulky, which the compiler does not check.
constexpr TKomponentaKatalogu97 Komponenty_[] = {
    // component, name, file, index, master, master fields
    {K::TB_LHC, "Tb_LHC", "LHC.DB"},
    {K::TB_ODD, "TB_ODD", "ODDELENI.DB"},
    {K::TB_DL, "TB_DL", "DILEC.DB", "VAZBA;DIL;ID", K::TB_ODD, "ID"},
    {K::TB_Porost, "TB_Porost", "POROST.DB", "VAZBA;POR;ID", K::TB_DL, "ID"},
    {K::TB_SK, "TB_SK", "PS.DB", "VAZBA;PSK;ID", K::TB_Porost, "ID"},
    {K::TB_ETAZ, "TB_ETAZ", "ETAZ.DB", "VAZBA;ETAZ;ID", K::TB_SK, "ID"},
    {K::TB_DR, "TB_DR", "DREVINA.DB", "VAZBA;ID", K::TB_ETAZ, "ID"},
    {K::Tb_Poskoz, "Tb_Poskoz", "POSKOZ.DB", "Vazba", K::TB_DR, "ID"},
    {K::TB_TEZOB, "TB_TEZOB", "NAVRH.DB", Navrhy, K::TB_ETAZ, "ID"},
    {K::TB_NAVRH, "TB_NAVRH", "NAVRH.DB", Navrhy, K::TB_ETAZ, "ID"},
    {K::TB_Pror, "TB_Pror", "NAVRH.DB", Navrhy, K::TB_ETAZ, "ID"},
    {K::TB_ZAL, "TB_ZAL", "NAVRH.DB", Navrhy, K::TB_ETAZ, "ID"},
    {K::Tb_navrh1, "Tb_navrh1", "NAVRH.DB", "Vazba;ID", K::TB_ETAZ, "ID"},
    {K::Tb_BZL, "Tb_BZL", "BEZLESI.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::Tb_jine, "Tb_jine", "JINE_POZ.DB", "VAZBA;JP;ID", K::TB_ODD, "ID"},
    {K::Tb_ost, "Tb_ost", "OST_POZ.DB", "VAZBA;OST;ID", K::TB_ODD, "ID"},
    {K::TB_PREKRYV, "TB_PREKRYV", "PREKRYV.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::TB_POR_POZN, "TB_POR_POZN", "POR_POZN.DB", "VAZBA;ID", K::TB_Porost, "ID"},
    {K::TB_PS_POZN, "TB_PS_POZN", "PS_POZN.DB", "Vazba;ID", K::TB_SK, "ID"},
    {K::TB_ID, "TB_ID", "ID.DB"},

    {K::Tb_Nal, "Tb_Nal", "CIS_NALE.DB"},
    {K::Tb_tvar, "Tb_tvar", "TVAR.DB"},
    {K::TB_HZ, "TB_HZ", "ZPUSOB.DB"},
    {K::TB_ZJZ, "TB_ZJZ", "CIS_ZJZ.DB"},
    {K::Tb_Zvl_Stat, "Tb_Zvl_Stat", "ZVL_STAT.DB"},
    {K::Tb_DRUH_VLA, "Tb_DRUH_VLA", "DRUH_VLA.DB"},
    {K::Tb_paoh, "Tb_paoh", "CIS_PAOH.DB"},
    {K::Tb_leob, "Tb_leob", "CIS_LEOB.DB"},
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
    {K::TB_GenKL, "TB_GenKL", "GEN_KLAS.DB"},
    {K::tb_imise, "tb_imise", "IMISE.DB"},
    {K::Tb_Puvod, "Tb_Puvod", "PUVOD_DR.DB"},
    {K::TB_POSK, "TB_POSK", "CISPOSK1.DB"},
    {K::Tb_kategorie, "Tb_kategorie", "KATEGORI.DB"},
    {K::tb_DrevCis, "tb_DrevCis", "CIS_DREV.DB"},
    {K::TB_Cis_Jine, "TB_Cis_Jine", "Cis_jine.db"},
    {K::Tb_CIS_BEZL, "Tb_CIS_BEZL", "CIS_BEZL.DB"},
    {K::Tb_ZP_TEZBY, "Tb_ZP_TEZBY", "ZP_TEZBY.DB"},

    {K::TB_Majetky, "TB_Majetky", "MAJETKY.DB"},
    {K::Tb_katastry, "Tb_katastry", "KATASTRY.DB"},
    {K::TB_OLH, "TB_OLH", "OLH.DB"},
    {K::TB_HS, "TB_HS", "TAB_HS.DB"},
    {K::TB_MEL_DREV, "TB_MEL_DREV", "MEL_DREV.DB"},
    {K::TB_OrgUr1, "TB_OrgUr1", "ORGUR1.DB"},
    {K::TB_OrgUr2, "TB_OrgUr2", "ORGUR2.DB"},
    {K::TB_porKTG, "TB_porKTG", "KATEGPOR.DB"},
};

// Komponenta indexes this list by the enum value, so a swapped or missing row would silently give
// another cursor. TB_DL, for instance, has value 2 and must be the third row. A list that lacks
// only its last row passes the comparison of positions and fails on the length, which must equal
// Pocet.
static_assert(KomponentyVPoradi(Komponenty_), "the components are listed in the order of TKomponentaOvr97");

using U = TUpravaOvr98;
// Marker and added column are the same in these steps, so a step has nothing to do once its column
// exists. JINE_POZ.DB has two steps so that each column is tested by itself: a table with Vyuziti
// but without Kategorie gets only Kategorie and only that message. The new column takes its type
// from Tabulky, so its name must be listed there for the same file. Mask 0 applies the steps in
// every edition.
constexpr TKrokUpravy Kroky[] = {
    // operation, table, marker, columns added, editions, widening, copied from, message
    {U::AktualizujStrukturu, "BEZLESI.DB", "Vyuziti", "Vyuziti", 0, false, nullptr,
     "V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy."},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "Vyuziti", "Vyuziti", 0, false, nullptr,
     "V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."},
    {U::AktualizujStrukturu, "JINE_POZ.DB", "Kategorie", "Kategorie", 0, false, nullptr,
     "V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy."},
    {U::AktualizujStrukturu, "OST_POZ.DB", "Vyuziti", "Vyuziti", 0, false, nullptr,
     "V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Opravy."},
};

} // namespace

// The span covers a constant array with static lifetime, so the row pointers TabulkaKatalogu97
// takes from it stay valid until the program ends.
std::span<const TTabulkaKatalogu> TabulkyKatalogu97()
{
    return Tabulky;
}

// Callers may index the result directly by TKomponentaOvr97, which the static_assert above
// guarantees; Pocet equals the length and lies one past the last row.
std::span<const TKomponentaKatalogu97> Komponenty97()
{
    return Komponenty_;
}

// The steps come in the order of the list, with both JINE_POZ.DB steps next to each other, Vyuziti
// before Kategorie.
std::span<const TKrokUpravy> KrokyUprav97()
{
    return Kroky;
}
