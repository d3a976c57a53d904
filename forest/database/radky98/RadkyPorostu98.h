#pragma once

class TOvr98;
class TOddeleni;
class TDilec;
class TPorost;

// The rows of the three upper levels: ODDELENI.DB (TOddeleni), DILEC.DB
// (TDilec) and POROST.DB (TPorost) with the stand's note in POR_POZN.DB.
//
// A reader fills the element from the current row of the level's cursor
// (TB_ODD, TB_DL, TB_Porost); the caller positions it, parents first. A writer
// writes the element into that row, which the caller has put into edit (or
// which an append left in edit), posts it and leaves it in edit. With
// `BezBarev` no colour column is read or written.
//
// Failures throw to the caller: ERadek98 (MapaSloupcu.h) names a missing
// column or a value that does not fit its column; the row then keeps its
// stored values and the element its marks. The only message of their own is
// the stand reader's " V porostu … už jsou zvláštní statuty.".

/// RId, Vazba, the element's name and ODD (through its setter), Puvodni_oznaceni.
void NactiOddeleniZRadku98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev);
/// ODD, then Puvodni_oznaceni := ODD. The main window also calls it once
/// TOvr98::NajdiOddeleni has found the row of a renumbered compartment.
void ZapisOddeleniDoRadku98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev);
void NactiDilecZRadku98(TDilec &Dilec, TOvr98 &Modul, bool BezBarev);
void ZapisDilecDoRadku98(TDilec &Dilec, TOvr98 &Modul, bool BezBarev);
/// The stand's columns, its special status from ZVL_STATUS and its
/// organisation levels (every level up to the last one set, 0 where a lower
/// level is not set, so that the set's positions are the levels). Its note
/// is read by the load walk (CtiPoznamku98).
void NactiPorostZRadku98(TPorost &Porost, TOvr98 &Modul, bool BezBarev);
/// The stand's columns, then its note (POR_TEXT_Vse) in POR_POZN rows.
void ZapisPorostDoRadku98(TPorost &Porost, TOvr98 &Modul, bool BezBarev);
