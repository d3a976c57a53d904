#include "forest/model/tabulky/ProcentaProbirek.h"

#include "forest/model/tabulky/VestaveneTabulky.h"

#include <algorithm>
#include <stdexcept>
#include <string>

int ProcentoProbirkyZTabulky(int Radek, int Zakmeneni, int Sloupec)
{
    if (Radek < 1 || Radek > 5)
        throw std::out_of_range("Tabulka procent probírek nemá řádek " + std::to_string(Radek));
    if (Zakmeneni < 7)
        return 0;
    // Callers keep the stocking at most 10 and the column at least 1; values
    // beyond read the nearest edge of the table instead of memory outside it.
    Zakmeneni = std::min(Zakmeneni, 10);
    Sloupec = std::clamp(Sloupec, 1, 9);
    return ProcentaProbirek[Radek - 1][Zakmeneni - 7][Sloupec - 1];
}

int ProcentoTVDleTabulky(int Skupina, int Zakmeneni, int Sloupec)
{
    return ProcentoProbirkyZTabulky(Skupina, Zakmeneni, Sloupec);
}
