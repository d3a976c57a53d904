#pragma once

#include "forest/model/obec/ELesObec.h"

// Administrative decisions concerning stand groups (permits, orders): who
// applied, what for, their dates and validity and their type, named through
// the decision-type code list of the code-list container.

/// One decision.
class TRadekRozhodnuti : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TRadekRozhodnuti)
public:
    TRadekRozhodnuti() = default;

    /// The stored kind; "S" while it is empty.
    [[nodiscard]] QString DruhRozh() const;
    void SetDruhRozh(const QString &value) { mDruhRozh = value; }
    /// DruhRozh followed by TypRozh, without blanks ("S12").
    [[nodiscard]] QString JedinecnyTyp() const;
    /// The Popis of the decision type of JedinecnyTyp in the code-list
    /// container: "*" when the list lacks it, "*0" for an empty list, "nil"
    /// without a container.
    [[nodiscard]] QString TypRozh_nazev();
    /// ODD right-aligned in 4 characters, then DIL, POR and PSK ("   7a12").
    [[nodiscard]] QString OddDilPorPsk() const;
    /// The same with every blank as "-" ("---7a12").
    [[nodiscard]] QString OddDilPorPskMinus() const;

private:
    qint32 mODD = 0;
    QString mDIL, mPOR, mPSK, mMAJ_KOD;
    qint32 mMAJ_DRUH = 0;
    QString mCisJedn, mDruhRozh;
    qint32 mTypRozh = 0;
    QString mVec, mZadatel, mDatum_Podani, mDatum_vydani, mDatum_Doruceni, mDatum_Odvolani,
        mDatum_Vyrizeni_Odvolani, mDatum_Pravni_moc, mPlatnost_OD, mPlatnost_DO, mPoznamka;
};

/// The decisions (prefix "R_ROZHOD").
class TRadekRozhodnutiMN : public TLesniMnozina
{
    NEXOR_CLASS(TRadekRozhodnutiMN)
public:
    TRadekRozhodnutiMN();
};
