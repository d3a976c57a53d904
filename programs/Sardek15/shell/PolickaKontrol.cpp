/*
 * Holds the fixed list of boxes for two windows and works out the caption and the rectangle of a
 * box from its entry. The number of the check is the key to both: it opens the caption and fixes
 * the cell in the window's grid, so the place of an entry in the list has no effect on the layout.
 * A number missing from the list, or given to the other window, leaves its cell empty and the
 * later boxes don't move up. Nothing is stored or changed by a call, so the functions may be used
 * in any order.
 */
#include "programs/Sardek15/shell/PolickaKontrol.h"

namespace {

// clang-format off
constexpr TPolickoKontroly Policka[] = {
    {1, "ChKontOznDil", "Označení dílce", TOknoPolicka::Hlavni},
    {2, "ChKontRadDil", "Ucelené řady dílců", TOknoPolicka::Hlavni},
    {3, "ChKontOznPor", "Označení porostu ", TOknoPolicka::Hlavni},
    {4, "ChKontRadPor", "Ucelené řady porostů", TOknoPolicka::Hlavni},
    {5, "ChKont1porVDil", "Jeden porost v dílci", TOknoPolicka::Hlavni},
    {6, "ChKontDilRovPor", "Dílec roven porostu", TOknoPolicka::Hlavni},
    {7, "ChKontKtgDleCis", "Kategorie dle číselníku", TOknoPolicka::Hlavni},
    {8, "ChKontKtgDlePor", "Kategorie dle porostu", TOknoPolicka::Hlavni},
    {9, "ChKontHSCis", "Hosp.soub. dle číselníku", TOknoPolicka::Hlavni},
    {10, "ChKontHSdleDEZ", "HS dle zákl.rozh.", TOknoPolicka::Hlavni},
    {11, "ChKontPasOhrDleCis", "Pásmo ohr. dle číselníku", TOknoPolicka::Hlavni},
    {12, "ChKontNalProrDleCis", "Naléhavost proř. dle čís", TOknoPolicka::Hlavni},
    {13, "ChKontNalTVDleCis", "Naléh. těž. předm. dle čís. ", TOknoPolicka::Hlavni},
    {14, "ChKontNalTODleCis", "Naléh. těžby obn. dle čís.", TOknoPolicka::Hlavni},
    {15, "ChKontHospTvarDleCis", "Hosp.tvar dle čís.", TOknoPolicka::Hlavni},
    {16, "ChKontHospZpDleCis", "Hosp.způs dle číselníku", TOknoPolicka::Hlavni},
    {17, "ChKontZpZjZDleCis", "Způs. zjišť.zásob dle čís.", TOknoPolicka::Hlavni},
    {18, "ChKontDruhMajDleCis", "Druh majetku dle číselníku", TOknoPolicka::Hlavni},
    {19, "ChKontZvlStatDleCis", "Zvláštní statut dle číselníku", TOknoPolicka::Hlavni},
    {20, "ChKontLesOblDleCis", "Lesní oblast dle číselníku", TOknoPolicka::Hlavni},
    {21, "ChKontSdrPorDleCis", "Sdružený porost dle čísel.", TOknoPolicka::Hlavni},
    {22, "ChKontDrPozDleCis", "Druh pozemku dle číselníku", TOknoPolicka::Hlavni},
    {23, "ChKontPotVlaDleCis", "Potenciální vlastník dle čís.", TOknoPolicka::Hlavni},
    {24, "ChKontTeTyDleCis", "Teréní typ dle číselníku", TOknoPolicka::Hlavni},
    {25, "ChKontLDUDleCis", "Okresní úřad dle číselníku", TOknoPolicka::Hlavni},
    {26, "ChKontKvalPDleCis", "Kvalita plochy dle číselníku", TOknoPolicka::Hlavni},
    {27, "ChKontDuvTezDleCis", "Důvod těžby dle číselníku", TOknoPolicka::Hlavni},
    {28, "ChKontDruhZalDleCis", "Druh zalesnění dle číselníku", TOknoPolicka::Hlavni},
    {29, "ChKontDanDleCis", "Osvobození od daně dle čís.", TOknoPolicka::Hlavni},
    {30, "ChKontMajKodDleCis", "Číslo majitele dle číselníku", TOknoPolicka::Hlavni},
    {31, "ChKontKatasDleCis", "Číslo katastru dle číselníku", TOknoPolicka::Hlavni},
    {32, "ChKontOLHDleCis", "Odb. les.hospodář dle čís.", TOknoPolicka::Hlavni},
    {33, "ChKontGenKlDleCis", "Genetická klas. dle čísel.", TOknoPolicka::Hlavni},
    {34, "ChKontImiseDleCis", "Imise dle číselníku", TOknoPolicka::Hlavni},
    {35, "ChKontPuvodDleCis", "Původ dřeviny dle číselníku", TOknoPolicka::Hlavni},
    {36, "ChKontDrevDleCis", "Dřevina dle číselníku", TOknoPolicka::Hlavni},
    {37, "ChKontPoskDleCis", "Poškození dle číselníku", TOknoPolicka::Hlavni},
    {38, "ChKontDrZalDleCis", "Dřevina k zalesnění dle čís.", TOknoPolicka::Hlavni},
    {39, "ChKontCisOrgUr1", "Organiz. úroveň1 dle čís.", TOknoPolicka::Hlavni},
    {40, "ChKontCisOrgUr2", "Organiz. úroveň2 dle čís.", TOknoPolicka::Hlavni},
    {41, "ChkontObmytiDleHospSoub", "Obmýtí dle hosp.soub.", TOknoPolicka::Hlavni},
    {42, "ChKontJeHolinaDrev", "Holina bez dřev.řádků", TOknoPolicka::Hlavni},
    {43, "ChKontNeniHolinaDrev", "Min.jedna drev. v etáži", TOknoPolicka::Hlavni},
    {44, "ChKontJeHolinaOzn", "Ozn.holiny a věk=0", TOknoPolicka::Hlavni},
    {45, "ChKontNeniHolinaOzn", "V etáži věk >0", TOknoPolicka::Hlavni},
    {46, "ChKontZalesHolin", "Zalesnění na holině", TOknoPolicka::Hlavni},
    {47, "ChKontZalesProc", "Suma % zalesnění = 100", TOknoPolicka::Hlavni},
    {48, "ChKontDruhZales", "Druh zalesnění dle věku", TOknoPolicka::Hlavni},
    {49, "ChKontZalesTezb", "Plocha zales. = pl.těžby", TOknoPolicka::Hlavni},
    {50, "ChKontPSKTezb", "Pl.tězb<=pl.skupiny", TOknoPolicka::Hlavni},
    {51, "ChKontPSKVych", "Pl.prob.>pl.skupiny", TOknoPolicka::Hlavni},
    {52, "ChKontPSKPror", "Pl.proř.>pl.skupiny", TOknoPolicka::Hlavni},
    {53, "ChKontPSKMensiVych", "Pl.prob.<pl.skupiny", TOknoPolicka::Hlavni},
    {54, "ChKontPSKMensiPror", "Pl.proř.<pl.skupiny", TOknoPolicka::Hlavni},
    {55, "ChkontZakm", "Zakmenění", TOknoPolicka::Hlavni},
    {56, "ChkontOznVek", "Ozn.etáže podle věku", TOknoPolicka::Hlavni},
    {57, "ChkontProrVek", "Prořezávka podle věku", TOknoPolicka::Hlavni},
    {58, "ChKontDrevinaProc", "Zastoupení dřevin = 100", TOknoPolicka::Hlavni},
    {59, "ChKontOpZalVek", "Vylepš. dle věku a zakm.", TOknoPolicka::Hlavni},
    {60, "ChkontNeniOpZalVek", "Nutnost vylepšení", TOknoPolicka::Hlavni},
    {62, "ChKontNalTV_POC_PL", "Nal., počet a plocha TV", TOknoPolicka::Hlavni},
    {63, "ChKontNalPRO_POC_PL", "Nal., počet a pl. proř.", TOknoPolicka::Hlavni},
    {64, "ChKontProrHol", "Prořez. na holině", TOknoPolicka::Hlavni},
    {65, "ChKontTV_ZASOBA", "TV > Zásoba dřeviny, TV<0", TOknoPolicka::Hlavni},
    {66, "ChKontTO_ZASOBA", "TO > Zásoba dřeviny", TOknoPolicka::Hlavni},
    {67, "ChKontNaleh1Nasob2", "Opak. zásah - nal.<>1", TOknoPolicka::Hlavni},
    {68, "ChkontSkupPloVymKval1", "Kvalita 1  Pl <> Výměra", TOknoPolicka::Hlavni},
    {69, "ChkontSkupPloVymKval2", "Kvalita >=2  pl.=výměra", TOknoPolicka::Hlavni},
    {70, "ChkontP0_P0110", "P0 <> plochy v P0110", TOknoPolicka::Hlavni},
    {71, "ChKontVymera_P0110", "Vyměra<> výměry v P0110", TOknoPolicka::Hlavni},
    {72, "ChkontNeniVP0110", "Plocha není v P0110", TOknoPolicka::Hlavni},
    {73, "ChkontMAJ_DRUHP0110", "MAJ_DRUH v P0110", TOknoPolicka::Hlavni},
    {74, "ChkontMAJ_KODP0110", "MAJ_KOD v P0110", TOknoPolicka::Hlavni},
    {75, "ChkontVlastP01106Mist", "VLASTNIK 6 místný", TOknoPolicka::Hlavni},
    {76, "ChkontKU_KODP0110", "KU_KOD v P0110", TOknoPolicka::Hlavni},
    {77, "ChKontLES_URADP0110", "LES_URAD v P0110", TOknoPolicka::Hlavni},
    {78, "ChkontSKUPPARCP0110", "SKUPPARC v P0110", TOknoPolicka::Hlavni},
    {79, "ChkontPOT_VLASTP0110", "POT_VLAST v P0110", TOknoPolicka::Hlavni},
    {80, "ChkontKVAL_PP0110", "Kvalita v P0110", TOknoPolicka::Hlavni},
    {81, "ChkontVYUZP0110", "VYUZITI v P0110", TOknoPolicka::Hlavni},
    {82, "ChKontOznEta", "Správné ozn. etáže ", TOknoPolicka::Hlavni},
    {83, "ChKontOznPSK", "Ozn. por.skup. dle etáží", TOknoPolicka::Hlavni},
    {84, "ChKontPorostyI_CH_Q", "Porosty i,ch,q", TOknoPolicka::Daz},
    {85, "ChKontEtazIndex", "Jedna etáž bez ostatní s indexem", TOknoPolicka::Daz},
    {86, "ChKont1EtVPor", "Jedinečná etáž v porostu", TOknoPolicka::Daz},
    {87, "ChKontEtaz17", "Označení etáže > 17", TOknoPolicka::Daz},
    {88, "ChKontPosk26", "Poškození různé od 26", TOknoPolicka::Daz},
    {89, "ChKontNasobZasah", "Násobné zásahy ", TOknoPolicka::Daz},
    {90, "ChKontProbBezHmoty", "Zadaná hmota probírky", TOknoPolicka::Daz},
    {91, "ChKontTezNal1", "Vyplněná naléhavost mýt.těž.", TOknoPolicka::Daz},
    {92, "ChKontMZD1", "Nesprávná % MZD", TOknoPolicka::Daz},
    {93, "ChKontProrProb", "Prořezávka i probírka", TOknoPolicka::Daz},
    {94, "ChKontDR_ZAS_HA", "Hektarová zásoba", TOknoPolicka::Hlavni},
    {95, "ChKontDR_ZAS_CEL", "Celková zásoba", TOknoPolicka::Hlavni},
    {96, "ChKontParcPloch", "Parciální a skut. pl. etáží", TOknoPolicka::Hlavni},
    {97, "ChKontOlhMaj", "OLH dle majitele", TOknoPolicka::Hlavni},
    {98, "ChKontLhpPlVym", "Pl. v LHP= pl. nebo vým.", TOknoPolicka::Hlavni},
    {100, "ChKontDuplicZales", "Duplicita dřev. zalesnění", TOknoPolicka::Hlavni},
    {101, "ChKontDruhBZL", "Druh bezlesí", TOknoPolicka::Hlavni},
    {102, "ChKontDruhJine", "Druh jiného pozemku", TOknoPolicka::Hlavni},
    {103, "ChkontP0135_TO", "Těžby mýtní v P0135 ", TOknoPolicka::Hlavni},
    {104, "ChKontTO_PaDR_TO", "TO_P=0  a  DR_TO>0", TOknoPolicka::Hlavni},
    {105, "ChKontORPDleCis", "ORP dle číselníku", TOknoPolicka::Hlavni},
    {106, "ChKontKU6DleCis", "6-ti míst. KÚ dle číselníku", TOknoPolicka::Hlavni},
    {107, "ChKontSLTDleLT", "SLT dle LT", TOknoPolicka::Hlavni},
    {108, "ChKontTerSkdleTT", "ter.sk. dle ter.typu", TOknoPolicka::Hlavni},
    {109, "ChKontBonVInt", "Bonita ", TOknoPolicka::Hlavni},
    {110, "ChKontStihlKoef1", "Štíhlostní koeficient", TOknoPolicka::Hlavni},
    {111, "ChkontZakmPSK", "Souč zakm etáží PSK", TOknoPolicka::Hlavni},
    {112, "ChKontMZD999a", "MZD % 999", TOknoPolicka::Daz},
    {113, "CHkontDR_TOaTO_P", "DR_TO,TO_P,DR_ZAS_HA", TOknoPolicka::Hlavni},
    {114, "ChKontDvaZas", "Jen 1 zasah, je-li nal. do 40", TOknoPolicka::Hlavni},
    {115, "ChKontKATUZE_KODP0110A", "KATUZE_KOD v P0110", TOknoPolicka::Hlavni},
    {116, "ChKontODD", "ODD v P0110 proti zorvanu", TOknoPolicka::Hlavni},
    {117, "ChKontRozsah", "Délka textů proti stadardu", TOknoPolicka::Hlavni},
    {118, "ChKontMZDZales", "MZD v zalesnění", TOknoPolicka::Hlavni},
    {119, "ChKontDruh_BzlJp", "BZL,JP,OP_DRUH v P0110", TOknoPolicka::Hlavni},
    {120, "ChKontNadrazKateg", "Nadřazení a samost. kateg.", TOknoPolicka::Hlavni},
    {121, "ChKontDR_TOaTO_Pprisne", "Bílé DR_TO a TO_P na 1m3", TOknoPolicka::Hlavni},
    {122, "ChKontIndexVEt", "Všechny indexy v etážích", TOknoPolicka::Hlavni},
    {123, "ChKontDruhOst", "Druh ostatního pozemku", TOknoPolicka::Hlavni},
    {124, "ChKontOchrVCis", "Ochr.přír. dle ciselniku", TOknoPolicka::Hlavni},
    {125, "ChKontPLTVCis", "PLT na tabulku PLT dle LT", TOknoPolicka::Hlavni},
    {126, "ChKontZvlStDlePorTbPor", "Zvl.st. dle tab. KategPor", TOknoPolicka::Hlavni},
    {127, "ChKontOchrDlePorTbPor", "Ochr.přír. dle tab. KategPor", TOknoPolicka::Hlavni},
    {128, "ChkontVBzlLT", "U bezlesí vyplněn LT", TOknoPolicka::Hlavni},
    {129, "ChkontZakmVazn", "Závažné nesoulady zakm.", TOknoPolicka::Hlavni},
    {130, "ChKontPrazdPor", "Úplně prázdné porosty", TOknoPolicka::Hlavni},
    {131, "ChKontUcIndEt", "Ucelené řady indexů etáží", TOknoPolicka::Hlavni},
    {132, "ChkontLVSP0110", "LVS v P0110", TOknoPolicka::Hlavni},
    {133, "ChKontDuplicDrev", "Duplicita dřevin v etáži", TOknoPolicka::Hlavni},
    {134, "ChKontCisTelP0110", "LV(cislo_TEL) v P0110", TOknoPolicka::Hlavni},
    {135, "ChkontLTvPozn", "Další LT v poznamce  PSK", TOknoPolicka::Hlavni},
    {136, "ChKontProbirkaProcTezb", "TV a zároveň % TO dle HS", TOknoPolicka::Hlavni},
    {137, "ChKontIndexEtVek", "Indexy etáží dle věku", TOknoPolicka::Hlavni},
    {138, "ChKontBezZasahu", "Zakm>8 a neni TV ani TO", TOknoPolicka::Hlavni},
    {139, "ChKontPodil_ET", "PODIL_ET a  ETAZ_PS", TOknoPolicka::Hlavni},
    {140, "ChkontTO_ZPUSOBaDR_TO", "TO_ZPUSOB a kubiky TO=0", TOknoPolicka::Hlavni},
};
// clang-format on

/// round(17 × 1.2 × radek) without floating point: 20.4 × radek never ends in a half.
int HorniOkraj(int radek)
{
    // Adding 5 before dividing by 10 rounds to the nearest pixel: row 2 gives 413 / 10 = 41 for
    // 40.8, row 6 gives 1229 / 10 = 122 for 122.4. Neighbouring rows are therefore 20 or 21 pixels
    // apart, which leaves 3 or 4 between boxes 17 high. Rows have to be 0 or more: integer
    // division cuts towards zero, so row -1 would give -19 where -20.4 rounds to -20.
    return (204 * radek + 5) / 10;
}

} // namespace

// The span looks into the static table, so it copies nothing and stays valid for the whole run of
// the program. Entries stand by rising number, but an index is not the number less one: 61 and 99
// have no entry, so check 62 lies at index 60 and check 100 at index 97. Look a check up by its
// Cislo.
std::span<const TPolickoKontroly> PolickaKontrol()
{
    // The length comes from the array's type, so a row added to the table is handed out without a
    // count to keep in step.
    return Policka;
}

QString TitulekPolicka(const TPolickoKontroly &policko)
{
    // Popisek is a plain char text with Czech letters, so it has to be decoded as UTF-8; the
    // literals in the table must stay in that encoding or the captions come out garbled.
    return QString::number(policko.Cislo) + u'.' + QString::fromUtf8(policko.Popisek);
}

// Cells are filled from left to right, then downwards, in the order of the numbers. Two different
// numbers in one window always get different cells, so boxes can't overlap as long as no number is
// used twice there. Moving an entry between the windows changes its column count, its width and
// the number its grid starts from, all through Okno.
QRect UmisteniPolicka(const TPolickoKontroly &policko)
{
    // Only Hlavni is asked for; every other value of Okno gets the narrower grid of three columns
    // below.
    if (policko.Okno == TOknoPolicka::Hlavni) {
        // Numbers start at 1 and cells at 0. The count takes in numbers this window doesn't show:
        // 84 to 93 and 112 leave gaps here, as do 61 and 99, which have no entry.
        const int n = policko.Cislo - 1;
        // The remainder picks one of four columns, with left edges at 8, 238, 468 and 698, and the
        // quotient picks the row. The first row is 5, at y = 102, which leaves the space above it
        // free. Check 62 has n = 61: column 1 and row 15 + 5 = 20, so x = 238 and y = 408. The
        // last one, 140, lands in column 3 of row 39, at y = 796.
        return {(n % 4) * (225 + 5) + 8, HorniOkraj(n / 4 + 5), 225, 17};
    }
    // 84 is the lowest number in this window and takes its first cell. A lower one would make n
    // negative, and with it the remainder: check 80 would give column -1 and x = -198, outside the
    // window.
    const int n = policko.Cislo - 84;
    // Three columns, with left edges at 8, 214 and 420, start at row 2, y = 41. Check 93 has n = 9
    // and opens row 5 at y = 102. Check 112 has n = 28: column 1 of row 11, so x = 214 and y =
    // 224, with the cells of 94 to 111 left empty between them.
    return {(n % 3) * (201 + 5) + 8, HorniOkraj(n / 3 + 2), 201, 17};
}
