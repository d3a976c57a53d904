#include "platform/paradox/TableWriterPrivate.h"

#include "platform/paradox/Crypt.h"
#include "platform/paradox/FieldCodec.h"
#include "platform/paradox/FileJournal.h"
#include "platform/paradox/KeyOrder.h"
#include "platform/paradox/LanguageDriver.h"
#include "platform/text/CodePage.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace platform::paradox {

using layout::kBlockHeaderSize;

void writeNewFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TableError(path, QStringLiteral("cannot write: %1").arg(file.errorString()));
}

QString swapExtension(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    const bool lower = info.suffix() == info.suffix().toLower();
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + (lower ? extension.toLower() : extension));
}

std::pair<int, int> TableWriter::Private::locate(qint64 position) const
{
    if (position < 0 || position >= records)
        fail(QStringLiteral("record %1 does not exist").arg(position));
    const auto after = std::upper_bound(starts.cbegin(), starts.cend(), position);
    const int block = int(after - starts.cbegin()) - 1;
    return {block, int(position - starts[block])};
}

QList<Value> TableWriter::Private::keyOf(const char *record) const
{
    QList<Value> key;
    int offset = 0;
    for (int i = 0; i < keyFields; ++i) {
        const Field &field = source->fields()[i];
        key.append(decodeField(field, record + offset, codePage));
        offset += field.size;
    }
    return key;
}

int TableWriter::Private::compare(const char *record, const QList<Value> &key) const
{
    return compareKeys(keyOf(record), key, source->fields(), driver ? driver->collation : Collation::Ascii, codePage);
}

qint64 TableWriter::Private::keyPosition(const QList<Value> &key, bool *exists) const
{
    *exists = false;
    if (records == 0)
        return 0;
    // Appending in key order is the common case: check the end first.
    const int lastBlock = int(blocks.size()) - 1;
    const int tail = compare(recordAt(lastBlock, blocks[lastBlock].count - 1), key);
    if (tail < 0)
        return records;
    // The last block whose first key is not above the key, then within it.
    int low = 0;
    int high = int(blocks.size());
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (compare(recordAt(middle, 0), key) <= 0)
            low = middle;
        else
            high = middle;
    }
    int first = 0;
    int last = blocks[low].count;
    while (first < last) {
        const int middle = (first + last) / 2;
        if (compare(recordAt(low, middle), key) < 0)
            first = middle + 1;
        else
            last = middle;
    }
    if (first < blocks[low].count && compare(recordAt(low, first), key) == 0)
        *exists = true;
    return starts[low] + first;
}

Value TableWriter::Private::blobValue(const Field &field, const char *bytes) const
{
    return decodeBlobField(field, bytes, codePage, [&]() -> const MemoFile & {
        if (!memo) {
            const QString memoPath = companionFile(path, QStringLiteral("MB"));
            if (memoPath.isEmpty())
                fail(QStringLiteral("field %1 needs the memo file, which is missing").arg(field.name));
            memo = std::make_unique<MemoFile>(memoPath, checksum);
        }
        return *memo;
    });
}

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
        if (!memoWriter) {
            const QString existing = companionFile(path, QStringLiteral("MB"));
            memoWriter = std::make_unique<MemoWriter>(existing.isEmpty() ? swapExtension(path, QStringLiteral("MB")) : existing,
                                                      checksum);
        }
        pointer = memoWriter->append(data);
        qToLittleEndian<quint16>(1, bytes.data() + leader + 8); // modification number
    }
    qToLittleEndian<quint32>(pointer, bytes.data() + leader);
    qToLittleEndian<quint32>(quint32(data.size()), bytes.data() + leader + 4);
    return bytes;
}

QByteArray TableWriter::Private::encodeRecord(const QList<Value> &values, const char *old)
{
    const bool hadWriter = memoWriter != nullptr;
    const qsizetype mark = hadWriter ? memoWriter->mark() : 0;
    try {
        return encode(values, old);
    } catch (...) {
        if (memoWriter)
            memoWriter->discard(hadWriter ? mark : 0);
        throw;
    }
}

QByteArray TableWriter::Private::encode(const QList<Value> &values, const char *old)
{
    const QList<Field> &fields = source->fields();
    if (values.size() != fields.size())
        fail(QStringLiteral("%1 values given for %2 fields; nothing written").arg(values.size()).arg(fields.size()));
    QByteArray record;
    record.reserve(recordSize);
    int offset = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        Value value = values[i];
        if (field.type == FieldType::AutoIncrement && value.isNull() && !old) {
            const qint32 next = qFromLittleEndian<qint32>(header.constData() + layout::kAutoIncrement) + 1;
            qToLittleEndian<qint32>(next, header.data() + layout::kAutoIncrement);
            value = Value(qint64(next));
        }
        try {
            if (!isBlobType(field.type)) {
                record += encodeField(field, value, codePage);
            } else if (value.isNull()) {
                record += QByteArray(field.size, '\0');
            } else if (old && blobValue(field, old + offset) == value) {
                record += QByteArray(old + offset, field.size);
            } else {
                record += encodeBlob(field, value);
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

void TableWriter::Private::setCount(int block, int count)
{
    blocks[block].count = count;
    qToLittleEndian<qint16>(qint16((count - 1) * recordSize), blocks[block].bytes.data() + 4);
    dirty.insert(blocks[block].number);
}

void TableWriter::Private::relink(int block)
{
    if (block < 0 || block >= blocks.size())
        return;
    const int next = block + 1 < blocks.size() ? blocks[block + 1].number : 0;
    const int previous = block > 0 ? blocks[block - 1].number : 0;
    char *bytes = blocks[block].bytes.data();
    if (qFromLittleEndian<quint16>(bytes) != next || qFromLittleEndian<quint16>(bytes + 2) != previous) {
        qToLittleEndian<quint16>(quint16(next), bytes);
        qToLittleEndian<quint16>(quint16(previous), bytes + 2);
        dirty.insert(blocks[block].number);
    }
}

void TableWriter::Private::restart(int from)
{
    starts.resize(blocks.size());
    qint64 position = from > 0 ? starts[from - 1] + blocks[from - 1].count : 0;
    for (qsizetype i = std::max(from, 0); i < blocks.size(); ++i) {
        starts[i] = position;
        position += blocks[i].count;
    }
}

void TableWriter::Private::insertAt(qint64 position, const QByteArray &record)
{
    if (blocks.isEmpty()) {
        DataBlock fresh{++fileBlocks, 0, QByteArray(blockSize, '\0')};
        blocks.append(fresh);
        relink(0);
        setCount(0, 0);
    }
    int block = 0;
    int slot = 0;
    if (position == records) {
        block = int(blocks.size()) - 1;
        slot = blocks[block].count;
    } else {
        std::tie(block, slot) = locate(position);
    }
    if (blocks[block].count == capacity) {
        // Split: a new block after this one takes the records from the slot
        // on (appending at the end simply opens a new block).
        const int moved = slot == capacity ? 0 : capacity - std::max(slot, capacity / 2);
        const int keep = capacity - moved;
        DataBlock fresh{++fileBlocks, 0, QByteArray(blockSize, '\0')};
        std::memcpy(fresh.bytes.data() + kBlockHeaderSize, recordAt(block, keep), qsizetype(moved) * recordSize);
        blocks.insert(block + 1, fresh);
        setCount(block + 1, moved);
        setCount(block, keep);
        relink(block);
        relink(block + 1);
        relink(block + 2);
        if (slot >= keep) {
            slot -= keep;
            ++block;
        }
        restart(block);
    }
    char *at = recordAt(block, slot);
    std::memmove(at + recordSize, at, qsizetype(blocks[block].count - slot) * recordSize);
    std::memcpy(at, record.constData(), recordSize);
    setCount(block, blocks[block].count + 1);
    ++records;
    if (block + 1 < blocks.size())
        restart(block + 1);
    else
        restart(block);
    indexDirty = true;
}

void TableWriter::Private::removeAt(qint64 position)
{
    const auto [block, slot] = locate(position);
    char *at = recordAt(block, slot);
    std::memmove(at, at + recordSize, qsizetype(blocks[block].count - slot - 1) * recordSize);
    setCount(block, blocks[block].count - 1);
    --records;
    indexDirty = true;
    if (blocks[block].count > 0) {
        restart(block);
        return;
    }
    // An empty block leaves the chain; the file's last block takes its
    // number, so the file stays without unused blocks.
    const int freed = blocks[block].number;
    blocks.removeAt(block);
    relink(block - 1);
    relink(block);
    if (freed != fileBlocks) {
        const auto last = std::find_if(blocks.begin(), blocks.end(), [&](const DataBlock &b) { return b.number == fileBlocks; });
        last->number = freed;
        dirty.insert(freed);
        const int moved = int(last - blocks.begin());
        relink(moved - 1);
        relink(moved + 1);
    }
    dirty.remove(fileBlocks);
    --fileBlocks;
    restart(0);
}

void TableWriter::Private::changed()
{
    if (autoCommit)
        commit();
}

void TableWriter::Private::commit()
{
    BlockCounts counts{records, fileBlocks, blocks.isEmpty() ? 0 : blocks.first().number,
                       blocks.isEmpty() ? 0 : blocks.last().number};
    writeBlockCounts(header, counts);
    if (dirty.isEmpty() && header == writtenHeader && !indexDirty && !(memoWriter && memoWriter->change()))
        return;

    QList<FileChange> changes;
    FileChange table{path, {}, -1};
    const int headerSize = int(header.size());
    if (header != writtenHeader)
        table.writes.append({0, header});
    QList<int> numbers(dirty.cbegin(), dirty.cend());
    std::sort(numbers.begin(), numbers.end());
    QHash<int, int> byNumber;
    for (qsizetype i = 0; i < blocks.size(); ++i)
        byNumber.insert(blocks[i].number, int(i));
    for (int number : numbers) {
        if (number > fileBlocks)
            continue;
        QByteArray bytes = blocks[byNumber.value(number)].bytes;
        if (checksum != 0)
            encryptTableBlock(bytes.data(), bytes.size(), checksum, number);
        table.writes.append({headerSize + qint64(number - 1) * blockSize, bytes});
    }
    if (fileBlocks < writtenFileBlocks)
        table.newSize = headerSize + qint64(fileBlocks) * blockSize;
    changes.append(table);

    if (memoWriter)
        if (std::optional<FileChange> change = memoWriter->change())
            changes.append(*change);
    if (primary && indexDirty) {
        QList<PrimaryIndexWriter::BlockEntry> entries;
        entries.reserve(blocks.size());
        for (const DataBlock &block : blocks)
            entries.append({QByteArray(block.bytes.constData() + kBlockHeaderSize, keyBytes), block.number, block.count});
        if (std::optional<FileChange> change = primary->update(entries))
            changes.append(*change);
    }
    // Entries hold the block of their record: any change of the block
    // structure moves them, as does a change of an indexed field.
    const bool recordsChanged = indexDirty || secondaryDirty;
    if (recordsChanged && !secondary.empty()) {
        QList<SecondaryIndexWriter::Source> sources;
        sources.reserve(records);
        for (qsizetype b = 0; b < blocks.size(); ++b)
            for (int slot = 0; slot < blocks[b].count; ++slot)
                sources.append({recordAt(int(b), slot), blocks[b].number});
        for (const auto &index : secondary)
            changes.append(index->update(sources));
    }
    applyChanges(journalPathFor(path), changes);
    if (memoWriter) {
        memoWriter->written();
        memo.reset(); // read again with what was added
    }
    if (primary)
        primary->written();
    if (recordsChanged)
        for (const auto &index : secondary)
            index->written();
    writtenHeader = header;
    writtenFileBlocks = fileBlocks;
    dirty.clear();
    indexDirty = false;
    secondaryDirty = false;
}

} // namespace platform::paradox
