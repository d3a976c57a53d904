#pragma once

#include <memory>

// Synthetic compartments, shared by the benchmarks and the unit generator.
//
// A compartment at a realistic size for the benchmarks of the element tree:
// 100 stands (20 sub-compartments of 5), 5 stand groups
// each, 2 storeys each, 5 species lines each = 5,000 species lines. Stands
// are one character, as the stand tables hold them.

class TLHC;
class TOddeleni;

namespace lesodd_bench {

constexpr int Dilcu = 20, PorostuNaDilec = 5, SkupinNaPorost = 5, EtaziNaSkupinu = 2, DrevinNaEtaz = 5;
constexpr int Drevin = Dilcu * PorostuNaDilec * SkupinNaPorost * EtaziNaSkupinu * DrevinNaEtaz;

/// The classes registered, messages kept off the console and questions
/// answered yes, so the figures measure the model and not the terminal.
void Priprav();

/// A unit holding the synthetic compartment 12.
[[nodiscard]] std::unique_ptr<TLHC> PostavOddeleni();

// The synthetic unit: 50, 500 or 2,000 compartments of ordinary size, each
// of 2 sub-compartments of 3 stands of 2 stand groups, 2 storeys each and 2
// species lines each (12 stand groups, 24 storeys, 48 species lines), so
// the largest holds about 100,000 species lines. Ages, rotations, forest
// types, zones, regions, management sets, afforestation, organisational
// levels, categories, stocking, stock, and planned fellings, thinnings and
// cleanings vary from element to element as in a real unit.

constexpr int OddeleniMalehoCelku = 50, OddeleniStrednihoCelku = 500, OddeleniVelkehoCelku = 2000;
constexpr int SkupinNaOddeleni = 12, EtaziNaOddeleni = 24, DrevinNaOddeleni = 48;

/// Compartment `cislo` (from 1) of the synthetic unit, owned by the caller.
[[nodiscard]] std::unique_ptr<TOddeleni> PostavOddeleniCelku(int cislo);

// A compartment with what the management book prints, at the large unit's
// average size: 10 stands (2 sub-compartments of 5) with 14 stand groups,
// 21 storeys and 50 species lines, stand and group descriptions, damage,
// afforestation, thinnings and cleanings, and nature protection that only
// some groups of a stand have.

constexpr int PorostuKnihy = 10, SkupinKnihy = 14, EtaziKnihy = 21, DrevinKnihy = 50;

/// A unit holding that compartment, number 7.
[[nodiscard]] std::unique_ptr<TLHC> PostavOddeleniKnihy();

} // namespace lesodd_bench
