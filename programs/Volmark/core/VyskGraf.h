#pragma once

#include "programs/Volmark/core/Manual225.h"

#include <QPointF>
#include <QString>

#include <vector>

// What the height chart shows for the measured heights of a species: the
// height curve of the best model (or a straight line through two pairs) over
// the diameters from 7 cm to 1.2 × the largest measured one (at least 50 cm),
// and the mean height read from it at the mean diameter.

struct TVyskovyGrafikon
{
    std::vector<QPointF> Namerene;  ///< the measured pairs, height in m
    QString Model;                  ///< "Michajlov", "Levakovic", "Neslund"; empty without a fitted model
    std::vector<QPointF> Vyrovnane; ///< the fitted curve or line
    double StredniTloustka = 0;     ///< cm
    double StredniVyska = 0;        ///< m; 0 when none could be read off
    bool PrumerMisto = false;       ///< the mean height is the measured heights' mean
    double RozsahDo = 50;           ///< the upper end of the diameter range
};

/// The message when no curve gives a mean height.
inline const QString ChybiTloustky = QStringLiteral(
    "Ke změřeným výškám chybí tloušťky.\r\nStřední výšku nelze stanovit!\r\nBude nahrazena aritmetickým průměrem.");

/// Fits the record's heights at the mean diameter: the working one when
/// positive, else the record's (which takes it). Pairs measured without a
/// diameter count at the mean diameter. With one pair its height is the mean
/// height; with two a straight line; from three the model (Michajlov,
/// Levaković, Näslund, in that order on ties) with the smallest residual sum
/// of squares. When no mean height results, the arithmetic mean of the
/// measured heights stands in (`PrumerMisto`). Nothing is fitted without pairs.
[[nodiscard]] TVyskovyGrafikon VyrovnejVysky(TManual225 &zaznam, double pracovniTloustka);
