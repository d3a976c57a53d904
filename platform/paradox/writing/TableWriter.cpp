/*
 * Opens a Paradox table for reading and changing, with its records held in memory as a chain of
 * blocks. The constructor settles any interrupted commit, checks that the table may be written,
 * loads the blocks in key order and subscribes the secondary indexes to the chain. A change
 * encodes the values, finds the place by sort key, alters the chain and ends in changed(). Commits
 * gather the pending file changes, apply them and then mark them as written. The static functions
 * at the end create table files directly, without a writer.
 */
#include "platform/paradox/writing/TableWriter.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/writing/RecordBatch.h"
#include "platform/paradox/writing/TableWriterPrivate.h"
#include "platform/text/CodePage.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace platform::paradox {

using layout::kBlockHeaderSize;

namespace {

/// Throws unless the records are in key order as their last sort left
/// them: it compared every record with the one before already.
void checkKeyOrder(const RecordBatch &records, const QString &path)
{
    if (!records.inKeyOrder())
        throw TableError(path, QStringLiteral("records not put in key order since they last changed; nothing written"));
}

/// The header of a new table at `path`, which must not exist.
QByteArray newTableHeader(const QString &path, const TableDefinition &definition)
{
    // The driver and the path are both checked before the caller writes anything, its index file
    // included.
    const LanguageDriver *driver = findLanguageDriver(definition.languageDriverId);
    if (!driver)
        throw TableError(path, QStringLiteral("unknown language driver %1").arg(definition.languageDriverId));
    int recordSize = 0;
    for (const Field &field : definition.fields)
        recordSize += field.size;
    if (QFileInfo::exists(path))
        throw TableError(path, QStringLiteral("the table exists already"));
    return buildTableHeader(definition.fields, definition.keyFieldCount, *driver, chooseBlockSize(recordSize));
}

/// The primary index of a new table's blocks.
QByteArray primaryIndexOf(const QByteArray &tableHeader, const QList<Field> &keyFields, const QList<DataBlock> &blocks)
{
    int keyBytes = 0;
    for (const Field &field : keyFields)
        keyBytes += field.size;
    QList<PrimaryIndexWriter::BlockEntry> entries;
    entries.reserve(blocks.size());
    // The key views point into the blocks, which have to stay unchanged until build() below has
    // run. They rest on the key fields being the first in a record.
    for (const DataBlock &block : blocks)
        entries.append({QByteArrayView(block.bytes.constData() + kBlockHeaderSize, keyBytes), block.number, block.count});
    return PrimaryIndexWriter::build(buildPrimaryIndexHeader(tableHeader, keyFields), entries);
}

} // namespace

// Leaves a writer whose chain, header and indexes agree with the files, or throws. The order
// matters: the checks come before the blocks are loaded, and the chain is loaded before the
// secondary indexes attach to it.
TableWriter::TableWriter(const QString &path, const WriteOptions &options)
    : d(std::make_unique<Private>())
{
    d->path = path;
    // Has to come before the file is read, or a commit that was cut short would be taken for the
    // table's state.
    recoverJournal(journalPathFor(path));
    d->source = std::make_unique<ParadoxFile>(path);
    const Header &h = d->source->header();
    if (h.kind != FileKind::KeyedTable && h.kind != FileKind::Table)
        d->fail(QStringLiteral("not a table (file type %1)").arg(int(h.kind)));
    // The version is kept times ten, so 35 is reported as 3.5.
    if (h.version < 40)
        d->fail(QStringLiteral("Paradox %1 tables are read-only here").arg(h.version / 10.0, 0, 'f', 1));
    d->checksum = h.encryption;
    if (d->checksum != 0) {
        const bool known = std::any_of(options.passwords.cbegin(), options.passwords.cend(),
                                       [&](const QString &password) { return checkPassword(d->checksum, password.toLatin1()); });
        if (!known)
            d->fail(QStringLiteral("the table is password-protected and none of the configured passwords fits; "
                                   "nothing written"));
    }
    // Two copies: `header` takes the changes, `writtenHeader` remains what the disk holds, so that
    // a difference can be told.
    d->header = h.raw;
    d->writtenHeader = h.raw;
    d->driver = h.sortOrderId.isEmpty() ? findLanguageDriver(h.sortOrder, h.codePage) : findLanguageDriver(h.sortOrderId);
    // The header's own code page comes first, then the driver's, then 437.
    d->codePage = h.codePage != 0 ? h.codePage : (d->driver ? d->driver->codePage : 437);
    if (!platform::text::isSupported(d->codePage))
        d->fail(QStringLiteral("code page %1 is not supported").arg(d->codePage));
    d->recordSize = h.recordSize;
    if (h.writeProtected)
        d->fail(QStringLiteral("the table is write-protected; nothing written"));
    // Zero for a table without key; isKeyed() and with it the choice between sorted and positional
    // inserts depend on this.
    d->keyFields = h.kind == FileKind::KeyedTable ? h.keyFieldCount : 0;
    // The key fields are the leading ones, so the first keyBytes bytes of a record are its key.
    // update() and the primary index build on that.
    for (int i = 0; i < d->keyFields; ++i)
        d->keyBytes += d->source->fields()[i].size;
    d->keys = std::make_unique<SortKeys>(d->source->fields().first(d->keyFields),
                                         d->driver ? d->driver->collation : Collation::Ascii, d->codePage);

    const QStringList indexFiles = secondaryIndexFiles(path);
    // The entries of a secondary index contain the primary key, so such an index cannot be kept up
    // without one.
    if (!indexFiles.isEmpty() && d->keyFields == 0)
        d->fail(QStringLiteral("secondary index %1 on a table without key; the table is read-only here")
                    .arg(QFileInfo(indexFiles.first()).fileName()));
    QList<int> order = d->source->chain();
    if (d->keyFields > 0) {
        const QString pxPath = companionFile(path, QStringLiteral("PX"));
        // A missing index still gets a writer under the name it should have, and is marked dirty
        // further down so that it will be written.
        d->primary = std::make_unique<PrimaryIndexWriter>(pxPath.isEmpty() ? swapExtension(path, QStringLiteral("PX")) : pxPath,
                                                          h.raw, d->source->fields().first(d->keyFields));
        if (!pxPath.isEmpty()) {
            // The index gives the key order, which the chain may not follow.
            const QList<int> indexed = IndexTree(pxPath, d->codePage).dataBlocks();
            // The index order counts only if it names exactly the blocks of the chain. Otherwise
            // the chain's order stays and the index is marked for rewriting.
            if (QSet<int>(indexed.cbegin(), indexed.cend()) == QSet<int>(order.cbegin(), order.cend()))
                order = indexed;
            else
                d->indexDirty = true;
        } else {
            d->indexDirty = true;
        }
    }
    // The blocks share the bytes `source` holds for the writer's life: a
    // block is copied only when it is first changed (a write detaches it).
    QList<DataBlock> blocks;
    for (int number : order) {
        const int count = d->source->block(number).recordCount;
        // Empty blocks are left out, which is one of the reasons for the count to differ from
        // fileBlocks below.
        if (count > 0) {
            const QByteArrayView bytes = d->source->blockBytes(number);
            blocks.append({number, count, QByteArray::fromRawData(bytes.data(), bytes.size())});
        }
    }
    d->chain = std::make_unique<BlockChain>(h.recordSize, h.blockSize);
    if (blocks.size() != h.fileBlocks) {
        // Blocks the engine freed (or left empty) are dropped with the first
        // change: the blocks in use are numbered anew from 1 in chain order
        // and the file ends after them, so the free-block list empties.
        qToLittleEndian<quint16>(0, d->header.data() + layout::kFirstFreeBlock);
        d->indexDirty = true;
    }
    d->chain->load(std::move(blocks), h.fileBlocks);

    for (const QString &index : indexFiles) {
        // attach() compares the index with the records as loaded, so the chain has to be complete
        // by now.
        d->secondary.push_back(std::make_unique<SecondaryIndexWriter>(index, d->source->fields(), d->keyFields));
        d->secondary.back()->attach(*d->chain);
    }
    // Set after attach(), which already took in the records as they stand; the indexes must count
    // only what changes from here on. The lambda uses this writer, so the chain must not outlive
    // it.
    if (!d->secondary.empty())
        d->chain->setListener([this](const char *record, int block, int delta) {
            for (const auto &index : d->secondary)
                index->track(record, block, delta);
        });
}

TableWriter::~TableWriter()
{
    closeJournal(journalPathFor(d->path));
}

const QString &TableWriter::path() const { return d->path; }
const QList<Field> &TableWriter::fields() const { return d->source->fields(); }
int TableWriter::codePage() const { return d->codePage; }
bool TableWriter::isKeyed() const { return d->keyFields > 0; }
qint64 TableWriter::recordCount() const { return d->records(); }

QList<Value> TableWriter::record(qint64 position) const
{
    return record(position, {});
}

// Fills in the values that `written` does not already give correctly. A value that would decode to
// the same is kept, which spares reading its blob; the others, and those missing from a shorter
// list, are decoded from the record.
QList<Value> TableWriter::record(qint64 position, QList<Value> written) const
{
    const auto [block, slot] = d->locate(position);
    const char *bytes = std::as_const(*d->chain).recordAt(block, slot);
    written.resize(fields().size());
    int offset = 0;
    for (qsizetype i = 0; i < fields().size(); ++i) {
        const Field &field = fields()[i];
        if (!decodesAsGiven(field, written[i])) {
            try {
                written[i] = isBlobType(field.type) ? d->blobValue(field, bytes + offset)
                                                    : decodeField(field, bytes + offset, d->codePage);
            } catch (const FieldCodecError &error) {
                d->fail(QStringLiteral("record %1, field %2: %3").arg(position).arg(field.name, QString::fromUtf8(error.what())));
            }
        }
        // Moves on for kept values as well, or the fields after them would be read from the wrong
        // place.
        offset += field.size;
    }
    return written;
}

// The view points into the block itself and so is valid only until the table changes.
QByteArrayView TableWriter::rawRecord(qint64 position) const
{
    const auto [block, slot] = d->locate(position);
    return {std::as_const(*d->chain).recordAt(block, slot), d->recordSize};
}

// Gives nothing for a table without key, and also when no record has this key. Values that cannot
// form a key raise an error that names this table.
std::optional<qint64> TableWriter::findKey(const QList<Value> &key) const
{
    if (!isKeyed())
        return std::nullopt;
    QByteArray sortKey;
    try {
        sortKey = d->keys->ofValues(key);
    } catch (const TableError &error) {
        d->fail(error.problem());
    }
    // keyPosition() returns a place even for an absent key, the one where it would be inserted, so
    // `exists` has to be asked.
    bool exists = false;
    const qint64 position = d->keyPosition(sortKey, &exists);
    return exists ? std::optional<qint64>(position) : std::nullopt;
}

int TableWriter::recordSize() const
{
    return d->recordSize;
}

const SortKeys &TableWriter::keyOrder() const
{
    return *d->keys;
}

QByteArray TableWriter::sortKey(const QList<Value> &record) const
{
    return isKeyed() ? d->keys->ofValues(record) : QByteArray();
}

// In a keyed table the position passed on is merely a valid number; insert() replaces it by the
// place the key demands.
qint64 TableWriter::append(const QList<Value> &values)
{
    return insert(d->records(), values);
}

// Returns where the record went. In a keyed table that is decided by its key, and a key already
// present is refused with the header put back as it was.
qint64 TableWriter::insert(qint64 position, const QList<Value> &values)
{
    if (position < 0 || position > d->records())
        d->fail(QStringLiteral("record %1 does not exist").arg(position));
    // Taken before encodeRecord(), which can change the header; a refused record must leave no
    // trace there.
    const QByteArray savedHeader = d->header;
    const QByteArray record = d->encodeRecord(values, nullptr);
    if (isKeyed()) {
        bool exists = false;
        // The sort key comes from the encoded bytes rather than the values, so it is that of the
        // record as stored.
        position = d->keyPosition(d->keys->ofStored(record.constData()), &exists);
        if (exists) {
            // Header and settle() have to be dealt with before fail(), which does not return.
            d->header = savedHeader;
            d->settle(false);
            d->fail(QStringLiteral("a record with this key exists already (key violation); nothing written"));
        }
    }
    d->settle(true);
    d->insertAt(position, record.constData());
    d->changed();
    return position;
}

// All conditions are checked before the first record goes in. The batch is already encoded, so the
// records are appended as they are without a search for their place.
void TableWriter::appendInKeyOrder(const RecordBatch &records)
{
    if (!records.isFor(*this))
        d->fail(QStringLiteral("records encoded for another table; nothing written"));
    if (d->records() != 0)
        d->fail(QStringLiteral("records in key order go only into an empty table"));
    if (isKeyed())
        checkKeyOrder(records, d->path);
    for (qsizetype i = 0; i < records.size(); ++i)
        d->insertAt(d->records(), records.record(i));
    d->changed();
}

void TableWriter::appendInKeyOrder(const QList<QList<Value>> &records)
{
    if (d->records() != 0)
        d->fail(QStringLiteral("records in key order go only into an empty table"));
    if (isKeyed()) {
        QByteArray before;
        for (qsizetype i = 0; i < records.size(); ++i) {
            QByteArray key = sortKey(records[i]);
            // Strictly ascending: the keys 1, 3, 3 fail at record 2. An equal key is a violation
            // just as a lower one is.
            if (i > 0 && SortKeys::compare(before, key) >= 0)
                d->fail(QStringLiteral("record %1 is not above the one before in key order (or repeats its key); "
                                       "nothing written")
                            .arg(i));
            before = std::move(key);
        }
    }
    // Every record is encoded before the first goes in: one that does not
    // fit leaves the table as it was.
    const QByteArray savedHeader = d->header;
    QList<QByteArray> encoded;
    encoded.reserve(records.size());
    try {
        for (const QList<Value> &values : records)
            encoded.append(d->encodeRecord(values, nullptr));
    } catch (...) {
        // Encoding may have changed the header for the records that came before the failing one.
        d->header = savedHeader;
        throw;
    }
    d->settle(true);
    for (const QByteArray &record : std::as_const(encoded))
        d->insertAt(d->records(), record.constData());
    d->changed();
}

// Takes one of three ways: equal bytes leave the block alone, a changed key moves the record to
// its new place, and anything else is overwritten where it stands. Returns the position
// afterwards, which differs from the given one only after a move.
qint64 TableWriter::update(qint64 position, const QList<Value> &values)
{
    const auto [block, slot] = d->locate(position);
    char *stored = d->chain->recordAt(block, slot);
    // The stored bytes are passed along, unlike for a new record, so that the encoding can take
    // the existing record into account.
    const QByteArray record = d->encodeRecord(values, stored);
    if (std::memcmp(record.constData(), stored, d->recordSize) == 0) {
        // The same bytes: the record's block stays as it is on the disk.
        d->settle(true);
        d->changed();
        return position;
    }
    // Compares stored bytes, so a key that differs merely in letter case takes this way too.
    if (isKeyed() && std::memcmp(record.constData(), stored, d->keyBytes) != 0) {
        // A copy, because `stored` points into the block that removeAt() is about to change.
        const QByteArray old(stored, d->recordSize);
        // Taken out before the search, so that the record is not in its own way and the target
        // counts without it: changing key 1 to 5 among 1, 2, 3 searches 2, 3 and gives position 2.
        d->removeAt(position);
        bool exists = false;
        const qint64 target = d->keyPosition(d->keys->ofStored(record.constData()), &exists);
        if (exists) {
            // Puts the old record back at its old position, so that a refused change leaves the
            // table's records as they were.
            d->insertAt(position, old.constData());
            d->settle(false);
            d->fail(QStringLiteral("a record with this key exists already (key violation); nothing written"));
        }
        d->settle(true);
        d->insertAt(target, record.constData());
        d->changed();
        return target;
    }
    const int number = d->chain->blocks()[block].number;
    // Overwriting in place does not pass through insertAt() and removeAt(), so the indexes are
    // told here. This must precede the copy below, while `stored` still holds the old bytes. If no
    // field of an index changed, its two entries are equal and cancel out.
    for (const auto &index : d->secondary) {
        index->track(stored, number, -1);
        index->track(record.constData(), number, +1);
    }
    d->settle(true);
    std::memcpy(stored, record.constData(), d->recordSize);
    // The bytes were changed through a pointer, which the chain cannot notice by itself.
    d->chain->touch(block);
    d->changed();
    return position;
}

void TableWriter::remove(qint64 position)
{
    const auto [block, slot] = d->locate(position);
    // Read before the removal, since the references to the memo pieces stand in the record itself.
    const QList<MemoWriter::Piece> pieces = d->piecesOf(std::as_const(*d->chain).recordAt(block, slot));
    for (const MemoWriter::Piece &piece : pieces)
        d->memos().release(piece);
    d->removeAt(position);
    d->changed();
}

void TableWriter::setAutoCommit(bool on)
{
    d->autoCommit = on;
}

void TableWriter::commit()
{
    d->commit();
}

// Applies the changes of several tables in one call. Writers without changes are passed over. None
// is marked as written until applyChanges() has returned; if it throws, all of them still count
// their changes as pending.
void TableWriter::commitTogether(const QList<TableWriter *> &writers)
{
    QList<TableChanges> tables;
    QList<Private *> changed;
    for (TableWriter *writer : writers)
        if (QList<FileChange> files = writer->d->pendingChanges(); !files.isEmpty()) {
            tables.append({journalPathFor(writer->d->path), std::move(files)});
            changed.append(writer->d.get());
        }
    applyChanges(tables);
    for (Private *writer : std::as_const(changed))
        writer->written();
}

// Writes the table file alone, with uncommitted changes included. It works on copies, so this
// writer's header, blocks and pending changes stay as they are.
void TableWriter::saveAs(const QString &path) const
{
    QByteArray header = d->header;
    writeBlockCounts(header, d->chain->counts());
    const int blockSize = d->source->header().blockSize;
    QByteArray bytes = header;
    // Sized by the number of blocks in the file, not of those in the chain; a block that the chain
    // does not list stays zero.
    bytes.resize(header.size() + qint64(d->chain->fileBlocks()) * blockSize, '\0');
    for (const DataBlock &block : d->chain->blocks()) {
        // Blocks count from 1 and may stand in the chain in another order: with 4096 bytes each,
        // block 3 starts 8192 bytes after the header.
        char *at = bytes.data() + header.size() + qint64(block.number - 1) * blockSize;
        std::memcpy(at, block.bytes.constData(), blockSize);
        if (d->checksum != 0)
            encryptTableBlock(at, blockSize, d->checksum, block.number);
    }
    // Paradox leaves the unused tail of the last block unwritten; an
    // untouched table keeps its stored length.
    const qint64 storedSize = d->source->storedSize();
    // The shorter length is right only for unchanged contents, hence the tests of both the chain
    // and the header.
    if (!d->chain->isDirty() && header == d->writtenHeader && storedSize < bytes.size() && storedSize > header.size())
        bytes.truncate(storedSize);
    writeWholeFile(path, bytes);
}

// The index is written before the table, so if that fails no table appears at `path`.
void TableWriter::create(const QString &path, const TableDefinition &definition)
{
    const QByteArray header = newTableHeader(path, definition);
    if (definition.keyFieldCount > 0) {
        const QByteArray index = PrimaryIndexWriter::emptyFile(header, definition.fields.first(definition.keyFieldCount));
        writeWholeFile(swapExtension(path, QStringLiteral("PX")), index);
    }
    writeWholeFile(path, header);
}

// Checks the batch and the path first, then builds the blocks in memory and writes each file once,
// the table last.
void TableWriter::create(const QString &path, const TableDefinition &definition, const RecordBatch &records)
{
    if (!records.isFor(definition))
        throw TableError(path, QStringLiteral("records encoded for another table; nothing written"));
    QByteArray header = newTableHeader(path, definition);
    if (definition.keyFieldCount > 0)
        checkKeyOrder(records, path);
    // The records packed block after block, as appending them in key order
    // leaves them.
    BlockChain chain(qFromLittleEndian<quint16>(header.constData()), blockSizeOf(header));
    // Takes the batch as one run of bytes starting at record 0, with the records lying one after
    // another.
    chain.fill(records.record(0), records.size());
    if (definition.keyFieldCount > 0)
        writeWholeFile(swapExtension(path, QStringLiteral("PX")),
                       primaryIndexOf(header, definition.fields.first(definition.keyFieldCount), chain.blocks()));
    writeBlockCounts(header, chain.counts());
    QByteArray bytes = header;
    bytes.reserve(header.size() + qsizetype(chain.blocks().size()) * blockSizeOf(header));
    for (const DataBlock &block : chain.blocks())
        bytes += block.bytes;
    writeWholeFile(path, bytes);
}

// Takes over the template's header with the counts set to zero, so that fields and settings carry
// over but no records. A keyed table also gets an empty primary index, from the header of the
// template's own index where there is one; secondary indexes are not created.
void TableWriter::createFromTemplate(const QString &path, const QString &templatePath)
{
    if (QFileInfo::exists(path))
        throw TableError(path, QStringLiteral("the table exists already"));
    const ParadoxFile source(templatePath);
    QByteArray header = source.header().raw;
    writeBlockCounts(header, {});
    if (source.header().kind == FileKind::KeyedTable) {
        const QString pxPath = companionFile(templatePath, QStringLiteral("PX"));
        const QList<Field> keys = source.fields().first(source.header().keyFieldCount);
        const QByteArray index = pxPath.isEmpty() ? PrimaryIndexWriter::emptyFile(header, keys)
                                                  : PrimaryIndexWriter::build(ParadoxFile(pxPath).header().raw, {});
        writeWholeFile(swapExtension(path, QStringLiteral("PX")), index);
    }
    writeWholeFile(path, header);
}

} // namespace platform::paradox
