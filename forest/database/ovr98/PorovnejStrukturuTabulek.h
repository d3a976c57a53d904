#pragma once

namespace platform::data {
class Table;
}

/// Writes one row into `Rozdily` (its field Poznamka) for each column that
/// one of the open tables A and B has and the other lacks, names compared
/// without regard to case: first the columns of A missing in B, in A's
/// order ("V tabulce <B> chybí pole <column>"), then those of B missing in A.
/// A table is named by its file name.
void PorovnejStrukturuTabulek(const platform::data::Table &A, const platform::data::Table &B,
                              platform::data::Table &Rozdily);
