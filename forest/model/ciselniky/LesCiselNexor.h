#pragma once

#include "forest/model/obec/ELesObec.h"

#include <memory>

// The container of the set-based code lists of one loaded forest management
// unit: the management-set tables, organisational units, protected areas,
// forest managers, cadastral areas, owners and decision types.

class TCisHsMN;
class TDrKtgDezMN;
class THospSoubDezMN;
class THovalRSHMN;
class TKodPopisMN;
class TLesTypDezMN;
class TMZDHospSoubMN;
class TOLHMN;
class TOrgUrMN;
class TProbirkaDezMN;
class TSpecPodHSDezMN;
class TCisSCHUMN;
class TTypRozhodnutiMN;
class TmajetkyMN;
class TFOraZIR;

class TCiselNexor : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TCiselNexor)
public:
    /// Creates the sixteen sets, empty, as children.
    TCiselNexor();

    /// Adds the decision types of the Paradox table at TableName (read only);
    /// the first record of each type and code wins. A failure is shown and
    /// keeps the rows read before it.
    void NactiTypyRozhodnuti(const QString &TableName);

    /// Replaces the five management-set sets stored in Folder ("HsDez.NEX",
    /// "LTDez.NEX", "DrKtgDez.NEX", "SpecPDez.NEX", "CisHsDez.NEX"); a file
    /// missing or unreadable gives an empty set (reported when Warn is set).
    void NactiDezCiselniky(const QString &Folder, bool Warn);
    /// Saves the same five sets to the same files with two backup generations.
    void UlozDezCiselniky(const QString &Folder);
    /// The intervention code of management set HS at an age; "neni soubor"
    /// when the list lacks the set.
    [[nodiscard]] QString DruhZasahuHS(qint32 HS, int Age);
    /// Makes Set the owners set (adding it as a child); the former one stays a child.
    void NastavMajetkyMN(TmajetkyMN *Set);

    [[nodiscard]] THospSoubDezMN *HospSoubDezMN() const { return mHospSoubDezMN; }
    [[nodiscard]] TLesTypDezMN *LesTypDezMN() const { return mLesTypDezMN; }
    [[nodiscard]] TDrKtgDezMN *DrKtgDezMN() const { return mDrKtgDezMN; }
    [[nodiscard]] TSpecPodHSDezMN *SpecPodHSDezMN() const { return mSpecPodHSDezMN; }
    [[nodiscard]] TProbirkaDezMN *ProbirkaDezMN() const { return mProbirkaDezMN; }
    [[nodiscard]] THovalRSHMN *HovalRSHMN() const { return mHovalRSHMN; }
    [[nodiscard]] TCisHsMN *CisHsMN() const { return mCisHsMN; }
    [[nodiscard]] TMZDHospSoubMN *MZDHospSoubMN() const { return mMZDHospSoubMN; }
    [[nodiscard]] TOrgUrMN *OrgUr1MN() const { return mOrgUr1MN; }
    [[nodiscard]] TOrgUrMN *OrgUr2MN() const { return mOrgUr2MN; }
    [[nodiscard]] TOrgUrMN *OrgUr3MN() const { return mOrgUr3MN; }
    [[nodiscard]] TCisSCHUMN *CisSCHUMN() const { return mCisSCHUMN; }
    [[nodiscard]] TOLHMN *OLHMN() const { return mOLHMN; }
    [[nodiscard]] TKodPopisMN *katastryMN() const { return mKatastryMN; }
    [[nodiscard]] TmajetkyMN *MajetkyMN() const { return mMajetkyMN; }
    [[nodiscard]] TTypRozhodnutiMN *TypRozhodnutiMN() const { return mTypRozhodnutiMN; }
    // State-forest Oracle code lists (designations and names)
    /// The state-forest code-list service; while it lives, owner, manager,
    /// organisation-level and cadastre names come from it. Nil by default.
    [[nodiscard]] std::shared_ptr<TFOraZIR> CiselnikyZIR() const { return mCiselnikyZIR.lock(); }
    void SetCiselnikyZIR(const std::shared_ptr<TFOraZIR> &Service) { mCiselnikyZIR = Service; }

private:
    template <class S> S *Vytvor(const char *name = nullptr);
    template <class S> void Nacti(S *&field, const QString &file, bool warn);

    THospSoubDezMN *mHospSoubDezMN;
    TLesTypDezMN *mLesTypDezMN;
    TDrKtgDezMN *mDrKtgDezMN;
    TSpecPodHSDezMN *mSpecPodHSDezMN;
    TProbirkaDezMN *mProbirkaDezMN;
    THovalRSHMN *mHovalRSHMN;
    TCisHsMN *mCisHsMN;
    TMZDHospSoubMN *mMZDHospSoubMN;
    TOrgUrMN *mOrgUr1MN;
    TOrgUrMN *mOrgUr2MN;
    TOrgUrMN *mOrgUr3MN;
    TCisSCHUMN *mCisSCHUMN;
    TOLHMN *mOLHMN;
    TKodPopisMN *mKatastryMN;
    TmajetkyMN *mMajetkyMN;
    TTypRozhodnutiMN *mTypRozhodnutiMN;
    std::weak_ptr<TFOraZIR> mCiselnikyZIR;
};
