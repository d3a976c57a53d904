/*
 * Holds, as compile-time arrays, the column layouts that more than one table description can point
 * to. A table row does not own its columns: Sloupce wraps an array in the span that
 * TTabulkaKatalogu keeps, and Spoj builds one longer array first where a layout is put together
 * from parts. The arrays are namespace constants, so they live as long as the program and the
 * spans stay valid. Column order matters, because a key is given only as a number of leading
 * columns.
 */
#pragma once

// Column lists both generations of the stand database share, for the two
// table lists of the catalogue (KatalogTabulekData.cpp, KatalogTabulek97.cpp).

#include "forest/database/ovr98/KatalogTabulek.h"

#include <algorithm>
#include <array>
#include <span>

namespace katalog {

using enum TTypSloupce;

/// The columns of several lists, one after the other.
template <size_t... N>
constexpr auto Spoj(const std::array<TSloupecKatalogu, N> &...Casti)
{
    // The size is the sum of the parts, so lists of 3 and 2 columns give 5. The fold has no value
    // for an empty pack, so at least one list must be passed.
    std::array<TSloupecKatalogu, (N + ...)> Vysledek{};
    // The comma fold runs left to right, and i is the next free position: with parts of 3 and 2
    // columns the second is copied to positions 3 and 4.
    size_t i = 0;
    ((std::copy(Casti.begin(), Casti.end(), Vysledek.begin() + i), i += N), ...);
    return Vysledek;
}

// The span only refers to Pole, so the array must outlive it; pass a named constant, not the
// temporary result of Spoj. Inside this template N is the array size and hides the column type N.
template <size_t N>
constexpr std::span<const TSloupecKatalogu> Sloupce(const std::array<TSloupecKatalogu, N> &Pole)
{
    return Pole;
}

// The code lists.
constexpr std::array<TSloupecKatalogu, 2> KodN15{{{"Kod", N}, {"POPIS", A, 15}}};
// The name gives the type of the code column and the width of the text: S and 30 here, A of width
// 1 and 15 in KodA1_15.
constexpr std::array<TSloupecKatalogu, 2> KodS30{{{"Kod", S}, {"POPIS", A, 30}}};
constexpr std::array<TSloupecKatalogu, 2> KodS40{{{"Kod", S}, {"POPIS", A, 40}}};
constexpr std::array<TSloupecKatalogu, 2> KodA1_15{{{"Kod", A, 1}, {"POPIS", A, 15}}};
constexpr std::array<TSloupecKatalogu, 2> KodA1_20{{{"Kod", A, 1}, {"POPIS", A, 20}}};
constexpr std::array<TSloupecKatalogu, 2> KodA1_28{{{"Kod", A, 1}, {"POPIS", A, 28}}};
constexpr std::array<TSloupecKatalogu, 2> KodA1_30{{{"Kod", A, 1}, {"POPIS", A, 30}}};
constexpr std::array<TSloupecKatalogu, 2> KodA1_40{{{"Kod", A, 1}, {"POPIS", A, 40}}};
constexpr std::array<TSloupecKatalogu, 2> KodA2_40{{{"Kod", A, 2}, {"POPIS", A, 40}}};
constexpr std::array<TSloupecKatalogu, 2> KodA3_30{{{"Kod", A, 3}, {"POPIS", A, 30}}};
constexpr std::array<TSloupecKatalogu, 2> KodA3_40{{{"Kod", A, 3}, {"POPIS", A, 40}}};
// Differs from KodS30 only in the spelling of the code column. SloupecTabulky ignores case, but
// PoleSloupce passes the spelling on to a new table.
constexpr std::array<TSloupecKatalogu, 2> KODS30{{{"KOD", S}, {"POPIS", A, 30}}};
constexpr std::array<TSloupecKatalogu, 2> KODA2_30{{{"KOD", A, 2}, {"POPIS", A, 30}}};
constexpr std::array<TSloupecKatalogu, 2> KODA3_40{{{"KOD", A, 3}, {"POPIS", A, 40}}};
constexpr std::array<TSloupecKatalogu, 7> CIS_DREV{{
    {"CKOD", A, 3}, {"POPIS_CS", A, 30}, {"NKOD", S}, {"POPIS_INT", A, 30}, {"CISLO_SLHP", S},
    {"POP_NEMEC", A, 30}, {"KOD_NEM", A, 4},
}};

// The management-set tables and the identifier counters.
constexpr std::array<TSloupecKatalogu, 4> MAJETKY{{{"MAJ_KOD", N}, {"MAJ_DRUH", N}, {"OLH", N}, {"MAJ_NAZ", A, 80}}};
constexpr std::array<TSloupecKatalogu, 13> MEL_DREV{{
    {"Cislo_HS", N}, {"Mel_dr1", A, 3}, {"Mel_dr2", A, 3}, {"Mel_dr3", A, 3}, {"Mel_dr4", A, 3},
    {"Mel_dr5", A, 3}, {"Mel_dr6", A, 3}, {"Mel_dr7", A, 3}, {"Mel_dr8", A, 3}, {"Mel_dr9", A, 3},
    {"Mel_dr10", A, 3}, {"MZD", S}, {"LT", A, 80},
}};
constexpr std::array<TSloupecKatalogu, 2> ORGUR{{{"KOD", I}, {"POPIS", A, 20}}};
// The longest counter names of the older list, such as ODDELENI and POR_POZN, have exactly the
// eight characters of Tabulka.
constexpr std::array<TSloupecKatalogu, 2> ID{{{"Tabulka", A, 8}, {"ID", N}}};

// The proposal rows, without the colour columns of the current generation.
constexpr std::array<TSloupecKatalogu, 13> NAVRH{{
    {"Vazba", N}, {"N_Druh_vykonu", S}, {"ID", N}, {"N_Zkratka_dreviny", A, 3}, {"N_Nalehavost", S},
    {"N_Objem", N}, {"N_Plocha", N}, {"N_Procento", N}, {"N_ObjemHa", N}, {"Pocet_Zasahu", S}, {"Duvod", S},
    {"Druh", S}, {"ZpZadTV", A, 1},
}};

} // namespace katalog
