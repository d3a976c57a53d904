#pragma once

#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"

#include <QString>

class RendalContext;
class TLHC;

// What the title page, table 1 and the felling indicators draw: the header
// of the computed unit, the unit's maximum fellings and the work tables
// TABULKA1.DB and TABULKAE.DB, read once before a page is drawn.

/// The maximum fellings of the unit header (m3).
struct TMaximalniTezby
{
    int ETAT = 0;
    int ETAT_TO = 0;
    int ETAT_TV = 0;
};

struct TUdajeStranek
{
    THlavickaVypoctu Vypocet;
    TUdajeTabulky1 Tabulka1;
    /// Vyberny_Les "Ano".
    bool VybernyLes = false;
    /// Etat_32e "induktivni".
    bool Etat32e = false;
    bool Nemecky = false;
    bool Osnova = false;
    bool DeduktivniEtat = false;
    TMaximalniTezby Tezby;
    /// The 17 category captions (NaplnNazvyKategorii).
    QStringList NazvyKategorii;
    platform::canvas::ReportRows RadkyTabulky1;
    platform::canvas::ReportRows RadkyEtatu;

    /// The two validity years joined by "-".
    [[nodiscard]] QString Platnost() const { return Vypocet.Od + u'-' + Vypocet.Do; }
    /// The row of TABULKA1.DB whose category is `kateg` (trimmed, without
    /// regard to case); -1 when the table has none.
    [[nodiscard]] int RadekKategorie(const QString &kateg) const;
};

/// The maximum fellings as the header holds them now.
[[nodiscard]] TMaximalniTezby MaximalniTezby(TLHC &lhc);

/// Table 1's computed-unit check and, when it passes, everything the pages
/// draw into `udaje`; `lhc` gives the maximum fellings (none without a unit).
[[nodiscard]] bool NactiUdajeStranek(const RendalContext &kontext, TLHC *lhc, TUdajeStranek &udaje);
