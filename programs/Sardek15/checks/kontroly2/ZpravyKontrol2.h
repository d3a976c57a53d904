#pragma once

#include <span>

// The messages of the felling, area, storey, species, afforestation and GIS
// checks: the second half of the message table of ZpravyKontrol.

struct TZpravaKontroly
{
    int Cislo;
    char Varianta;
    const char *Text;
};

[[nodiscard]] std::span<const TZpravaKontroly> ZpravyKontrol2();
