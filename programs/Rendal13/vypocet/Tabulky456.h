#pragma once

struct TAkumulatory;
struct TStavVypoctu;
class TOddeleni;

namespace platform::data {
class Database;
}

// The work tables of tables 4 to 6: areas and stocks by category class and
// rotation (TABULKA4.DB), by category class and forest form with selection
// forest apart (TABULKA5.DB) and areas by cadastral area (TABULKA6.DB).

/// Adds the compartment to tables 5 and 6; the second phase gives every
/// compartment, also one outside the restriction list.
void SectiTabulky5a6Oddeleni(TOddeleni &oddeleni, TStavVypoctu &stav);

/// The three tables in place of the previous ones.
void ZapisDataTabulek4az6(platform::data::Database &databaze, const TAkumulatory &a);
