#include "programs/Volmark/core/UModVGr.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

using std::size_t;

constexpr long double Prsa = 1.3L;  // breast height, m

/// Columns whose remaining norm falls below this share of their own norm
/// depend on the columns before them.
constexpr long double Zavislost = 1e-12L;

long double Konecna(long double x)
{
    return std::isfinite(x) ? x : 0;
}

/// Householder QR of X (n × p, n ≥ p): R in the upper triangle of `a`, Qᵀy
/// in `y`. False when a column depends on the ones before it.
bool Householder(TMatrix &a, TVector &y)
{
    const size_t n = a.size();
    const size_t p = a.front().size();
    for (size_t k = 0; k < p; ++k) {
        long double puvodni = 0;
        for (size_t i = 0; i < n; ++i)
            puvodni = std::hypot(puvodni, a[i][k]);
        long double norma = 0;
        for (size_t i = k; i < n; ++i)
            norma = std::hypot(norma, a[i][k]);
        if (puvodni == 0 || norma <= Zavislost * puvodni)
            return false;
        const long double alfa = a[k][k] > 0 ? -norma : norma;
        // v = x − αe₁ kept in column k from row k on.
        a[k][k] -= alfa;
        const long double vv = -2 * alfa * a[k][k];  // vᵀv = 2(‖x‖² − α x₁)
        for (size_t j = k + 1; j < p; ++j) {
            long double t = 0;
            for (size_t i = k; i < n; ++i)
                t += a[i][k] * a[i][j];
            t = 2 * t / vv;
            for (size_t i = k; i < n; ++i)
                a[i][j] -= t * a[i][k];
        }
        long double t = 0;
        for (size_t i = k; i < n; ++i)
            t += a[i][k] * y[i];
        t = 2 * t / vv;
        for (size_t i = k; i < n; ++i)
            y[i] -= t * a[i][k];
        a[k][k] = alfa;
    }
    return true;
}

using TTransformace = bool (*)(long double d, long double h, long double &g, long double &y);

bool Naslund(long double d, long double h, long double &g, long double &y)
{
    if (h <= Prsa)
        return false;
    g = d;
    y = d / std::sqrt(h - Prsa);
    return true;
}

bool Levakovic(long double d, long double h, long double &g, long double &y)
{
    if (h <= Prsa || d <= 0)
        return false;
    g = std::log(d / (d + 1));
    y = std::log(h - Prsa);
    return true;
}

bool Michajlov(long double d, long double h, long double &g, long double &y)
{
    if (h <= Prsa || d <= 0)
        return false;
    g = 1 / d;
    y = std::log(h - Prsa);
    return true;
}

TVyrovnani Vyrovnej(const TVector &d, const TVector &h, TTransformace transformace, bool exponent,
                    long double (*vyska)(const TVector &, long double))
{
    TVyrovnani v;
    const size_t n = d.size();
    if (n < 3 || h.size() != n)
        return v;
    TMatrix x(n, TVector(2, 1.0L));
    TVector y(n);
    for (size_t i = 0; i < n; ++i)
        if (!transformace(d[i], h[i], x[i][1], y[i]))
            return v;
    TNejmensiCtverce ls;
    if (!NejmensiCtverce(x, y, ls))
        return v;
    v.Vyrovnano = true;
    v.b = ls.b;
    if (exponent)
        v.b[0] = std::exp(v.b[0]);
    v.s = ls.s;
    v.Q = ls.Q;
    v.S = 0;
    for (size_t i = 0; i < n; ++i) {
        const long double r = vyska(v.b, d[i]) - h[i];
        v.S += r * r;
    }
    return v;
}

} // namespace

bool NejmensiCtverce(const TMatrix &x, const TVector &y, TNejmensiCtverce &vysledek)
{
    if (!JeMatice(x) || static_cast<size_t>(PocetRadku(x)) != y.size() || PocetRadku(x) < PocetSloupcu(x))
        return false;
    const TMatrix q = Inverze(SoucinMatic(Transpozice(x), x));
    if (!JeMatice(q))
        return false;
    TMatrix r = x;
    TVector qty = y;
    if (!Householder(r, qty))
        return false;
    const size_t p = x.front().size();
    TVector b(p);
    for (size_t k = p; k-- > 0;) {
        long double t = qty[k];
        for (size_t j = k + 1; j < p; ++j)
            t -= r[k][j] * b[j];
        b[k] = t / r[k][k];
    }
    TVector yFit;
    TVector rezidua;
    MaticeKratVektor(x, b, yFit);
    RozdilVektoru(yFit, y, rezidua);
    vysledek = {std::move(b), SkalarniSoucin(rezidua, rezidua), q, std::move(yFit)};
    return true;
}

TVyrovnani VyrovnejNaslund(const TVector &d, const TVector &h)
{
    return Vyrovnej(d, h, Naslund, false, VyskaNaslund);
}

TVyrovnani VyrovnejLevakovic(const TVector &d, const TVector &h)
{
    return Vyrovnej(d, h, Levakovic, true, VyskaLevakovic);
}

TVyrovnani VyrovnejMichajlov(const TVector &d, const TVector &h)
{
    return Vyrovnej(d, h, Michajlov, true, VyskaMichajlov);
}

long double VyskaNaslund(const TVector &b, long double x)
{
    if (b.size() < 2 || x < 0)
        return 0;
    const long double jmenovatel = (b[0] + b[1] * x) * (b[0] + b[1] * x);
    if (jmenovatel == 0)
        return 0;
    return Konecna(x * x / jmenovatel + Prsa);
}

long double VyskaLevakovic(const TVector &b, long double x)
{
    if (b.size() < 2 || x < 0)
        return 0;
    return Konecna(b[0] * std::pow(x / (x + 1), b[1]) + Prsa);
}

long double VyskaMichajlov(const TVector &b, long double x)
{
    if (b.size() < 2 || x <= 0)
        return 0;
    return Konecna(b[0] * std::exp(b[1] / x) + Prsa);
}
