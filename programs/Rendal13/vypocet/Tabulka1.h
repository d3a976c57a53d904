#pragma once

struct TAkumulatory;

namespace platform::data {
class Database;
}

// The work tables of table 1 (TABULKA1.DB, by category) and of the felling
// indicators (TABULKAE.DB, by category group), and the computed indicators
// of the unit header.

/// The seven indicators of the unit header, rounded half to even except
/// the minimum tending extent.
struct TUkazateleLHC
{
    double MVYCH_DO40 = 0;
    int TEZ_PROC = 0;
    int LHC_IND = 0;
    int LHC_IND_TV = 0;
    int LHC_IND_TO = 0;
    int ETAT_TVYB = 0;
    int NOR_PAS = 0;
    friend bool operator==(const TUkazateleLHC &, const TUkazateleLHC &) = default;
};

/// Totals the category list into "Cel", rolls the category groups up into
/// their sums, writes both tables in place of the previous ones and gives
/// the header's indicators. The sums are left as the tables show them.
TUkazateleLHC ZapisDataTabulky1AUkazatelu(platform::data::Database &databaze, TAkumulatory &a,
                                          double rokyPlatnosti);
