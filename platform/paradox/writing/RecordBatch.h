#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Value.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <memory>
#include <vector>

namespace platform::text {
class EncodeError;
}

namespace platform::paradox {

class SortKeys;
class TableWriter;
struct TableDefinition;

/// The records of a table written whole (TableWriter::appendInKeyOrder, or
/// TableWriter::create for a new table), encoded value by value straight into their stored bytes, each with its
/// sort key: no record is held as values first. Memo and blob fields are
/// not written this way.
class RecordBatch
{
public:
    /// Records for the table of `writer`; throws TableError when it has
    /// memo or blob fields.
    explicit RecordBatch(const TableWriter &writer);
    /// Records for the new table `definition` describes at `path`; throws
    /// TableError as the other does, and for an unknown language driver.
    RecordBatch(const QString &path, const TableDefinition &definition);
    ~RecordBatch();
    RecordBatch(const RecordBatch &) = delete;
    RecordBatch &operator=(const RecordBatch &) = delete;

    /// Starts a new record whose fields are all NULL.
    void add();
    /// Keeps room for `records` records in all with their keys, so that
    /// adding up to that many copies none of those added before.
    void reserve(qsizetype records);
    // Set a field of the record added last. A value of another kind than the
    // field's, or one that does not fit (a text longer than the field, a
    // character the code page lacks, a number out of range) throws
    // TableError; the record then holds anything in that field.
    void setText(int field, QStringView text);
    void setInteger(int field, qint64 value);
    void setNumber(int field, double value);
    void setValue(int field, const Value &value);

    [[nodiscard]] qsizetype size() const { return mCount; }
    /// Puts the records in key order, those of one key in the order they
    /// were added, and takes out each record whose key an earlier one has.
    /// Returns the positions (in the order of adding) of those taken out,
    /// in key order.
    /// A batch of a table without key stays as it is.
    QList<qsizetype> sortByKey();

    /// Whether the records are in key order, each key above the one
    /// before, as sortByKey() leaves them until a record is added or
    /// changed: the order a table written from them needs.
    [[nodiscard]] bool inKeyOrder() const { return mInKeyOrder; }

    /// The stored bytes of record `i`.
    [[nodiscard]] const char *record(qsizetype i) const { return mRecords.constData() + i * mRecordSize; }
    /// The sort key of record `i` (empty for a table without key).
    [[nodiscard]] QByteArrayView key(qsizetype i) const;
    /// Whether the batch was made for that writer's table.
    [[nodiscard]] bool isFor(const TableWriter &writer) const { return &writer == mWriter; }
    /// Whether the batch was made for a new table of that definition.
    [[nodiscard]] bool isFor(const TableDefinition &definition) const;

private:
    void layOut();
    /// Makes the sort key of the record added last.
    void finishKey();
    /// Where the next key goes, with room for `size` bytes.
    [[nodiscard]] char *keyRoom(qsizetype size);
    [[nodiscard]] char *at(int field)
    {
        if (mCount == 0 || field < 0 || size_t(field) >= mOffsets.size()) [[unlikely]]
            noField(field);
        mInKeyOrder = false;
        return mRecord + mOffsets[size_t(field)];
    }
    [[noreturn]] void noField(int field) const;
    /// Encodes `value` into field `field` at `out`, its key part to be made
    /// from the stored bytes.
    void encode(int field, const Value &value, char *out);
    [[noreturn]] void fail(int field, const QString &problem) const;
    [[noreturn]] void failToEncode(int field, const platform::text::EncodeError &error) const;
    /// The key part of field `field` is to be made from its stored bytes.
    void keyPartFromStored(int field)
    {
        if (size_t(field) < mPartSize.size())
            mPartSize[size_t(field)] = 0;
    }

    const TableWriter *mWriter = nullptr;
    QString mPath;
    const QList<Field> mFields;
    std::unique_ptr<const SortKeys> mKeys;
    int mCodePage = 0;
    int mRecordSize = 0;
    std::vector<int> mOffsets;
    /// The records one after another, then room for more.
    QByteArray mRecords;
    qsizetype mCount = 0;
    /// The keys one after another, then room for more; key i ends at
    /// mKeyEnds[i], the last at mKeyUsed.
    QByteArray mKeyBytes;
    qsizetype mKeyUsed = 0;
    std::vector<qsizetype> mKeyEnds;
    /// The most bytes the key of a record takes when no key text has letters
    /// past ASCII.
    qsizetype mKeyRoom = 0;
    /// The record added last.
    char *mRecord = nullptr;
    /// Per key field of the record being added: the key part of a text set
    /// in it, made from the text (see SortKeys::putAsciiText) into its room
    /// in mTextParts from mPartAt, mPartSize bytes long; 0 where the part is
    /// to be made from the stored bytes.
    std::vector<char> mTextParts;
    std::vector<qsizetype> mPartAt;
    std::vector<qsizetype> mPartSize;
    /// Per field: whether a text was set in it since the record was added.
    std::vector<char> mTextSet;
    /// The key part of a text with letters past ASCII, made here first.
    QByteArray mStoredPart;
    bool mKeyPending = false;
    bool mInKeyOrder = false;
};

} // namespace platform::paradox
