/*
 * Keeps the data file and the tree of a secondary index in step with a table's records. A record
 * becomes one entry: its key fields copied out in index order, then the number of its block. The
 * constructor maps the index fields to the table; attach() comes next and decides whether the
 * stored entries can be kept. From then on track() collects net changes, update() applies them to
 * the chain or sorts everything anew, and written() follows once the returned writes are on disk.
 * build() stands apart: it needs the layout alone and returns both files whole.
 */
#include "platform/paradox/writing/SecondaryIndexWriter.h"

#include "platform/paradox/format/BlockChain.h"
#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/HeaderLayout.h"
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/writing/PrimaryIndexWriter.h"
#include "platform/paradox/format/TableError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <numeric>

namespace platform::paradox {

namespace {

/// The tree beside an index data file: .X06 -> .Y06, .XG0 -> .YG0.
QString treeFileOf(const QString &dataPath)
{
    // Swaps the first letter of the extension and keeps its case. A file that companionFile()
    // finds is preferred; otherwise the name is put together from everything before the last dot,
    // so a.b.X06 gives a.b.Y06.
    const QFileInfo info(dataPath);
    QString extension = info.suffix();
    extension[0] = extension[0].isUpper() ? QLatin1Char('Y') : QLatin1Char('y');
    const QString existing = companionFile(dataPath, extension);
    return existing.isEmpty() ? info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension) : existing;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open: %1").arg(file.errorString()));
    return file.readAll();
}

/// The tree's entries: each data block's first key, number and count.
QList<PrimaryIndexWriter::BlockEntry> treeEntries(const BlockChain &chain)
{
    QList<PrimaryIndexWriter::BlockEntry> entries;
    entries.reserve(chain.blocks().size());
    // The last two bytes of an entry are the block number, which is no part of the tree's key.
    const int keySize = chain.recordSize() - 2;
    // The key views point into the blocks' own bytes, so the entries hold only while the chain
    // lives unchanged.
    for (const DataBlock &block : chain.blocks())
        entries.append({QByteArrayView(block.bytes.constData() + layout::kBlockHeaderSize, keySize), block.number, block.count});
    return entries;
}

} // namespace

QStringList secondaryIndexFiles(const QString &tablePath)
{
    const QFileInfo info(tablePath);
    const QString base = info.completeBaseName() + QLatin1Char('.');
    QStringList found;
    for (const QString &name : info.dir().entryList(QDir::Files)) {
        // The base ends in the dot, so for ORDERS.DB the file orders.x06 passes and ORDERS2.X06
        // does not.
        if (!name.startsWith(base, Qt::CaseInsensitive))
            continue;
        // Upper case serves the test alone; the list gets the name as it is spelled on disk.
        const QString extension = name.mid(base.size()).toUpper();
        if (extension.size() == 3 && extension[0] == QLatin1Char('X')
            && (extension[1].isDigit() || extension[1] == QLatin1Char('G')))
            found.append(info.dir().filePath(name));
    }
    return found;
}

// What the constructor learns from the files and the table's fields; nothing changes it later. The
// two headers serve as patterns: build() copies them and puts in the counts of the new blocks.
struct SecondaryIndexWriter::Layout
{
    QString dataPath;
    QByteArray dataHeader;
    // Empty when the index has no tree file; build() and update() then produce no tree.
    QByteArray treeHeader;
    QList<Field> keyFields;   // the index's own key: indexed fields, then the primary key
    QList<int> sourceOffsets; // where each key field lies in a table record
    int codePage = 0;
    Collation collation = Collation::Ascii;
    // Zero means that the blocks are stored unencrypted.
    quint32 checksum = 0;
    int entrySize = 0;
    int blockSize = 0;
    std::unique_ptr<SortKeys> keys;
};

/// The data file as it is being kept: its entries in index order.
struct SecondaryIndexWriter::State
{
    std::unique_ptr<ParadoxFile> stored; // as opened, until attach()
    // Without entries until attach() accepts the stored ones or update() fills it from the table.
    BlockChain chain;
    QByteArray header;
    // The header as last written; update() writes `header` again only where the two differ.
    QByteArray writtenHeader;
};

// Reads both files and works out where each key field of the index lies in a table record. It
// loads no entries; that is left to attach(), which needs the table's blocks.
SecondaryIndexWriter::SecondaryIndexWriter(const QString &path, const QList<Field> &tableFields, int keyFieldCount)
    : mTree(treeFileOf(path))
    , mLayout(std::make_unique<Layout>())
{
    auto stored = std::make_unique<ParadoxFile>(path, readFile(path));
    const Header &h = stored->header();
    // The trailing short integer is the block number. Without it an entry could not be split into
    // key and block, as entryOf() and treeEntries() do.
    if (h.recordSize < 2 || stored->fields().isEmpty() || stored->fields().last().type != FieldType::Short)
        throw TableError(path, QStringLiteral("not a secondary index of a keyed table"));
    Layout &l = *mLayout;
    l.dataPath = path;
    l.dataHeader = h.raw;
    // The change counters that tie the index to the table stay as the engine
    // left them: the table's are not changed either.
    l.keyFields = stored->fields().first(stored->fields().size() - 1);
    // A driver id in the header decides; without one the sort order and code page do. An unknown
    // driver leaves plain ASCII order, and the code page falls back from the header to the driver
    // to 437.
    const LanguageDriver *driver = h.sortOrderId.isEmpty() ? findLanguageDriver(h.sortOrder, h.codePage)
                                                           : findLanguageDriver(h.sortOrderId);
    l.collation = driver ? driver->collation : Collation::Ascii;
    l.codePage = h.codePage != 0 ? h.codePage : (driver ? driver->codePage : 437);
    l.checksum = h.encryption;
    l.entrySize = h.recordSize;
    l.blockSize = h.blockSize;
    l.keys = std::make_unique<SortKeys>(l.keyFields, l.collation, l.codePage);
    QList<int> offsets;
    int offset = 0;
    for (const Field &field : tableFields) {
        // A running sum: field sizes 4, 20 and 8 give the offsets 0, 4 and 24.
        offsets.append(offset);
        offset += field.size;
    }
    // The indexed fields by name, then the primary key fields in order.
    const qsizetype indexed = l.keyFields.size() - keyFieldCount;
    // With three key fields and a one-field primary key, `indexed` is 2: fields 0 and 1 are looked
    // up by name, and field 2 becomes source 0, the first table field. This rests on the primary
    // key being the table's leading fields.
    for (qsizetype i = 0; i < l.keyFields.size(); ++i) {
        const Field &field = l.keyFields[i];
        qsizetype source = i - indexed;
        if (i < indexed) {
            source = std::find_if(tableFields.cbegin(), tableFields.cend(),
                                  [&](const Field &f) { return f.name.compare(field.name, Qt::CaseInsensitive) == 0; })
                     - tableFields.cbegin();
        }
        // A name not found yields tableFields.size(), which the range test rejects before the list
        // is accessed. Type and size must match too, since entryOf() copies the raw bytes.
        if (source < 0 || source >= tableFields.size() || tableFields[source].type != field.type
            || tableFields[source].size != field.size)
            throw TableError(path, QStringLiteral("index field %1 does not match the table").arg(field.name));
        l.sourceOffsets.append(offsets[source]);
    }
    if (!mTree.bytes().isEmpty())
        l.treeHeader = ParadoxFile(mTree.path(), mTree.bytes()).header().raw;
    const QByteArray header = h.raw;
    mState = std::make_unique<State>(State{std::move(stored), BlockChain(l.entrySize, l.blockSize), header, header});
}

// Defined here because Layout and State are complete types only in this file, and their unique_ptr
// members need that to delete them.
SecondaryIndexWriter::~SecondaryIndexWriter() = default;

const QString &SecondaryIndexWriter::dataPath() const
{
    return mLayout->dataPath;
}

// Copies the key fields one after another, then appends the block number big-endian with its top
// bit flipped: block 5 ends the entry with the bytes 80 05. `record` must be in the table's
// unencrypted record layout that sourceOffsets was computed for.
QByteArray SecondaryIndexWriter::entryOf(const char *record, int block) const
{
    const Layout &l = *mLayout;
    QByteArray entry(l.entrySize, Qt::Uninitialized);
    char *at = entry.data();
    for (qsizetype f = 0; f < l.keyFields.size(); ++f) {
        std::memcpy(at, record + l.sourceOffsets[f], l.keyFields[f].size);
        at += l.keyFields[f].size;
    }
    // The block number as a Paradox short integer.
    qToBigEndian<quint16>(quint16(block) ^ 0x8000, at);
    return entry;
}

// Sorts a list of positions by precomputed sort keys and copies the entries once at the end, so
// that no entry is moved during the sort. The keys cover the key fields alone, not the block
// number; entries with equal keys stay in the order of `records`.
QByteArray SecondaryIndexWriter::sortedEntries(const QList<Source> &records) const
{
    const int size = mLayout->entrySize;
    QByteArray entries;
    entries.reserve(records.size() * qsizetype(size));
    QList<QByteArray> keys;
    keys.reserve(records.size());
    for (const Source &source : records) {
        entries += entryOf(source.record, source.block);
        // The entry just appended is the last `size` bytes, hence the offset from the end.
        keys.append(mLayout->keys->ofStored(entries.constData() + entries.size() - size));
    }
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return SortKeys::compare(keys[a], keys[b]) < 0; });
    QByteArray sorted(entries.size(), Qt::Uninitialized);
    // An order of 2, 0, 1 puts the third entry first, then the first and the second.
    for (qsizetype i = 0; i < order.size(); ++i)
        std::memcpy(sorted.data() + i * size, entries.constData() + order[i] * size, size);
    return sorted;
}

// Works from the layout alone: neither the kept chain nor the tracked changes are read or altered,
// so attach() need not have run. The second part is empty for an index without a tree.
std::pair<QByteArray, QByteArray> SecondaryIndexWriter::build(const QList<Source> &records) const
{
    const Layout &l = *mLayout;
    BlockChain chain(l.entrySize, l.blockSize);
    chain.fill(sortedEntries(records).constData(), records.size());
    QByteArray data = l.dataHeader;
    writeBlockCounts(data, chain.counts());
    for (const DataBlock &block : chain.blocks()) {
        // A copy, because encryption works in place and treeEntries() below still reads the plain
        // keys from the chain.
        QByteArray bytes = block.bytes;
        if (l.checksum != 0)
            encryptTableBlock(bytes.data(), bytes.size(), l.checksum, block.number);
        data += bytes;
    }
    const QByteArray tree = l.treeHeader.isEmpty() ? QByteArray() : PrimaryIndexWriter::build(l.treeHeader, treeEntries(chain));
    return {data, tree};
}

// Compares the stored entries byte for byte with those the table's records give. It runs once per
// writer, as it releases the opened file at the end.
void SecondaryIndexWriter::attach(const BlockChain &table)
{
    QList<Source> sources;
    sources.reserve(table.size());
    for (qsizetype b = 0; b < table.blocks().size(); ++b)
        for (int slot = 0; slot < table.blocks()[b].count; ++slot)
            sources.append({table.recordAt(int(b), slot), table.blocks()[b].number});
    const QByteArray expected = sortedEntries(sources);

    // The stored entries in index order: the tree's if it covers the file's
    // blocks, else the chain's. Anything unreadable there is rebuilt.
    State &s = *mState;
    mPending.clear();
    // Assumed until the comparison succeeds, so an exception on the way leaves the rebuild in
    // force.
    mRebuild = true;
    try {
        const ParadoxFile &stored = *s.stored;
        QList<int> order = stored.chain();
        if (!mTree.bytes().isEmpty()) {
            const QList<int> indexed = IndexTree(mTree.path(), mLayout->codePage).dataBlocks();
            // Only the sets are compared, for the order is what the tree contributes: with blocks
            // 3, 1, 2 in the tree and 1, 2, 3 in the chain, the tree's order is taken. A tree that
            // lacks a block or names another is ignored.
            if (QSet<int>(indexed.cbegin(), indexed.cend()) == QSet<int>(order.cbegin(), order.cend()))
                order = indexed;
        }
        QList<DataBlock> blocks;
        QByteArray entries;
        for (int number : order) {
            const ParadoxFile::Block block = stored.block(number);
            if (block.recordCount == 0)
                continue;
            // A deep copy, since the bytes belong to `stored`, which is released below.
            blocks.append({number, block.recordCount, stored.blockBytes(number).toByteArray()});
            entries.append(block.records, qsizetype(block.recordCount) * mLayout->entrySize);
        }
        if (entries == expected) {
            s.chain.load(std::move(blocks), stored.header().fileBlocks);
            mRebuild = false;
        }
    } catch (const TableError &) {
        // Rebuilt with the next update().
    }
    s.stored.reset();
}

// Sums the deltas by entry. A record that leaves a block and returns to it unchanged adds up to 0
// and is forgotten, while a move from block 3 to block 4 leaves two entries, because the block
// number is part of them.
void SecondaryIndexWriter::track(const char *record, int block, int delta)
{
    // Past a share of the table (a bulk load) the index is sorted anew
    // instead: nothing more to remember until then.
    if (mRebuild)
        return;
    // With 8000 entries the limit is 8000 / 8 + 64 = 1064; an empty index still allows 64. The
    // dropped changes are not lost, as the rebuild reads the table itself.
    if (mPending.size() > mState->chain.size() / 8 + 64) {
        mRebuild = true;
        mPending.clear();
        return;
    }
    const QByteArray entry = entryOf(record, block);
    const auto found = mPending.find(entry);
    if (found == mPending.end())
        mPending.insert(entry, delta);
    else if ((*found += delta) == 0)
        mPending.erase(found);
}

// Binary search for the first entry not below the key or, with `after`, the first one above it.
// For the keys A, B, B, C and the key B that is 1 or 3. The result runs from 0 to chain.size(),
// the latter being the place to append.
qint64 SecondaryIndexWriter::search(const QByteArray &sortKey, bool after) const
{
    const BlockChain &chain = mState->chain;
    qint64 low = 0;
    qint64 high = chain.size();
    QByteArray stored;
    while (low < high) {
        const qint64 middle = (low + high) / 2;
        const auto [block, slot] = chain.locate(middle, mLayout->dataPath);
        mLayout->keys->ofStored(chain.recordAt(block, slot), stored);
        const int order = SortKeys::compare(stored, sortKey);
        if (order < 0 || (after && order == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Removes first, collecting the additions for a second pass. On false the chain may already be
// partly changed; update() then fills it anew from the table, and no other caller may go on using
// it.
bool SecondaryIndexWriter::applyPending()
{
    BlockChain &chain = mState->chain;
    QList<QByteArray> added;
    for (auto it = mPending.cbegin(); it != mPending.cend(); ++it) {
        // The same entry twice over cannot come from a table with unique keys, so the counts are
        // not relied on.
        if (it.value() > 1 || it.value() < -1)
            return false;
        if (it.value() > 0) {
            added.append(it.key());
            continue;
        }
        const QByteArray key = mLayout->keys->ofStored(it.key().constData());
        bool removed = false;
        // Several entries can share a sort key, so the search starts at the first of them and goes
        // on until the bytes, block number included, agree.
        for (qint64 at = search(key, false); at < chain.size() && !removed; ++at) {
            const auto [block, slot] = chain.locate(at, mLayout->dataPath);
            const char *entry = chain.recordAt(block, slot);
            if (SortKeys::compare(mLayout->keys->ofStored(entry), key) != 0)
                break;
            if (std::memcmp(entry, it.key().constData(), mLayout->entrySize) == 0) {
                chain.remove(at);
                removed = true;
            }
        }
        if (!removed)
            return false; // the index does not hold what the table says: rebuild it
    }
    // Each place is searched anew, because every insertion shifts the entries behind it. `after`
    // puts a new entry behind those with an equal key.
    for (const QByteArray &entry : std::as_const(added))
        chain.insert(search(mLayout->keys->ofStored(entry.constData()), true), entry.constData());
    return true;
}

// `table` must already hold the tracked changes, for a rebuild takes its records from there.
QList<FileChange> SecondaryIndexWriter::update(const BlockChain &table)
{
    State &s = *mState;
    const Layout &l = *mLayout;
    if (mRebuild || !applyPending()) {
        QList<Source> sources;
        sources.reserve(table.size());
        for (qsizetype b = 0; b < table.blocks().size(); ++b)
            for (int slot = 0; slot < table.blocks()[b].count; ++slot)
                sources.append({table.recordAt(int(b), slot), table.blocks()[b].number});
        s.chain.fill(sortedEntries(sources).constData(), sources.size());
    }
    // The chain now holds these changes, whichever way they got there.
    mPending.clear();
    mRebuild = false;

    QList<FileChange> changes;
    // The counts go in before the comparison below, which otherwise would miss a change in the
    // number of entries or blocks.
    writeBlockCounts(s.header, s.chain.counts());
    FileChange data = s.chain.change(l.dataPath, int(s.header.size()), l.checksum);
    if (s.header != s.writtenHeader)
        data.writes.prepend({0, s.header});
    if (!data.writes.isEmpty() || data.newSize >= 0)
        changes.append(data);
    // The tree is generated whole each time; mTree.change() reduces it to the parts that differ
    // from the disk.
    if (!l.treeHeader.isEmpty())
        if (auto tree = mTree.change(PrimaryIndexWriter::build(l.treeHeader, treeEntries(s.chain)), int(l.treeHeader.size()),
                                     blockSizeOf(l.treeHeader)))
            changes.append(*tree);
    return changes;
}

// Makes the current state the one that the next update() compares with; to be called only after
// the writes have been applied.
void SecondaryIndexWriter::written()
{
    mState->chain.written();
    mState->writtenHeader = mState->header;
    mTree.written();
}

} // namespace platform::paradox
