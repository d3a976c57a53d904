#pragma once

#include <QString>
#include <QStringList>

namespace platform::data {
class Database;
}

namespace sorbel {

// "Uložení dat do excelu": every used stand with a notebook on a sheet of
// its own (the taken-in stems per point and species, the measured means and
// the stand's results), 256 sheets to a workbook Sorbel001.xlsx,
// Sorbel002.xlsx... in the data folder.

/// Sheets per workbook.
inline constexpr int ListuSesitu = 256;

/// The name of workbook `f` (from 1) in the data folder.
[[nodiscard]] QString NazevSesitu(const QString &adresarDat, int f);

/// Writes the workbooks with a progress line and "Zruš"; a cancel ends the
/// export at once without writing the unfinished workbook, a workbook that
/// cannot be written is told and the export goes on. The files written.
QStringList UlozDoExcelu(platform::data::Database &db, const QString &adresarDat);

} // namespace sorbel
