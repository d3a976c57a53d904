#pragma once

#include <QString>

// Small routines that the stand-table layer and its neighbours share.

class TEntity;

namespace platform::data {
class Table;
}

/// True when the data set is missing, closed or shows no row.
[[nodiscard]] bool JeDatasetPrazdny(const platform::data::Table *Dataset);
/// The value to hundredths, an exact half to the even neighbour (the rule of
/// Zaokrouhli2).
[[nodiscard]] double ZaokrouhliNaSetiny(double Hodnota);
/// The distinct names of the set's elements in the order they first occur,
/// separated by commas; names are compared whole ("AB" is not "A").
[[nodiscard]] QString SeznamRuznychJmen(TEntity &Mnozina);
