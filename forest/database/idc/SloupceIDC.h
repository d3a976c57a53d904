#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <span>

class TElement;

namespace platform::data {
class Table;
}

// The tables of the IDC database as the row writers and readers see them:
// per table its key columns and then its further columns in the order of its
// insert, each with the published property it is written from and read into
// and the conversion on the way.

/// How a property becomes the value of a column.
enum class TPrevodIDC {
    Cele,        ///< the whole number
    CeleKladne,  ///< the whole number, NULL when it is 0 or less
    Text,        ///< the text unchanged
    TextOrez,    ///< the text without leading and trailing blanks
    Setiny,      ///< the real number rounded to hundredths
    CisloZTextu, ///< a number from a text, a decimal comma counting as a point; NULL for an empty text
    Datum,       ///< a date from the text "d.M.yyyy"; NULL when it is none
    Zvlastni,    ///< the writer's own rule
};

struct TSloupecIDC
{
    const char *Sloupec;
    /// The property written; nullptr for a column of the writer's own rule.
    const char *Pise;
    TPrevodIDC Prevod;
    /// The property read into; nullptr when the column is not read back.
    const char *Cte;
};

/// One table: how many of the key columns LHC_KOD, LHC_KOD_ID, ODD, ODD_ID,
/// DIL, POR, PSK, ETAZ, DR_ZKR lead its row, then its further columns.
struct TTabulkaIDC
{
    const char *Jmeno;
    int Klicu;
    std::span<const TSloupecIDC> Sloupce;

    /// Every column of the insert, the keys first.
    [[nodiscard]] QStringList SloupceVkladani() const;
    /// The key columns.
    [[nodiscard]] QStringList Klice() const;
};

namespace idc {
extern const TTabulkaIDC LHC, POROST, PREKRYV, PS_V_KU, POROST_SKUP, ETAZ, DREVINA, SKODY, DREV_ZALES, BEZLESI,
    JINE_POZ;
/// MAJETEK as the stand's writer fills it: LHC_KOD, LHC_KOD_ID, MAJ_KOD, MAJ_DRUH, MAJ_NAZ.
extern const TTabulkaIDC MAJETEK;
} // namespace idc

/// Appends the values of the table's further columns for the element; a
/// column of the writer's own rule takes `Zvlastni(column)`.
void PridejHodnoty(QVariantList &Hodnoty, TElement &Prvek, const TTabulkaIDC &Tabulka,
                   const std::function<QVariant(const QString &Sloupec)> &Zvlastni);

/// Reads the read-back columns of the current row into the element's
/// properties, each by the property's kind (NULL as 0 or the empty text, a
/// date as "d.M.yyyy").
void PrectiSloupce(TElement &Prvek, const TTabulkaIDC &Tabulka, const platform::data::Table &Radek);

/// A date column's value as "d.M.yyyy"; the empty text for NULL.
[[nodiscard]] QString DatumZeSloupce(const QVariant &Hodnota);
