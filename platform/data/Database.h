#pragma once

#include "platform/data/FieldDef.h"

#include <QHash>
#include <QString>

#include <memory>

namespace platform::data {

class Table;
class TableData;

/// A named database: a name (alias) bound to a folder of Paradox (.DB) and
/// dBase (.dbf) tables. Table names are found without regard to case; a name
/// without a suffix is a Paradox table. Cursors opened through one Database
/// over one table share its rows and indexes, so each sees the others'
/// changes at once.
class Database
{
public:
    Database(QString name, QString folder);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    [[nodiscard]] const QString &name() const { return mName; }
    [[nodiscard]] const QString &folder() const { return mFolder; }

    /// The real path of a table of this database (a full path stays as it is).
    [[nodiscard]] QString tablePath(const QString &tableName) const;
    [[nodiscard]] bool tableExists(const QString &tableName) const;

    /// Opens a cursor on the first row. A dBase table is writable when its
    /// file is; a Paradox table opens for reading only until our engine
    /// writes. Throws DataError, or the engine's error for a damaged file.
    [[nodiscard]] std::unique_ptr<Table> openTable(const QString &tableName);
    /// Writes a new empty dBase table, replacing one of that name, and opens
    /// it. Paradox tables cannot be created yet (DataError).
    std::unique_ptr<Table> createTable(const QString &tableName, const FieldDefs &fields);
    /// Removes every row.
    void emptyTable(const QString &tableName);
    /// Deletes the table's files. Refused while a cursor has it open.
    void deleteTable(const QString &tableName);
    /// Adds a field at the end of the table (the ALTER TABLE ... ADD of the
    /// original); existing rows hold NULL in it. Open cursors must not be
    /// editing; they lose their row until they move again (first()).
    void addField(const QString &tableName, const FieldDef &field);

private:
    [[nodiscard]] std::shared_ptr<TableData> tableData(const QString &tableName);
    [[nodiscard]] std::shared_ptr<TableData> openData(const QString &tableName) const;

    QString mName;
    QString mFolder;
    QHash<QString, std::weak_ptr<TableData>> mOpen;
};

} // namespace platform::data
