#pragma once

#include "forest/model/obec/ELesObec.h"

// The check list of a GIS area import: for the level being imported, every
// designation of the stand data and how many rows of the area table carry
// it, and the designations only the table has. Built before the transfer and
// shown to the planner in a grid (forest/ui).

class TOddeleni;
class TRadkyPloch;

/// One line of the check list.
class TSumNactP0110 : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TSumNactP0110)
public:
    TSumNactP0110() = default;

    qint32 LOdd = 0; ///< -1 when the table has no column ODDELENI
    QString LDIL;
    QString LPOR;
    QString LPSK; ///< stand group, or the number of a plot as text
    QString JeVZorvanu; ///< "ANO" from the stand data, "NENI!!!" only in the table
    qint32 PocetVP0110 = 0;
};

/// The check list (prefix "NactP0110").
class TSumNactP0110Mn : public TLesniMnozina
{
    NEXOR_CLASS(TSumNactP0110Mn)
public:
    TSumNactP0110Mn();
};

/// "ANO" and "NENI!!!".
inline const QString JeVDatech = QStringLiteral("ANO");
inline const QString NeniVDatech = QStringLiteral("NENI!!!");

/// Fills the list for the level (0 compartment, 1 its current
/// sub-compartment, 2 that one's current stand, 3 that one's current stand
/// group) and counts the table's rows: a row counts in every line it matches
/// (an empty designation or a missing ODDELENI matches any; stand groups
/// compared without blanks, letter case included); a row that matches none
/// adds a line "NENI!!!", in which later rows of its designation count.
void ObnovKontroluPloch(TSumNactP0110Mn &Kontrola, const TRadkyPloch &Mapa, TOddeleni &Oddeleni, int Uroven);
