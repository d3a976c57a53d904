#pragma once

// What the forest management unit keeps while it lists and walks the
// compartments of its source; private to the unit's files.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"

#include "forest/database/stare/CtenariZdroju.h"

#include "framework/elements/ElementsHandles.h"

#include <QHash>
#include <QMap>

#include <array>
#include <memory>
#include <optional>

class TFU_DTB_LES;
class TImportStandardPP_FST;
class TNacitaniZIR;
class TOddeleni;
class TPrenasecZeStandarduData;
class TUnivStareLHP;


/// `Clen`, made by the installed readers on first use; throws
/// EZdrojNelzeNacist(Druh) when there are none or they cannot make it.
template <class T>
T &VyrobJednou(std::unique_ptr<T> &Clen, TCtenariZdroju *Ctenari, quint8 Druh,
               std::unique_ptr<T> (TCtenariZdroju::*Vytvor)())
{
    if (!Clen && Ctenari)
        Clen = (Ctenari->*Vytvor)();
    if (!Clen)
        throw EZdrojNelzeNacist(Druh);
    return *Clen;
}

/// Makes the first element of every set in the compartment current, down
/// to the species.
void PrvniAktualniVsude(TOddeleni &Oddeleni);

/// The parts of an old record file name "1234.01V".
struct TJmenoLHP160
{
    qint32 Kod = 0;
    qint32 Verze = 0;
    /// The version as the name writes it ("01").
    QString VerzeText;
};

/// The name parses when the text before its first "." and the text after
/// it less its last character are both integers.
[[nodiscard]] std::optional<TJmenoLHP160> RozlozJmenoLHP160(const QString &Jmeno);

/// The three stand-level files of the data standard, in the order the walk
/// reads them, and the header file of the 1998 generation.
enum TSouborStandardu { StdPP, StdBZL, StdJP, StdLHC };

struct TCteniCelku
{
    TCteniCelku();
    ~TCteniCelku();

    std::shared_ptr<TCtenariZdroju> Ctenari;
    /// The compartment list; none until built.
    std::optional<TSeznamOddeleni> Seznam;

    // Old record files: in which file (its version text) each compartment starts.
    std::unique_ptr<TUnivStareLHP> CtenarLHP160;
    QMap<qint32, QString> SeznamSouboruLHP160;
    TWeakElement SeznamLHP160Elem;

    // Data-standard files: a reader and an importer per file, and where each
    // compartment starts in PP, BZL and JP (byte offsets).
    std::array<std::unique_ptr<TPrenasecZeStandarduData>, 4> Ctenar;
    std::array<std::unique_ptr<TImportStandardPP_FST>, 4> Import;
    std::optional<std::array<QHash<qint32, qint64>, 3>> Pozice;

    // The two Oracle databases.
    std::unique_ptr<TFU_DTB_LES> FormUDtbLes;
    std::unique_ptr<TNacitaniZIR> FormOraZIR;
};
