#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <QSet>

#include <memory>
#include <span>

class TTabulkaPloch;
class tMarvikNacti;
struct TIndexySloupcuGIS;

// The comparisons with the GIS area tables P0110 and P0135: the P0110 pass
// of a compartment (72) that marks what the table maps and sums its areas,
// the rules of the walk on it (70, 71, 72), the P0135 fellings against the
// storeys' (103), and the compartments of P0110 the unit lacks (116).

/// The GIS tables of a run: each found once, by the finder and its
/// questions, and read once; later compartments pick their rows from it.
struct TTabulkyGIS
{
    TTabulkyGIS();
    ~TTabulkyGIS();

    std::unique_ptr<tMarvikNacti> Hledac;
    std::shared_ptr<const TTabulkaPloch> P0110, P0135;
    /// P0135 is sought for the first compartment of a run only.
    bool P0135Hledana = false;
    /// The columns the passes read in the rows of each.
    std::unique_ptr<TIndexySloupcuGIS> SloupceP0110, SloupceP0135;
};

[[nodiscard]] std::span<const TKontrola> KontrolyGIS();

/// Number 116: a row for every compartment of the P0110 table that vqv.ini
/// names (key MARVIK) whose number, blanks removed, is none of `oddeleni`
/// (the unit's, blanks removed). A path that is no dBase
/// table, or a table that cannot be read, is told and gives no row.
void KontrolujOddeleniP0110(TStavBehu &stav, const QSet<QString> &oddeleni, TZapisovacChyb &zapisovac);
