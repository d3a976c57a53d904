#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform::data {

class Table;

/// Opens a Paradox table for reading only and without our folder lock: for
/// tables that several programs read at once (the code lists of the program
/// folder, a unit's LHC.DB as the data-source chooser looks into it).
/// `reason` says why it is read-only, should anything try to write. Throws
/// paradox::TableError for a file that cannot be read.
[[nodiscard]] std::unique_ptr<Table> openParadoxReadOnly(const QString &path, const QString &reason);

/// The field names of a Paradox table, from its header alone: what a table
/// holds without reading its records, however many there are. Throws
/// paradox::TableError for a file whose header cannot be read.
[[nodiscard]] QStringList paradoxFieldNames(const QString &path);

} // namespace platform::data
