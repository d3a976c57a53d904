#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The storey, stocking, species and stock checks: age against species rows
// and designation, stocking against the stock and usual values, species
// shares and repeats, site index and slenderness, and the stocks and
// felling volumes against the control values of the forest model (numbers
// 42 to 45, 55, 57, 58, 65, 66, 94, 95, 109 to 111, 113, 121, 129, 133).

[[nodiscard]] std::span<const TKontrola> KontrolyEtazi();
