#pragma once

class TPrev_hl;

/// Binds the selections ("Výběry", by the MZD decree, by species), the
/// loading of values from a table and the two changes of division.
void PripojObsluhyVyberu(TPrev_hl &Prev_hl);
