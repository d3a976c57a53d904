#pragma once

#include <QStringList>

class TLHC;

// The stand computations and intervention proposals of the main window, on
// the unit in memory: nothing is written to the database; what changes is
// marked edited and saved with the compartment.

/// Writes the flat row's action properties, in order, on the current
/// elements of the unit; the row lives for this call only.
void ProvedAkceRadku(TLHC &lhc, const QStringList &akce);

/// The interventions that the proposal buttons toggle.
enum class TZasah { Prorezavka, TV, TO, Zalesneni };

/// Proposes the intervention on the current storey when the storey has
/// none of it, or cancels it when it is planned or leaves traces (volumes,
/// urgency, afforestation lines). True when it cancelled; false when it
/// proposed or there is no current storey.
bool NavrhniNeboZrusZasah(TLHC &lhc, TZasah zasah);
