#pragma once

#include "forest/unit/standard/CiselnikStandardu.h"
#include "forest/unit/standard/ZapisovacStandardu.h"

#include "forest/model/ciselniky/Ciselnik.h"

// The four sets of data-standard files an export writes: which code lists,
// data files and catalogue year each holds.

enum class TSadaStandardu {
    Std97,    ///< the 1997 files from the older stand tables
    Std98Z97, ///< the 1998 files from the older stand tables
    Std98,    ///< the 1998 files from the stand database
    Std2000,  ///< the 2000 files from the stand database
};

/// One code-list file of a set.
struct TCiselnikSady
{
    QString Soubor;
    /// The unit-list file cis_018.FST is written from the unit header: Pocet.
    TCiselnikTab Tabulka;
    QString Jmeno;
    TMapaSloupcu Mapa;
    /// The unit's own lists carry LHC_KOD in front of every line.
    bool SKodemLHC = false;
};

/// The general code lists of the set, in the order they are written
/// (cis_018.FST among them where the set has it).
[[nodiscard]] QList<TCiselnikSady> ObecneCiselnikySady(TSadaStandardu Sada);
/// The unit's code lists of the set, written after the owners file.
[[nodiscard]] QList<TCiselnikSady> CiselnikyCelkuSady(TSadaStandardu Sada);
/// The data files of the set, in the order they are written.
[[nodiscard]] QList<TDruhSouboru> DataSady(TSadaStandardu Sada);
/// The first line of the catalogue; empty for the 1997 set, which has none.
[[nodiscard]] QByteArray RokKatalogu(TSadaStandardu Sada);
/// Whether the set comes from the older stand tables.
[[nodiscard]] bool ZeStarychTabulek(TSadaStandardu Sada);
