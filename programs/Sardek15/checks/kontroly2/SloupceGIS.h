#pragma once

#include "forest/database/gis/TabulkaPloch.h"

#include <utility>
#include <vector>

// The columns of a GIS table's rows by name, as the passes over P0110 and
// P0135 read them: a column the table has not gives "".

struct TSloupceGIS
{
    explicit TSloupceGIS(const TRadkyPloch &radky) : Radky(radky) {}

    [[nodiscard]] QString Text(int radek, const char *sloupec) const
    {
        const int s = Index(sloupec);
        return s < 0 ? QString() : Radky.Text(radek, s);
    }
    [[nodiscard]] double Cislo(int radek, const char *sloupec) const
    {
        const int s = Index(sloupec);
        return s < 0 ? 0.0 : Radky.CisloTextu(radek, s);
    }
    [[nodiscard]] bool Ma(const char *sloupec) const { return Index(sloupec) >= 0; }

    const TRadkyPloch &Radky;

private:
    /// A pass asks for a few columns at every row: each is found by name once.
    [[nodiscard]] int Index(const char *sloupec) const
    {
        for (const auto &[jmeno, index] : mIndexy)
            if (jmeno == sloupec)
                return index;
        return mIndexy.emplace_back(sloupec, Radky.Sloupec(QString::fromLatin1(sloupec))).second;
    }

    mutable std::vector<std::pair<const char *, int>> mIndexy;
};
