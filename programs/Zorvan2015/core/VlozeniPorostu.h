#pragma once

#include <QString>

class TLHC;

// "Vlož porost do dílce": a new stand put into the middle of the current
// sub-compartment, the stands from there on shifting their letters by one.

/// Sorts the stands of the current sub-compartment by POR when they are not
/// in ascending order (plain character comparison).
void SeradPorostyDilce(TLHC &Lhc);

/// Adds a stand "-" as the stand row's "Pr" does and moves it in front of
/// the stand `Pred` of the current sub-compartment: it takes that stand's
/// letter, every later stand the next one's, and the last stand the letter
/// after its own ("Dotaz na označování porostu." offers to skip "i" after
/// "h" and "l" after "k"). The new stand becomes current, it and the stands
/// after it are marked edited. A last stand already at "z" is refused
/// before anything is added. Whether a stand was inserted.
bool VlozPorostPred(TLHC &Lhc, const QString &Pred);
