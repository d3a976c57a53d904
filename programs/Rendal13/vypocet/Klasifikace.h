#pragma once

#include <QString>

class TElement;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
struct TStavVypoctu;

// The classification of the stands of a compartment and their sums: the
// first phase fills the average stocking store, the second classifies every
// stand, stand group, storey and species line and adds them into the
// accumulators, the office and region lists and the thinning estimates.

/// The first phase over a selected compartment.
void PrvniFazeOddeleni(TOddeleni &oddeleni, TStavVypoctu &stav);

/// The second phase over a selected compartment. A storey with a rotation
/// below 1 is reported and computed with 100; a species line whose
/// abbreviation the code list lacks is reported once per abbreviation and
/// summed as another conifer or broadleaf by its species number.
void DruhaFazeOddeleni(TOddeleni &oddeleni, TStavVypoctu &stav);

/// The category class of a stand (1 to 3): the first character of its
/// governing category, 1 when that is no digit.
[[nodiscard]] int TridaKategorie(TPorost &porost, bool pravidlo31c);

/// The stand group "Neu", which holds the unplaced fellings and no stand.
[[nodiscard]] bool JeNeu(TPorostniSkupina &skupina);

/// A property by its name: its text, its whole number.
[[nodiscard]] QString Text(TElement &e, const char *jmeno);
[[nodiscard]] int Cele(TElement &e, const char *jmeno);

/// A real property, read from its text with a decimal comma or point.
[[nodiscard]] double Realne(TElement &e, const char *jmeno);
