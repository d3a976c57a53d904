#pragma once

#include <QString>

// Numeric species codes of the older data (1 to 99, with gaps) and their
// positions 1 to 82 in the legacy species table, whose order they share.

/// The species number at position 1 to 82; 0 for any other position.
[[nodiscard]] int CisloDrevinyPodlePoradi(int Poradi);
/// The position 1 to 82 of a species number; 83 when the number is not used.
[[nodiscard]] int PoradiCislaDreviny(int Cislo);
/// The three-character abbreviation of a species number ("SM " for 1,
/// "SOU" for 99); three blanks for a number that is not used.
[[nodiscard]] QString ZkratkaDrevinyZCisla(int Cislo);
