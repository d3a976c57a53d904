#pragma once

#include <QString>

/// What the harvest percentages take from vqv.ini and DEZ.INI at start.
struct TNastaveniJamoltu
{
    QString Data;      ///< key Data of section Database, "PATH=" removed, in its own letter case
    QString Vystup;    ///< "Tabulky" under the data folder: the workbook
    QString Ciselnik;  ///< key TCiselnik, or the suite folder's "Ciselnik" when that exists: CIS_DREV.DB
    bool Nemecky = false; ///< reports in German (key Jazyk of section Sestavy is "nemecky")
    bool Vydani = false;  ///< DEZ\DEZ.INI says VerzeProJelmensko=ANO: only NPR stand groups are left out
};

/// The settings, or nothing when the key Data is empty, the data folder
/// does not exist or no code-list folder is named.
[[nodiscard]] bool NactiNastaveni(TNastaveniJamoltu &nastaveni);
