#pragma once

#include "forest/model/prezcele/LHCPrezCeleSloupce.h"

// Shared by the files of the flat stand row: how a column reaches its
// element and the computed columns.

class TLHCPrezCele;
template <class T> class TPropertyBuilder;

/// The element of the level for a read: nil on an unbound row, or with
/// `hlidane` when a level on the way is empty.
[[nodiscard]] TElement *PrvekProCteni(TLHCPrezCele &radek, TUrovenRadku uroven, bool hlidane);
/// The element of the level by the "Vzdy" walk (a missing level is
/// created); nil only on an unbound row.
[[nodiscard]] TElement *PrvekProZapis(TLHCPrezCele &radek, TUrovenRadku uroven);
/// Marks an element written through the row as real data (no longer a
/// placeholder made by a read, which is not saved).
void OznacZapsany(TElement *element);

/// A storey designation: a blank or a digit, a digit, a blank or a small letter.
[[nodiscard]] bool OznaceniEtazeVPoradku(const QString &etaz);
/// A group designation: items between slashes that each pass the storey rule.
[[nodiscard]] bool OznaceniSkupinyVPoradku(const QString &psk);

/// Declares the computed columns, after the data columns.
void VypocteneSloupce(TPropertyBuilder<TLHCPrezCele> &p);
