#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

/// The stand tables of the LHP database (the unit list, stands, stand
/// groups, plots, storeys, species, damage...) with their key columns and a
/// few data columns of each kind of value, in a SQLite file (created when
/// missing), for the tests and the benchmark of the LHP copy.
void VytvorVrstvuLHP(const QString &Soubor);

/// Writes the unit of a data folder's stand tables (the sample, the
/// synthetic unit) into the LHP layout under the unit's key: every stand
/// row keyed by its compartment, sub-compartment and stand, the data
/// columns taken by name; the compartment's ID is its ODD_ID.
void VlozJednotkuDoLHP(const QString &Soubor, const QString &SlozkaDat, qint32 Kod, qint32 Varianta,
                       const QString &Nazev);

/// Runs one statement with bound values on the database in `Soubor`.
void ProvedVLHP(const QString &Soubor, const QString &Prikaz, const QVariantList &Hodnoty = {});

/// The rows of a table that belong to the unit, every column but the unit's
/// key, in the order of all those columns.
[[nodiscard]] QList<QVariantList> RadkyJednotkyLHP(const QString &Soubor, const QString &Tabulka, qint32 Kod,
                                                   qint32 Varianta);
