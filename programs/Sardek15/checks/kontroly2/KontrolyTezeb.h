#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The felling, thinning and area checks: the proposed cleanings, thinnings
// and regeneration fellings of the storeys against each other and against
// the stand group's area, and the areas of stand groups and lands against
// their measured and base areas (numbers 50 to 54, 62 to 64, 67 to 69, 89
// to 91, 93, 96, 98, 104, 114, 136, 138 to 140).

[[nodiscard]] std::span<const TKontrola> KontrolyTezeb();
