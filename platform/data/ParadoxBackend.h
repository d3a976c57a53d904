#pragma once

#include "platform/data/RecordArena.h"
#include "platform/data/TableBackend.h"

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"
#include "platform/paradox/format/Value.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <vector>

namespace platform::paradox {
class Table;
class TableWriter;
}

namespace platform::data {

class NewRows;

/// A Paradox table through our Paradox engine. Keys order by the collation
/// of the table's language driver, as the primary index does. Every change is
/// written through to the files (with the engine's journal) before the call
/// returns. Opening reads the header alone; the files are read whole when the
/// rows are first asked for (a module opens many tables it never reads) or
/// before the first change. Rows are decoded when asked for; a row this
/// backend wrote is kept as the record bytes it wrote, and the others are
/// read from the files as they were read, since nothing else writes the
/// folder while we hold its lock.
class ParadoxBackend : public TableBackend
{
public:
    /// Opens the table; throws paradox::TableError. A non-empty
    /// `readOnlyReason` opens it for reading only and says why; `passwords`
    /// are those a protected table may have been given.
    ParadoxBackend(const QString &path, QString readOnlyReason, QStringList passwords);
    /// Writes a new empty table (and its primary index when keyed) with these
    /// fields, the first `keyFieldCount` of them forming the key, and opens
    /// it. Throws DataError for a field Paradox cannot hold, TableError when
    /// the file exists.
    static std::unique_ptr<ParadoxBackend> create(const QString &path, const FieldDefs &fields, int keyFieldCount);
    /// Writes a new table with the rows `fill` adds in one commit, without
    /// opening it. Throws as create() does, and DataError or TableError for
    /// a value that does not fit. A row whose key an earlier row has already
    /// is left out and its index handed to `leftOut`; without `leftOut` it
    /// throws TableError.
    static void createWithRows(const QString &path, const FieldDefs &fields, int keyFieldCount,
                               const std::function<void(NewRows &)> &fill,
                               const std::function<void(qsizetype)> &leftOut = {});
    ~ParadoxBackend() override;

    [[nodiscard]] QString path() const override { return mPath; }
    [[nodiscard]] const FieldDefs &fields() const override { return mFields; }
    [[nodiscard]] int slotCount() const override;
    [[nodiscard]] bool isDeleted(int slot) const override;
    [[nodiscard]] QVariantList row(int slot) const override;
    [[nodiscard]] QVariant value(int slot, int field) const override;
    [[nodiscard]] qint64 integerValue(int slot, int field) const override;
    [[nodiscard]] double floatValue(int slot, int field) const override;
    [[nodiscard]] QString textValue(int slot, int field) const override;
    [[nodiscard]] bool storedRecord(int slot, StoredRecord &record) const override;
    [[nodiscard]] KeyValue keyValue(int slot, int field) const override;
    [[nodiscard]] bool readsValuesAlone() const override { return true; }
    [[nodiscard]] int primaryKeyFieldCount() const override { return mKeyFieldCount; }
    [[nodiscard]] int compareText(QStringView a, QStringView b) const override;

    [[nodiscard]] bool isWritable() const override { return mReadOnlyReason.isEmpty(); }
    [[nodiscard]] QString readOnlyReason() const override { return mReadOnlyReason; }
    int append(QVariantList &&values) override;
    int appendRow(const EditRow &row) override;
    [[nodiscard]] bool fitToStored(int slot, EditRow &row) const override;
    [[nodiscard]] bool writesNothingUnchanged(int slot) const override;
    bool update(int slot, const QVariantList &values) override;
    void remove(int slot) override;
    void empty() override;
    bool restructure(const FieldDefs &fields) override;
    void updateRows(const QList<std::pair<int, QVariantList>> &rows) override;
    void setDeferredCommit(bool on) override;
    /// The tables of one folder commit together.
    [[nodiscard]] QString jointCommitKey() const override;
    void commitDeferred(const QList<TableBackend *> &others) override;
    void abandonDeferred() override;

private:
    /// Reads the table's header (again) from its file and gives it; the rows
    /// are read when first asked for, their slots then file positions.
    paradox::Header load();
    /// The table read from its files, read now on first use.
    const paradox::Table &table() const
    {
        if (mTable)
            return *mTable;
        return readTable();
    }
    const paradox::Table &readTable() const;
    /// Whether the row of `slot` was deleted here; without a row deleted, as
    /// the tables of a walk mostly are, the flags are not looked at.
    [[nodiscard]] bool isDeletedSlot(int slot) const { return mDeletedCount > 0 && mDeleted[size_t(slot)]; }
    /// The writer, opened on the first change (file positions move with
    /// changes, slots do not).
    paradox::TableWriter &writer();
    /// Where the row of `slot` stands in the file now.
    [[nodiscard]] qint64 position(int slot);
    /// Makes `values`, just written at `position` (encoded as `written`), the
    /// row as a read gives it: the values a read gives otherwise are put in.
    void readBack(qint64 position, QVariantList &values, const QList<paradox::Value> &written) const;
    /// The file record of a row's values, field by field, in mRecord: a
    /// copy of many rows builds no list per row. Valid until the next call.
    const QList<paradox::Value> &encoded(const QVariantList &values);
    /// The same of a cursor's new row, its fields taken as they are held.
    const QList<paradox::Value> &encoded(const EditRow &row);
    /// One value of a row not written here, as the engine reads it.
    [[nodiscard]] paradox::Value storedValue(int slot, int field) const;
    /// One value of a row written here, not of a memo or blob field,
    /// decoded from the bytes it wrote.
    [[nodiscard]] paradox::Value writtenValue(int slot, int field) const;
    /// Any value of such a row, a memo or blob one as it was written.
    [[nodiscard]] QVariant writtenVariant(int slot, int field) const;
    [[nodiscard]] QVariantList writtenRow(int slot) const;
    /// Keeps `record`, just written, as the row of `slot`,
    /// with `values`, the row as a read gives it (see readBack), as the
    /// last one decoded.
    void keepWritten(int slot, QByteArrayView record, QVariantList values);
    /// Keeps `record`, just written, as the row of `slot`, read from its
    /// bytes when asked for; `blobs` gives the values of its memo and blob
    /// fields (by field) as a read gives them.
    void keepRecord(int slot, QByteArrayView record, const std::function<QVariant(int)> &blobs);
    /// The row of `slot` as decoded last, or nullptr.
    [[nodiscard]] const QVariantList *recent(int slot) const
    {
        const auto &[recentSlot, recentRow] = mRecent[size_t(slot) % mRecent.size()];
        return recentSlot == slot ? &recentRow : nullptr;
    }
    /// A typed read of one value: a stored one from its bytes where
    /// `direct` reads its field, any other through `fromVariant`.
    template <typename T>
    [[nodiscard]] T typedValue(int slot, int field, bool (StoredRecord::*direct)(int, T &) const,
                               T (*fromVariant)(const FieldDef &, const QVariant &)) const;

    QString mPath;
    QString mReadOnlyReason;
    QStringList mPasswords;
    /// The fields and the kind of the table as its header gave them at load().
    QList<paradox::Field> mLayout;
    /// mLayout's fields with their places in a record.
    std::vector<StoredRecord::Field> mStoredFields;
    /// Null until the rows are first asked for (see table()).
    mutable std::unique_ptr<paradox::Table> mTable;
    /// mTable's record bytes by position and its code page, at hand for the
    /// binding of a row, done for every row an index is built of and every
    /// row a cursor comes to.
    mutable std::span<const char *const> mStoredRecords;
    mutable int mStoredCodePage = 0;
    std::unique_ptr<paradox::TableWriter> mWriter;
    QList<paradox::Value> mRecord;
    /// Changes wait for commitDeferred().
    bool mDeferred = false;
    FieldDefs mFields;
    int mKeyFieldCount = 0;
    /// The records of the rows written here, by slot, in mWrittenRecords. A
    /// slot without one below the record count of mTable holds the row at
    /// that position of mTable, as it was read, unless mDeleted says it is
    /// gone. Both sized when mTable is read.
    mutable std::vector<char *> mWritten;
    mutable std::vector<bool> mDeleted;
    RecordArena mWrittenRecords;
    /// The code page the writer encoded them with.
    int mWrittenCodePage = 0;
    /// The memo and blob fields, and their values in the rows written here
    /// (the record holds only their place in the memo file), in field order.
    QList<int> mBlobFields;
    QHash<int, QVariantList> mWrittenBlobs;
    /// How many slots are deleted: without any, a slot of an unkeyed table
    /// is its file position, found without counting (saves that append
    /// and update many rows).
    qsizetype mDeletedCount = 0;
    /// Rows decoded or written last, by slot modulo their number.
    mutable std::array<std::pair<int, QVariantList>, 64> mRecent;
    /// No change since the table was read: slots are file positions.
    bool mSlotsArePositions = true;
};

} // namespace platform::data
