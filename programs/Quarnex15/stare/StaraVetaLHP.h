#pragma once

#include <QString>
#include <QStringList>

class TRamecPrevodu;

// The old-plan record files (160-character records, one file per part of
// the unit) into a stand database: each chosen file in list order, the
// first emptying the target and writing the unit header.

/// The record files the user picks ("*.*v", several at once) in the folder
/// of vqv.ini [DATABASE] Stara_Veta_LHP, which keeps the folder chosen; in
/// the order of the list, empty when cancelled.
[[nodiscard]] QStringList VyberSouboruStarehoLHP();

/// Where the stand groups of each sub-compartment come from: none, the
/// area table of this path, or the area table found for the first
/// compartment of each file (the search window shown), "hledej_si_ho".
extern const QString HledejTabulkuPloch;

/// The files into the stand database of a folder the user picks under DATA
/// of vqv.ini (with the new-folder button), emptied after its question. A
/// file that does not exist is told ("Soubor "<name>"starého LHP byl špatně
/// vybrán.") and ends the run there, the files before it kept. `ZdrojSkupin`
/// as above.
void StaraVetaDo98(TRamecPrevodu &Ramec, const QStringList &Soubory, const QString &ZdrojSkupin = {});
