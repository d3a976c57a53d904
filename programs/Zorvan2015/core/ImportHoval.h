#pragma once

#include <QList>
#include <QString>

class TLesniCelek;

// "Vygeneruj data pro Hoval": the national park's stand structure built from
// its inventory table (a dBase table), starting from the unit's current
// compartment.

/// One row of the inventory table.
struct TRadekHoval
{
    qint32 Oddeleni = 0;
    QString Dilec;
    QString Porost;
    QString Kats; ///< categories separated by ","
    QString Tvl;  ///< the target management set
    QString Management;
    QString Zona;
};

/// Reads the columns ODDELENI, DILEC, POROST, KATS, TVL, MANAGEMENT and
/// ZONA of every row that is not deleted. Throws the table's error, or
/// names the first column the table lacks.
[[nodiscard]] QList<TRadekHoval> NactiTabulkuHoval(const QString &Cesta);

/// Builds the rows into the unit: a row of another compartment renumbers
/// the current one (the first row) or adds a compartment, a new
/// sub-compartment or stand is added (a "-" one is named instead), and each
/// stand takes its categories and its current stand group the park's values
/// (PSK "99 ", CIL_HS, TypManag, NP_KOD 66, NP_Z_KOD). Compartment changes
/// save without asking; the asking switch is restored however the run ends.
/// Says "hotovo" at the end. False when a level could not be added.
bool VygenerujDataProHoval(TLesniCelek &Celek, const QList<TRadekHoval> &Radky);
