#pragma once

#include <QList>
#include <QString>

#include <array>

namespace platform::data {
class Database;
}

/// One row of the outlook's growth table RustTab.DB: the growth group
/// ("SM", "BO", "DB" or "BK"), the site class, the age at which the curve
/// starts, the age to which it is followed and the stock there (m³/ha).
struct TRadekRustTab
{
    QString DR_ZKR;
    int BONITA = 0;
    int VEK = 0;
    int VEK_PRED = 0;
    double Z_HR_H = 0;
};

/// The rows of RustTab.DB of the code-list database, read by field name.
/// Throws platform::data::DataError when the table is missing or lacks a
/// field.
[[nodiscard]] QList<TRadekRustTab> RadkyRustTab(platform::data::Database &ciselnik);

/// The outlook growth table in memory: per growth group (0 SM, 1 BO, 2 DB,
/// 3 BK) 13 site blocks × 12 rows (base ages 10 to 120) × 25 columns (ages
/// 10 to 130 in steps of 5), each lookup a direct index computation.
class TKoefic
{
public:
    TKoefic();

    /// Clears the table and fills it from the rows; rows of another group
    /// or with VEK_PRED ≤ 0 are skipped, a later row overwrites an earlier
    /// one of the same cell.
    void NactiTabulkuZasob(const QList<TRadekRustTab> &radky);

    /// The growth value of a cohort of the base age at the age: between the
    /// rows below and above the base age at the same elapsed time. Site 0
    /// gives 0.
    [[nodiscard]] double ZasobaZTabulky(int skupina, int bonita, int vek, int zakladniVek) const;
    /// The young-stand value along the first row of the site block, between
    /// the columns of five-year steps. Site 0 gives 0.
    [[nodiscard]] double ZasobaMladehoPorostu(int skupina, int bonita, int vek) const;
    /// The first row age holding a value in the site block of the site,
    /// taken without the clamp to the group's range of sites.
    [[nodiscard]] int PrvniVekBloku(int skupina, int bonita) const;

private:
    static constexpr int Skupin = 4, Bloku = 13, Radku = 12, Sloupcu = 25;
    struct TBlok
    {
        std::array<std::array<double, Sloupcu + 1>, Radku + 1> Bunky{};
        int PrvniVek = 0;
        int PosledniVek = 0;
    };
    struct TSkupina
    {
        std::array<TBlok, Bloku + 1> Bloky;
        int NejvyssiBonita = 0;
        int NejnizsiBonita = 100;
    };

    [[nodiscard]] const TBlok *BlokProLookup(int skupina, int bonita) const;
    [[nodiscard]] static double Bunka(const TBlok &blok, int radek, int sloupec, double prazdna);

    std::array<TSkupina, Skupin> mSkupiny;
};
