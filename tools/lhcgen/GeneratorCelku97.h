#pragma once

#include <QString>

namespace platform::ui {
class Progress;
}

// Forest management units written as a suite folder of the older ("97")
// stand database, for the tests, benchmarks and testers of what reads and
// writes those tables: vqv.ini, the code lists CISELNIK and the data folder
// zuv\data\zdroj with DEZ beside it, every table of the older layout. The
// header is written with UlozLHC_db and the compartments with
// UlozOddeleni_db. The same input gives the same bytes.

namespace lhcgen {

struct TObsahCelku;

/// The sample unit as the stand tables hold it: written by GenerujSadu into
/// a temporary folder and loaded back, header and compartments, as a
/// conversion into the older tables takes it.
[[nodiscard]] TObsahCelku VzorekZeStandTabulek();

/// Writes the suite folder `Sada` (a folder that does not exist yet) with
/// the unit in the older tables. Throws std::runtime_error as GenerujSadu.
void GenerujSadu97(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh = nullptr);

} // namespace lhcgen
