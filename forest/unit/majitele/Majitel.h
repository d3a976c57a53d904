#pragma once

#include "forest/model/obec/ELesObec.h"

// The owner whose compartments the unit root holds for an owner separate,
// apart from the compartment of the walk.

class TLHC;
class TOddeleniMN;

/// An owner with the compartments loaded for it, each stripped to its
/// stands; named by its owner key (MajitelKlic).
class TMajitel : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TMajitel)
public:
    TMajitel() = default;
    /// The owner's compartments, made on first use; it keeps every one added.
    [[nodiscard]] TOddeleniMN *OddeleniMN();

private:
    TWeakElement mOddeleniMN;
};

/// The owners set of the unit root: it holds one owner at a time, and a new
/// owner frees the one held before with its compartments.
class TMajitelMN : public TLesniMnozina
{
    NEXOR_CLASS(TMajitelMN)
public:
    TMajitelMN();
};

/// MAJ_DRUH × 100000 + MAJ_KOD in decimal: kind 2, code 5 give "200005".
[[nodiscard]] QString MajitelKlic(qint32 MAJ_DRUH, qint32 MAJ_KOD);
/// The owners set of the unit root, made on first use.
[[nodiscard]] TMajitelMN &MajitelMN(TLHC &LHC);
/// The owner the unit root holds; nil before the first one.
[[nodiscard]] TMajitel *AktualniMajitel(TLHC &LHC);
