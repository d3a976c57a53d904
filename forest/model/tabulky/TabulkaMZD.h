#pragma once

#include <QList>
#include <QString>

#include <optional>

// Minimum shares of soil-improving and stabilising species (MZD) by forest
// type: the built-in decree table, or the table of the management-set folder
// (MelDRVyhl.DB) once one is read.

/// One row of an MZD table.
struct strlt_MZD
{
    int oHS = 0;  // management-set number
    QString LT;   // forest types, each followed by ","
    QString hDR;  // the prevailing species the row is for, or empty
    int p = 0;    // minimum share in percent
    QString DR;   // improving species, each enclosed in ","
};

/// Where the records of MelDRVyhl.DB of a management-set folder come from.
class MelDRVyhlSource
{
public:
    virtual ~MelDRVyhlSource() = default;
    /// The records in file order as stored; std::nullopt when the folder has
    /// no MelDRVyhl.DB. A file that cannot be read throws the data-access
    /// error.
    [[nodiscard]] virtual std::optional<QList<strlt_MZD>> ZaznamyMelDRVyhl() = 0;
};

/// Improving species and minimum share that apply to a forest type.
struct TMZDDleLT
{
    QString DR;  // improving species, each enclosed in ","; empty when none
    int p = -1;  // minimum share; -1 when no row applies
};

/// The MZD table in use: the built-in table until a management-set folder's
/// table is read.
class TTabulkaMZD
{
public:
    /// Reads the table of the source; a source without the file, or a file
    /// without records, selects the built-in table. A load replaces every row
    /// of an earlier one.
    void NactiMelDrVyhl(MelDRVyhlSource &Zdroj);
    /// Selects the built-in table (the unit start).
    void NastavVestavenou();
    /// Whether the built-in table is in use.
    [[nodiscard]] bool JeVestavena() const;

    /// Row Radek (from 1) of the table in use. Rows 1 to 89 always exist (an
    /// empty row where a read table is shorter); others throw
    /// std::out_of_range.
    [[nodiscard]] strlt_MZD MZDZaznam(int Radek) const;
    /// The improving species and minimum share for a forest type and the
    /// prevailing species of a storey.
    [[nodiscard]] TMZDDleLT MZDDleLT(const QString &LT, const QString &PrevladajiciDrevina) const;
    /// Whether Drevina is an improving species for the forest type and the
    /// prevailing species.
    [[nodiscard]] bool JeMelioracniDleMZD(const QString &Drevina, const QString &LT,
                                          const QString &PrevladajiciDrevina) const;

private:
    [[nodiscard]] const QList<strlt_MZD> &Radky() const;

    QList<strlt_MZD> mNactene; // empty: the built-in table is in use
};
