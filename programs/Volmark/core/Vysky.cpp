#include "programs/Volmark/core/Vysky.h"

#include "programs/Volmark/core/Texty.h"

namespace {

constexpr int PrvniDatovyRadek = 2;

} // namespace

int KontrolaVysek(const std::vector<TRadekVysky> &radky)
{
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const auto &[tloustka, vyska] = radky[i];
        const bool kladnaTloustka = TextNaCislo(tloustka, 0) > 0;
        const bool kladnaVyska = TextNaCislo(vyska, 0) > 0;
        const bool chybna = (!JePrazdny(tloustka) && !kladnaTloustka) || (!JePrazdny(vyska) && !kladnaVyska)
            || kladnaTloustka != kladnaVyska;
        if (chybna)
            return static_cast<int>(i) + PrvniDatovyRadek;
    }
    return -1;
}

QString ChybaVRadku(int radek)
{
    return QStringLiteral("Chyba v řádku ") + QString::number(radek);
}

std::vector<TVyskaStromu> PrevezmiVysky(const std::vector<TRadekVysky> &radky)
{
    std::vector<TVyskaStromu> vysky;
    for (const auto &[tloustka, vyska] : radky) {
        const double d = TextNaCislo(tloustka, 0);
        const double h = TextNaCislo(vyska, 0);
        if (d > 0 && h > 0)
            vysky.push_back({d, h * 10});
    }
    return vysky;
}
