#pragma once

#include <QString>

#include <array>
#include <vector>

class TOddeleni;
struct TUdajeSeznamu;

namespace platform::data {
class Database;
}

// The recapitulation of the management book ("Rekapitulace hospodářské
// knihy"): per stand its area, stock, fellings, cleanings and afforestation
// (TREKAP.DB), and per category class the extent of cleanings and thinnings
// (TREKVYCH.DB), collected in the first phase.

/// The values of a stand, in the order of their fields.
enum THodnotaRekapitulace {
    RkPlocha,
    RkZasoba,
    RkObjemTV,
    RkPlochaTV,
    RkObjemTO,
    RkPlochaTO,
    RkProrezavky,
    RkZalesneni1, // afforestation of kinds 1 to 6 follow in order
    RkPocetHodnot = RkZalesneni1 + 6
};

struct TRadekRekapitulace
{
    int odd = 0;
    QString dil, por;
    std::array<double, RkPocetHodnot> h{};
};

/// A kind of tending in a category class: the treated area (each area
/// once), the multiplied area (area × interventions), the urgent treated
/// area and the urgent weighted area (area × urgency weight).
struct TRozsahVychovy
{
    double manipulacni = 0, nasobna = 0, manipulacniNalehava = 0, nasobnaNalehava = 0;
};

/// The kinds of tending in the order of their codes 100, 140, 200, 240.
enum TDruhVychovy { DvProrezavky, DvProrezavkyDo40, DvProbirky, DvProbirkyDo40, DvPocet };

/// Per category class (0 all, 1 commercial, 2 protection, 3 special
/// purpose) and kind of tending.
using TVychovaTrid = std::array<std::array<TRozsahVychovy, DvPocet>, 4>;

class TRekapitulace
{
public:
    /// Adds a row per stand of the compartment, in the order met, with what
    /// its stand groups hold ("Neu" adds nothing), and its tending to the
    /// stand's category class (clamped to 1..3).
    void PridejOddeleni(TOddeleni &oddeleni, bool pravidlo31c);
    /// Class 0 as the sum of the classes 1 to 3.
    [[nodiscard]] TVychovaTrid Vychova() const;

    std::vector<TRadekRekapitulace> porosty;

private:
    TVychovaTrid mVychova{};
};

/// TREKAP.DB, a row per stand, and TREKVYCH.DB, its 16 rows class by class.
void ZapisRekapitulaci(platform::data::Database &databaze, const TRekapitulace &rekapitulace,
                       const TUdajeSeznamu &lhc);
