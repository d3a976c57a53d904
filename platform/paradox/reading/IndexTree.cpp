/*
 * Reads an index tree through a ParadoxFile and offers its entries, the blocks of the indexed file
 * in order, and the block where a key belongs. All three get their entries from blockEntries,
 * which decodes a block on first use and keeps it in mDecoded. Levels count down from the header's
 * indexLevels at the root to 1, where block numbers stop meaning tree blocks and start meaning
 * blocks of the indexed file. The const methods fill mutable caches, so threads sharing one tree
 * need a lock around it.
 */
#include "platform/paradox/reading/IndexTree.h"

#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/reading/TableSnapshot.h"

namespace platform::paradox {

namespace {

// Also bounds the recursion of the tree walks, which go one call deeper per level.
constexpr int kMaxLevels = 16;
// Describes the three two-byte numbers after each key, so that they decode through the same codec
// as the key fields.
const Field kNumberField{QString(), FieldType::Short, 2, 0};

} // namespace

IndexTree::IndexTree(const QString &path, int codePage)
    : IndexTree(path, readTableFiles(path).main.bytes, codePage)
{
}

IndexTree::IndexTree(const QString &path, QByteArray bytes, int codePage)
    : mFile(std::make_unique<ParadoxFile>(path, std::move(bytes), codePage))
    , mCodePage(codePage)
{
    const Header &h = mFile->header();
    if (h.kind != FileKind::PrimaryIndex && !h.isIndexTree())
        mFile->fail(QStringLiteral("not an index tree file (file type %1)").arg(int(h.kind)), 0x04);
    if (h.indexLevels > kMaxLevels)
        mFile->fail(QStringLiteral("index with %1 levels").arg(h.indexLevels), 0x20);
    // Block numbers start at 1. With no levels the root is not checked, because the searches and
    // walks then never use it.
    if (h.indexLevels > 0 && (h.indexRoot < 1 || h.indexRoot > h.fileBlocks))
        mFile->fail(QStringLiteral("index root block %1 outside the file").arg(h.indexRoot), 0x1E);
}

IndexTree::~IndexTree() = default;
IndexTree::IndexTree(IndexTree &&) noexcept = default;
IndexTree &IndexTree::operator=(IndexTree &&) noexcept = default;

const QString &IndexTree::path() const { return mFile->path(); }
const Header &IndexTree::header() const { return mFile->header(); }
const QList<Field> &IndexTree::keyFields() const { return mFile->fields(); }

const QList<IndexTree::Entry> &IndexTree::blockEntries(int number, int level) const
{
    auto found = mDecoded.find(number);
    if (found == mDecoded.end())
        found = mDecoded.insert(number, decodeBlock(number));
    // The decoded block does not carry its level, so the caller's is stamped on at every call,
    // also when the block comes from the cache.
    for (Entry &entry : *found)
        entry.level = level;
    return *found;
}

// Each record is the key fields back to back, followed by block, count and hint. With key fields
// of 4 and 10 bytes the three numbers lie at offsets 14, 16 and 18.
QList<IndexTree::Entry> IndexTree::decodeBlock(int number) const
{
    const ParadoxFile::Block block = mFile->block(number);
    const QList<Field> &fields = mFile->fields();
    const int recordSize = mFile->header().recordSize;
    QList<Entry> entries;
    entries.reserve(block.recordCount);
    for (int i = 0; i < block.recordCount; ++i) {
        const char *record = block.records + qsizetype(i) * recordSize;
        Entry entry;
        int offset = 0;
        try {
            for (const Field &field : fields) {
                entry.key.append(decodeField(field, record + offset, mCodePage));
                offset += field.size;
            }
            const auto number = [&](int at) {
                const Value v = decodeField(kNumberField, record + at, mCodePage);
                // A NULL number counts as 0, as reading it with as() would throw.
                return v.isNull() ? 0 : int(v.as<qint64>());
            };
            entry.block = number(offset);
            entry.count = number(offset + 2);
            entry.hint = number(offset + 4);
        } catch (const FieldCodecError &error) {
            // The codec error does not name the file, so it is reported again with the path, the
            // block and the entry counted from 1.
            mFile->fail(QStringLiteral("index block %1 entry %2: %3").arg(number).arg(i + 1).arg(QString::fromUtf8(error.what())));
        }
        entries.append(std::move(entry));
    }
    return entries;
}

QList<IndexTree::Entry> IndexTree::entries() const
{
    // The level of a block is known only from the tree walk; stored order
    // reports what the walk finds, blocks it does not reach as level 0.
    QHash<int, int> levels;
    std::function<void(int, int)> walk = [&](int number, int level) {
        // A block already seen is skipped quietly, so a loop ends the walk here, whereas
        // dataBlocks() reports it as an error.
        if (level < 1 || levels.contains(number))
            return;
        levels.insert(number, level);
        for (const Entry &entry : blockEntries(number, level))
            if (level > 1)
                walk(entry.block, level - 1);
    };
    const Header &h = mFile->header();
    if (h.indexLevels > 0)
        walk(h.indexRoot, h.indexLevels);
    QList<Entry> all;
    // Goes over every block by number, reached or not, which gives stored order rather than key
    // order.
    for (int number = 1; number <= h.fileBlocks; ++number)
        all.append(blockEntries(number, levels.value(number, 0)));
    return all;
}

QList<int> IndexTree::dataBlocks() const
{
    if (mDataBlocks)
        return *mDataBlocks;
    QList<int> blocks;
    QSet<int> visited;
    std::function<void(int, int)> walk = [&](int number, int level) {
        // Catches any block reached twice, by a loop or from two parents. Carrying on would list
        // its data blocks twice or never end.
        if (visited.contains(number))
            mFile->fail(QStringLiteral("index blocks form a loop at block %1").arg(number));
        visited.insert(number);
        for (const Entry &entry : blockEntries(number, level)) {
            // The walk goes depth first in entry order, so the leaves' block numbers come out in
            // the order of the tree.
            if (level == 1)
                blocks.append(entry.block);
            else
                walk(entry.block, level - 1);
        }
    };
    const Header &h = mFile->header();
    if (h.indexLevels > 0)
        walk(h.indexRoot, h.indexLevels);
    // Stored only after a complete walk, so a walk that fails leaves no partial list behind for
    // the next call.
    mDataBlocks = blocks;
    return blocks;
}

// Goes down one block per level, choosing one entry in each. The binary search relies on the
// entries of a block being sorted by key in the order compareToKey uses.
int IndexTree::findDataBlock(const std::function<int(const QList<Value> &)> &compareToKey) const
{
    const Header &h = mFile->header();
    int number = h.indexRoot;
    for (int level = h.indexLevels; level >= 1; --level) {
        const QList<Entry> &entries = blockEntries(number, level);
        if (entries.isEmpty())
            return 0;
        // The last entry whose key is not above the searched one, or the first.
        const auto after = std::partition_point(entries.cbegin(), entries.cend(),
                                                [&](const Entry &entry) { return compareToKey(entry.key) <= 0; });
        // With entry keys 10, 20 and 30, a search for 25 stops at 30 and steps back to the block
        // of 20. A search for 5 stops at the first entry and takes that block, since a smaller key
        // belongs there too.
        number = (after == entries.cbegin() ? after : after - 1)->block;
        if (level == 1)
            return number;
    }
    // Reached only when the tree has no levels.
    return 0;
}

} // namespace platform::paradox
