/*
 * Holds the fixed list of the window's buttons and hands it out as a read-only view. The window
 * walks the list once in its constructor and makes a button from each entry, the hidden ones
 * included. An entry carries no action: the click passes its name to the controller, which looks
 * up a handler bound under that name, and a button without one stays disabled. Adding an entry
 * here therefore shows a button but does not make it work.
 */
#include "programs/Quarnex15/shell/TlacitkaPrevodu.h"

#include <array>

namespace {

// The order decides the place in the window: visible entries fill columns of 21 from the top, so
// the first 21, "ButExport" to "Button6", make the first column and "Button20" opens the second.
// Inserting or hiding an entry moves every visible one after it. Names must be unique, because two
// entries of one name would run the same handler, and plain ASCII, because they are read as
// Latin-1; captions are read as UTF-8. The array's size is deduced, so no count needs changing.
constexpr std::array Tlacitka{
    TTlacitkoPrevodu{"ButExport", "Z zorvanu 97 do IS HÚL 97", true},
    TTlacitkoPrevodu{"ButExp98", "Z zorvanu 98 do IS HÚL 98 dle DAZ i státní správy", true},
    TTlacitkoPrevodu{"ButExp9798", "Z zorvanu 97 do ishul 98", true},
    TTlacitkoPrevodu{"ButExp2000", "Z zorvanu 99 do IS HÚL 2000 dle DAZ i státní správy", true},
    TTlacitkoPrevodu{"ButPrenasec", "Z IS HÚL 97 do zorvanu97", true},
    TTlacitkoPrevodu{"ButISdo98", "Z IS HÚL 98 do ZORVANU 98", true},
    TTlacitkoPrevodu{"ButImp2000", "Z IS HÚL 2000 do Zorvanu 99", true},
    TTlacitkoPrevodu{"ButzISdoMavex", "Z IS HÚL 98 do IDC", true},
    TTlacitkoPrevodu{"Button9", "Z IS HÚL 99 do IDC", true},
    TTlacitkoPrevodu{"Button1", "Z ZORVANU 97 do IDC", true},
    TTlacitkoPrevodu{"ButStaraMAVEX", "Z věty LHP 160 do IDC", true},
    TTlacitkoPrevodu{"ButStaraZORVAN", "Z věty LHP 160 do ZORVANU 97", true},
    TTlacitkoPrevodu{"ButLHP160ZORVAN98", "Z věty LHP 160 do ZORVANU 98", true},
    TTlacitkoPrevodu{"ButzLHP160aEtaze", "Z věty LHP 160 do ZORVANU 98 (etáže z P0110)", true},
    TTlacitkoPrevodu{"ButZ97do98", "Z ZORVANU 97 do ZORVANU 98", true},
    TTlacitkoPrevodu{"ButZ98do97", "Z ZORVANU 98 do ZORVANU 97", true},
    TTlacitkoPrevodu{"Button3", "Z IDC do zorvanu98", true},
    TTlacitkoPrevodu{"Button7", "Z zorvan2000 do zorvan2000 - načtení ploch", true},
    TTlacitkoPrevodu{"Button12", "Z zorvan2000 do zorvan2000 - načtení těžeb", true},
    TTlacitkoPrevodu{"Button13", "Výběry", true},
    TTlacitkoPrevodu{"Button6", "Výběry dle vlád.naříz. MZD", true},
    TTlacitkoPrevodu{"Button20", "Výběry dle dřevin", true},
    TTlacitkoPrevodu{"Button15", "Z zorvanu2000 do Zorvanu2000  (vyčištění a provedení úprav)", true},
    TTlacitkoPrevodu{"ButSrovDrevMZD", "Z zorvanu2000 do Zorvanu2000 (srovnání dřevin a MZD)", true},
    TTlacitkoPrevodu{"Button19", "Načtení ploch a provedení úprav", true},
    TTlacitkoPrevodu{"Button18", "Z zorvanu2000 do Zorvanu2000 (úpravy podle podmínky)", true},
    TTlacitkoPrevodu{"Button11", "Z zorvanu do Zorvanu - Změna rozdělení", true},
    TTlacitkoPrevodu{"Button10", "Z zorvanu do Zorvanu - Změna rozdělení 2.", true},
    TTlacitkoPrevodu{"ButDalsiLT", "Načti další LT", true},
    TTlacitkoPrevodu{"Button16", "TV dle Holteky", true},
    TTlacitkoPrevodu{"Button23", "Button23", true},
    TTlacitkoPrevodu{"ButNactTab", "Načtení hodnot z tabulky", true},
    TTlacitkoPrevodu{"Button21", "Z zorvanu 2010 do zorvanu 2011(zakm_et)", true},
    TTlacitkoPrevodu{"Button22", "Z zorvanu 2010 do zorvanu 2011. Pokud se do zorvanu 2010 ukládalo podle metodiky  2011", true},
    TTlacitkoPrevodu{"ButNacEvid", "Nacti Evidenci DAZ", true},
    TTlacitkoPrevodu{"ButNactext", "Načti texty z jiných dat", true},
    TTlacitkoPrevodu{"ButSrovDat", "Zjištění odlišností údajů ve dvou téměř stejných zdrojích.", true},
    TTlacitkoPrevodu{"Button17", "Načtení  textu popisu porostů ze souborů TLH", true},
    TTlacitkoPrevodu{"Butoprkatp0110", "6-timíst.katastr do P0110", true},
    TTlacitkoPrevodu{"But6kuDoTab", "6-timíst.katastr do tabulky db, dbf", true},
    TTlacitkoPrevodu{"ButSQL", "ButSQL", true},
    TTlacitkoPrevodu{"Button4", "Button4", true},
    TTlacitkoPrevodu{"BuNovRozd", "Přesunutí starých skupin do nového rozdělení ", true},
    TTlacitkoPrevodu{"Button2", "Svět", false},
    TTlacitkoPrevodu{"ButZobrMAVEX", "Zobraz data IDC", false},
    TTlacitkoPrevodu{"ButSmazVse", "Smazat vše v IDC", false},
    TTlacitkoPrevodu{"ButKont", "Kontroluj IS HÚL", false},
    TTlacitkoPrevodu{"Button5", "Kontroluj LHP 160", false},
    TTlacitkoPrevodu{"Button8", "Z zorvanu do RIS HÚL 98 DAZ", false},
    TTlacitkoPrevodu{"ButIsDoIIdcZir", "ButIsDoIIdcZir", false},
    TTlacitkoPrevodu{"ButDoplnProbir", "Doplň modelové probírky", false},
    TTlacitkoPrevodu{"ButDopMZD", "Doplň % MZD ", false},
    TTlacitkoPrevodu{"Button14", "Z zorvanu2000 do Zorvanu2000  ( načtení HS )", false},
    TTlacitkoPrevodu{"ButFreeDrev", "ButFreeDrev", false},
    TTlacitkoPrevodu{"ButFreePor", "ButFreePor", false},
};

} // namespace

// The view points into the constant table, which lasts as long as the program, so callers may keep
// it and its strings without copying.
std::span<const TTlacitkoPrevodu> TlacitkaPrevodu()
{
    return Tlacitka;
}
