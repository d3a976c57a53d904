#pragma once

#include <QString>

#include <map>
#include <vector>

namespace platform::data {
class Database;
}

namespace sorbel {

// The form-height coefficients of the relascope program: per species of its
// species list the rows of the coefficient table, the form height JVT of a
// species at an age and a mean stem, the volume group whose table-stock
// equations give the table stock, and the reading of grid texts as numbers.

inline const QString SorDrev = QStringLiteral("Sor_drev");
inline const QString SorKoefTab = QStringLiteral("Sor_Koef");

/// One coefficient row: JVT = A + B·h + C·h² for MIN_VEK ≤ age < MAX_VEK
/// and MIN_D ≤ d < MAX_D.
struct TKoefDrev
{
    double MIN_VEK = 0;
    double MAX_VEK = 0;
    double MIN_D = 0;
    double MAX_D = 0;
    double A = 0;
    double B = 0;
    double C = 0;
};

/// The coefficients of one abbreviation of the species list.
struct TSorDrev
{
    int NKOD = 0;
    QString CKOD_SOR;
    int NKOD_SOR = 0;
    std::vector<TKoefDrev> Radky;
};

/// The coefficient store: the join of the species list and the coefficient
/// table of the program folder, read once at start.
class TFSorKoef
{
public:
    /// Reads the rows of Sor_Koef joined to Sor_drev on NKOD_SOR, in the
    /// order of the coefficient table; an abbreviation's first row gives its
    /// codes. A missing table throws platform::data::DataError.
    void NactiKoeficienty(platform::data::Database &db);
    void UvolniKoeficienty() { mDreviny.clear(); }

    /// The form height of the first row of the abbreviation that covers the
    /// age and the mean diameter; 0 when none does.
    [[nodiscard]] double SpoctiJVT(const QString &zkratka, int vek, double d, double h) const;

    [[nodiscard]] const std::map<QString, TSorDrev> &Dreviny() const { return mDreviny; }

private:
    std::map<QString, TSorDrev> mDreviny;
};

/// The grid's text as a number: trimmed, blank gives `vychozi`, as does a
/// text that is not a number (decimal comma or point).
[[nodiscard]] double CisloZTextu(const QString &text, double vychozi);

/// A computed number as the grids show it: the shortest text that reads
/// back as the same number, with a decimal comma.
[[nodiscard]] QString TextCisla(double cislo);

/// The volume group of an abbreviation (without regard to case), the table
/// group of the table-stock equations; empty for one the table lacks.
[[nodiscard]] QString SkupinaObjemu(const QString &zkratka);

/// A species of the species list, as the chooser shows it.
struct TDrevinaSeznamu
{
    QString CKOD;
    int NKOD = 0;
    QString POPIS_CS;
};

/// Every species of Sor_drev ordered by NKOD.
[[nodiscard]] std::vector<TDrevinaSeznamu> SeznamDrevin(platform::data::Database &db);

/// The numeric code of an abbreviation in Sor_drev; 0 when it has none.
[[nodiscard]] int KodDreviny(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka);

} // namespace sorbel
