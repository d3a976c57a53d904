#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The text-length checks (number 117): texts of the stands, stand groups and
// lands no longer than the data standard allows, one finding per text.

[[nodiscard]] std::span<const TKontrola> KontrolyDelekTextu();
