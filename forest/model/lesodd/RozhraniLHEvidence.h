#pragma once

#include <QtGlobal>

// What the element tree and the flat row ask of a set of management-evidence
// rows. The rows and their set belong to the database layer, which the model
// does not include; the set answers through this interface, and the rows are
// read by their published properties.

namespace platform::data {
class Table;
}

/// One month of the bark-beetle balance (m³).
struct TStavKurovce
{
    qint32 KonecnyStav = 0;
    qint32 Prirustek = 0;
    qint32 Ubytek = 0;
};

class TRozhraniLHEvidence
{
public:
    virtual ~TRozhraniLHEvidence() = default;

    /// The activity code table (Kod, POPIS, SRAFA) by which the rows name
    /// their activity; nil when none. The set does not own it.
    [[nodiscard]] virtual platform::data::Table *TabulkaCinnosti() const = 0;
    virtual void SetTabulkaCinnosti(platform::data::Table *table) = 0;
    /// Month `mesic` of the set's bark-beetle balance for the year `rok`:
    /// 0 the state before the year, 1 to 12 the months; zeros outside 0..12.
    [[nodiscard]] virtual TStavKurovce StavKurovce(qint32 rok, int mesic) = 0;
};
