#pragma once

class TOddeleni;
class THlaseniOprav;

// The corrections of a compartment that bring the management data of its
// storeys and stand groups into line with the unit's management-set code
// list and with the category and special-status tables. Each marks what it
// changed; what a correction cannot do for want of a table goes to
// `Hlaseni` when given, and the elements stay as they were.

/// Rotation, regeneration period and start from the storey's management
/// set; all three 0 for a set the code list lacks.
void UpravPocObnObmytObnDleLumbra(TOddeleni &Oddeleni);
/// The management way of each stand group from the set of its oldest
/// storey (the first of equal ages); 0 for a set the code list lacks.
void UpravHosp_zpDleHS(TOddeleni &Oddeleni);
/// The management set of every storey as the management-set tables
/// determine it; each change is told.
void NastavHSdleLumbra(TOddeleni &Oddeleni);
/// A regeneration start that is a non-zero multiple of ten raised by one.
void UpravPocatekObnovyNa1(TOddeleni &Oddeleni);

/// MZD from the management set wherever the storey must carry one.
void DoplnMZD(TOddeleni &Oddeleni);
/// The same, sparing an MZD the user typed.
void DoplnMZDBezModrych(TOddeleni &Oddeleni);
/// MZD cleared wherever the storey need not carry one.
void SmazMZDKdeNemaByt(TOddeleni &Oddeleni);
/// MZD from the management set where the storey must carry one and has none.
void DoplnMZDKdeChybi(TOddeleni &Oddeleni);

/// The categories of every stand from the source the model's switch selects.
void DoplnKategorie(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The special statuses of every stand from the same source.
void DoplnZvlSt(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The source's special statuses, keeping those the user typed and
/// replacing the others.
void DoplnZvlStBezModrych(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The source's special statuses added to every status the stand has.
void DoplnZvlSTBezSmazaniVsech(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The stand notes by category (with the stand texts of the category
/// tables first when the model's switch says so).
void DoplnPoznamkyDleKategPor(TOddeleni &Oddeleni);
/// DAN "N" for the main category 10 outside the zones A and B, else "A".
void DoplnDanDleKategorie(TOddeleni &Oddeleni);
