#pragma once

#include "forest/model/porovnani/PorovnejOddeleni.h"

#include <array>
#include <memory>
#include <utility>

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
    static constexpr size_t PocetTextu = 16;

    explicit TTabulkaRozdilu(platform::data::Table &Tabulka);
    void Pridej(const TRadekRozdilu &Radek) override;

private:
    platform::data::Table &mTabulka;
    int mOdd;
    /// Each text column's field and width.
    std::array<std::pair<int, int>, PocetTextu> mTexty{};
};
