#pragma once

#include "forest/database/standard/PrenasecZeStandardu.h"

#include <QChar>
#include <QString>

class TLHC;

// The reader of one data file of the data-exchange standard (PP.FST,
// BZL.FST, JP.FST, LHC.FST) and the importer that turns its lines into
// elements of a unit, as the forest management unit walks a folder of such
// files. Both come with the legacy-data subsystem.

/// The standard's fixed column numbers that the walk reads.
namespace SloupecStandardu {
constexpr int ODD = 7;
constexpr int DIL = 8;
constexpr int POR = 9;
constexpr int PSK = 22;
constexpr int ETAZ = 37;
constexpr int DR_ZKR = 62;
constexpr int BZL = 82;
constexpr int JP = 87;
} // namespace SloupecStandardu

/// A reader of one data file. A file that cannot be opened gives a reader
/// that is at its end at once; a reader sought to the end of its file
/// reports Konec after its next line read.
class TPrenasecZeStandarduData : public TPrenasecZeStandardu
{
public:
    /// The separator of repeated values, from the file header.
    [[nodiscard]] virtual QChar OddelovacMeziNasobnymiHodnotami() const = 0;
    /// The number of data lines the header gives.
    [[nodiscard]] virtual int PocetDatovychRadku() const = 0;
    virtual void SetCisloNactenehoRadku(int Cislo) = 0;
    /// The byte offset in the file of the line read last.
    [[nodiscard]] virtual qint64 SeekRadku() const = 0;
    /// The end of data is judged by the line count alone.
    virtual void SetKonecJenDleRadku(bool Hodnota) = 0;
    /// Each line is parsed only as far as its ODD column.
    virtual void SetCistJenPoODD(bool Hodnota) = 0;
    /// ODD of the line read last.
    [[nodiscard]] virtual qint32 CisloOddeleni() const = 0;
    /// Moves the file to a byte offset.
    virtual void Seek(qint64 Pozice) = 0;
    /// Moves the file to its end.
    virtual void SeekNaKonec() = 0;
    /// Refills the read buffer at the current file position.
    virtual void NactiBlok() = 0;
    /// The value of a column of the line read last, by the standard's
    /// column number (SloupecStandardu).
    [[nodiscard]] virtual QString HodnotaSloupce(int Sloupec) const = 0;
    /// The value of the line read last at a position of the header, as the
    /// carrier holds it; a reader that keeps its values outside the carrier
    /// gives it without filling the carrier.
    [[nodiscard]] virtual QString HodnotaNaPozici(int Pozice);
};

/// The importer: applies the current line of its reader to the unit it is
/// bound to. With Nastavuj on, the line's key columns set the unit header
/// (with LHC_KOD also PUVOD_DAT := PUVOD_DAT_PP) and select or create,
/// inside the current compartment, the elements its designation names (with
/// NevytvaretNoveOddeleni on, ODD only sets the current compartment's number
/// and never starts a new one); with Nastavuj off, the line's other columns
/// are written into the elements so selected.
class TImportStandardPP_FST
{
public:
    virtual ~TImportStandardPP_FST() = default;

    /// Binds the importer to the unit's tree.
    void Navaz(TLHC &LHC) { mLHC = &LHC; }
    void SetOddelovac(QChar Hodnota) { mOddelovac = Hodnota; }
    void SetJmenoTextFile(const QString &Hodnota) { mJmenoTextFile = Hodnota; }
    void SetPUVOD_DAT_PP(const QString &Hodnota) { mPUVOD_DAT_PP = Hodnota; }
    void SetNastavuj(bool Hodnota) { mNastavuj = Hodnota; }
    void SetNevytvaretNoveOddeleni(bool Hodnota) { mNevytvaretNoveOddeleni = Hodnota; }
    void SetInput(TPrenasecZeStandarduData *Prenasec)
    {
        mInput = Prenasec;
        mVstupRozvrzen = false;
    }

    [[nodiscard]] QChar Oddelovac() const { return mOddelovac; }
    [[nodiscard]] const QString &JmenoTextFile() const { return mJmenoTextFile; }
    [[nodiscard]] const QString &PUVOD_DAT_PP() const { return mPUVOD_DAT_PP; }
    [[nodiscard]] bool Nastavuj() const { return mNastavuj; }
    [[nodiscard]] bool NevytvaretNoveOddeleni() const { return mNevytvaretNoveOddeleni; }

    /// Applies the reader's current line (TTool.Execute).
    virtual void Execute() = 0;

protected:
    TLHC *mLHC = nullptr;
    TPrenasecZeStandarduData *mInput = nullptr;
    /// Cleared when the input changes: an importer that lays out the
    /// columns of its input's header does it again.
    bool mVstupRozvrzen = false;

private:
    QChar mOddelovac;
    QString mJmenoTextFile;
    QString mPUVOD_DAT_PP;
    bool mNastavuj = false;
    bool mNevytvaretNoveOddeleni = false;
};
