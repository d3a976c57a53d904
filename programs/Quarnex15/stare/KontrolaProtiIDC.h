#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TDtbLesIDC;
class TRamecPrevodu;

// The check of the species-level keys of old-plan record files or of the
// stand file PP.FST of a data-standard folder against the same unit in the
// IDC database: the keys found on one side only.

/// One species-level key; ID numbers the rows of a side as read and takes
/// no part in the comparison.
struct TKlicDreviny
{
    qint32 ODD = 0;
    QString DIL, POR, PSK, ETAZ, DR_ZKR;
    double ID = 0;
};

/// The merge step over the current rows of both sides (nil: that side
/// ended): 3 when both ended or the six key fields agree; otherwise 1 when
/// the IDC row comes first (or only the source ended), 2 when the source
/// row comes first (or only IDC ended). ODD compares as a number, the
/// texts by character codes.
[[nodiscard]] int PorovnejKlice(const TKlicDreviny *Zdroj, const TKlicDreviny *IDC);

/// The keys of one side only, each side in key order.
struct TRozdilyKlicu
{
    QList<TKlicDreviny> NeniVIdc; ///< in the source, not in IDC
    QList<TKlicDreviny> NeniVIsh; ///< in IDC, not in the source
};

/// Both sides sorted in memory by PorovnejKlice's order, then merged.
[[nodiscard]] TRozdilyKlicu RozdilyKlicu(QList<TKlicDreviny> Zdroj, QList<TKlicDreviny> IDC);

/// The keys of the record files in list order (ID from 1 in each file) and
/// the unit code of the first file's first record (D2 to D5). A file that
/// does not exist is told ("Soubor "<name>"starého LHP byl špatně vybrán.")
/// and ends the check (EPrevodZastaven).
[[nodiscard]] QList<TKlicDreviny> KliceStareVety(TRamecPrevodu &Ramec, const QStringList &Soubory, QString &KodLHC);

/// Writes a key table (ODD, DIL, POR, PSK, ETAZ, DR_ZKR, ID; all seven the
/// primary key) into the folder, replacing one of that name.
void ZapisTabulkuKlicu(const QString &Slozka, const QString &Jmeno, const QList<TKlicDreviny> &Klice);

/// Where the check shows a key table: its caption and its file.
using TUkazTabulkuKlicu = std::function<void(const QString &Titulek, const QString &Soubor)>;

/// The unit a source names: its code as the source gives it and, for the
/// standard's files, its LHP_OD, which the message of a unit IDC lacks names.
struct TJednotkaZdroje
{
    QString LHC_KOD;
    std::optional<QString> LHP_OD;
};

/// The check of a source's keys against the unit of its code (variant 0)
/// in IDC: TBKonISH.DB, NeniVIdc.DB and NeniVIsh.DB written into the form's
/// work folder beside TBKoIDC1.DB, the last two shown, captioned with where
/// the source's keys are (`VeZdroji`, "ve starém LHP"). TBKonISH.DB comes
/// first: a unit that IDC lacks is told ("hledam lhc :… ale nasel jsem
/// lhc :…") and ends the check with the source's keys in it.
void KontrolaKlicu(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QList<TKlicDreviny> &Zdroj,
                   const TJednotkaZdroje &Jednotka, const QString &VeZdroji, const TUkazTabulkuKlicu &Ukaz);

/// The check of the record files (the keys of KliceStareVety). TBKonISH.DB
/// is made anew and empty before they are read; a missing file ends the
/// check with the keys of the files before it there.
void KontrolaProtiIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QStringList &Soubory,
                      const TUkazTabulkuKlicu &Ukaz);

/// The keys of the lines of PP.FST in the folder (ID from 1) and the unit
/// of its last line; a file that is missing gives none.
[[nodiscard]] QList<TKlicDreviny> KliceStandardu(TRamecPrevodu &Ramec, const QString &Slozka,
                                                TJednotkaZdroje &Jednotka);

/// The check of PP.FST of the folder; a folder that does not exist ends it
/// (EPrevodZastaven) with TBKonISH.DB made anew and empty.
void KontrolaStandarduProtiIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QString &Slozka,
                               const TUkazTabulkuKlicu &Ukaz);
