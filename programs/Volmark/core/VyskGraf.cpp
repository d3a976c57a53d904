#include "programs/Volmark/core/VyskGraf.h"

#include "programs/Volmark/core/UModVGr.h"

#include <algorithm>

namespace {

constexpr double DolniMez = 7;
constexpr int Kroku = 50;

using TVyska = long double (*)(const TVector &, long double);

long double Primka(const TVector &b, long double x)
{
    return b[0] + b[1] * x;
}

void Vykresli(TVyskovyGrafikon &g, const TVector &b, TVyska vyska)
{
    const double krok = (g.RozsahDo - DolniMez) / Kroku;
    for (int i = 0; i <= Kroku; ++i) {
        const double x = DolniMez + i * krok;
        const double h = static_cast<double>(vyska(b, x));
        if (h >= 0)
            g.Vyrovnane.emplace_back(x, h);
    }
    g.StredniVyska = static_cast<double>(vyska(b, g.StredniTloustka));
}

} // namespace

TVyskovyGrafikon VyrovnejVysky(TManual225 &zaznam, double pracovniTloustka)
{
    TVyskovyGrafikon g;
    const std::size_t n = zaznam.Vysky.size();
    if (n == 0)
        return g;
    if (pracovniTloustka > 0)
        zaznam.TLOUSTKA = pracovniTloustka;
    g.StredniTloustka = zaznam.TLOUSTKA;
    TVector d;
    TVector h;
    double nejvetsi = 0;
    for (const TVyskaStromu &v : zaznam.Vysky) {
        const double tloustka = v.Tloustka == 0 ? zaznam.TLOUSTKA : v.Tloustka;
        d.push_back(tloustka);
        h.push_back(v.Vyska / 10);
        g.Namerene.emplace_back(tloustka, v.Vyska / 10);
        nejvetsi = std::max(nejvetsi, tloustka);
    }
    g.RozsahDo = std::max(50.0, 1.2 * nejvetsi);
    if (n == 1) {
        g.StredniVyska = static_cast<double>(h[0]);
    } else if (n == 2) {
        TNejmensiCtverce primka;
        if (NejmensiCtverce({{1, d[0]}, {1, d[1]}}, h, primka))
            Vykresli(g, primka.b, Primka);
    } else {
        const struct
        {
            const char *Jmeno;
            TVyrovnani (*Vyrovnej)(const TVector &, const TVector &);
            TVyska Vyska;
        } modely[] = {{"Michajlov", VyrovnejMichajlov, VyskaMichajlov},
                      {"Levakovic", VyrovnejLevakovic, VyskaLevakovic},
                      {"Neslund", VyrovnejNaslund, VyskaNaslund}};
        long double nejlepsi = static_cast<long double>(n) * 10000;
        TVector b;
        TVyska vyska = nullptr;
        for (const auto &m : modely) {
            const TVyrovnani v = m.Vyrovnej(d, h);
            if (v.Vyrovnano && v.S < nejlepsi) {
                nejlepsi = v.S;
                b = v.b;
                vyska = m.Vyska;
                g.Model = QString::fromLatin1(m.Jmeno);
            }
        }
        if (vyska)
            Vykresli(g, b, vyska);
    }
    if (g.StredniVyska <= 0) {
        g.StredniVyska = 0;
        for (const long double v : h)
            g.StredniVyska += static_cast<double>(v);
        g.StredniVyska /= static_cast<double>(n);
        g.PrumerMisto = true;
    }
    return g;
}
