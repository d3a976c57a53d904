#pragma once

#include "forest/model/tabulky/TabulkaMZD.h"

namespace platform::data {
class Database;
}

/// The MZD table MelDRVyhl.DB of a management-set database, with the columns
/// oHS, LT, hDR, p and DR, read in the table's order as stored (TTabulkaMZD
/// normalises the texts).
class TMelDRVyhlZTabulky : public MelDRVyhlSource
{
public:
    explicit TMelDRVyhlZTabulky(platform::data::Database &Databaze);

    /// std::nullopt when the folder has no MelDRVyhl.DB; a missing column
    /// throws platform::data::DataError.
    [[nodiscard]] std::optional<QList<strlt_MZD>> ZaznamyMelDRVyhl() override;

private:
    platform::data::Database &mDatabaze;
};
