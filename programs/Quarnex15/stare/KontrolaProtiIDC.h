#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDtbLesIDC;
class TRamecPrevodu;

// The check of the species-level keys of old-plan record files against the
// same unit in the IDC database: the keys found on one side only.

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

/// The whole check of the record files against the unit of their code in
/// IDC: TBKonISH.DB, NeniVIdc.DB and NeniVIsh.DB written into the form's
/// work folder beside TBKoIDC1.DB, the last two shown. A unit that IDC
/// lacks is told and ends the check.
void KontrolaProtiIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QStringList &Soubory,
                      const TUkazTabulkuKlicu &Ukaz);
