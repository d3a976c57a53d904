#pragma once

#include "programs/Volmark/core/UMatrix.h"

// Height curves h(d) fitted through measured (diameter, height) pairs: three
// two-parameter models, each made linear by a transformation and solved by
// least squares. The model with the smallest residual sum of squares in
// metres fits best.

/// A least-squares solution: coefficients b, residual sum of squares s,
/// Q = (XᵀX)⁻¹ and the fitted values ŷ.
struct TNejmensiCtverce
{
    TVector b;
    long double s = 0;
    TMatrix Q;
    TVector yFit;
};

/// Least squares for X · b ≈ y, solved through a QR decomposition of X. False
/// when X is no matrix, has fewer rows than columns or rows other than the
/// length of y, or its columns are (numerically) dependent.
bool NejmensiCtverce(const TMatrix &x, const TVector &y, TNejmensiCtverce &vysledek);

/// The fit of one model.
struct TVyrovnani
{
    bool Vyrovnano = false;  ///< fewer than 3 pairs, a pair without a transformed value or a singular system: false
    TVector b;               ///< b₀, b₁ of the model's height formula
    long double s = 0;       ///< residual sum of squares of the linear problem
    long double S = 1e300L;  ///< residual sum of squares in metres; 1e300 when not fitted
    TMatrix Q;
};

/// Näslund: h = d² / (b₀ + b₁ d)² + 1.3. Diameters in cm, heights in m.
[[nodiscard]] TVyrovnani VyrovnejNaslund(const TVector &d, const TVector &h);
/// Levaković: h = b₀ · (d / (d + 1))^b₁ + 1.3.
[[nodiscard]] TVyrovnani VyrovnejLevakovic(const TVector &d, const TVector &h);
/// Michajlov: h = b₀ · e^(b₁ / d) + 1.3.
[[nodiscard]] TVyrovnani VyrovnejMichajlov(const TVector &d, const TVector &h);

/// The heights of the models at diameter x; 0 with fewer than two
/// coefficients, for x < 0 (x ≤ 0 for Michajlov), a zero denominator or a
/// value that is not finite.
[[nodiscard]] long double VyskaNaslund(const TVector &b, long double x);
[[nodiscard]] long double VyskaLevakovic(const TVector &b, long double x);
[[nodiscard]] long double VyskaMichajlov(const TVector &b, long double x);
