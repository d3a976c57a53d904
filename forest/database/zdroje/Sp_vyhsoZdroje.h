#pragma once

#include "forest/model/obec/ELesObec.h"

// The data sources the chooser remembers: the folders of forest management
// units chosen before, kept in the stored element file "ZdrojeAdr.NEX".

/// One remembered data source.
class TZdroje : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TZdroje)
public:
    TZdroje() = default;

    [[nodiscard]] qint32 LHC_KOD() const { return mLHC_KOD; }
    void SetLHC_KOD(qint32 value) { mLHC_KOD = value; }
    [[nodiscard]] const QString &LHC_NAZ() const { return mLHC_NAZ; }
    void SetLHC_NAZ(const QString &value) { mLHC_NAZ = value; }
    [[nodiscard]] const QString &ZDROJ_ADR() const { return mZDROJ_ADR; }
    void SetZDROJ_ADR(const QString &value) { mZDROJ_ADR = value; }
    /// The moment of the last choice of this source, as a day number
    /// (days since 30.12.1899, the time as fraction).
    [[nodiscard]] double MDateTime() const { return mMDateTime; }
    void SetMDateTime(double value) { mMDateTime = value; }
    /// MDateTime as "d.M.yyyy H:mm:ss".
    [[nodiscard]] QString SDateTime() const;
    /// MDateTime negated: the greatest value marks the least recently chosen source.
    [[nodiscard]] double DateTimeJakoMinusFloat() const { return -mMDateTime; }

private:
    qint32 mLHC_KOD = 0;
    QString mLHC_NAZ;
    QString mZDROJ_ADR;
    double mMDateTime = 0;
};

/// The remembered sources (prefix "Zdroje").
class TZdrojeMN : public TLesniMnozina
{
    NEXOR_CLASS(TZdrojeMN)
public:
    TZdrojeMN();
};

/// Registers TZdroje and TZdrojeMN, so that the file of remembered sources
/// can be read back; further calls do nothing.
void RegisterZdrojeClasses();
