#pragma once

class TOddeleni;

// The corrections of a compartment that fill or recompute the thinning
// percentage, volume per hectare and volume of its species lines. Each
// treats its own storeys; while the model's switch probirky_Z_Tabulky is on
// it makes each storey current and runs the flat row's thinning command on
// it, otherwise it writes the values itself. Formula A rounds the volume per
// hectare before it multiplies by the thinning area, formula B after.

/// The model's thinning of every storey.
void DoplnModeloveProbirky(TOddeleni &Oddeleni);
/// Deductive storeys before their regeneration start, with stock and no
/// thinning yet: thinned on the rest of their area, by formula A.
void NavrhniProbirkyKromeInduktivnich(TOddeleni &Oddeleni);
/// Storeys with a thinning area, by formula B.
void DoplnKubikyProbirek(TOddeleni &Oddeleni);
/// The same, leaving the lines whose thinning the user typed.
void DoplnKubikyProbirekBezModrych(TOddeleni &Oddeleni);
/// Deductive storeys with a thinning area, by formula B.
void PrepoctiKubikyProbirekDeduktivnich(TOddeleni &Oddeleni);
/// The same outside stand groups with a PP protection code.
void PrepoctiKubikyProbirekDeduktivnichBezPP(TOddeleni &Oddeleni);
/// The same, only in the compartments of the fixed list of the Drubek unit.
void PrepoctiKubikyProbirekVybranychOddeleni(TOddeleni &Oddeleni);
