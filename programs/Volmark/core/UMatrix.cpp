/*
 * Small dense matrix and vector arithmetic in long double, with a matrix held as a vector of rows.
 * JeMatice is the shape test that the products and Inverze run before they index anything. Shapes
 * that do not fit are answered by the return value, an empty matrix, false or 0, and not by an
 * exception.
 */
#include "programs/Volmark/core/UMatrix.h"

#include <cmath>
#include <cstddef>

namespace {

using std::size_t;

/// row[cilovy] -= f · row[zdrojovy] over every column.
void OdectiRadek(TMatrix &m, size_t cilovy, size_t zdrojovy, long double f)
{
    for (size_t j = 0; j < m[cilovy].size(); ++j)
        m[cilovy][j] -= m[zdrojovy][j] * f;
}

} // namespace

bool JeMatice(const TMatrix &m)
{
    if (m.empty() || m.front().empty())
        return false;
    // Rows may differ in length in this representation, so each is compared with the first.
    for (const TVector &radek : m)
        if (radek.size() != m.front().size())
            return false;
    return true;
}

int PocetRadku(const TMatrix &m)
{
    return static_cast<int>(m.size());
}

int PocetSloupcu(const TMatrix &m)
{
    return m.empty() ? 0 : static_cast<int>(m.front().size());
}

TMatrix JednotkovaMatice(int n)
{
    TMatrix m(static_cast<size_t>(n), TVector(static_cast<size_t>(n), 0.0L));
    for (size_t i = 0; i < m.size(); ++i)
        m[i][i] = 1;
    return m;
}

TMatrix Transpozice(const TMatrix &a)
{
    const size_t radky = a.size();
    const size_t sloupce = static_cast<size_t>(PocetSloupcu(a));
    TMatrix t(sloupce, TVector(radky, 0.0L));
    // The first row sets the width: a shorter row leaves zeros in the result, a longer one is cut.
    for (size_t i = 0; i < radky; ++i)
        for (size_t j = 0; j < sloupce && j < a[i].size(); ++j)
            t[j][i] = a[i][j];
    return t;
}

TMatrix SoucinMatic(const TMatrix &a, const TMatrix &b)
{
    if (!JeMatice(a) || !JeMatice(b) || PocetSloupcu(a) != PocetRadku(b))
        return {};
    const size_t sloupce = b.front().size();
    TMatrix c(a.size(), TVector(sloupce, 0.0L));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < b.size(); ++k)
            for (size_t j = 0; j < sloupce; ++j)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

bool MaticeKratVektor(const TMatrix &a, const TVector &v, TVector &r)
{
    if (!JeMatice(a) || a.front().size() != v.size())
        return false;
    // Built apart from r, so r may be the same object as v, and it keeps its old value when the
    // sizes do not fit.
    TVector vysledek(a.size(), 0.0L);
    for (size_t i = 0; i < a.size(); ++i)
        vysledek[i] = SkalarniSoucin(a[i], v);
    r = std::move(vysledek);
    return true;
}

bool RozdilVektoru(const TVector &a, const TVector &b, TVector &r)
{
    if (a.size() != b.size())
        return false;
    TVector vysledek(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        vysledek[i] = a[i] - b[i];
    r = std::move(vysledek);
    return true;
}

// Vectors of different length give 0, the same result as perpendicular ones.
long double SkalarniSoucin(const TVector &a, const TVector &b)
{
    if (a.size() != b.size())
        return 0;
    long double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

// Gaussian elimination: w starts as a copy of a, r as the unit matrix, and both get the same row
// operations. Once w is diagonal, dividing each row of r by its diagonal element leaves the
// inverse. An empty matrix means a shape that is not square or a pivot of exactly 0; there is no
// tolerance.
TMatrix Inverze(const TMatrix &a)
{
    const size_t n = a.size();
    if (!JeMatice(a) || a.front().size() != n)
        return {};
    if (n == 1)
        return a[0][0] != 0 ? TMatrix{{1 / a[0][0]}} : TMatrix{};
    TMatrix r = JednotkovaMatice(static_cast<int>(n));
    TMatrix w = a;
    for (size_t k = 0; k + 1 < n; ++k) {
        if (w[k][k] == 0) {
            // Rows are added, never exchanged: the row below with the
            // largest element in column k (the first of equals).
            size_t nejvetsi = n;
            // The value n stands for "none found yet".
            for (size_t i = k + 1; i < n; ++i)
                if (w[i][k] != 0 && (nejvetsi == n || std::fabs(w[i][k]) > std::fabs(w[nejvetsi][k])))
                    nejvetsi = i;
            if (nejvetsi < n) {
                // A factor of -1 turns the subtraction into an addition. For the rows (0 1) and (1
                // 0) the first becomes (1 1), which gives a usable pivot, and r follows with the
                // same step.
                OdectiRadek(w, k, nejvetsi, -1);
                OdectiRadek(r, k, nejvetsi, -1);
            }
        }
        if (w[k][k] == 0)
            return {};
        for (size_t i = k + 1; i < n; ++i) {
            if (w[i][k] == 0)
                continue;
            // The factor is rounded to double, and the one rounded value is used for both w and r
            // so that they stay in step.
            const long double f = static_cast<double>(w[i][k] / w[k][k]);
            // Set outright, since subtracting with a rounded factor could leave a small remainder.
            w[i][k] = 0;
            for (size_t j = k + 1; j < n; ++j)
                w[i][j] -= w[k][j] * f;
            OdectiRadek(r, i, k, f);
        }
    }
    // Clears the elements above the diagonal from the last column back. n is at least 2 here, so
    // the unsigned k starts at 1 or more and stops at 0 without wrapping. The last pivot is tested
    // here for the first time.
    for (size_t k = n - 1; k >= 1; --k) {
        if (w[k][k] == 0)
            return {};
        for (size_t i = 0; i < k; ++i) {
            const long double f = static_cast<double>(w[i][k] / w[k][k]);
            w[i][k] = 0;
            for (size_t j = n - 1; j > k; --j)
                w[i][j] -= f * w[k][j];
            OdectiRadek(r, i, k, f);
        }
    }
    for (size_t k = 0; k < n; ++k) {
        if (w[k][k] == 0)
            return {};
        for (long double &x : r[k])
            x /= w[k][k];
    }
    return r;
}

int IndexMaxima(const TVector &v)
{
    int index = -1;
    // The strict comparison keeps the first of equal values: {3, 7, 7} gives 1. An empty vector
    // gives -1, so check before using the result as an index.
    for (size_t i = 0; i < v.size(); ++i)
        if (index < 0 || v[i] > v[static_cast<size_t>(index)])
            index = static_cast<int>(i);
    return index;
}

int IndexMinima(const TVector &v)
{
    int index = -1;
    for (size_t i = 0; i < v.size(); ++i)
        if (index < 0 || v[i] < v[static_cast<size_t>(index)])
            index = static_cast<int>(i);
    return index;
}
