#pragma once

#include "forest/database/tests/SlozkyModulu.h"

#include <QStringList>
#include <QVariantMap>

// Folders of the older ("97") stand database made from the table catalogue,
// for the tests of its module here and of the layers above it.

/// The folders of a stand database (TSlozkyModulu) with every table of the
/// older layout, empty but for one LHC.DB row (ID 0).
class TSlozkyOvr97 : public TSlozkyModulu
{
public:
    TSlozkyOvr97();

    /// Writes a stand table of the data folder anew without these columns
    /// (an older layout), keeping its rows.
    void BezSloupcu(const QString &Soubor, const QStringList &Sloupce) const;
    /// Appends a row to a table of the data folder (or of DEZ with a file
    /// there): the columns given, the others NULL.
    void Radek(const QString &Soubor, const QVariantMap &Hodnoty) const;
    /// Writes a table of the catalogue anew holding these rows (in one
    /// commit, for large fixtures).
    void Radky(const QString &Soubor, const QList<QVariantMap> &Radky) const;
};
