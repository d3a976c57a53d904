#pragma once

#include "forest/model/obec/ELesObec.h"

#include <memory>

// The list of forest management units that other programs keep in stored
// element files: per unit its code, name, plan validity, folders of data,
// maps, rasters and contour lines, display and print options; beside it the
// raster folders and the map rectangles. The classes hold data only.

class TLesniStringListElement;
class TRectEntity;

/// One forest management unit of the list.
class TpolozkaSeznamuCelku : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TpolozkaSeznamuCelku)
public:
    TpolozkaSeznamuCelku() = default;

    /// LHC_KOD_P0110_SC when it is not 0, else LHC_KOD_Sc.
    [[nodiscard]] qint32 LHC_KOD_nebo_P0110_KOD_SC() const;

    // The three print options and their texts: "tisknout", "netisknout",
    // "podle dat"; a written text is compared lower-cased, any other gives
    // RozhodniSeSam.
    [[nodiscard]] TAnoNeRozhodniSeSam VychDo40_SC() const { return mVychDo40; }
    void SetVychDo40_SC(TAnoNeRozhodniSeSam value) { mVychDo40 = value; }
    [[nodiscard]] TAnoNeRozhodniSeSam RamcSmern_SC() const { return mRamcSmern; }
    void SetRamcSmern_SC(TAnoNeRozhodniSeSam value) { mRamcSmern = value; }
    [[nodiscard]] TAnoNeRozhodniSeSam AdresaNeniSoucastiJmena_SC() const { return mAdresaNeniSoucastiJmena; }
    void SetAdresaNeniSoucastiJmena_SC(TAnoNeRozhodniSeSam value) { mAdresaNeniSoucastiJmena = value; }

    /// The item's colour (0x00BBGGRR).
    [[nodiscard]] qint32 Barva() const { return mBarva; }
    void SetBarva(qint32 value) { mBarva = value; }
    /// "zelená", "žlutá", "šedá", "bílá" for the four colours of the list,
    /// "neznam" for any other.
    [[nodiscard]] QString ColorStr_SC() const;
    /// One of the four texts exactly (case included); any other gives white.
    void SetColorStr_SC(const QString &value);

private:
    qint32 mLHC_KOD = 0;
    QString mLHC_NAZ, mLHP_OD, mLHP_DO;
    qint32 mLHC_KOD_ID = 0, mLHC_KOD_P0110 = 0;
    QString mAdresarObecnychDat, mAdresarMapy, mAdresarRastru, mAdresarVrstevnic, mAdresarPomDat,
        mAdresarSpolecnychPomDat, mTypDatLHP, mTypMapyLHP;
    bool mNasobneRastry = false, mZobrazovatRastry = false, mZobrazovatRastryNahore = false,
         mZobrazovatVrstevnice = false, mNacitatMapuCelLHC = false, mNacitatVrstevnice = false,
         mSouvisleZobrazeni = false;
    qint32 mVirtualScale = 0;
    bool mOsnovy = false, mLHEvidence = false;
    QString mOdkornene;
    bool mViditelny = false;
    TAnoNeRozhodniSeSam mVychDo40 = TAnoNeRozhodniSeSam::Ano;
    TAnoNeRozhodniSeSam mRamcSmern = TAnoNeRozhodniSeSam::Ano;
    TAnoNeRozhodniSeSam mAdresaNeniSoucastiJmena = TAnoNeRozhodniSeSam::Ano;
    qint32 mBarva = 0;
};

/// The list of units (prefix "POL_LHC").
class TpolozkaSeznamuCelkuMN : public TLesniMnozina
{
    NEXOR_CLASS(TpolozkaSeznamuCelkuMN)
public:
    TpolozkaSeznamuCelkuMN();
    ~TpolozkaSeznamuCelkuMN() override;

    /// The sections [ProhledavaneDisky] and [NacitaneFormaty] of "vqv.ini" in
    /// the program's settings folder, read on the first call (a missing file
    /// or section is reported and gives an element without list); later
    /// calls return the same element, which the set owns.
    [[nodiscard]] TLesniStringListElement *ProhledavaneDisky();
    [[nodiscard]] TLesniStringListElement *NacitaneFormaty();

private:
    std::unique_ptr<TLesniStringListElement> mProhledavaneDisky, mNacitaneFormaty;
    QString mAdresarPomDatu, mTriditLHC, mAdresaMojeMapSQL;
    bool mMistoRozhodnutiDokumenty = false;
};

/// One raster folder.
class TAdresarRastru : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TAdresarRastru)
public:
    TAdresarRastru() = default;

    /// The stored colour; a non-empty one without a leading "$" gets it, and
    /// keeps it from then on.
    [[nodiscard]] QString BarvaRastru();
    void SetBarvaRastru(const QString &value) { mBarvaRastru = value; }

private:
    QString mAdresarRastru, mBarvaRastru, mVrstvaRastru;
};

/// The raster folders (prefix "AdrRastr").
class TAdresarRastruMN : public TLesniMnozina
{
    NEXOR_CLASS(TAdresarRastruMN)
public:
    TAdresarRastruMN();
};

/// One map rectangle: a map folder and the rectangle as a child element.
class TObdelniky : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TObdelniky)
public:
    TObdelniky() = default;

    /// The first child rectangle; a new one is made and added when there is none.
    [[nodiscard]] TRectEntity *RecEnti();

private:
    QString mAdresarMapy1;
};

/// The map rectangles (prefix "OBDEL").
class TObdelnikyMN : public TLesniMnozina
{
    NEXOR_CLASS(TObdelnikyMN)
public:
    TObdelnikyMN();
};
