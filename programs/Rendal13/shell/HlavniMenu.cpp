/*
 * Holds the whole main menu as one flat, ordered table and finds an entry in it by name. The
 * nesting is not stored as a tree: it follows from the order of the entries together with their
 * level, so both must be right for an entry to land in its submenu. The table holds no code to
 * run; the names are the link to the commands, which TRendalMn attaches under the same strings.
 */
#include "programs/Rendal13/shell/HlavniMenu.h"

#include "forest/ui/nastroje/TabulkaMenu.h"

namespace {

using D = TDruhPolozky;

} // namespace

// Returns the one shared table by reference. It is built on the first call and stays unchanged
// until the program ends.
const QList<TPolozkaMenu> &PolozkyMenu()
{
    // An entry belongs to the nearest entry above it that is one level lower. "DataTabulky3" on
    // level 1 is followed by its two entries on level 2, and "DataTabulky4", again on level 1,
    // returns to "Databaze1". Moving a line can thus move it to another submenu. Names must be
    // unique, since lookups go by name, and renaming one means renaming the command attached to
    // it. The blanks before "Holiny" and the captions after it only look like nesting: those
    // entries are on level 1 beside "Zales". The optional last value is given for the two
    // area-table submenus alone.
    static const QList<TPolozkaMenu> polozky{
        {"Vypocet1", "Výpočet", 0, D::Podmenu},
        {"Tabulka11", "Výpočet pro všechny sestavy", 1, D::Prikaz},
        {"Volitelnanastaveni1", "Volitelná nastavení", 1, D::Prikaz},

        {"Databaze1", "Databáze", 0, D::Podmenu},
        {"DataTabulky1", "1. Základní údaje podle kategorií lesa", 1, D::Prikaz},
        {"DataTabulky2", "2. Základní údaje podle kategorií a věkových stupňů", 1, D::Prikaz},
        {"DataTabulky3", "3. Základní údaje podle dřevin", 1, D::Podmenu},
        {"DataTabulky3SLHP", "SLHP", 2, D::Prikaz},
        {"DataTabulky3Podrobne", "Podrobné", 2, D::Prikaz},
        {"DataTabulky4", "4. Základní údaje dle kategorií lesa a obmýtí", 1, D::Prikaz},
        {"DataTabulky5", "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", 1, D::Prikaz},
        {"DataTabulky6", "6. Výčet zaujatých katastrálních území", 1, D::Prikaz},
        {"DataPlochovaTabulka", "Plochová tabulka", 1, D::Prazdna},
        {"MelDrev", "Meliorační dřeviny", 1, D::Prikaz},
        {"DuvTez", "Odchylky těžby obnovní", 1, D::Podmenu},
        {"DuvTezUmistena", "Jen umístěná těžba", 2, D::Prikaz},
        {"DuvTezN", "Včetně neumístěné těžby", 2, D::Prikaz},
        {"Holina", "Zalesnění", 1, D::Prikaz},
        {"GenKlas", "Fenotypové třídy", 1, D::Prikaz},
        {"Vychova", "Minimální rozsah výchovy do 40 let - výpis", 1, D::Prikaz},
        {"ZrusitPracovniSoubory", "Zrušit pracovní soubory", 1, D::Zaskrtavaci},

        {"Sestava1", "Sestava", 0, D::Podmenu},
        {"NahledTabulky0", "0. Titulní list", 1, D::Prikaz},
        {"NahledTabulky1", "1. Základní údaje podle kategorií lesa", 1, D::Prikaz},
        {"NahledTabulky2", "2. Základní údaje podle kategorií a věkových stupňů", 1, D::Prikaz},
        {"NahledTabulky3", "3. Základní údaje podle dřevin", 1, D::Podmenu},
        {"NahledTabulky3SLHP", "SLHP", 2, D::Prikaz},
        {"NahledTabulky3Podrobne", "Podrobné", 2, D::Prikaz},
        {"NahledTabulky4", "4. Základní údaje dle kategorií lesa a obmýtí", 1, D::Prikaz},
        {"NahledTabulky5", "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", 1, D::Prikaz},
        {"NahledTabulky6", "6. Výčet zaujatých katastrálních území", 1, D::Prikaz},
        {"NahledEtatu", "Těžební ukazatelé", 1, D::Prikaz},
        {"HromadnyTisk", "Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů", 1, D::Podmenu},
        {"HromadnyTiskSLHP", "Seznam dřevin SLHP", 2, D::Prikaz},
        {"HromadnyTiskPodrobne", "Podrobný seznam dřevin", 2, D::Prikaz},
        {"PloTabPlochy", "Plochová tabulka - plochy", 1, D::Podmenu, false},
        {"PloTabPlochyLeva", "levá strana", 2, D::Prikaz},
        {"PloTabPlochyPrava", "pravá strana", 2, D::Prikaz},
        {"PloTabPlochySumar", "Sumář", 2, D::Prikaz},
        {"PloTabVymery", "Plochová tabulka - výměry", 1, D::Podmenu, true},
        {"PloTabVymeryLeva", "levá strana", 2, D::Prikaz},
        {"PloTabVymeryPrava", "pravá strana", 2, D::Prikaz},
        {"PloTabVymerySumar", "Sumář", 2, D::Prikaz},
        {"PloTabSirkaPlochy", "Plochová tabulka - verze A - plochy", 1, D::Prikaz},
        {"PloTabSirkaVymery", "Plochová tabulka - verze A - výměry", 1, D::Prikaz},
        {"Rekapitulace", "Rekapitulace", 1, D::Podmenu},
        {"NahledRekap", "Rekapitulace hospodářské knihy", 2, D::Prikaz},
        {"NahledRekVych", "Výchova - plochy", 2, D::Prikaz},
        {"MelDr", "Meliorační dřeviny", 1, D::Podmenu},
        {"MelDrNedodrzen", "Podíl MZD nedodržen", 2, D::Prikaz},
        {"MelDrPrekrocen", "Podíl MZD překročen", 2, D::Prikaz},
        {"DuvTO", "Odchylky těžby obnovní", 1, D::Podmenu},
        {"DuvTOUmistena", "Jen umístěná těžba", 2, D::Prikaz},
        {"DuvTONeumistena", "Včetně neumístěné těžby", 2, D::Prikaz},
        {"Zales", "Zalesnění", 1, D::Prikaz},
        {"ZalesHoliny", "     Holiny", 1, D::Prikaz},
        {"ZalesVylepseni", "     Vylepšení", 1, D::Prikaz},
        {"ZalesZTezby", "     Z těžby", 1, D::Prikaz},
        {"ZalDre", "     Po dřevinách", 1, D::Prikaz},
        {"GenKl", "Fenotypové třídy", 1, D::Prikaz},
        {"NahledVychova", "Minimální rozsah výchovy do 40 let - výpis", 1, D::Prikaz},
        {"NastaveniTiskarny", "Nastavení tiskárny", 1, D::Prikaz},

        {"Vystupy1", "Výstupy", 0, D::Podmenu},
        {"DokumentyWord", "Dokumenty Word", 1, D::Prikaz},
        {"NastaveniWordu", "Nastavení", 1, D::Prikaz},

        {"Napoveda1", "Nápověda", 0, D::Podmenu},
        {"Obsah1", "Obsah", 1, D::Prikaz},
        {"Verze1", "Verze", 1, D::Prikaz},

        {"DalsiAplikace1", "Další aplikace", 0, D::Podmenu},
        {"TezebniProcenta", "Těžební procenta", 1, D::Prikaz},

        {"Konec1", "Konec", 0, D::Prikaz},
    };
    // The list has static storage, so the reference stays valid for callers that keep it.
    return polozky;
}

// The result points into the shared table: the caller does not own it and may keep it. An unknown
// name gives nullptr, which has to be checked before use.
const TPolozkaMenu *PolozkaMenu(QStringView jmeno)
{
    // The comparison of names is left to the search shared with other menu tables, so this
    // function adds only the choice of the table.
    return PolozkaPodleJmena(PolozkyMenu(), jmeno);
}
