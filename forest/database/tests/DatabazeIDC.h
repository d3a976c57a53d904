#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>

class QSqlDatabase;
class QSqlQuery;

/// Runs `Prace` on a connection of its own to the SQLite file.
void SeSouboremSQLite(const QString &Soubor, const std::function<void(QSqlDatabase &)> &Prace);

/// Runs the prepared statement with these values bound; throws the database's error.
void ProvedSQLite(QSqlQuery &Dotaz, const QVariantList &Hodnoty = {});

/// The tables of the IDC database with the columns its statements name, in a
/// SQLite file (created when missing), for the tests and benchmarks of the
/// IDC operations.
void VytvorDatabaziIDC(const QString &Soubor);

/// Adds a unit to the IDC database in `Soubor`: its LHC row named `Nazev` and
/// `Oddeleni` compartments, each with one stand, five stand groups of two
/// storeys with five species each (the first group designated `PrvniPSK`),
/// damage and afforestation per group, a category, non-forest and other land
/// and a parcel row: 84 data rows and one PARC_PL_JP row per compartment.
void VlozJednotkuIDC(const QString &Soubor, qint32 Kod, qint32 Varianta, const QString &Nazev, int Oddeleni,
                     const QString &PrvniPSK = QStringLiteral("1"));

/// The rows of a table of the IDC database in `Soubor` that belong to the unit.
[[nodiscard]] int RadkuJednotky(const QString &Soubor, const QString &Tabulka, qint32 Kod, qint32 Varianta);

/// Runs one statement of the test's own on the database in `Soubor` (a
/// trigger that makes a statement fail, a changed value).
void ProvedVDatabaziIDC(const QString &Soubor, const QString &Prikaz);
