#pragma once

#include "forest/database/tests/SlozkyModulu.h"

#include <QMap>
#include <QString>

// Folders of a stand database made from the table catalogue, for the tests of
// the stand database module here and of the layers above it.

/// The folders of a stand database (TSlozkyModulu) with the code lists and
/// the empty templates of the current generation.
class TSlozkyOvr98 : public TSlozkyModulu
{
public:
    /// The templates in the layout of these editions (a mask of TVydani).
    explicit TSlozkyOvr98(unsigned Vydani = 0);

    /// Sets a key of dez.ini [ObecneParametry].
    void NastavDezIni(const QString &Klic, const QString &Hodnota) const;

    /// Writes the stand and management-set tables anew in the oldest layout:
    /// without every column an upgrade adds, the use texts of non-forest,
    /// other land and other areas 40 characters wide, without ZvlSt.DB, and
    /// the management-set folder without PorKtg.DB.
    void StaryFormat() const;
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
