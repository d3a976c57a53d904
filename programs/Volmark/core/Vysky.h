#pragma once

#include "programs/Volmark/core/Manual225.h"

#include <QString>

#include <utility>
#include <vector>

// The rows of the heights window: a diameter (cm) and a height (m) typed as
// texts, with "," or "." as the decimal mark.

/// One typed row: diameter text, height text.
using TRadekVysky = std::pair<QString, QString>;

/// The grid row (the first data row is row 2) of the first faulty row, or
/// −1: a cell that is not blank must give a positive number, and a row needs
/// both or neither.
[[nodiscard]] int KontrolaVysek(const std::vector<TRadekVysky> &radky);

/// "Chyba v řádku " and the grid row.
[[nodiscard]] QString ChybaVRadku(int radek);

/// The rows whose diameter and height are both positive, in order, as
/// (diameter, height in decimetres).
[[nodiscard]] std::vector<TVyskaStromu> PrevezmiVysky(const std::vector<TRadekVysky> &radky);
