#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <span>

// The designation checks: letters of sub-compartments and stands and their
// complete series, storey designations with their age-class number and
// index, the stand-group designation built from its storeys, and the stand
// that holds nothing (numbers 1 to 6, 56, 82 to 87, 122, 130, 131, 137).

[[nodiscard]] std::span<const TKontrola> KontrolyOznaceni();

/// The age-class number of a storey designation: its first two characters
/// without blanks ("0" when nothing remains) as a whole number, -2 when
/// they are none.
[[nodiscard]] int CisloVekoveTridy(const QString &etaz);
