#pragma once

class TPrev_hl;

/// Binds the two buttons that write six-digit cadastres into a table: the
/// GIS area table P0110.dbf (its folder remembered under MARVIK of vqv.ini)
/// and any Paradox or dBase table (remembered under TABProOprKuNa6), by
/// "ciselnik/9_6_Win.DB" of the suite's folder.
void PripojObsluhyKatastru(TPrev_hl &Prev_hl);
