#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The category, special-status, nature-protection and forest-type checks:
// the stand's categories and statuses against the per-stand tables, the
// order of its categories, the protection codes and PLT of its area
// elements, the forest types of its non-stocked land and the further forest
// types of a stand-group note (numbers 8, 120, 124 to 126, 128, 135).

[[nodiscard]] std::span<const TKontrola> KontrolyKategorii();
