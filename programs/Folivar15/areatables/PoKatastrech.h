#pragma once

#include "programs/Folivar15/areatables/CilTisku.h"
#include "programs/Folivar15/areatables/E_leslhc.h"

// The two summaries of a unit by district and cadastral area: by kind of land
// (wooded, non-forest, other, outside PUPFL) and by parcel category. Every
// cadastral area is a row, grouped by district with a subtotal after each
// district and the grand total last.

/// The target of a summary; only the summary by kind of land writes RTF
/// lines and output records.
struct TVolbyPoKatastrech : TCilTisku
{
    /// The compartments summed (a set, or the rows of the compartment query).
    TZdrojOddeleni oddeleni;
};

/// The summary by kind of land. On the printer the document must be begun.
void TiskniPoKatastrech(const TVolbyPoKatastrech &volby);
/// The summary by parcel category (Czech only; no RTF lines, no records).
void TiskniPodleKategoriiParcel(const TVolbyPoKatastrech &volby);

/// The Czech heading of the column a field of PoKatast.db comes from, its
/// lines joined by blanks; empty for another name.
[[nodiscard]] QString NadpisPolePoKatastrech(const QString &pole);

/// Puts the cadastral areas in order of district, then number (the key
/// Okres × 10⁹ + number); an area whose key is 999999999999999 or more stays
/// in front in its old order.
void SeradKatastry(TSumarLHC &sumar);
