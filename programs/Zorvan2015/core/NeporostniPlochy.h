#pragma once

#include <QString>

class TElement;
class TLHC;
class TLesniMnozina;
class TObecnyLesniPrvek;
class TPorost;

// The unstocked plots of a stand as the non-forest dialog edits them,
// without a window: non-forest plots, other-land plots and other areas.
// A plot numbered 0 is provisional: it exists while the user fills it in.

enum class TDruhPlochy { Bezlesi, JinyPozemek, Ostatni };

/// What differs between the kinds.
struct TPopisDruhuPlochy
{
    TDruhPlochy Druh;
    const char *Cislo;        ///< the number property
    const char *Typ;          ///< the kind column (its code list)
    const char *TypVPoradku;  ///< whether the kind's code is listed
    const char *Ochrana;      ///< the column that opens the nature-protection dialog
    const char *MngRezim;     ///< the park edition's column; empty: none
    const char *OtazkaSmazani;
    const char *NulaExistuje;
};

[[nodiscard]] const TPopisDruhuPlochy &PopisDruhu(TDruhPlochy druh);
/// The stand's set of the kind.
[[nodiscard]] TLesniMnozina *PlochyPorostu(TPorost &porost, TDruhPlochy druh);

/// Selects the provisional plot of the kind in the current stand, or adds
/// it tied to the stand; an existing one is said. Without a current stand
/// "Napřed přidej porost." and nothing else.
void PridejPlochu(TLHC &lhc, TDruhPlochy druh);
/// Deletes the plot: freed in a stand that was never stored, else kept in
/// the stand's deleted plots so that the save deletes its row.
void SmazPlochu(TPorost &porost, TDruhPlochy druh, TElement *plocha);
/// Frees the plots still numbered 0; whether there were any.
bool OdstranNulovePlochy(TLesniMnozina &plochy, TDruhPlochy druh);
