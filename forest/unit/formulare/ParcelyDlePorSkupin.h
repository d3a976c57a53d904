#pragma once

#include "forest/model/obec/ELesObec.h"

#include <QString>

#include <memory>

// The parcel overlay of the GIS (P0333.DBF): which cadastral parcels, or
// parts of them, lie in which stand group and with what area. Rows are
// sorted by OddDilPorPsKuParcMinus and merged per parcel and stand.

/// One overlay record.
class TParcelyDlePorSkupin : public TOwnerEntity
{
    NEXOR_CLASS(TParcelyDlePorSkupin)
public:
    TParcelyDlePorSkupin() = default;

    /// The compartment number left-padded with "-" to 4 characters, then
    /// DIL, POR, KU_KOD, PAR_SKU_KN, PARCIS, PARPOD and PARCAST.
    [[nodiscard]] QString OddDilPorPsKuParcMinus() const;
    /// The group's number before its "/" when above 99, else three blanks.
    [[nodiscard]] QString TrojmCisloZNPorSkup() const;

    qint32 mNOdd = 0;
    QString mNDil, mNPor, mNPorSkup, mNPoznamka;
    double mNPlocha = 0;
    QString mNKategorie;
    qint32 mNKU_KOD = 0, mNKATPAR_KOD = 0;
    QString mNPAR_SKU_KN, mNPARCIS, mNPARPOD, mNPKCIS, mNPKPOD;
    qint32 mNPARCAST = 0;
    double mNPARVYM = 0, mNDETVYM = 0;
    QString mNPUPFL, mNPARZAR, mNKVALITA, mNDRUH_POZ;
    qint32 mNMAJ_DRUH = 0, mNMAJ_KOD = 0;
};

class TParcelyDlePorSkupinMN : public TLesniMnozina
{
    NEXOR_CLASS(TParcelyDlePorSkupinMN)
public:
    TParcelyDlePorSkupinMN();

    /// Appends a row per record of the dBase table at `cesta` whose ODDELENI
    /// is not 0, in table order; columns are found by name in any letter
    /// case (a name longer than dBase allows by its first 10 characters), a
    /// missing one leaves its field empty. Throws the table's error.
    void NactiParcelyZTabulky(const QString &cesta);
    /// A new set of the rows merged: neighbouring rows of one parcel in one
    /// stand add their areas; merged rows below 0.002 ha are left out. Sort
    /// the set by OddDilPorPsKuParcMinus first.
    [[nodiscard]] std::unique_ptr<TParcelyDlePorSkupinMN> SlucParcely();
    [[nodiscard]] QList<TParcelyDlePorSkupin *> Radky() { return PrvkyMnoziny<TParcelyDlePorSkupin>(this); }
};

void RegisterParcelyDlePorSkupinClasses();

/// Asks for the folder of the overlay table, starting in the one remembered
/// under "PrekryvParcel" of vqv.ini [DATABASE] ("C:\\" by default), and
/// remembers the folder chosen; the path of "P0333.DBF" in it, empty when
/// cancelled.
[[nodiscard]] QString VyberTabulkuPrekryvuParcel();
