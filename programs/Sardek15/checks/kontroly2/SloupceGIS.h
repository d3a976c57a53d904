#pragma once

#include "forest/database/gis/TabulkaPloch.h"

#include <array>
#include <optional>

// The columns of a GIS table's rows by name, as the passes over P0110 and
// P0135 read them: a column the table has not gives "".

/// The columns the passes read, named as in the tables.
enum class TSloupecGIS {
    CISLO, DILEC, POROST, SKUPINA, PLOCHA, VYMERA, KOD_SRF, PROCENTO,
    MAJ_DRUH, MAJ_KOD, DR_MAJ, VLASTNIK, KU_KOD, KATUZE_KOD, LVS, LV,
    SK_PARC, POT_VLAST, KatPar_KOD, KVALITA, KVAL_P, POZNAMKA, DRUH_BZL,
    Pocet
};

/// The indexes of the columns in rows of these columns, each found by name
/// at its first question: the selections of one table share them.
struct TIndexySloupcuGIS
{
    std::optional<QStringList> Sloupce;
    std::array<int, size_t(TSloupecGIS::Pocet)> Indexy{};
};

struct TSloupceGIS
{
    /// `indexy` are kept for the next rows of the same columns; they serve
    /// one TSloupceGIS at a time.
    TSloupceGIS(const TRadkyPloch &radky, TIndexySloupcuGIS &indexy) : Radky(radky), mIndexy(indexy.Indexy)
    {
        if (indexy.Sloupce != radky.Sloupce()) {
            indexy.Sloupce = radky.Sloupce();
            mIndexy.fill(Nehledany);
        }
    }

    [[nodiscard]] QString Text(int radek, TSloupecGIS sloupec) const
    {
        const int s = Index(sloupec);
        return s < 0 ? QString() : Radky.Text(radek, s);
    }
    [[nodiscard]] double Cislo(int radek, TSloupecGIS sloupec) const
    {
        const int s = Index(sloupec);
        return s < 0 ? 0.0 : Radky.CisloTextu(radek, s);
    }
    [[nodiscard]] bool Ma(TSloupecGIS sloupec) const { return Index(sloupec) >= 0; }

    const TRadkyPloch &Radky;

private:
    static constexpr int Nehledany = -2;
    static constexpr std::array<const char *, size_t(TSloupecGIS::Pocet)> Jmena{
        "CISLO",  "DILEC",   "POROST",     "SKUPINA", "PLOCHA",    "VYMERA", "KOD_SRF",  "PROCENTO",
        "MAJ_DRUH", "MAJ_KOD", "DR_MAJ",   "VLASTNIK", "KU_KOD",   "KATUZE_KOD", "LVS",   "LV",
        "SK_PARC", "POT_VLAST", "KatPar_KOD", "KVALITA", "KVAL_P", "POZNAMKA", "DRUH_BZL"};
    static_assert(Jmena.back() != nullptr, "a name for every column");

    /// A pass asks for a few columns at every row.
    [[nodiscard]] int Index(TSloupecGIS sloupec) const
    {
        int &index = mIndexy[size_t(sloupec)];
        if (index == Nehledany)
            index = Radky.Sloupec(QString::fromLatin1(Jmena[size_t(sloupec)]));
        return index;
    }

    std::array<int, size_t(TSloupecGIS::Pocet)> &mIndexy;
};
