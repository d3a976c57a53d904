#pragma once

#include "programs/Volmark/core/Oznaceni.h"

#include <QString>

#include <vector>

namespace platform::data {
class Database;
}
class TZapisnik;

// The stand list of the stand database: the stored stands in designation
// order, filtered by whether they are computed; the keys of new stands (a
// deleted stand's free slot first); the duplicate check of stand codes; and
// the storing of the notebook with them.

struct TPolozkaSeznamu
{
    int KLIC = 0;
    TOznaceni Oznaceni;
    int VEK = 0;
    double PLOCHA = 0;
    QString KODPOROSTU;
    bool VYPOCTENO = false;
    bool SOUHRN = false;
};

/// The stored stands ordered by unit, compartment, sub-compartment, stand
/// and stand group: the computed ones with `vypoctene`, the others with
/// `nevypoctene` (neither: none).
[[nodiscard]] std::vector<TPolozkaSeznamu> SeznamPorostu(platform::data::Database &db, bool vypoctene,
                                                         bool nevypoctene);

/// Reserves a stand row for a new stand: the first free slot, else the
/// largest key plus one. The key.
int NovyKlic(platform::data::Database &db);

/// Builds the stand code of the notebook's designation into its
/// `KodPorostu`; whether another stand than its own key carries it.
bool JeDuplicitni(platform::data::Database &db, TZapisnik &zapisnik);

/// "Duplicitní kód porostu. Má se přesto uložit ?"; false only for No.
bool PotvrdDuplicitu();

/// Stores the notebook ("Uložení porostu do databáze"): a duplicate stand
/// code only after the question, a new key when it has none, every species
/// with the current class width and first centre, the stand with the
/// designation and its code. Whether it was stored.
bool UlozZapisnik(platform::data::Database &db, TZapisnik &zapisnik);
