#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The afforestation, beating-up and MZD checks: the afforestation rows of a
// storey against its clear area, felling, age and stocking, and the share
// of ameliorating and stabilising species (numbers 46 to 49, 59, 60, 92,
// 100, 112, 118).

[[nodiscard]] std::span<const TKontrola> KontrolyZalesneni();
