#pragma once

class TRamecPrevodu;

namespace platform::data {
class Table;
}

// Stand-database runs of PrevodMezi98 (the source under DataNacist, the
// target under DATA of vqv.ini, one folder as both refused) that apply
// corrections to each compartment on the way, or none.

/// The model's thinning of every storey, proposed while the source is attached.
void DoplneniModelovychProbirek(TRamecPrevodu &Ramec);
/// The required MZD share of every storey that lacks an MZD text.
void DoplneniProcentaMZD(TRamecPrevodu &Ramec);
/// The stand data moved ten years forward.
void Postarseni(TRamecPrevodu &Ramec);
/// The management sets of every storey from the management-set tables,
/// after the species lines were sorted by share, the placeholder groups and
/// storeys removed and MZD cleared in the storeys that need none; each
/// changed set is told.
void NacteniHS(TRamecPrevodu &Ramec);
/// Every compartment read and written unchanged.
void NacteniDalsichLT(TRamecPrevodu &Ramec);
/// Every stand's whole text from the stand-text table (keys ODD, DIL, POR,
/// text POR_TEXT_string); a stand the table lacks keeps its text and is named.
void NacteniTextuPorostu(TRamecPrevodu &Ramec, const platform::data::Table &TbHoltek);
