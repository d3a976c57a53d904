#pragma once

class TPrev_hl;

/// Binds the batch corrections of the checklist "Typy úprav" and the
/// conditional edits and text replacement.
void PripojObsluhyUprav(TPrev_hl &Prev_hl);
