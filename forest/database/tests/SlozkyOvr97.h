#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// Folders of the older ("97") stand database made from the table catalogue,
// for the tests of its module here and of the layers above it.

/// A suite folder with the code lists (sada/CISELNIK), a settings folder
/// (nastaveni, with vqv.ini pointing at the data folder and MANAGER "NE")
/// and a data folder (data/UNIT1) with its management-set folder (data/DEZ),
/// every table of the older layout, empty but for one LHC.DB row (ID 0);
/// the chooser's places point here.
class TSlozkyOvr97
{
public:
    TSlozkyOvr97();

    [[nodiscard]] QString Cesta(QStringView Relativni) const;
    [[nodiscard]] QString Data() const { return Cesta(u"data/UNIT1"); }
    [[nodiscard]] QString Dez() const { return Cesta(u"data/DEZ"); }
    [[nodiscard]] QString Ciselnik() const { return Cesta(u"sada/CISELNIK"); }
    [[nodiscard]] QString Vqv() const { return Cesta(u"nastaveni/vqv.ini"); }

    /// Sets a key of vqv.ini [DATABASE].
    void NastavVqv(const QString &Klic, const QString &Hodnota) const;
    /// Writes a stand table of the data folder anew without these columns
    /// (an older layout), keeping its rows.
    void BezSloupcu(const QString &Soubor, const QStringList &Sloupce) const;
    /// Appends a row to a table of the data folder (or of DEZ with a file
    /// there): the columns given, the others NULL.
    void Radek(const QString &Soubor, const QVariantMap &Hodnoty) const;
    /// Writes a table of the catalogue anew holding these rows (in one
    /// commit, for large fixtures).
    void Radky(const QString &Soubor, const QList<QVariantMap> &Radky) const;

private:
    QTemporaryDir mKoren;
};
