#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"
#include "platform/paradox/format/Value.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform::paradox {

class RecordBatch;
class SortKeys;

/// A new table: its fields, the number of leading fields that form the
/// primary key, and the language driver by its ID ("anczech" is
/// "Pdox ANSI Czech", code page 1250, the driver of the stand tables).
struct TableDefinition
{
    QList<Field> fields;
    int keyFieldCount = 0;
    QString languageDriverId = QStringLiteral("anczech");
};

/// Settings of the writer.
struct WriteOptions
{
    /// Passwords of protected tables, tried in turn against the header's
    /// checksum. Paradox "encryption" is format compatibility, not protection:
    /// these are the values the suite's tables were made with, kept as
    /// settings so that the installation can change them. Never logged.
    QStringList passwords{QStringLiteral("zq"), QStringLiteral("81K7R90")};
};

/// Writes a Paradox table in place, keeping it valid for the original
/// engine: blocks and header counts consistent, keyed tables in key order by
/// the language driver's collation, the primary index (.PX) and every
/// secondary index (.Xnn/.Ynn, .XGn/.YGn) kept current, memos and blobs
/// longer than their record leader stored in the .MB (whose freed space is
/// used again), protected tables written encrypted. Apart from counts, links and blocks, headers stay as they were. Each
/// change is applied through a rollback journal, so a writer killed at any
/// moment leaves every record with its old or its new content.
///
/// Records are addressed by position: key order for keyed tables, physical
/// order otherwise. With auto-commit (the default) every call writes
/// through to the files; otherwise changes collect until commit().
class TableWriter
{
public:
    /// Opens an existing table for writing; rolls back a change a killed
    /// writer left unfinished. Throws TableError (also when a protected
    /// table's password is none of the configured ones).
    explicit TableWriter(const QString &path, const WriteOptions &options = {});
    ~TableWriter();

    /// Creates an empty table (and its .PX when keyed), replacing none:
    /// throws TableError when the file exists.
    static void create(const QString &path, const TableDefinition &definition);
    /// Creates a table holding `records` (made for `definition`, in key
    /// order: RecordBatch::sortByKey() first), written whole: each file under
    /// a temporary name, then moved into place, the table last. No journal is
    /// needed, since until the table is there, there is none to roll back.
    /// Throws TableError as create() and appendInKeyOrder() do; nothing is
    /// written then.
    static void create(const QString &path, const TableDefinition &definition, const RecordBatch &records);
    /// Creates an empty table with the header of `templatePath` (fields,
    /// language driver, sort order, password and all), without its records.
    static void createFromTemplate(const QString &path, const QString &templatePath);

    [[nodiscard]] const QString &path() const;
    [[nodiscard]] const QList<Field> &fields() const;
    [[nodiscard]] int codePage() const;
    [[nodiscard]] bool isKeyed() const;
    /// The bytes of a record.
    [[nodiscard]] int recordSize() const;
    /// The order of the primary key (no fields for a table without key).
    [[nodiscard]] const SortKeys &keyOrder() const;
    [[nodiscard]] qint64 recordCount() const;
    /// A record's values, changes not yet committed included.
    [[nodiscard]] QList<Value> record(qint64 position) const;
    /// The same for the record just written at `position` with `written`:
    /// only the fields whose bytes may not give back the value written are
    /// decoded (see decodesAsGiven).
    [[nodiscard]] QList<Value> record(qint64 position, QList<Value> written) const;
    /// A record's bytes as they stand, changes not yet committed included
    /// (memo fields as leader and pointer); valid until the next change.
    [[nodiscard]] QByteArrayView rawRecord(qint64 position) const;
    /// Position of the record with this key (keyed tables).
    [[nodiscard]] std::optional<qint64> findKey(const QList<Value> &key) const;
    /// The key of a record (its leading values) as bytes whose plain byte
    /// order (SortKeys::compare) is the order of the primary index.
    [[nodiscard]] QByteArray sortKey(const QList<Value> &record) const;

    /// Adds a record: at its key position in a keyed table, at the end
    /// otherwise. NULL auto-increment fields get the next number. Returns the
    /// record's position. Values that do not fit throw TableError and
    /// nothing is written.
    qint64 append(const QList<Value> &values);
    /// Adds a record before `position` in a table without key; a keyed table
    /// places it by its key as append() does.
    qint64 insert(qint64 position, const QList<Value> &values);
    /// Fills an empty table with records given in key order, each key above
    /// the one before (sortKey): no record is searched for its place.
    /// The order is checked first; a record out of order or a key that
    /// repeats throws TableError and nothing is written. A table without key
    /// takes the records as they come.
    void appendInKeyOrder(const QList<QList<Value>> &records);
    /// The same for records encoded for this table (see RecordBatch), put
    /// in key order by RecordBatch::sortByKey() first.
    void appendInKeyOrder(const RecordBatch &records);
    /// Replaces a record; returns its position afterwards (a keyed record
    /// whose key changed moves).
    qint64 update(qint64 position, const QList<Value> &values);
    void remove(qint64 position);

    void setAutoCommit(bool on);
    /// Writes the collected changes (no-op when there are none).
    void commit();
    /// Writes the collected changes of the writers, tables of one folder, in
    /// one commit: a writer killed at any moment, or a power loss, leaves
    /// them all as they were or all as they became. Throws TableError; every
    /// table is then as it was.
    static void commitTogether(const QList<TableWriter *> &writers);

    /// Adds fields at the end or widens text fields (not those of the key or
    /// of a secondary index): the table, its primary and secondary indexes
    /// are written anew beside the old files and then moved into place, with
    /// the header settings and password kept; the .MB and .VAL stay valid as
    /// they are, since existing fields keep their numbers. Throws TableError.
    static void restructure(const QString &path, const QList<Field> &fields, const WriteOptions &options = {});

    /// Writes the whole table, as it stands, to a new file (no .PX).
    void saveAs(const QString &path) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform::paradox
