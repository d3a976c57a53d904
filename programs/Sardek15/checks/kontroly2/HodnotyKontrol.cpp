#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <utility>

TPlochaVKontrole::TPlochaVKontrole(TKontext &k, TUrovenKontroly uroven) : Prvek(k.Skupina)
{
    static const std::pair<char, const char *> druhy[] = {{'o', "OST"}, {'j', "JP"}, {'b', "BZL"}};
    if (uroven == TUrovenKontroly::Skupina)
        return;
    const auto &[varianta, cislo] = druhy[int(uroven) - int(TUrovenKontroly::Ostatni)];
    Prvek = k.Pozemek;
    Varianta = varianta;
    Radek = 2;
    Cislo = k.Text(*Prvek, cislo);
}
