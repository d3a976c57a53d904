/*
 * Turns edits of a table's records into changes of the table file and the files beside it. A
 * record is first encoded into its stored bytes, with long blobs going to the memo file, and then
 * inserted into the block chain. pendingChanges() gathers what differs from the last written
 * state, commit() applies it through one journal, and written() makes the present state the new
 * baseline. Between encoding and settle(), the lists `stored` and `replaced` hold the memo pieces
 * whose fate still depends on the outcome.
 */
#include "platform/paradox/writing/TableWriterPrivate.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/text/CodePage.h"

#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace platform::paradox {

using layout::kBlockHeaderSize;

// The new extension takes its case from the old one: with "MB", "orders.db" gives "orders.mb" and
// "ORDERS.DB" gives "ORDERS.MB". Only the last suffix is replaced, so "a.b.db" becomes "a.b.mb".
QString swapExtension(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    const bool lower = info.suffix() == info.suffix().toLower();
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + (lower ? extension.toLower() : extension));
}

// Finds the position where a record with this sort key belongs, or where it already stands when
// `*exists` comes back true. The search relies on the chain being in key order.
qint64 TableWriter::Private::keyPosition(const QByteArray &sortKey, bool *exists) const
{
    *exists = false;
    // Without records there is no last slot for the check below to look at.
    if (records() == 0)
        return 0;
    QByteArray stored;
    const auto compare = [&](int block, int slot) {
        keys->ofStored(std::as_const(*chain).recordAt(block, slot), stored);
        return SortKeys::compare(stored, sortKey);
    };
    const QList<DataBlock> &blocks = chain->blocks();
    // Appending in key order is the common case: check the end first.
    const int lastBlock = int(blocks.size()) - 1;
    // A key equal to the last one is not caught here; it goes through the search so that `*exists`
    // gets set.
    if (compare(lastBlock, blocks[lastBlock].count - 1) < 0)
        return records();
    // The last block whose first key is not above the key, then within it.
    int low = 0;
    // With first keys 10, 20 and 30 and the key 25, block 1 (20) is not above it and block 2 (30)
    // is, so `low` ends at 1. A key below all of them leaves `low` at 0.
    int high = int(blocks.size());
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (compare(middle, 0) <= 0)
            low = middle;
        else
            high = middle;
    }
    // Finds the first slot not below the key. With 20, 22 and 27 in the block, 25 gives slot 2. If
    // every record is below the key, `first` ends at the count, which is the position just after
    // the block.
    int first = 0;
    int last = blocks[low].count;
    while (first < last) {
        const int middle = (first + last) / 2;
        if (compare(low, middle) < 0)
            first = middle + 1;
        else
            last = middle;
    }
    if (first < blocks[low].count && compare(low, first) == 0)
        *exists = true;
    return chain->start(low) + first;
}

// Creates the memo writer at first use, because finding the used pieces means going through every
// record in the chain. An existing memo file is taken whatever blobPiece() finds; otherwise the
// name is derived from the table's.
MemoWriter &TableWriter::Private::memos() const
{
    if (!memoWriter) {
        // Every piece a record names is in use; all other space is free.
        QList<MemoWriter::Piece> used;
        for (qsizetype b = 0; b < chain->blocks().size(); ++b)
            for (int slot = 0; slot < chain->blocks()[b].count; ++slot)
                used += piecesOf(std::as_const(*chain).recordAt(int(b), slot));
        const QString existing = companionFile(path, QStringLiteral("MB"));
        memoWriter = std::make_unique<MemoWriter>(existing.isEmpty() ? swapExtension(path, QStringLiteral("MB")) : existing,
                                                  checksum, used);
    }
    return *memoWriter;
}

// Fields lie one after another without gaps, so the offset has to advance over the fields that are
// not blobs too.
QList<MemoWriter::Piece> TableWriter::Private::piecesOf(const char *record) const
{
    QList<MemoWriter::Piece> pieces;
    int offset = 0;
    for (const Field &field : source->fields()) {
        if (isBlobType(field.type))
            if (const std::optional<MemoWriter::Piece> piece = blobPiece(field, record + offset))
                pieces.append(*piece);
        offset += field.size;
    }
    return pieces;
}

// Ends one change. With `done` false the replaced pieces are merely forgotten, since the old
// record still names them. Both lists are emptied so that the next change cannot release the same
// pieces again.
void TableWriter::Private::settle(bool done)
{
    // A change that went through frees the pieces it replaced; one that
    // failed frees what it stored.
    for (const MemoWriter::Piece &piece : std::as_const(done ? replaced : stored))
        memos().release(piece);
    replaced.clear();
    stored.clear();
}

Value TableWriter::Private::blobValue(const Field &field, const char *bytes) const
{
    return decodeBlobField(field, bytes, codePage,
                           [&](quint32 pointer, quint32 length) { return memos().read(pointer, length); });
}

// Builds the stored field: the leader, then 4 bytes of pointer, 4 of length and 2 of modification
// number. In a field of 20 bytes the leader is 10, so 10 bytes of data stay in the record with
// pointer 0. With 11 bytes all 11 go to the memo file, and the leader repeats the first 10.
QByteArray TableWriter::Private::encodeBlob(const Field &field, const Value &value)
{
    QByteArray data;
    if (field.type == FieldType::Memo || field.type == FieldType::FormattedMemo) {
        if (!value.holds<QString>())
            throw FieldCodecError("value is not text");
        data = platform::text::encode(codePage, value.as<QString>());
    } else if (field.type == FieldType::Blob && value.holds<QByteArray>()) {
        data = value.as<QByteArray>();
    } else {
        fail(QStringLiteral("field %1: this kind of blob cannot be written; nothing written").arg(field.name));
    }
    // The record keeps the first bytes as a leader; a piece that fits there
    // lives in the record alone, as the engine stores short memos.
    const int leader = field.size - 10;
    QByteArray bytes(field.size, '\0');
    bytes.replace(0, std::min<qsizetype>(leader, data.size()), data.left(leader));
    quint32 pointer = 0;
    if (data.size() > leader) {
        pointer = memos().store(data);
        stored.append({pointer, quint32(data.size())});
        qToLittleEndian<quint16>(1, bytes.data() + leader + 8); // modification number
    }
    qToLittleEndian<quint32>(pointer, bytes.data() + leader);
    qToLittleEndian<quint32>(quint32(data.size()), bytes.data() + leader + 4);
    return bytes;
}

// Wraps encode() so that an error in a later field releases the memo pieces already stored for
// earlier ones. On success the lists stay filled until settle() is called.
QByteArray TableWriter::Private::encodeRecord(const QList<Value> &values, const char *old)
{
    try {
        return encode(values, old);
    } catch (...) {
        settle(false);
        throw;
    }
}

// `old` holds the stored bytes of the record being replaced, or is null for a new one. It decides
// whether an auto-increment field is counted and whether blobs can be kept.
QByteArray TableWriter::Private::encode(const QList<Value> &values, const char *old)
{
    const QList<Field> &fields = source->fields();
    if (values.size() != fields.size())
        fail(QStringLiteral("%1 values given for %2 fields; nothing written").arg(values.size()).arg(fields.size()));
    QByteArray record(recordSize, '\0');
    int offset = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        Value counted;
        // The header keeps the last number given out: 41 there makes this record 42. The changed
        // header differs from `writtenHeader`, so the counter is written with the next commit. A
        // null in a replaced record draws no number.
        if (field.type == FieldType::AutoIncrement && values[i].isNull() && !old) {
            const qint32 next = qFromLittleEndian<qint32>(header.constData() + layout::kAutoIncrement) + 1;
            qToLittleEndian<qint32>(next, header.data() + layout::kAutoIncrement);
            counted = Value(qint64(next));
        }
        const Value &value = counted.isNull() ? values[i] : counted;
        try {
            char *at = record.data() + offset;
            if (!isBlobType(field.type)) {
                encodeFieldInto(field, value, codePage, at);
            } else if (old && blobValue(field, old + offset) == value) {
                // An unchanged blob keeps its pointer, so its piece is neither stored again nor
                // listed as replaced.
                std::memcpy(at, old + offset, size_t(field.size));
            } else {
                // The old piece is only noted here. Releasing it at once would lose it for the old
                // record if a later field failed.
                if (old)
                    if (const std::optional<MemoWriter::Piece> piece = blobPiece(field, old + offset))
                        replaced.append(*piece);
                if (value.isNull())
                    std::memset(at, 0, size_t(field.size));
                else
                    std::memcpy(at, encodeBlob(field, value).constData(), size_t(field.size));
            }
        } catch (const FieldCodecError &error) {
            fail(QStringLiteral("field %1: %2; nothing written").arg(field.name, QString::fromUtf8(error.what())));
        } catch (const platform::text::EncodeError &error) {
            fail(QStringLiteral("field %1: the character U+%2 does not exist in code page %3; nothing written")
                     .arg(field.name)
                     .arg(quint32(error.character()), 4, 16, QLatin1Char('0'))
                     .arg(codePage));
        }
        offset += field.size;
    }
    return record;
}

// Even an insert that leaves the first keys alone changes a block's count, which the primary index
// also holds.
void TableWriter::Private::insertAt(qint64 position, const char *record)
{
    chain->insert(position, record);
    indexDirty = true;
}

void TableWriter::Private::removeAt(qint64 position)
{
    chain->remove(position);
    indexDirty = true;
}

void TableWriter::Private::changed()
{
    if (autoCommit)
        commit();
}

// Collects the changes without marking anything as written, so they remain pending until written()
// is called. An empty list means that there is nothing to commit.
QList<FileChange> TableWriter::Private::pendingChanges()
{
    // Must come before the comparison with `writtenHeader`, or changed block counts would go
    // unnoticed.
    writeBlockCounts(header, chain->counts());
    const bool secondaryChanged = std::any_of(secondary.cbegin(), secondary.cend(), [](const auto &index) { return index->hasChanges(); });
    if (!chain->isDirty() && header == writtenHeader && !indexDirty && !secondaryChanged && !(memoWriter && memoWriter->change()))
        return {};

    QList<FileChange> changes;
    FileChange table = chain->change(path, int(header.size()), checksum);
    if (header != writtenHeader)
        table.writes.prepend({0, header});
    changes.append(table);
    if (memoWriter)
        if (std::optional<FileChange> change = memoWriter->change())
            changes.append(*change);
    if (primary && indexDirty) {
        QList<PrimaryIndexWriter::BlockEntry> entries;
        entries.reserve(chain->blocks().size());
        // The index has one entry per block: the stored key bytes of its first record, the block
        // number and the record count. Key fields lead the record, so the key starts right after
        // the block header.
        for (const DataBlock &block : chain->blocks())
            entries.append({QByteArrayView(block.bytes.constData() + layout::kBlockHeaderSize, keyBytes), block.number, block.count});
        if (std::optional<FileChange> change = primary->update(entries))
            changes.append(*change);
    }
    for (const auto &index : secondary)
        changes.append(index->update(*chain));
    return changes;
}

void TableWriter::Private::written()
{
    if (memoWriter)
        memoWriter->written();
    if (primary)
        primary->written();
    for (const auto &index : secondary)
        index->written();
    chain->written();
    writtenHeader = header;
    indexDirty = false;
}

// All files go into one journal, so the table, memo file and indexes change together. If
// applyChanges() throws, written() is not reached and the changes still count as pending.
void TableWriter::Private::commit()
{
    const QList<FileChange> changes = pendingChanges();
    if (changes.isEmpty())
        return;
    applyChanges({{journalPathFor(path), changes}});
    written();
}

} // namespace platform::paradox
