#pragma once

class TPrev_hl;

/// Binds the window's imports of data-standard folders, the comparison of
/// two sources and the stand texts from other data.
void PripojObsluhyStandardu(TPrev_hl &Prev_hl);
