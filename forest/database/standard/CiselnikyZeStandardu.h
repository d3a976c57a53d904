#pragma once

class TLesniMnozina;
class TPrenasecZeStandardu;
class TmajetkyMN;

// Code lists and owners of a forest management unit read from files of the
// national data-exchange standard (the code-list files Cis_0xx.FST, the
// owners' data file Maj.FST).

/// Adds one element to the set per line of the code-list file, named by the
/// line's number: each column that the element publishes as a property of
/// the column's name fills it with the column's text. Other columns are
/// skipped. Errors of the reader or of a property's setter reach the caller;
/// the elements made before stay in the set.
void NactiCiselnikZeStandardu(TPrenasecZeStandardu &Prenasec, TLesniMnozina &Mnozina);

/// The same for the owners' data file: column MAJ_KOD fills the owner's
/// property MAJ_KOD_C, and so on for every column.
void NactiMajetkyZeStandardu(TPrenasecZeStandardu &Prenasec, TmajetkyMN &Majetky);
