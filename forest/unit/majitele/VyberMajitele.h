#pragma once

#include "forest/model/obec/LesRekursory.h"

#include <memory>

// The tree walkers that collect the owners of a unit from its stands, each
// given one loaded compartment as input at a time, and the pruning of a
// compartment to the stands of one owner.

class TOddeleni;
class TmajetkyMN;
class tciselnik;
namespace platform::data {
class Table;
}

/// A stand without stand groups takes the owner kind and code of its first
/// non-forest land element where they differ.
class TPresunMajiteleZBezlesiDoPorostu : public TLesniRekursor
{
    NEXOR_CLASS(TPresunMajiteleZBezlesiDoPorostu)
public:
    TPresunMajiteleZBezlesiDoPorostu() = default;
    void ProcessElement(TElement *element) override;
};

/// Fills an owners list with the owner of every stand and, per owner, a row
/// for each of its stands: one per stand group (without POR) with the
/// per-stand-group flag, else one per stand, not repeated when the stand is
/// met again. Owners and rows already in the list count as met.
class TVyberMajiteleOr : public TLesniRekursor
{
    NEXOR_CLASS(TVyberMajiteleOr)
public:
    TVyberMajiteleOr();
    ~TVyberMajiteleOr() override;
    void ProcessElement(TElement *element) override;

    [[nodiscard]] TmajetkyMN *MajetkyMN() const;
    void SetMajetkyMN(TmajetkyMN *Majetky);
    [[nodiscard]] bool PoPorostnichSkupinach() const { return mPoPorostnichSkupinach; }
    void SetPoPorostnichSkupinach(bool value) { mPoPorostnichSkupinach = value; }
    /// The code lists whose owners table names new owners (MAJ_NAZ_C); none
    /// leaves the names empty.
    void SetCiselnik(tciselnik *Ciselnik);

private:
    class TIndex;
    TWeakElement mMajetkyMN;
    TWeakElement mCiselnik;
    bool mPoPorostnichSkupinach = false;
    /// Owners and stand rows of the list by key, so that a stand costs two
    /// hash look-ups however many stands an owner has.
    std::unique_ptr<TIndex> mIndex;
};

/// Writes every owner of the stands and of the other land into the owners
/// table and each of their stands into the owner-stand table, unless its key
/// is there already. Both tables are open with their keys as the current
/// index: owners (MAJ_DRUH, MAJ_KOD); owner stands (MAJ_DRUH, MAJ_KOD, ODD,
/// DIL, POR, JP, KU_KOD). Errors of the tables reach the caller.
class TVyberMajitele : public TLesniRekursor
{
    NEXOR_CLASS(TVyberMajitele)
public:
    TVyberMajitele() = default;
    void ProcessElement(TElement *element) override;
    void SetTabulky(platform::data::Table *Majitele, platform::data::Table *MajitelePorostu);

private:
    platform::data::Table *mMajitele = nullptr;
    platform::data::Table *mMajitelePorostu = nullptr;
};

/// Frees the stands of the compartment whose owner is not this one (codes
/// compared without blanks), and the sub-compartments left without stands.
void PonechJenPorostyMajitele(qint32 MAJ_DRUH, const QString &MAJ_KOD, TOddeleni &Oddeleni);
