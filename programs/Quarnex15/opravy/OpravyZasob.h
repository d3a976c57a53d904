#pragma once

#include <QtGlobal>

class TOddeleni;
class THlaseniOprav;

// The corrections of a compartment that recompute or repair the growing
// stock of the species lines and the area shares of the storeys, mark how
// values were entered, move the stand ten years forward and compare the
// stored stocks with the model's control values. Each marks what it
// changed. A storey whose area, or whose stand group's area, a rule would
// divide by is 0 stays as it is and is named in `Hlaseni` (or in a message
// when no report is given).

// ---- entry colours ----
/// The way of entry and the coloured stock cell of every species line from
/// its storey's M_Z_ZASOBY.
void DoplnBarvyDleM_Z_ZASOBY(TOddeleni &Oddeleni);
/// The model's entry colours of the compartment, marking edited each storey
/// and afforestation line that had no aqua cell and has one now. `Konflikt`
/// tells whether a species line shows its stock entered two ways.
void NastavBarvyZadani(TOddeleni &Oddeleni, bool &Konflikt);

// ---- stock reductions and recomputations ----
/// Stocks of spruce, fir, pine and beech reduced for zone II.AB of the park.
void SnizZasobyZona2AB(TOddeleni &Oddeleni);
/// The same for zone II.C.
void SnizZasobyZona2C(TOddeleni &Oddeleni);
/// Stocks from the yield table, shares and stocking in storeys of
/// M_Z_ZASOBY 4; a table stock the user typed is kept.
void VypoctiZnovuZasoby(TOddeleni &Oddeleni);
/// Stocks of coppice oak from the oak-coppice table.
void UpravZasobyVymladkovehoDubu(TOddeleni &Oddeleni);
/// A storey whose stocks mostly carry bark over the control values gets the
/// control values on every line.
void SpravOdkorneneZasoby(TOddeleni &Oddeleni);
/// The absolute site index computed from height and age, in storeys older
/// than 35 years; a typed one that changes turns yellow.
void PrepoctiAbsolutniBonity(TOddeleni &Oddeleni);

// ---- areas and shares ----
/// The reduced storey areas of every stand group.
void PrepoctiParcialniPlochy(TOddeleni &Oddeleni);
/// The stock per hectare from the total and the actual storey area.
void PrepoctiZasobuNaHa(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The total stock from the stock per hectare and the actual storey area.
void PrepoctiCelkovouZasobu(TOddeleni &Oddeleni);
/// PODIL_ET from the storey's area, or (when PODIL_ET was typed) the area
/// from PODIL_ET; nothing when both were typed.
void VypoctiPodil_EtAEtaz_PS(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The storeys converted to the layout of 2011: shares, stocking and stock
/// per hectare from the actual areas, then the reduced areas.
void PrepocetEtaziNa2011(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The 2011 conversion of the second method: shares and total stocks from
/// the actual areas, then the reduced areas.
void PrepocetEtaziMetodika2011(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);

// ---- ten years forward ----
/// Heights, diameters and stocks of every species line grown ten years by
/// the growth models, every storey ten years older; colours reset.
void PosunVekO10Let(TOddeleni &Oddeleni);

// ---- stock check ----
/// The stored stocks summed by how they compare with the control values.
struct TRozdilyZasob
{
    qint32 nahoHa = 0, doluHa = 0, odkoHa = 0, prikHa = 0, sprHa = 0;
    qint32 nahoCEL = 0, doluCEL = 0, odkoCEL = 0, prikCEL = 0, sprCEL = 0;
};
/// Per species line: equal to the control value (spr), below it within 1 of
/// the value without bark (odko), else below (dolu), above it within 1 of
/// the value with bark (prik), else above (naho); per hectare and in total.
[[nodiscard]] TRozdilyZasob SpoctiRozdilyZasob(TOddeleni &Oddeleni);
