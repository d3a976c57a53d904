#pragma once

#include "forest/model/porovnani/PorovnejOddeleni.h"

#include <memory>

namespace platform::data {
class Database;
class Table;
}

// The difference table Rozdily.DB: one row per difference of two sources.

/// The Paradox table Rozdily.DB of `Databaze`'s folder written anew, empty,
/// with its 17 fields and no index, and opened.
[[nodiscard]] std::unique_ptr<platform::data::Table> VytvorTabulkuRozdilu(platform::data::Database &Databaze);

/// The rows appended to an open difference table.
class TTabulkaRozdilu final : public TRadkyRozdilu
{
public:
    explicit TTabulkaRozdilu(platform::data::Table &Tabulka) : mTabulka(Tabulka) {}
    void Pridej(const TRadekRozdilu &Radek) override;

private:
    platform::data::Table &mTabulka;
};
