#pragma once

#include "programs/Volmark/prumerka/Uprumerk.h"

class TZapisnik;

// The fixed-column text of a VADUZ registration caliper: labelled lines of
// the compartment, stand and date, a list of trees and a table of heights,
// read into the notebook with the caliper's species mapped.

inline const QString OpravteDrevinu = QStringLiteral(" Duplicita drevin. \r  Opravte drevinu!");

/// Whether the text has a tree list and a compartment or stand line.
[[nodiscard]] bool JeVaduz(const QStringList &radky);

/// The species of the trees of at least 8 cm, in their first order.
[[nodiscard]] QStringList DrevinyVaduz(const QStringList &radky);

/// The check of the grid (OK): as for the other calipers, but two species
/// of one code are refused.
[[nodiscard]] QString KontrolaVaduz(const std::vector<TPrirazeniDreviny> &radky);

/// The notebook emptied and filled: a record per grid row in grid order, the
/// designation text, name and date, the trees counted in their classes and
/// the mean height of each species from its sampled heights. The notebook
/// is recorded but not saved.
void PrevedVaduz(const QStringList &radky, const std::vector<TPrirazeniDreviny> &prirazeni, TZapisnik &zapisnik);
