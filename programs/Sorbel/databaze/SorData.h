#pragma once

#include "platform/data/FieldDef.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::data {
class Database;
class Table;
}
namespace sorbel {

class TSorZapisnik;
struct TDrevinaSeznamu;

// The stand tables of the relascope program in its data folder: `SorPor` a
// row per stand slot (a deleted stand leaves its key as a free row),
// `SorZap` the taken-in stems per point and species, `SorVys` the measured
// means per point and species and `SorSest` the stand's results per
// species.

inline const QString NazevDatabaze = QStringLiteral("DBSorData");
inline const QString SorPor = QStringLiteral("SorPor");
inline const QString SorZap = QStringLiteral("SorZap");
inline const QString SorVys = QStringLiteral("SorVys");
inline const QString SorSest = QStringLiteral("SorSest");

struct TStavSlozky
{
    bool DataUplna = false;    ///< every table is there, or the folder is empty
    bool DataPrazdna = false;  ///< none of them is there
};

/// What the folder holds of the tables; a folder that does not exist is
/// never complete.
[[nodiscard]] TStavSlozky OverSlozku(const QString &slozka);

/// The columns a table is created with (without the upgrade's columns).
[[nodiscard]] const platform::data::FieldDefs &PoleTabulky(const QString &tabulka);

/// The unit code and name a new stand receives.
struct TVychoziLHC
{
    qint64 LHC_KOD = 0;
    QString LHC_NAZ;
};

/// Deletes the four tables the folder holds and creates them anew.
void ZalozTabulky(platform::data::Database &db);
/// Adds the columns of later versions (SorSest STRANKA, SorZap SVAH with 0
/// and OPRAVNY_KOEF with 1, SorPor KODPOROSTU) where they are missing and
/// rebuilds every stand code; the first used stand's unit is returned.
TVychoziLHC UpgradeStruktury(platform::data::Database &db);

/// The header of a stand as its row holds it.
struct TPorost
{
    int KLIC = 0;
    qint64 LHC_KOD = 0;
    QString LHC_NAZ;
    qint64 ODD = 0;
    QString DIL, POR, PSK, ETAZ;
    double PLOCHA = 0;
    qint64 VEK = 0;
    QString POPIS;
    QString KOMENT;
};

/// `LHC_KOD`, `ODD`, `DIL`, `POR`, `PSK` and `ETAZ` joined, without blanks.
[[nodiscard]] QString KodPorostu(const TPorost &porost);
/// The text of `ODD`, `DIL`, `POR`, `PSK`, `ETAZ` joined.
[[nodiscard]] QString OznaceniPorostu(const TPorost &porost);

/// The stand of `klic`; a key of no row gives a stand of key 0.
[[nodiscard]] TPorost NactiPorost(platform::data::Database &db, int klic);
/// Writes the header with its stand code into the row of its key. Texts
/// too wide for their columns throw platform::data::DataError unwritten.
void UlozPorost(platform::data::Database &db, const TPorost &porost);

/// The used stands ordered by `LHC_KOD`, `ODD`, `DIL`, `POR`, `PSK`, `ETAZ`
/// and the key.
[[nodiscard]] std::vector<TPorost> PouzitePorosty(platform::data::Database &db);

/// "Nový porost": the first free row, else a row after the largest key,
/// used with the unit; its key.
int NovyPorost(platform::data::Database &db, const TVychoziLHC &lhc);
/// "Zruš porost": the row keeps only its key and is free; the stand's
/// notebook and results go.
void ZrusPorost(platform::data::Database &db, int klic);

/// Deletes the `SorZap`, `SorVys` and `SorSest` rows of a key.
void SmazDataPorostu(platform::data::Database &db, int klic);

/// Stores the notebook as the stand of `klic` and its results per species,
/// in one commit in place of what the stand held; an empty notebook leaves
/// the stand without rows. A point number or abbreviation its column cannot
/// hold throws platform::data::DataError before any table changes.
void UlozAVypocti(platform::data::Database &db, TSorZapisnik &zapisnik, int klic,
                  const std::vector<TDrevinaSeznamu> &seznam);

/// Fills the notebook with the stored points of `klic` and recomputes it.
void NactiZapisnik(platform::data::Database &db, TSorZapisnik &zapisnik, int klic);

} // namespace sorbel
