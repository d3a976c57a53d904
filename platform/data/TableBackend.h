#pragma once

#include "platform/data/FieldDef.h"
#include "platform/data/KeyValue.h"
#include "platform/data/StoredRecord.h"

#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <utility>

namespace platform::data {

class EditRow;

/// One kind of table storage under the cursor: the rows of one table addressed
/// by a slot number that stays the same while the table is open (a deleted
/// row leaves its slot empty). Keys, ranges, filters and links are the
/// cursor's business; a backend only stores, in the order of its slots.
class TableBackend
{
public:
    virtual ~TableBackend() = default;

    [[nodiscard]] virtual QString path() const = 0;
    [[nodiscard]] virtual const FieldDefs &fields() const = 0;
    /// Slots in use or emptied by a delete; rows are 0 .. slotCount() - 1.
    [[nodiscard]] virtual int slotCount() const = 0;
    [[nodiscard]] virtual bool isDeleted(int slot) const = 0;
    /// The values of a row, one per field, converted to the kinds of FieldType.
    [[nodiscard]] virtual QVariantList row(int slot) const = 0;
    /// One value of a live row, as row(slot) holds it; a storage may read it
    /// without decoding the rest of the row (an index built over a field).
    [[nodiscard]] virtual QVariant value(int slot, int field) const { return row(slot).value(field); }
    /// One value of a live row as Table's typed reads take it (TypedReads.h);
    /// a storage may decode it from its record without a QVariant.
    [[nodiscard]] virtual qint64 integerValue(int slot, int field) const;
    [[nodiscard]] virtual double floatValue(int slot, int field) const;
    [[nodiscard]] virtual QString textValue(int slot, int field) const;
    /// Points `record` at a live row's record bytes where the storage reads
    /// them as they are (see StoredRecord); false where it keeps the row
    /// otherwise, and for a deleted row. Valid until the table next changes.
    [[nodiscard]] virtual bool storedRecord(int slot, StoredRecord &record) const;
    /// One value of a live row as an index key holds it.
    [[nodiscard]] virtual KeyValue keyValue(int slot, int field) const { return KeyValue(value(slot, field)); }
    /// Whether value() reads one value for less than row() costs, so that a
    /// cursor decodes only the values asked for.
    [[nodiscard]] virtual bool readsValuesAlone() const { return false; }
    /// The number of leading fields that form the primary key; 0 without one.
    [[nodiscard]] virtual int primaryKeyFieldCount() const { return 0; }
    /// Orders two texts as the table's keys order them.
    [[nodiscard]] virtual int compareText(QStringView a, QStringView b) const;

    [[nodiscard]] virtual bool isWritable() const = 0;
    /// Why a table that is not writable refuses changes, for the error.
    [[nodiscard]] virtual QString readOnlyReason() const;
    /// Stores a new row (values already checked against the fields); returns
    /// its slot. The values are taken over once the row is stored (a storage
    /// may keep them as its row); a failed append leaves them as they were.
    virtual int append(QVariantList &&values) = 0;
    /// The same with the fields of a cursor's new row as it holds them; a
    /// storage that encodes them as they are needs no list of values.
    virtual int appendRow(const EditRow &row);
    /// Makes `row`, the values last written to the row of `slot` or read
    /// from it, the row as a read gives it, decoding only the values that
    /// read otherwise; false where the storage cannot tell (the row is then
    /// read whole).
    [[nodiscard]] virtual bool fitToStored(int slot, EditRow &row) const;
    /// Whether update() of the row of `slot` with the values a read gives
    /// writes nothing (and returns false).
    [[nodiscard]] virtual bool writesNothingUnchanged(int slot) const;
    /// Stores the row's new values; false when the storage knew them to be
    /// what it holds already and wrote nothing.
    virtual bool update(int slot, const QVariantList &values) = 0;
    virtual void remove(int slot) = 0;
    /// Removes every row.
    virtual void empty() = 0;
    /// Gives the table these fields: the present ones in their order, each
    /// with its name and kind (a text field may be wider), then new ones,
    /// NULL in every row. Callers check the layout (Database does); on
    /// failure the table stays as it was. Returns whether every row kept its
    /// slot (indexes over the old fields then still hold).
    virtual bool restructure(const FieldDefs &fields) = 0;
    /// Replaces several rows (slot, values) at once: all of them or, where
    /// the storage allows it, none (one commit of a Paradox table).
    virtual void updateRows(const QList<std::pair<int, QVariantList>> &rows);
    /// While on, changes collect in memory and reach the files only with
    /// commitDeferred(), as one commit; where the storage writes every change
    /// through anyway, both do nothing.
    virtual void setDeferredCommit(bool on);
    /// Backends with the same key write their deferred changes in one commit
    /// (commitDeferred); empty where the storage commits each table alone.
    [[nodiscard]] virtual QString jointCommitKey() const;
    /// Writes the changes collected while deferred, with those of `others`
    /// (backends of this one's non-empty jointCommitKey()), in one commit. On
    /// failure the files of every one of them keep the content they had
    /// before those changes, the tables are read from them anew (slots
    /// change) and the error is thrown.
    virtual void commitDeferred(const QList<TableBackend *> &others);
    /// Drops the changes collected while deferred: the files were never
    /// touched, and the table is read from them anew (slots change).
    virtual void abandonDeferred();

protected:
    /// Shows the engine's warnings about the table (values it could not read
    /// and took as empty) that were not shown yet.
    void showWarnings(const QStringList &warnings) const;
    /// Shows a warning of the storage's own.
    void showWarning(const QString &warning) const;

private:
    mutable qsizetype mShownWarnings = 0;
};

} // namespace platform::data
