#pragma once

#include <array>
#include <cstdint>

// The values decree 13/1978 fixes for the thinning table (the values of
// decree 84/1996 come from the model's decree routine).

/// The species groups of the thinning table.
enum class TSkupinaProbir { SM, JD, BO, DB, BK };

/// The site-series part of a row's condition (SM rows only).
enum class TRadaProbir {
    Kazda, ///< no site-series part
    VR,    ///< the series of the set R
    MimoR, ///< any other series
};

/// One row of table A: group, stocking (10 stands for "over 9"), site
/// series and the percentages at the ages 10, 15, ..., 100.
struct TRadekTabulkyA
{
    TSkupinaProbir Skupina;
    int Zakmeneni;
    TRadaProbir Rada;
    std::array<std::int8_t, 19> Procenta;
};

/// Table A of decree 13/1978, rows A1 to A22.
extern const std::array<TRadekTabulkyA, 22> TabulkaAVyhlasky13;
/// The DREVINA text of each group, in the order of TSkupinaProbir.
extern const std::array<const char *, 5> DrevinySkupinProbir;
/// The site-series set R as a condition on STAN_RADA.
extern const char *const StanovistniRadaR;
