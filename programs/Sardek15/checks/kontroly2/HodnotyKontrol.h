#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/rutiny/LesRutiny.h"

#include "framework/elements/Elements.h"
#include "framework/elements/ElementsMessages.h"
#include "framework/utils/Conversions.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>

// The reads and comparisons the felling, area, storey, species and
// afforestation checks share.

/// A published property read as a number, as its text reads (0 for an empty
/// text; the texts of decimal properties have a decimal comma).
[[nodiscard]] double Cislo(const TKontext &k, TElement &prvek, const char *vlastnost);
/// The same as an integer, as TElement::GetPropertyAsInteger reads it.
[[nodiscard]] qint32 Cele(const TKontext &k, TElement &prvek, const char *vlastnost);
/// Cele of a property of the storey in hand (Etaz) that sums its species
/// lines: read once for the storey, as several checks ask for it and no
/// check step changes a species line. A read that fails is not kept, so it
/// is told at every read as before.
[[nodiscard]] qint32 CeleEtaze(TKontext &k, const char *vlastnost);
/// The number of an integer property, which its text is the decimal text
/// of; none for another kind or a read that fails (its text tells that).
[[nodiscard]] std::optional<qint32> CeleHodnota(const TKontext &k, TElement &prvek, const char *vlastnost);
/// Sets a published property to the number its text to 17 digits gives
/// (which reads back exactly; a value that is not finite, and -0, read as 0).
void NastavCislo(const TKontext &k, TElement &prvek, const char *vlastnost, double cislo);

/// What CisloNaTextSTeckou gives in ffFixed, made in one buffer: the
/// messages of a run write millions of numbers.
[[nodiscard]] QString PevneSTeckou(double cislo, int presnost, int mist);

/// An area as the messages write it: fixed point, 3 decimals.
[[nodiscard]] inline QString Plocha3(double plocha)
{
    return PevneSTeckou(plocha, 6, 3);
}

/// Equality to 2 decimals, and 0 to 2 decimals.
[[nodiscard]] inline bool Shoda2(double a, double b)
{
    return ShodaNaDesetinnaMista(a, b, 2);
}
[[nodiscard]] inline bool Nula2(double a)
{
    return ShodaNaDesetinnaMista(a, 0, 2);
}

/// Whether two of the elements give the same key. A storey's few lines are
/// compared pair by pair, without a hash table made for them.
template <class E, class K> [[nodiscard]] bool MaOpakovani(const QList<E *> &prvky, K klic)
{
    constexpr qsizetype Malo = 16;
    QVarLengthArray<QString, Malo> klice;
    for (E *prvek : prvky)
        klice.push_back(klic(*prvek));
    if (klice.size() > Malo)
        return QSet<QString>(klice.cbegin(), klice.cend()).size() != klice.size();
    for (auto k = klice.cbegin(); k != klice.cend(); ++k)
        if (std::find(klice.cbegin(), k, *k) != k)
            return true;
    return false;
}

/// The stand group or land in hand for the checks that run at all four
/// levels: its message variant ('s', or 'o', 'j', 'b' by kind), its finding
/// row and its number (none for a stand group).
struct TPlochaVKontrole
{
    TPlochaVKontrole(TKontext &k, TUrovenKontroly uroven);

    TLesniPlosnyPrvek *Prvek;
    char Varianta = 's';
    int Radek = 3;
    QString Cislo;
};

template <void (*Krok)(TKontext &, TUrovenKontroly), TUrovenKontroly Uroven> void NaUrovni(TKontext &k)
{
    Krok(k, Uroven);
}

/// The catalogue rows of a step of a stand group and of each kind of land.
#define KONTROLY_PLOCH(cislo, krok)                                                                                   \
    {cislo, TUrovenKontroly::Skupina, &NaUrovni<&krok, TUrovenKontroly::Skupina>},                                    \
        {cislo, TUrovenKontroly::Ostatni, &NaUrovni<&krok, TUrovenKontroly::Ostatni>},                                \
        {cislo, TUrovenKontroly::JinyPozemek, &NaUrovni<&krok, TUrovenKontroly::JinyPozemek>},                        \
        {cislo, TUrovenKontroly::Bezlesi, &NaUrovni<&krok, TUrovenKontroly::Bezlesi>}
