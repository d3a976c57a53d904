#pragma once

#include <vector>

// The small matrix library of the height curves: vectors and matrices of
// extended-precision reals, indexed from 0. A routine that cannot compute
// gives an empty result or leaves its target untouched, as each says.

using TVector = std::vector<long double>;
using TMatrix = std::vector<TVector>;

/// At least one row, a first row with at least one element, and every row as
/// long as the first.
[[nodiscard]] bool JeMatice(const TMatrix &m);
[[nodiscard]] int PocetRadku(const TMatrix &m);
/// Length of the first row; 0 without rows.
[[nodiscard]] int PocetSloupcu(const TMatrix &m);

[[nodiscard]] TMatrix JednotkovaMatice(int n);
[[nodiscard]] TMatrix Transpozice(const TMatrix &a);

/// A · B; empty unless both are matrices and A's columns match B's rows.
[[nodiscard]] TMatrix SoucinMatic(const TMatrix &a, const TMatrix &b);

/// r := A · v when A is a matrix with as many columns as v has elements;
/// otherwise r stays as it was and the result is false.
bool MaticeKratVektor(const TMatrix &a, const TVector &v, TVector &r);

/// r := a − b when the lengths agree; otherwise r stays and false.
bool RozdilVektoru(const TVector &a, const TVector &b, TVector &r);

/// Σ a[i] · b[i]; 0 when the lengths differ.
[[nodiscard]] long double SkalarniSoucin(const TVector &a, const TVector &b);

/// A⁻¹ by elimination, a zero pivot repaired by adding the row below with
/// the largest element in its column; empty when A is singular.
[[nodiscard]] TMatrix Inverze(const TMatrix &a);

/// Index of the first largest (smallest) element; −1 for an empty vector.
[[nodiscard]] int IndexMaxima(const TVector &v);
[[nodiscard]] int IndexMinima(const TVector &v);
