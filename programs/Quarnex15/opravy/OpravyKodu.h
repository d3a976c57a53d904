#pragma once

class TOddeleni;
class THlaseniOprav;

// The corrections of a compartment that fill the codes of the site and the
// legal setting of its areal elements: terrain type and group, vegetation
// zone, site series and forest type of non-forest and other land, the
// targets derived from the forest type, nature protection and the zones of
// the national park. Each marks what it changed.

/// The terrain type of every stand group from the second character of its
/// forest type ("E" and "N" and other characters keep it; a forest type
/// shorter than two characters clears it).
void DoplnTER_TYPDleLT(TOddeleni &Oddeleni);
/// The terrain group of every stand group with a terrain type, by one of two
/// mappings (`ProSLPZelvory`: the edition for the university forest enterprise).
void DoplnTerenniSkupinu(TOddeleni &Oddeleni, bool ProSLPZelvory);
/// The vegetation zone of stand groups, non-forest and other land from the
/// forest type or the site series, else the stand's and then the
/// compartment's prevailing zone; `PrepsatModre`: typed values too.
void DoplnLVS(TOddeleni &Oddeleni, bool PrepsatModre);
/// The site series of non-forest and other land from the forest type, else
/// the prevailing one of the stand and then of the compartment.
void DoplnSLTdoBzlJp(TOddeleni &Oddeleni, bool PrepsatModre);
/// An empty forest type of non-forest and other land from the prevailing
/// one of the stand and then of the compartment.
void DoplnLTdoBzlJp(TOddeleni &Oddeleni, bool PrepsatModre);
/// PLT from the forest type by the PLT table, in full or in its shortened
/// look-up, and the management-set target of stand groups.
void DoplnPLTzLT(TOddeleni &Oddeleni);
void DoplnPLTzLTDleStandardu(TOddeleni &Oddeleni);
void DoplnCIL_HSzLT(TOddeleni &Oddeleni);

/// Nature protection of every areal element from the stand's categories.
void DoplnOchranuPrirody(TOddeleni &Oddeleni);
/// The code 0 taken out of the multiple protection codes.
void ZrusNuloveNasobneHodnoty(TOddeleni &Oddeleni);
/// National park 42 with the zone of the stand's highest special status of
/// 1 to 4 (status minus one) in its stand groups, non-forest and other
/// land; a stand without such a status keeps its codes.
void DoplnNPaZonyTarvik(TOddeleni &Oddeleni);
