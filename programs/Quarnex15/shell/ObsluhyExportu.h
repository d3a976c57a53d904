#pragma once

class TPrev_hl;

/// Binds the buttons that export the unit to the data standard: each uses
/// the item lists of zorvan.ini (the state forest's edition ZIR.INI) in the
/// program's folder, and the window's unit is replaced afterwards.
void PripojObsluhyExportu(TPrev_hl &Prev_hl);
