#pragma once

#include <memory>

// The element tree from old-plan records: the unit header from the first
// record, and compartment by compartment the sub-compartments, stands (one
// per owner of a sub-compartment), stand groups with their storey, species
// lines with damage, and planting. The records of a compartment, of a
// sub-compartment and of a stand group follow one another.

class TLHC;
class TOddeleni;
class TUnivStareLHPSoubor;

namespace platform::ui {
class Progress;
}

/// Fills the unit header from the current record; the name and the plan's
/// dates come from the unit's row of SEZLHC00.DB in the suite's CISELNIK
/// when it has one.
void NactiLHC_LHP(TLHC &LHC, const TUnivStareLHPSoubor &Ctenar);

/// A new compartment read from every record of the compartment that starts
/// at the current record; the reader stands afterwards on the first record
/// of the next compartment or at its end. A sub-compartment letter that
/// comes back later in the compartment is said and its records are passed
/// over.
[[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_LHP(TUnivStareLHPSoubor &Ctenar,
                                                           platform::ui::Progress *Prubeh);
