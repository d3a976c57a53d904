#pragma once

#include <memory>

// A synthetic compartment at a realistic size, shared by the benchmarks of
// the element tree: 100 stands (10 sub-compartments of 10), 5 stand groups
// each, 2 storeys each, 5 species lines each = 5,000 species lines.

class TLHC;

namespace lesodd_bench {

constexpr int Dilcu = 10, PorostuNaDilec = 10, SkupinNaPorost = 5, EtaziNaSkupinu = 2, DrevinNaEtaz = 5;
constexpr int Drevin = Dilcu * PorostuNaDilec * SkupinNaPorost * EtaziNaSkupinu * DrevinNaEtaz;

/// The classes registered, messages kept off the console and questions
/// answered yes, so the figures measure the model and not the terminal.
void Priprav();

/// A unit holding the synthetic compartment 12.
[[nodiscard]] std::unique_ptr<TLHC> PostavOddeleni();

} // namespace lesodd_bench
