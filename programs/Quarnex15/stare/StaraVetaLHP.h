#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDtbLesIDC;
class TRamecPrevodu;

// The old-plan record files (160-character records, one file per part of
// the unit) into a stand database, the older tables or the IDC database:
// each chosen file in list order, the first emptying the target and
// writing the unit header. A file that does not exist is told ("Soubor
// "<name>"starého LHP byl špatně vybrán.") and ends the run there, the
// files before it kept.

/// The record files the user picks ("*.*v", several at once) in the folder
/// of vqv.ini [DATABASE] Stara_Veta_LHP, which keeps the folder chosen; in
/// the order of the list, empty when cancelled.
[[nodiscard]] QStringList VyberSouboruStarehoLHP();

/// Whether the record file exists; one that does not is told ("Soubor
/// "<name>"starého LHP byl špatně vybrán.").
[[nodiscard]] bool ExistujeSouborStareVety(const QString &Soubor);

/// Where the stand groups of each sub-compartment come from: none, the
/// area table of this path, or the area table found for the first
/// compartment of each file (the search window shown), "hledej_si_ho".
extern const QString HledejTabulkuPloch;

/// The files into the stand database of a folder the user picks under DATA
/// of vqv.ini (with the new-folder button), emptied after its question.
/// `ZdrojSkupin` as above.
void StaraVetaDo98(TRamecPrevodu &Ramec, const QStringList &Soubory, const QString &ZdrojSkupin = {});

/// The files into the unit's older stand tables (vqv.ini), whose
/// compartments the first file deletes; the folder is written whole or not
/// at all, and the unit holds no older module afterwards.
void StaraVetaDo97(TRamecPrevodu &Ramec, const QStringList &Soubory);

/// The files chosen by `VyberSoubory` after the login through `Form` into
/// the IDC database: the unit row under the first file's code and variant,
/// each compartment committed on its own. A login that does not end
/// connected is told ("V datbázi LHC nebudou tabulky otevřeny.") and ends
/// the run (EPrevodZastaven) before any file is asked for. What the run
/// ends with: "Operace provedena" or how many rows the database refused and
/// where they are logged.
[[nodiscard]] QString StaraVetaDoIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form,
                                     const std::function<QStringList()> &VyberSoubory);
