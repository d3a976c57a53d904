#pragma once

#include <vector>

// The diameter classes of the notebook, the same for every species on
// screen: class i ≥ 1 has its centre at Prvni + (i − 1) · Sirka, up to the
// largest centre; every per-class array has one element more than there are
// classes, element 0 holding the totals.

struct TTlStupne
{
    int Sirka = 4;          ///< class width, cm (1 to 4)
    double Prvni = 10;      ///< centre of the first class, cm
    int Nejvetsi = 150;     ///< centre of the largest class, cm
    int Pocet = 36;         ///< number of classes N

    /// Centre of class i (1 ≤ i ≤ N).
    [[nodiscard]] double Stred(int i) const { return Prvni + (i - 1) * Sirka; }
};

/// The first centre that goes with a class width: 8 for 1 and 2, 9 for 3,
/// else 10.
[[nodiscard]] double PrvniStredProSirku(int sirka);

/// Number of classes of a layout: (largest − first) / width rounded, halves
/// to even, plus one. Throws std::invalid_argument for a width below 1.
[[nodiscard]] int PocetTlStupnu(int sirka, double prvni, int nejvetsi);

/// The per-class arrays of the species on screen.
struct TTridniPole
{
    std::vector<double> Cetnost;    ///< trees; element 0 the number of trees
    std::vector<double> ObjemJedn;  ///< unit volume, m³; element 0 the mean
    std::vector<double> Objem;      ///< class volume, m³; element 0 the total
    std::vector<double> Kruhova;    ///< basal area, m²; element 0 the total

    /// All four to `delka` elements; kept elements keep their values.
    void Delka(std::size_t delka);
    void Vynuluj();
};

/// Sets width and first centre, derives N and gives the arrays N + 1
/// elements.
void NastavTlStupne(TTlStupne &stupne, TTridniPole &pole, int sirka, double prvni);
