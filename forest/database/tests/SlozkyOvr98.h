#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// Folders of a stand database made from the table catalogue, for the tests of
// the stand database module here and of the layers above it.

/// A suite folder with the code lists (sada/CISELNIK), a settings folder
/// (nastaveni, with vqv.ini pointing at the data folder and MANAGER "NE")
/// and a data folder (data/UNIT1) with its management-set folder (data/DEZ)
/// written from the empty templates; the chooser's places point here.
class TSlozkyOvr98
{
public:
    /// The templates in the layout of these editions (a mask of TVydani).
    explicit TSlozkyOvr98(unsigned Vydani = 0);

    [[nodiscard]] QString Cesta(QStringView Relativni) const;
    [[nodiscard]] QString Data() const { return Cesta(u"data/UNIT1"); }
    [[nodiscard]] QString Dez() const { return Cesta(u"data/DEZ"); }
    [[nodiscard]] QString Ciselnik() const { return Cesta(u"sada/CISELNIK"); }
    [[nodiscard]] QString Vqv() const { return Cesta(u"nastaveni/vqv.ini"); }

    /// Sets a key of vqv.ini [DATABASE].
    void NastavVqv(const QString &Klic, const QString &Hodnota) const;
    /// Sets a key of dez.ini [ObecneParametry].
    void NastavDezIni(const QString &Klic, const QString &Hodnota) const;

    /// Writes the stand and management-set tables anew in the oldest layout:
    /// without every column an upgrade adds, the use texts of non-forest,
    /// other land and other areas 40 characters wide, without ZvlSt.DB, and
    /// the management-set folder without PorKtg.DB.
    void StaryFormat() const;

private:
    QTemporaryDir mKoren;
};

/// Writes every code list of the catalogue (with the files a switch selects
/// instead), empty, into `Slozka`: those without columns of the catalogue as
/// KOD, POPIS, identcis and KODOB.
void VytvorCiselniky(const QString &Slozka);

/// A digest of each file of a folder and its sub-folders (our folder lock
/// left out), for checks that nothing was written.
[[nodiscard]] QMap<QString, QByteArray> OtiskySlozky(const QString &Slozka);

/// The layout of the Paradox tables of a folder, in the form of the golden
/// files of testdata/prazddata: "FILE key=N", then "  COLUMN T[ width]".
[[nodiscard]] QString SchemaSlozky(const QString &Slozka);
