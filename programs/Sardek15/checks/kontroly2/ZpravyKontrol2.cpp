/*
 * Holds the Czech texts of the findings, each keyed by a check number and a variant letter, with '
 * ' for a number that has a single text. A check passes its number, a letter and a list of values,
 * and the marks %1, %2 and so on stand for those values by position. Number 48 'a' with storey 1
 * and kind 2 thus reads: Na holině "1" nesmí být druh zalesnění 2. Changing the order of values in
 * a check therefore means changing every variant of its text, and a text may leave some values out
 * or name them in another order.
 */
#include "programs/Sardek15/checks/kontroly2/ZpravyKontrol2.h"

namespace {

// Variants of the area checks of a stand group and its lands: 's' stand
// group, 'b' non-stocked land, 'j' other land, 'o' other area. Their values
// are always (number, KVAL_P, area, base area, measured area, base area
// to 5 decimals); a message takes what it names.
// clang-format off
constexpr TZpravaKontroly Zpravy[] = {
    // Fellings, thinnings and areas.
    {50, ' ', "V etáži \"%1\" je plocha těžby mýtní větší než plocha skupiny."},
    {51, 'a', "V etáži \"%1\" je plocha těžby předmýtní %2 větší než plocha skupiny %3."},
    {51, 'b', "V etáži \"%1\" je plocha těžby předmýtní+obnovní %2 větší než plocha skupiny %3."},
    {52, 'a', "V etáži \"%1\" je plocha prořezávky větší než plocha skupiny."},
    {52, 'b', "V etáži \"%1\" je plocha prořezávky + plocha těžby předmýtní %2 větší než plocha skupiny %3."},
    {53, ' ', "V etáži \"%1\" je plocha těžby předmýtní menší než plocha skupiny."},
    {54, ' ', "V etáži \"%1\" je plocha prořezávky menší než plocha skupiny."},
    {62, 'a', "Naléhavost těžby výchovné je \"%1\" a pocet zásahů je \"0\"."},
    {62, 'b', "Naléhavost těžby výchovné je \"%1\" a plocha zásahu je 0."},
    {63, 'a', "Naléhavost prořezávky je \"%1\" a pocet zásahů je \"0\"."},
    {63, 'b', "Naléhavost prořezávky je \"%1\" a plocha zásahu je 0."},
    {64, ' ', "Prořezávka na holině"},
    {67, 'a', "Násobná prořezávka musí mít naléhavost 1"},
    {67, 'b', "Násobná probírka musí mít naléhavost 1"},
    {67, 'c', "Navržena proř. i TV. Proř. musí mít naléhavost 1"},
    {89, 'a', "Nasobnost prořezávky \"%1\" je různá od 1."},
    {89, 'b', "Nasobnost probírky \"%1\" je různá od 1."},
    {90, ' ', "V probírce jsou zadány kubíky."},
    {91, ' ', "V etáži se vyskytuje naléhavá mýtní těžba."},
    {93, ' ', "V etáži se vyskytuje prořezávka i probírka."},
    {114, ' ', "V por. skupině je naléhavý zásah do 40 let a zároveň další naléhavé zásahy "},
    {136, ' ', "V etáži \"%1\" je navržena TV a již tam nabíhá procento těžby."},
    {138, ' ', "V etáži \"%1\" je věk=%2 zakmenění=%3 a není naplánován žádný zásah."},
    {104, 'a', " V etáži \"%1\" je TO_NAL=\"%2\" a není tam DR_TO ani TO_P."},
    {104, 'b', " V etáži \"%1\" je TO_DUVOD=\"%2\" a není tam DR_TO ani TO_P."},
    {104, 'c', " V etáži \"%1\" je TO_ZPUSOB=\"%2\" a není tam DR_TO ani TO_P."},
    {104, 'd', " V etáži \"%1\" je DR_TO a není TO_P."},
    {140, ' ', " V etáži \"%1\" je TO_ZPUSOB=\"%2\", TO_DUVOD=\"%3\", TO_NAL=\"%4\" a není tam DR_TO"},
    {139, ' ', "Nesoulad podílu etáže(PODIL_ET)%1<>%2, plochy por.skupiny(PSK_P) a skutečné plochy etáže(ETAZ_PS)"},
    {96, 'a', "V porostní skupině %1 je součet parciálních ploch etáží(suma ETAZ_PP=%2) různý od plochy skupiny(PSK_P=%3)."},
    {96, 'b', "V etáž %1 má plochu skutečnou ETAZ_PS=%2 větší než plochu skupiny PSK_P=%3)."},
    {96, 'c', "V etáž %1 má plochu parciání ETAZ_PP=%2 ruznou od vypočtené plochy parciální=%3)."},
    {68, 's', " Kvalita plochy je %2 a plocha skupiny se nerovná výměře."},
    {68, 'b', " Kvalita plochy u bezlesí %1 je %2 a plocha skupiny se nerovná výměře."},
    {68, 'j', " Kvalita plochy u jiného pozemku %1 je %2 a plocha skupiny se nerovná výměře."},
    {68, 'o', " Kvalita plochy u ostatní %1 je %2 a plocha skupiny se nerovná výměře."},
    {69, 's', " Kvalita plochy je %2 a PSK_P=%3 se nerovná PSK_P0=%4"},
    {69, 'b', " Kvalita plochy u bezlesí %1 je %2 a BZL_P=%3 se nerovná BZL_P0=%4"},
    {69, 'j', " Kvalita plochy u jiného pozemku %1 je %2 a JP_P=%3 se nerovná JP_P0=%4"},
    {69, 'o', " Kvalita plochy u ostatní %1 je %2 a OST_P=%3 se nerovná OST_P0=%4"},
    {98, 's', " Plocha skupiny v LHP %3 se nerovná výměře %5 ani ploše %6."},
    {98, 'b', " Plocha bezlesí %1 v LHP %3 se nerovná výmeře %5 ani ploše %4."},
    {98, 'j', " Plocha jineho pozemku  %1 v LHP %3 se nerovná výmeře %5 ani ploše %4."},
    {98, 'o', " Plocha ostatniho pozemku %1 v LHP %3 se nerovná výmeře %5 ani ploše %4."},

    // Storeys, stocking, species and stocks.
    {42, ' ', "V etáži \"%1\" je věk roven 0 ale existují dřevinné řádky."},
    {43, ' ', "V etáži \"%1\" je věk různý od 0 ale neexistují dřevinné řádky."},
    {44, ' ', "V etáži \"%1\" je věk roven 0 ale označení neodpovídá holině."},
    {45, ' ', "V etáži \"%1\" je věk různý od 0 ale označení odpovídá holině."},
    {55, 'a', " Zakmenění vypočtené ze zásoby je %1 a v zápisníku je %2."},
    {55, 'b', "Věk=%1.  Zakmenění %2 jinde než na holině nesmí být."},
    {55, 'c', " Zakmenění %1 je neobvyklé."},
    {111, ' ', "Suma zakmenění všech etáží ve skupině %1 je neobvyklé."},
    {57, ' ', "Věk etáže %1 neodpovídá návrhu prořezávky."},
    {58, 'a', "V etáži \"%1\" není součet zastoupení dřevin roven 100."},
    {58, 'b', "V etáži \"%1\" u dřeviny \"%2\" je zastoupení rovno 0."},
    {133, ' ', "V zastoupeni se opakuje dřevina."},
    {109, ' ', "U \"%1 je chybně bonita  \""},
    {110, ' ', "U \"%1\" je podivný štíhlostní koeficient."},
    {65, 'a', "U \"%1 je objem TV  \"%2\" a zásoba je \"%3\"."},
    {65, 'b', "U \"%1 je objem TV  \"%2\" záporný."},
    {66, ' ', "U \"%1 je objem TO  \"%2\" a zásoba je \"%3\"."},
    {94, 'a', " Hektarová zásoba u dřeviny %1 je %2 ale vypočtená je %3"},
    {94, 'b', " Hektarová probírka u dřeviny %1 je %2 ale vypočtená je %3"},
    {95, ' ', " Celková zásoba u dřeviny %1 je %2 ale vypočtená je %3zp.z je %4  %5  %6"},
    {121, 'a', "U dreviny %1 jsou kubíky T0=%2 různé od celé zásoby=%3 i když je těžená celá plocha skupiny."},
    {121, 'b', "U dreviny %1 je těžená zásoba(%2) různá od zásoby po hektaru krát plocha těžby(%3)."},
    {113, 'b', "U dreviny %1 je těžená zásoba po hektaru menší než 90% zasoby po hekteru ve skupině."},
    {113, 'c', "U dreviny %1 je těžená zásoba po hektaru větší než 125% zasoby po hektaru ve skupině."},
    {113, 'd', "U dreviny %1 jsou kubíky T0=%2 různé ale zásoba na 1ha =%3"},

    // Afforestation, beating up and MZD.
    {46, ' ', "V etáži \"%1\" je plocha zalesnění různá od plochy holiny."},
    {47, ' ', "V etáži \"%1\" není součet procenta zalesnění roven 100."},
    {48, 'a', "Na holině \"%1\" nesmí být druh zalesnění %2."},
    {48, 'b', "V etáži \"%1\" je těžba a druh zalesnění %2."},
    {48, 'c', "V etáži \"%1\" je podivný druh zalesnění %2."},
    {49, ' ', "V etáži \"%1\" není plocha zalesnění rovna ploše těžby."},
    {59, ' ', "Není navrženo vylepšení. Věk etáže je %1, zakmenění je %2."},
    {60, 'a', "Je navrženo vylepšení. Věk etáže je %1, zakmenění je %2."},
    {60, 'b', "Je navržena příliš velká plocha vylepšení.  "},
    {100, ' ', "V zalesnění se opakuje dřevina."},
    {92, 'a', "V etáži musí být MZD a není zadáno."},
    {92, 'b', "V etáži se vyskytuje MZD a nemá být."},
    {112, ' ', "V etáži se vyskytuje MZD 999, nebo tam bylo vloženo dle Lumbra a přepsáno."},
    {118, ' ', "Dřeviny k zalesnění nesplňují požadované procento MZD."},

    // The GIS area tables. Variants of 72 in the P0110 pass: 'O' compartment,
    // 'D' sub-compartment, 'P' stand, 'Q' stand group or land.
    {72, 'O', "Oddělení \"%1\" neni v P0110."},
    {72, 'D', "Dílec \"%1\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je %2"},
    {72, 'P', "Porost \"%1\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je %2"},
    {72, 'Q', "Skupina \"%1\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je %2"},
    // In the walk: (number, KU_KOD, SKUPPARC).
    {72, 's', "Skupina není v P0110."},
    {72, 'b', "Bezlesí %1 katastr %2 sk.parcel %3 není v P0110."},
    {72, 'j', "Jiný pozemek %1 není v P0110."},
    {72, 'o', " Ostatní %1 není v P0110."},
    // (number, base area, P0110 area).
    {70, 's', "Není chyba, pouze námět k zamyšlení. Načtená plocha P0 skup. %2 neodpovídá ploše v P0110  %3."},
    {70, 'b', "Není chyba, pouze námět k zamyšlení. U bezlesí %1 načtená plocha %2 neodpovídá ploše v P0110 %3."},
    {70, 'j', "Není chyba, pouze námět k zamyšlení. U jiného pozemku %1 načtená plocha %2 neodpovídá ploše v P0110 %3."},
    {70, 'o', "Není chyba, pouze námět k zamyšlení. U ostatní %1 načtená plocha %2 neodpovídá ploše v P0110 %3."},
    // (number, measured area, P0110 measured area, KU_KOD, SKUPPARC).
    {71, 's', "Výměra skupiny %2 neodpovídá výměře v P0110  %3."},
    {71, 'b', "U bezlesí %1 katastr %4 sk.parcel %5 výměra %2 neodpovídá výměře v P0110  %3 ."},
    {71, 'j', "U jiného pozemku %1 katastr %4 sk.parcel %5 výměra %2 neodpovídá výměře v P0110  %3."},
    {71, 'o', "U ostatní %1 výměra %2 neodpovídá výměře v P0110 %3."},
    {103, 'n', "Skupina \"%1\" je v P0135 ale není v zápisníku. Číslo plochy v P0110 je %2"},
    {103, 'a', "V P0135 je těžba %1 , ale v zápisníku chybí."},
    {103, 'b', "V zápisníku je těžba %1, ale v P0135 chybí."},
    {103, 'c', "V P0135 je těžba %1 ha , ale v zápisníku je %2 ha."},
};
// clang-format on

} // namespace

// The entries are grouped by subject and not sorted by number: 104 follows 138, and 42 comes after
// 98. A search must therefore go by number and letter, not by position or by halving. Letters
// differ by case, as number 72 has both 'O' for a compartment and 'o' for other area, with
// different texts and different values. A new entry can go anywhere in its group, but its pair of
// number and letter must stay unique, or the search could not tell the two texts apart.
std::span<const TZpravaKontroly> ZpravyKontrol2()
{
    // The span takes its length from the array, so an added entry is included without a count to
    // maintain. The array is constant and lives as long as the program, so a caller may keep the
    // span but has nothing to free. It is local to this source, which makes this function the way
    // to reach it.
    return Zpravy;
}
