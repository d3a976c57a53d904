#pragma once

#include "forest/model/ELesObec.h"

#include <array>

// The management-set (HS) tables of the management-set folder held as
// forest sets: the list of management sets, thinning percentages by age and
// the assignment matrix's forest-type header and management-set cells, with
// the regeneration-felling percentages.

/// Whether Item equals one entry of the comma list (blanks removed from the list only).
[[nodiscard]] bool JeVSeznamuCarkou(const QString &List, const QString &Item);
/// Per cent of the stock felled for regeneration in the decade of Age.
[[nodiscard]] int ProcentoObnovniTezby(int Age, int Rotation, int Period);
/// Per cent of the stock left after the regeneration fellings of the decades before Age.
[[nodiscard]] double ZbyvajiciZasobaProcent(int Age, int Rotation, int Period);

/// One management set.
class TCisHs : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TCisHs)
public:
    TCisHs() = default;
    /// Age at which regeneration begins.
    [[nodiscard]] qint32 POC_OBNOVY() const;
    [[nodiscard]] const QString &JdeDoSestavDTO() const { return mJdeDoSestavDTO; }
    /// "N" when the text (blanks removed) begins with N, else "A".
    void SetJdeDoSestavDTO(const QString &value);
    /// The intervention code at an age ("t<percent>", "o", "v10" or "p1").
    [[nodiscard]] QString DruhZasahuDleVeku(int Age) const;

    qint32 mCISLO_HS = 0;
    QString mNAZEV_HS;
    qint32 mHOSP_ZP = 0;
    qint32 mOBMYTI = 0;
    qint32 mOBN_DOBA = 0;
    QString mPovolenaTezbaPod80DleObmyti = QStringLiteral("A");
    qint32 mMZD = 0;
    qint32 mPOC_PROR = 0;
    qint32 mPOC_PROB = 0;
    qint32 mPOC_MYTKLID = 0;
    QString mODVOZ_TEZ;

private:
    QString mJdeDoSestavDTO = QStringLiteral("A");
};

class TCisHsMN : public TLesniMnozina
{
    NEXOR_CLASS(TCisHsMN)
public:
    TCisHsMN();
    /// The numbers of the sets left out of the DTO reports, joined by ",".
    [[nodiscard]] QString HScoNejdouDoSestavDTO();
};

/// Thinning percentages at the ages 10, 15, ..., 100.
class TProbirkaDez : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TProbirkaDez)
public:
    TProbirkaDez() = default;
    /// The k-th percentage, k limited to 1..19.
    [[nodiscard]] qint32 ProcTV(int k) const;
    /// The percentage at an age, interpolated between the five-year columns.
    [[nodiscard]] qint32 ProcentoProbirkyVeVeku(int Age) const;
    [[nodiscard]] bool DrevinaVSeznamu(const QString &Species) const { return JeVSeznamuCarkou(mDrevina, Species); }

    QString mDrevina;
    QString mPodminka;
    std::array<qint32, 19> mProcTV{};
};

class TProbirkaDezMN : public TLesniMnozina
{
    NEXOR_CLASS(TProbirkaDezMN)
public:
    TProbirkaDezMN();
};

constexpr int PocetSloupcuDez = 36;

/// One header row of the assignment matrix: the forest types of the columns.
class TLesTypDez : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TLesTypDez)
public:
    TLesTypDez() = default;
    std::array<QString, PocetSloupcuDez> mSlLesTyp;
};

class TLesTypDezMN : public TLesniMnozina
{
    NEXOR_CLASS(TLesTypDezMN)
public:
    TLesTypDezMN();
    /// The column (0 to 35) of a forest type, the last match winning; a code
    /// not found is retried with its first two characters; -1 when none.
    [[nodiscard]] int SloupecLesnihoTypu(const QString &Code);

private:
    int NajdiSloupec(const QString &code);
};

/// One row of the assignment matrix: the management set of each column.
class THospSoubDez : public TObecnyLesniPrvek
{
    NEXOR_CLASS(THospSoubDez)
public:
    THospSoubDez() = default;
    /// The text of the column, else of the nearest non-empty column to its left.
    [[nodiscard]] QString SloupecVlevoNeprazdny(int Column) const;

    qint32 mCisRad1 = 0;
    std::array<QString, PocetSloupcuDez> mSlHospSoub;
};

class THospSoubDezMN : public TLesniMnozina
{
    NEXOR_CLASS(THospSoubDezMN)
public:
    THospSoubDezMN();
    /// Index of the last row numbered Number; -1 when none.
    [[nodiscard]] int IndexRadku(qint32 Number);
};

/// Registers the management-set classes above (once per process).
void RegisterLesCisOrDezClasses();
