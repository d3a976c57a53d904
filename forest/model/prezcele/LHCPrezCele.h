#pragma once

#include "forest/model/obec/ELesObec.h"
#include "framework/elements/ElementsHandles.h"

#include <QString>

// The flat stand row: one record over the current element of every level of
// a loaded unit, published as columns. Scripts, conditions, checks, grids and
// batch corrections reach the whole tree through it by column name.

class TLHC;
class TCondition;

/// The whole unit as one cross-section. The row keeps no values: every
/// column walks from the bound unit down to the current element of its level.
class TLHCPrezCele : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TLHCPrezCele)
public:
    /// CreateRadek: an unbound row.
    TLHCPrezCele() = default;

    /// The bound unit (FLHC); nil while unbound. An unbound row reads every
    /// column as its default and ignores writes.
    [[nodiscard]] TLHC *LHC() const;
    void SetLHC(TLHC *lhc);
    /// The recognised-stands set read by ZkrUznDr (FUznanePorosty); nil unless set.
    [[nodiscard]] TEntity *UznanePorosty() const;
    void SetUznanePorosty(TEntity *set) { mUznanePorosty = set; }

    /// Sets the column `vlastnost` from `hodnota` at every leaf position of
    /// the current compartment where the condition holds. A condition that
    /// does not compile raises SyntaxExcept before anything is written; an
    /// empty one holds everywhere; a column the row does not publish changes
    /// nothing. Returns how many times the column was set.
    int NastavVlastnostDlePodminky(const QString &podminka, const QString &vlastnost, const QString &hodnota);

private:
    TWeakElement mLHC;
    TWeakElement mUznanePorosty;
};

/// The condition of a text, owned by the caller; nil for an empty text.
/// A faulty text raises SyntaxExcept (it never means "everywhere").
[[nodiscard]] TCondition *PrelozPodminku(const QString &text);
/// True without a condition; otherwise the condition evaluated on the row.
[[nodiscard]] bool SplnujePodminku(TLHCPrezCele *radek, TCondition *podminka);

/// Values shared by every row and every user of the unit for the whole run;
/// kept in the resettable session state.
struct TPrepinaceRadku
{
    bool ProvadetDrevinaExitSwitch = true;
    bool ZobrazovatPoskozeniSwitch = false;
    bool NabizetZast100Switch = false;
    bool NezobrazovatNMD_DTOSwitch = true;
    qint32 RokKurovce = 0;
};

/// The switches of this run.
[[nodiscard]] TPrepinaceRadku &PrepinaceRadku();

/// Registers the query-column classes (with the element tree's classes).
void RegisterLHCPrezCeleClasses();
