#pragma once

#include <QString>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <utility>

namespace platform::data {
class Database;
class Table;
}

// Rows written straight into the stand tables of a data folder, past the
// stand database module and its table rules: fixtures of the row
// operations here and of the level readers and writers above.

class TRadkyOvr98
{
public:
    using THodnoty = std::initializer_list<std::pair<const char16_t *, QVariant>>;

    explicit TRadkyOvr98(const QString &SlozkaDat);
    ~TRadkyOvr98();
    TRadkyOvr98(const TRadkyOvr98 &) = delete;
    TRadkyOvr98 &operator=(const TRadkyOvr98 &) = delete;

    /// Appends a row with these values to the table (its file name).
    void Pridej(const QString &Tabulka, THodnoty Hodnoty);
    /// The same with the values by column name.
    void Pridej(const QString &Tabulka, const QVariantMap &Hodnoty);
    /// Sets a column of the row of that ID.
    void Uprav(const QString &Tabulka, qint64 Id, const char16_t *Sloupec, const QVariant &Hodnota);
    /// Sets the counter of ID.DB.
    void NastavCitac(const QString &Citac, qint64 Hodnota);

    /// A compartment under the unit row `VazbaLHC` with a row in every stand
    /// table below it: sub-compartments "A" and "B", each with stand "1"
    /// (two stand groups " 1" and " 2", each with a note and storey "1" aged
    /// 50 of species SM and BK, each species with damage of kind 1, and the
    /// storey with a proposal row of every kind 0 to 7, 10, 11 and 12) and
    /// stand "2" without stand groups; both stands with non-forest land 1,
    /// other land 2, other area 3, category "10", special status "55" and a
    /// note. The rows take the identifiers from `Id` on, one each.
    void CeleOddeleni(qint64 VazbaLHC, int Odd, qint64 Id);

private:
    platform::data::Table &Tabulka(const QString &Soubor);
    /// Appends a row with VAZBA and ID and these values; returns its ID.
    qint64 Dite(const QString &Tabulka, qint64 Vazba, qint64 &Id, THodnoty Hodnoty = {});
    void DetiPorostu(qint64 Porost, qint64 &Id);

    std::unique_ptr<platform::data::Database> mData;
    std::map<QString, std::unique_ptr<platform::data::Table>> mTabulky;
};

/// The rows a cursor shows from its first, as "column=value" texts of these
/// columns separated by blanks.
[[nodiscard]] QStringList RadkyTabulky(platform::data::Table &Tabulka, const QStringList &Sloupce);

/// The rows of every stand table of a data folder as tabledump lists them,
/// by file name.
[[nodiscard]] QMap<QString, QString> VypisTabulek(const QString &Slozka);
