#pragma once

#include "programs/Jamolt/vypocet/Uetglob.h"

#include <QList>
#include <QSet>
#include <QString>

#include <vector>

namespace platform::data {
class Database;
}
namespace platform::ui {
class Progress;
}

/// One row of LHC.DB: a forest management unit of the data folder.
struct TJednotkaLHC
{
    qint64 ID = 0;
    QString Kod;
    QString Nazev;
    int RokOd = 0; ///< the last four characters of LHP_OD, trimmed
    int RokDo = 0;
    bool LHO = false; ///< LHO when the table has it
};

/// The units of LHC.DB in table order.
[[nodiscard]] QList<TJednotkaLHC> JednotkyLHC(platform::data::Database &data);

/// The excluded zones of a run: none when every stand group is included,
/// else {2, 6, 10, 11}, or {10} alone in the edition.
[[nodiscard]] QSet<int> VylouceneZony(bool vsechnySkupiny, bool vydani);

/// The walk of the unit's stand tables (each read once, detail rows found
/// by their VAZBA) into the management-set records, then their
/// aggregation. Each compartment moves the progress report; a cancel ends
/// the walk early and what was summed so far is aggregated.
[[nodiscard]] std::vector<TZaznamHS> SectiHS(platform::data::Database &data, platform::data::Database &ciselnik,
                                             const TJednotkaLHC &lhc, const QSet<int> &vyloucene,
                                             platform::ui::Progress &prubeh);
