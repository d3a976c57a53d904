#pragma once

#include "platform/data/FieldDef.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QFileInfo;

namespace platform::paradox {
class FolderLock;
}

namespace platform::data {

class NewRows;
class Session;
class Table;
class TableData;

/// A named database: a name (alias) bound to a folder of Paradox (.DB) and
/// dBase (.dbf) tables. Table names are found without regard to case; a name
/// without a suffix is a Paradox table. Cursors opened through one Database
/// over one table share its rows and indexes, so each sees the others'
/// changes at once.
///
/// Before a table is opened the database takes our lock on its folder. A
/// folder the original database engine (or another of our programs) uses
/// opens read-only: the user is told once through the interaction service.
/// A database opened for reading only takes no lock and tells nothing.
class Database
{
public:
    /// How the database opens its tables.
    enum class Access {
        /// Writable where files and folder are, under our folder lock.
        ReadWrite,
        /// For reading only, without our folder lock: a folder that several
        /// programs read at once (the code lists of the suite's folder).
        ReadOnly,
        /// Writable where files and folder are, without our folder lock: a
        /// folder of the caller's own that nobody else opens while it is
        /// written (a temporary folder it made). A folder holding our lock
        /// file, the original engine's files or a journal of an unfinished
        /// change is not one: its tables open read-only.
        Private,
    };

    /// Protected Paradox tables are written with the passwords `session`
    /// holds at the time a table is opened; without a session they stay
    /// read-only.
    Database(QString name, QString folder, const Session *session = nullptr, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    [[nodiscard]] const QString &name() const { return mName; }
    [[nodiscard]] const QString &folder() const { return mFolder; }
    [[nodiscard]] Access access() const { return mAccess; }

    /// The real path of a table of this database (a full path stays as it is).
    [[nodiscard]] QString tablePath(const QString &tableName) const;
    [[nodiscard]] bool tableExists(const QString &tableName) const;

    /// Opens a cursor on the first row. A table is writable when its file
    /// and folder are, our folder lock was taken, and (Paradox) a protected
    /// table's password is registered. Throws DataError, or the engine's
    /// error for a damaged file.
    [[nodiscard]] std::unique_ptr<Table> openTable(const QString &tableName);
    /// Writes a new empty table, replacing one of that name, and opens it. A
    /// Paradox table is keyed on its first `keyFieldCount` fields; a dBase
    /// table has no key. Refused while a cursor has the old table open.
    std::unique_ptr<Table> createTable(const QString &tableName, const FieldDefs &fields, int keyFieldCount = 0);
    /// Writes a new Paradox table holding the rows `fill` adds, keyed on its
    /// first `keyFieldCount` fields, in place of one of that name (and its
    /// companion files), without opening it: the rows are encoded as they
    /// are given and go in with one commit, so the primary index is built
    /// once, into files beside the folder's, which are then moved over the
    /// old ones all at once. A value that does not fit its field (a text
    /// longer than the field) throws, and the old table stays as it was. A
    /// row whose key an earlier row has already is left out and its index
    /// handed to `leftOut`; without `leftOut` it throws too. Memo and bytes
    /// fields are not written this way. Refused while a cursor has the old
    /// table open.
    void replaceTableFrom(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                          const std::function<void(NewRows &)> &fill,
                          const std::function<void(qsizetype)> &leftOut = {});
    /// Writes a new Paradox table holding the rows `fill` adds as
    /// replaceTableFrom does, but straight into its place: for a folder of
    /// new tables that nothing opens before they are complete and moved
    /// elsewhere (moveTableInto). Refused where a table of that name is;
    /// companion files without their table are deleted first, and a failure
    /// removes whatever was written of it.
    void createTableFrom(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                         const std::function<void(NewRows &)> &fill,
                         const std::function<void(qsizetype)> &leftOut = {});
    /// The same with the rows given as values (row i is the i-th added).
    void replaceTable(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                      const QList<QVariantList> &rows, const std::function<void(qsizetype)> &leftOut = {});
    /// Moves a complete Paradox table of the same file name, written in
    /// another folder of the same file system, with its companion files in
    /// place of the table of that name, all files at once as replaceTable
    /// does. Refused while a cursor has the old table open.
    void moveTableInto(const QString &tableName, const QString &madePath);
    /// Moves several such tables (each pair: the table's name, the path of
    /// its new file) in one commit: every table is checked before any file
    /// moves, so that a refusal leaves all of them as they were; once the
    /// moves are journalled, all of them become the new ones (moves a
    /// failure cut short are finished when any of them is opened next).
    void moveTablesInto(const QList<std::pair<QString, QString>> &tables);
    /// Removes every row.
    void emptyTable(const QString &tableName);
    /// Deletes the table's files: a dBase table with its memo file, a Paradox
    /// table with its primary and secondary indexes, memo and validity files.
    /// Refused while a cursor has it open.
    void deleteTable(const QString &tableName);
    // Changes of a table's layout (the ALTER TABLE of the original). Each is
    // one rewrite of the table's files beside the old ones, moved into place
    // when complete: a failure leaves the table as it was, and open. Open
    // cursors must not be editing; they lose their row until they move
    // again (first()). Throws DataError naming the table and field.

    /// Adds a field at the end of the table; existing rows hold NULL in it.
    void addField(const QString &tableName, const FieldDef &field);
    /// Adds several fields at the end, in their order, in one rewrite.
    void addFields(const QString &tableName, const FieldDefs &fields);
    /// Makes a text field `size` characters wide, keeping its place and
    /// values (not a field of the key or of a secondary index).
    void widenField(const QString &tableName, const QString &fieldName, int size);
    /// Sets `target` to the value of `source` in every row, converted as a
    /// cursor would convert it: all rows or none, where the storage allows.
    void copyField(const QString &tableName, const QString &source, const QString &target);

private:
    [[nodiscard]] std::shared_ptr<TableData> tableData(const QString &tableName);
    [[nodiscard]] std::shared_ptr<TableData> openData(const QString &path);
    /// Why the table at `path` cannot be written; empty when it can. Takes
    /// our lock on its folder first, but for a private database.
    [[nodiscard]] QString writeRefusal(const QString &path);
    /// Why our lock on `folder` leaves it read-only (taking the lock on the
    /// first call, and telling the user once); empty when it does not.
    [[nodiscard]] QString lockRefusal(const QString &folder);
    /// Throws DataError unless the table at `path` may be replaced or deleted.
    void checkReplaceable(const QString &path);
    /// Moves fully written files over the table at `path` and its companions,
    /// deleting the companions the new table has none of.
    static void moveFilesInto(const QString &path, const QList<QFileInfo> &newFiles);
    /// Deletes the files of the table at `path` (see deleteTable).
    static void removeFiles(const QString &path);

    QString mName;
    QString mFolder;
    const Session *mSession;
    Access mAccess;
    QHash<QString, std::weak_ptr<TableData>> mOpen;
    std::map<QString, std::shared_ptr<paradox::FolderLock>> mLocks;
};

} // namespace platform::data
