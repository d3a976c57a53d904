/*
 * Derives the class layout from width and first centre and keeps the per-class arrays in step with
 * it.
 */
#include "programs/Volmark/core/TloustkoveStupne.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <stdexcept>

double PrvniStredProSirku(int sirka)
{
    if (sirka == 1 || sirka == 2)
        return 8;
    return sirka == 3 ? 9 : 10;
}

int PocetTlStupnu(int sirka, double prvni, int nejvetsi)
{
    if (sirka < 1)
        throw std::invalid_argument("class width below 1");
    // Width 4 from 10 to 150 gives 140 / 4 = 35, plus one is 36.
    return static_cast<int>(platform::text::roundHalfEven((nejvetsi - prvni) / sirka)) + 1;
}

void TTridniPole::Delka(std::size_t delka)
{
    for (auto *p : {&Cetnost, &ObjemJedn, &Objem, &Kruhova})
        p->resize(delka, 0.0);
}

void TTridniPole::Vynuluj()
{
    for (auto *p : {&Cetnost, &ObjemJedn, &Objem, &Kruhova})
        std::fill(p->begin(), p->end(), 0.0);
}

void NastavTlStupne(TTlStupne &stupne, TTridniPole &pole, int sirka, double prvni)
{
    // Computed before any field is assigned, so a width that throws leaves the layout unchanged.
    const int pocet = PocetTlStupnu(sirka, prvni, stupne.Nejvetsi);
    stupne.Sirka = sirka;
    stupne.Prvni = prvni;
    // A first centre far above the largest gives a negative count; it becomes 0, and the arrays
    // keep their totals element.
    stupne.Pocet = std::max(pocet, 0);
    pole.Delka(static_cast<std::size_t>(stupne.Pocet) + 1);
}
