#pragma once

#include "programs/Jamolt/vypocet/Uetglob.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

/// A storey as the walk of the stand tables hands it over.
struct TEtazHS
{
    QString Oznaceni;  ///< ODD, DIL, POR, PSK and ETAZ run together, for messages
    QString Kategorie; ///< after the overlaps
    int HS = 0;
    int Obmyti = 0;
    int ObnDoba = 0;
    int Vek = 0;
    int Zakm = 0;
    double Plocha = 0; ///< ETAZ_PP, or the stand group's PSK_P
};

/// A species row of a storey: its abbreviation, the NKOD of its code-list
/// row (none when the list lacks it), ZAST as text, the site, STAV_ZPRAC
/// when the table has it, and DR_ZAS_CELK.
struct TDrevinaHS
{
    QString DR_ZKR;
    std::optional<int> NKOD;
    QString ZAST;
    int BON_A = 0;
    std::optional<QString> STAV_ZPRAC;
    double Zasoba = 0;
};

/// A proposal row of a storey: its kind (10 regeneration felling, 11
/// thinning), the NKOD of its species, STAV_ZPRAC and N_Objem.
struct TNavrhHS
{
    int DruhVykonu = 0;
    std::optional<int> NKOD;
    std::optional<QString> STAV_ZPRAC;
    double Objem = 0;
};

/// The sums of the harvest percentages per management-set record: each
/// storey, its species and proposals added as they come, then the
/// aggregation into the subtotals, the mature stands, the normal clearing
/// and the aggregates.
class TSoucetHS
{
public:
    /// A storey with its species and proposals. A species without an
    /// abbreviation is named in a message and left out.
    void PridejEtaz(const TEtazHS &etaz, const std::vector<TDrevinaHS> &dreviny, const std::vector<TNavrhHS> &navrhy);

    /// The records in key order, then the aggregates "1", "2", "3" and "Cel"
    /// that received a record; the plan years from the unit's first and last
    /// year (10 when they give less than 1).
    [[nodiscard]] std::vector<TZaznamHS> SectiAgregace(int rokOd, int rokDo);

private:
    std::map<QString, TZaznamHS> mZaznamy; ///< by key in lower case
};

/// The bark factor of a code: 1, or under bark (0.86956 for the codes 40 to
/// 98, 0.90909 for the others) when STAV_ZPRAC reads 2 or less.
[[nodiscard]] double FaktorKury(int kod, const std::optional<QString> &stavZpracovani);
