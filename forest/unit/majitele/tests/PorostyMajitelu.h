#pragma once

// Stands of given owners, for the tests of the owners.

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <initializer_list>

/// An owner as a stand carries it.
struct TVlastnikVzoru
{
    int Druh;
    const char *Kod;
    const char *OLH = "";
};

/// A stand of that owner with those stand groups, not marked edited.
inline TPorost &PorostMajitele(TDilec &Dilec, const char *Por, const TVlastnikVzoru &Vlastnik,
                               std::initializer_list<const char *> Skupiny = {})
{
    TPorost &porost = PridejPorost(Dilec, QString::fromLatin1(Por), QStringLiteral("16"), QStringLiteral("10a"));
    Nastav(porost, "MAJ_DRUH", QString::number(Vlastnik.Druh));
    Nastav(porost, "MAJ_KOD", QString::fromLatin1(Vlastnik.Kod));
    Nastav(porost, "OLH_98", QString::fromLatin1(Vlastnik.OLH));
    for (const char *psk : Skupiny)
        PridejSkupinu(porost, {psk, 1.0, "4K9"});
    porost.SetBylEditovan(false);
    return porost;
}
