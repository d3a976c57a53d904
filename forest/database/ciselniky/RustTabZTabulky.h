#pragma once

#include "forest/model/tabulky/RustoveTabulky.h"

namespace platform::data {
class Database;
}

/// The growth table RustTab.DB of a code-list database: its first four
/// fields are the index (species-group code, absolute site index, age and the
/// fourth number), then the columns BEZNPRIR, Z_HR_H and CELKPROD by name.
class TRustTabZTabulky : public RustTabSource
{
public:
    explicit TRustTabZTabulky(platform::data::Database &Databaze,
                              QString NazevTabulky = QStringLiteral("RustTab.DB"));

    /// Throws platform::data::DataError when the table is missing or lacks
    /// a column, the engine's error for a damaged file.
    [[nodiscard]] QList<TRadekRustoveTabulky> ZaznamyRustTab() override;

private:
    platform::data::Database &mDatabaze;
    QString mNazevTabulky;
};
