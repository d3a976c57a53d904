/*
 * Builds the index bottom up: entries are cut into blocks, each finished block becomes one entry
 * of the level above, and this repeats until a level fits in a single block, the root. update()
 * rebuilds the whole image in memory under the header settled at construction and leaves it to
 * mFile to find the parts that differ. written() must follow once those writes are applied, or the
 * next comparison runs against outdated contents.
 */
#include "platform/paradox/writing/PrimaryIndexWriter.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/HeaderLayout.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/format/TableError.h"

#include <QtEndian>

namespace platform::paradox {

namespace {

// The numbers of an entry are stored as Paradox short integers.
void putShort(char *at, int value)
{
    // Flipping the sign bit and storing the high byte first makes the bytes sort as the numbers
    // do: 5 becomes 80 05.
    qToBigEndian<quint16>(quint16(value) ^ 0x8000, at);
}


} // namespace

PrimaryIndexWriter::PrimaryIndexWriter(const QString &path, const QByteArray &tableHeader, const QList<Field> &keyFields)
    : mFile(path)
    , mHeader(mFile.bytes().isEmpty() ? buildPrimaryIndexHeader(tableHeader, keyFields)
                                      : ParadoxFile(path, mFile.bytes()).header().raw)
{
}

QByteArray PrimaryIndexWriter::emptyFile(const QByteArray &tableHeader, const QList<Field> &keyFields)
{
    return build(buildPrimaryIndexHeader(tableHeader, keyFields), {});
}

QByteArray PrimaryIndexWriter::build(QByteArray header, const QList<BlockEntry> &entries)
{
    const int entrySize = qFromLittleEndian<quint16>(header.constData());
    const int blockSize = blockSizeOf(header);
    const quint32 encryption = qFromLittleEndian<quint32>(header.constData() + 0x25);
    const int capacity = (blockSize - layout::kBlockHeaderSize) / entrySize;
    QList<QByteArray> blocks;
    qint64 total = 0;
    int levels = 0;
    QList<BlockEntry> above;
    // With room for 100 entries a block, 250 entries give three blocks and then a root of three
    // entries, so n is 4 and levels 2. Without entries the loop never runs and only the header is
    // returned.
    for (const QList<BlockEntry> *level = &entries; !level->isEmpty();) {
        ++levels;
        QList<BlockEntry> next;
        next.reserve(level->size() / capacity + 1);
        for (qsizetype first = 0; first < level->size(); first += capacity) {
            const qsizetype count = std::min<qsizetype>(capacity, level->size() - first);
            QByteArray block(blockSize, '\0');
            // The offset of the last entry, not a count: three entries of 10 bytes store 20.
            qToLittleEndian<qint16>(qint16((count - 1) * entrySize), block.data() + 4);
            int records = 0;
            for (qsizetype i = 0; i < count; ++i) {
                const BlockEntry &entry = (*level)[first + i];
                char *at = block.data() + layout::kBlockHeaderSize + i * entrySize;
                std::memcpy(at, entry.key.data(), entrySize - 6);
                putShort(at + entrySize - 6, entry.block);
                putShort(at + entrySize - 4, entry.count);
                putShort(at + entrySize - 2, 0);
                records += entry.count;
            }
            // The list may move its byte arrays as it grows, but their heap data stays put, so the
            // key views taken here remain valid for the next level.
            blocks.append(block);
            // The entry above names the block by its first key, kept here.
            next.append({QByteArrayView(blocks.last().constData() + layout::kBlockHeaderSize, entrySize - 6),
                         int(blocks.size()), records});
            total += count;
        }
        if (next.size() == 1)
            break;
        above = std::move(next);
        level = &above;
    }
    const int n = int(blocks.size());
    for (int i = 0; i < n; ++i) {
        // Blocks are numbered from 1 and 0 means none: three blocks get next 2, 3, 0 and previous
        // 0, 1, 2.
        qToLittleEndian<quint16>(quint16(i + 1 < n ? i + 2 : 0), blocks[i].data());
        qToLittleEndian<quint16>(quint16(i), blocks[i].data() + 2);
    }
    writeBlockCounts(header, {total, n, n > 0 ? 1 : 0, n});
    // An empty index still names block 1 as its root, as the engine does.
    writeIndexRoot(header, std::max(n, 1), levels);
    QByteArray bytes = header;
    bytes.reserve(header.size() + qsizetype(n) * blockSize);
    for (int i = 0; i < n; ++i) {
        // Comes after the links, which have to go into the plain bytes.
        if (encryption != 0)
            encryptTableBlock(blocks[i].data(), blocks[i].size(), encryption, i + 1);
        bytes += blocks[i];
    }
    return bytes;
}

std::optional<FileChange> PrimaryIndexWriter::update(const QList<BlockEntry> &entries)
{
    return mFile.change(build(mHeader, entries), int(mHeader.size()), blockSizeOf(mHeader));
}

void PrimaryIndexWriter::written()
{
    mFile.written();
}

} // namespace platform::paradox
