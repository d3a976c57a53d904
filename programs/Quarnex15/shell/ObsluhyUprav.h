#pragma once

class TPrev_hl;

/// Binds the batch corrections of the checklist "Typy úprav".
void PripojObsluhyUprav(TPrev_hl &Prev_hl);
