#pragma once

#include <QString>

// Filling a new data folder from the empty templates beside the suite
// ("PRAZDDATA\ZDROJ" for the stand tables, "PRAZDDATA\DEZ" for the
// management-set folder).

/// The template of the empty stand tables, "PRAZDDATA\ZDROJ" beside the
/// suite, in whatever letter case it exists.
[[nodiscard]] QString SlozkaSablonyDat();

/// Fills the data folder from the template "PRAZDDATA\ZDROJ". A folder that
/// already holds "oddeleni.db" is overwritten only when the user agrees. When
/// the management-set folder "DEZ" beside it is missing, it is created and
/// filled from a template folder the user picks (empty when the choice is
/// cancelled).
void VytvorNovyZdroj(const QString &Adresar);

/// Copies every file lying directly in `Zdroj` into `Cil` under the same name,
/// overwriting a file of that name in any letter case, in the order of their
/// names; sub-folders are not copied. Each
/// file is written under a temporary name and renamed into place, so a failed
/// copy leaves the old file whole. Failures are reported with the files'
/// names; true when every file was copied.
bool ZkopirujSouboryAdresare(const QString &Zdroj, const QString &Cil);
