#pragma once

#include "forest/model/obec/ELesObec.h"

#include <array>

namespace platform::data {
class Table;
}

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
    /// The last columns holding `code` and `zkraceny`; -1 where none does.
    std::pair<int, int> NajdiSloupec(const QString &code, QStringView zkraceny);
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

/// The key of one matrix row: categories, special statuses, nature-protection
/// codes and species. The nature-protection codes are written through
/// checking setters that refuse a malformed code with a message.
class TDrKtgDez : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TDrKtgDez)
public:
    TDrKtgDez() = default;
    [[nodiscard]] bool DrevinaVSeznamu(const QString &Species, bool Supporting) const
    {
        return JeVSeznamuCarkou(Supporting ? mDrevPodpur : mZkrDrev, Species);
    }
    [[nodiscard]] bool KtgVSeznamu(const QString &Code) const { return JeVSeznamuCarkou(mKtg_ZvlSt, Code); }

    qint32 mCisRadku = 0;
    QString mKtg_ZvlSt;
    QString mKtgDez;
    QString mZvlStDEZ;
    QString mEVLphs, mPOphs, mCHKOphs, mCHKO_Zphs, mNPphs, mNP_Zphs, mNPPphs, mNPRphs, mPPphs, mPRphs, mSCHUphs;
    QString mZkrDrev;
    QString mDrevPodpur;
    QString mSpecPodminka;
};

class TDrKtgDezMN : public TLesniMnozina
{
    NEXOR_CLASS(TDrKtgDezMN)
public:
    TDrKtgDezMN();
    /// Whether categories and special statuses are matched together (any stored value but 2).
    [[nodiscard]] bool KTGaZvlStDohromady() const { return mKTGaZvlStDohromady != 2; }
    void SetKTGaZvlStDohromady(bool value) { mKTGaZvlStDohromady = value ? 3 : 2; }

private:
    qint32 mKTGaZvlStDohromady = 3;
};

/// A special condition that decides a management set.
class TSpecPodHSDez : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TSpecPodHSDez)
public:
    TSpecPodHSDez() = default;
    QString mUrciHS;
    QString mPodminHS;
    qint32 mZastoupHS = 0;
    QString mMinZastoupHS;
};

class TSpecPodHSDezMN : public TLesniMnozina
{
    NEXOR_CLASS(TSpecPodHSDezMN)
public:
    TSpecPodHSDezMN();
};

/// The minimum share of soil-improving species of a management set, species and forest type.
class TMZDHospSoub : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TMZDHospSoub)
public:
    TMZDHospSoub() = default;
    /// Sort key: the number left-padded with "0" to 5, LT_SLT right-padded to 3.
    [[nodiscard]] QString CISLOHS_LTSLT() const;

    qint32 mCISLO_HS = 0;
    qint32 mMZD = 0;
    QString mDR_ZKR;
    QString mLT_SLT;
};

class TMZDHospSoubMN : public TLesniMnozina
{
    NEXOR_CLASS(TMZDHospSoubMN)
public:
    TMZDHospSoubMN();
    /// Replaces every compact row, whose species and forest types are lists
    /// separated by "$", by one row per species and type.
    void RozvinRadky();
};

/// One management guideline of a national park.
class THovalRSH : public TObecnyLesniPrvek
{
    NEXOR_CLASS(THovalRSH)
public:
    THovalRSH() = default;
    /// Sets the 75 % and 50 % flags of the main species that equals Species.
    /// A main species without a required share gets no flags.
    void ZapocitejHlavniDrevinu(const QString &Species, double Share);
    [[nodiscard]] bool JeVDrevinach(const QString &Species) const;
    [[nodiscard]] bool SplnenoNa75() const { return Splneno(mNa75); }
    [[nodiscard]] bool SplnenoNa50() const { return Splneno(mNa50); }
    void VynulujPriznaky();

    qint32 mTVL = 0;
    std::array<QString, 10> mSLT_LT;
    std::array<qint32, 3> mMNG{};
    std::array<QString, 4> mHL_DR;
    std::array<qint32, 4> mZAST_DR{};
    std::array<QString, 7> mV_DR;

private:
    [[nodiscard]] bool Splneno(const std::array<bool, 4> &flags) const;
    std::array<bool, 4> mNa50{};
    std::array<bool, 4> mNa75{};
};

class THovalRSHMN : public TLesniMnozina
{
    NEXOR_CLASS(THovalRSHMN)
public:
    THovalRSHMN();
    /// Opens the table, adds one guideline row per record and closes it.
    /// A missing column throws platform::data::DataError.
    void NactiRadkyZTabulky(platform::data::Table &DataSet);
    /// The last row of the group TVL for the goal (or with no goals) that
    /// lists the forest type Code; nil when none.
    [[nodiscard]] THovalRSH *NajdiRadek(qint32 TVL, const QString &Code, qint32 Goal);
};

/// Registers the management-set classes above (once per process).
void RegisterLesCisOrDezClasses();
