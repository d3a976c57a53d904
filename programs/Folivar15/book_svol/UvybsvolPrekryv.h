#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The renumbering overlay P0444.DBF as the designation list by it reads it:
// one row per old stand group with its old and new designation. The rows are
// read once and chosen, grouped and ordered here by their values; no value
// of the file and no path becomes query text.

namespace platform::data {
class Database;
class Table;
} // namespace platform::data

/// The unit numbers typed into the grid of "FSpsLhcP0444": per cell the
/// digits of its trimmed text, when it has any, in the grid's order (a
/// number typed twice stands twice). None: every unit of the overlay.
[[nodiscard]] QList<qint32> PodminkaLHC(const QStringList &bunky);

class TPrekryvP0444
{
public:
    /// Opens the dBase table at `cesta`; the rows of the units `lhc` (all
    /// rows when it is empty) are used. Raises the engine's error for a file
    /// that is no such table.
    TPrekryvP0444(const QString &cesta, QList<qint32> lhc);
    ~TPrekryvP0444();
    TPrekryvP0444(const TPrekryvP0444 &) = delete;
    TPrekryvP0444 &operator=(const TPrekryvP0444 &) = delete;

    /// The values of NOddeleni, each once, in their order.
    [[nodiscard]] QList<QVariant> NovaOddeleni() const;
    /// The values of Oddeleni of the rows of that new compartment, each once,
    /// in their order.
    [[nodiscard]] QList<QVariant> StaraOddeleni(const QVariant &nove) const;
    /// The rows of that new and old compartment (DILEC, POROST, SKUPINA,
    /// NODDELENI, NDILEC, NPOROST), ordered by old sub-compartment, stand and
    /// stand group, as the overlay of the list.
    [[nodiscard]] std::unique_ptr<platform::data::Table> Radky(const QVariant &nove, const QVariant &stare) const;

private:
    [[nodiscard]] bool ZvolenaLHC(const QVariant &lhc) const;

    std::unique_ptr<platform::data::Database> mDatabaze;
    std::unique_ptr<platform::data::Table> mTabulka;
    QList<qint32> mLhc;
};
