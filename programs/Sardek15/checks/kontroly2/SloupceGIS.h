#pragma once

#include "forest/database/gis/TabulkaPloch.h"
#include "framework/utils/Conversions.h"

// The columns of a GIS table's rows by name, as the passes over P0110 and
// P0135 read them: a column the table has not gives "".

struct TSloupceGIS
{
    explicit TSloupceGIS(const TRadkyPloch &radky) : Radky(radky) {}

    [[nodiscard]] QString Text(int radek, const char *sloupec) const
    {
        const int s = Radky.Sloupec(QString::fromLatin1(sloupec));
        return s < 0 ? QString() : Radky.Text(radek, s);
    }
    [[nodiscard]] double Cislo(int radek, const char *sloupec) const { return StrToFloatOrZero(Text(radek, sloupec)); }
    [[nodiscard]] bool Ma(const char *sloupec) const { return Radky.MaSloupec(QString::fromLatin1(sloupec)); }

    const TRadkyPloch &Radky;
};
