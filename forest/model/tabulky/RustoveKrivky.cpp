#include "forest/model/tabulky/RustoveKrivky.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/model/tabulky/VestaveneTabulky.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

/// The three parameters of H(age) = s · (1 − e^(−k·age))^(1/u).
struct TKrivka
{
    double s = 0.0;
    double k = 0.0;
    double u = 1.0;
    bool Nasycena = false; // the parameter lies at or above the asymptote
};

const TKonstantyKrivky &KonstantySkupiny(int Skupina)
{
    for (const TKonstantyKrivky &k : KonstantyRustovychKrivek) {
        if (k.Skupina == Skupina)
            return k;
    }
    throw std::invalid_argument("Růstová křivka: neznámá skupina modelu " + std::to_string(Skupina));
}

/// k that makes the curve of asymptote s and shape u reach x at age 100.
void DoplnRychlost(TKrivka &Krivka, double x)
{
    const double podil = Mocnina(x / Krivka.s, Krivka.u);
    // A height at age 100 at or above the asymptote has no finite k; the
    // curve then stands at its asymptote (the limit of k growing without
    // bound) instead of taking the logarithm of a non-positive number.
    if (podil >= 1.0) {
        Krivka.Nasycena = true;
        return;
    }
    Krivka.k = -std::log(1.0 - podil) / 100.0;
}

TKrivka Krivka(int Typ, int Skupina, double x)
{
    const TKonstantyKrivky &c = KonstantySkupiny(Skupina);
    TKrivka krivka;
    switch (Typ) {
    case 1:
        krivka.u = c.U1;
        krivka.s = c.S1;
        DoplnRychlost(krivka, x);
        break;
    case 2:
        krivka.u = c.U2;
        krivka.s = c.Z2 * x + c.T2;
        DoplnRychlost(krivka, x);
        break;
    case 3:
        krivka.u = c.A * x + c.B;
        krivka.s = c.C * x + c.D;
        DoplnRychlost(krivka, x);
        break;
    case 4:
        krivka.k = 0.018;
        krivka.u = c.A * x + c.B;
        krivka.s = x / Mocnina(1.0 - std::exp(-100.0 * krivka.k), 1.0 / krivka.u);
        break;
    default:
        throw std::invalid_argument("Růstová křivka: neznámý typ modelu " + std::to_string(Typ));
    }
    return krivka;
}

/// Evaluates a fifth-degree polynomial c1·b⁵ + ... + c6.
double Polynom(const std::array<double, 6> &c, double b)
{
    double result = 0.0;
    for (double koeficient : c)
        result = result * b + koeficient;
    return result;
}

const TVyskaMladehoPorostu *MladyPorost(int Skupina)
{
    if (Skupina < 0 || Skupina >= static_cast<int>(VyskyMladychPorostu.size()))
        return nullptr;
    return &VyskyMladychPorostu[Skupina];
}

/// Algorithm of VyskaDleBonityAVeku at an already limited site index.
double VyskaMladehoPorostu(const TVyskaMladehoPorostu &t, double b, int Vek)
{
    // Ages below zero have no height; they would give a negative power base.
    if (Vek <= 0)
        return 0.0;
    const double p1 = Polynom(t.P1, b);
    const double k = Polynom(t.P2, b);
    const double u = Polynom(t.P3, b);
    const double U = p1 * Mocnina(1.0 - std::exp(-100.0 * k), 1.0 / u);
    if (std::fabs(U) < 1e-20)
        return 0.0;
    return Mocnina(1.0 - std::exp(-k * Vek), 1.0 / u) * b * p1 / U;
}

} // namespace

double VyskaZRustoveKrivky(int Vek, int Typ, int Skupina, double Parametr)
{
    const TKrivka krivka = Krivka(Typ, Skupina, Parametr);
    // A negative age has no height, as age 0.
    if (Vek <= 0)
        return 0.0;
    if (krivka.Nasycena)
        return krivka.s;
    return krivka.s * Mocnina(1.0 - std::exp(-krivka.k * Vek), 1.0 / krivka.u);
}

double ParametrKrivkyZVysky(int Vek, int Typ, int Skupina, double Vyska)
{
    double e = 30.0;
    double d = 12.0;
    for (;;) {
        const double h = VyskaZRustoveKrivky(Vek, Typ, Skupina, e);
        if (std::fabs(Vyska - h) <= 0.001 || d <= 0.001)
            return e;
        e = Vyska >= h ? e + d : e - d;
        d /= 2.0;
    }
}

double VyskaDleBonityAVeku(int Skupina, double AbsBonita, int Vek)
{
    const TVyskaMladehoPorostu *t = MladyPorost(Skupina);
    if (!t)
        return 0.0;
    const double b = std::clamp(AbsBonita, static_cast<double>(t->BonitaOd), static_cast<double>(t->BonitaDo));
    return VyskaMladehoPorostu(*t, b, Vek);
}

TBonitaZVysky AbsBonitaZVyskyAVeku(const QString &Kod, int Vek, double Vyska)
{
    TBonitaZVysky result;
    const TVyskaMladehoPorostu *t = MladyPorost(SkupinaDreviny(Kod));
    if (!t || Vek < 16)
        return result;
    double nejmensi = 1e20;
    for (int e = t->BonitaOd; e <= t->BonitaDo; e += 2) {
        const double rozdil = std::fabs(VyskaMladehoPorostu(*t, e, Vek) - Vyska);
        if (rozdil < nejmensi) {
            nejmensi = rozdil;
            result.AbsBonita = e;
            result.Rozdil = rozdil;
        }
    }
    return result;
}
