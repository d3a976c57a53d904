#include "platform/paradox/format/BlockChain.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/TableError.h"

#include <QtEndian>

namespace platform::paradox {

using layout::kBlockHeaderSize;

BlockChain::BlockChain(int recordSize, int blockSize)
    : mRecordSize(recordSize)
    , mBlockSize(blockSize)
    , mCapacity((blockSize - kBlockHeaderSize) / recordSize)
{
}

void BlockChain::load(QList<DataBlock> blocks, int fileBlocks)
{
    mBlocks = std::move(blocks);
    mFileBlocks = fileBlocks;
    mWrittenFileBlocks = fileBlocks;
    clearDirty();
    mRecords = 0;
    for (const DataBlock &block : std::as_const(mBlocks))
        mRecords += block.count;
    if (mBlocks.size() != fileBlocks) {
        for (qsizetype i = 0; i < mBlocks.size(); ++i) {
            mBlocks[i].number = int(i) + 1;
            markDirty(int(i) + 1);
        }
        mFileBlocks = int(mBlocks.size());
    }
    restart(0);
    for (qsizetype i = 0; i < mBlocks.size(); ++i)
        relink(int(i));
}

void BlockChain::fill(const char *records, qint64 count)
{
    mBlocks.clear();
    const int blocks = int((count + mCapacity - 1) / mCapacity);
    for (int b = 0; b < blocks; ++b) {
        DataBlock block{b + 1, 0, QByteArray(mBlockSize, '\0')};
        const qint64 first = qint64(b) * mCapacity;
        const int n = int(std::min<qint64>(mCapacity, count - first));
        std::memcpy(block.bytes.data() + kBlockHeaderSize, records + first * mRecordSize, qsizetype(n) * mRecordSize);
        mBlocks.append(std::move(block)); // a copy would be detached again by setCount
        setCount(b, n);
    }
    mRecords = count;
    mFileBlocks = blocks;
    restart(0);
    for (int b = 0; b < blocks; ++b) {
        relink(b);
        markDirty(b + 1);
    }
}

std::pair<int, int> BlockChain::locate(qint64 position, const QString &path) const
{
    if (position < 0 || position >= mRecords)
        throw TableError(path, QStringLiteral("record %1 does not exist").arg(position));
    const auto after = std::upper_bound(mStarts.cbegin(), mStarts.cend(), position);
    const int block = int(after - mStarts.cbegin()) - 1;
    return {block, int(position - mStarts[block])};
}

BlockCounts BlockChain::counts() const
{
    return {mRecords, mFileBlocks, mBlocks.isEmpty() ? 0 : mBlocks.first().number,
            mBlocks.isEmpty() ? 0 : mBlocks.last().number};
}

void BlockChain::setCount(int block, int count)
{
    mBlocks[block].count = count;
    qToLittleEndian<qint16>(qint16((count - 1) * mRecordSize), mBlocks[block].bytes.data() + 4);
    markDirty(mBlocks[block].number);
}

void BlockChain::relink(int block)
{
    if (block < 0 || block >= mBlocks.size())
        return;
    const int next = block + 1 < mBlocks.size() ? mBlocks[block + 1].number : 0;
    const int previous = block > 0 ? mBlocks[block - 1].number : 0;
    // Read without detaching: a block that keeps its links is not copied.
    const char *stored = std::as_const(mBlocks)[block].bytes.constData();
    if (qFromLittleEndian<quint16>(stored) != next || qFromLittleEndian<quint16>(stored + 2) != previous) {
        char *bytes = mBlocks[block].bytes.data();
        qToLittleEndian<quint16>(quint16(next), bytes);
        qToLittleEndian<quint16>(quint16(previous), bytes + 2);
        markDirty(mBlocks[block].number);
    }
}

void BlockChain::restart(int from)
{
    mStarts.resize(mBlocks.size());
    qint64 position = from > 0 ? mStarts[from - 1] + mBlocks[from - 1].count : 0;
    for (qsizetype i = std::max(from, 0); i < mBlocks.size(); ++i) {
        mStarts[i] = position;
        position += mBlocks[i].count;
    }
}

void BlockChain::insert(qint64 position, const char *record)
{
    if (mBlocks.isEmpty()) {
        mBlocks.append({++mFileBlocks, 0, QByteArray(mBlockSize, '\0')});
        relink(0);
        setCount(0, 0);
        restart(0);
    }
    int block = int(mBlocks.size()) - 1;
    int slot = mBlocks[block].count;
    if (position != mRecords)
        std::tie(block, slot) = locate(position, QString());
    if (mBlocks[block].count == mCapacity) {
        // Split: a new block after this one takes the records from the slot
        // on (appending at the end simply opens a new block).
        const int moved = slot == mCapacity ? 0 : mCapacity - std::max(slot, mCapacity / 2);
        const int keep = mCapacity - moved;
        DataBlock fresh{++mFileBlocks, 0, QByteArray(mBlockSize, '\0')};
        std::memcpy(fresh.bytes.data() + kBlockHeaderSize, recordAt(block, keep), qsizetype(moved) * mRecordSize);
        for (int i = 0; i < moved; ++i) {
            tell(recordAt(block, keep + i), mBlocks[block].number, -1);
            tell(fresh.bytes.constData() + kBlockHeaderSize + qsizetype(i) * mRecordSize, fresh.number, +1);
        }
        mBlocks.insert(block + 1, fresh);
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
    std::memmove(at + mRecordSize, at, qsizetype(mBlocks[block].count - slot) * mRecordSize);
    std::memcpy(at, record, mRecordSize);
    setCount(block, mBlocks[block].count + 1);
    tell(at, mBlocks[block].number, +1);
    ++mRecords;
    restart(block);
}

void BlockChain::remove(qint64 position)
{
    const auto [block, slot] = locate(position, QString());
    char *at = recordAt(block, slot);
    tell(at, mBlocks[block].number, -1);
    std::memmove(at, at + mRecordSize, qsizetype(mBlocks[block].count - slot - 1) * mRecordSize);
    setCount(block, mBlocks[block].count - 1);
    --mRecords;
    if (mBlocks[block].count > 0) {
        restart(block);
        return;
    }
    // An empty block leaves the chain; the file's last block takes its
    // number, so the file stays without unused blocks.
    const int freed = mBlocks[block].number;
    mBlocks.removeAt(block);
    relink(block - 1);
    relink(block);
    if (freed != mFileBlocks) {
        const auto last = std::find_if(mBlocks.begin(), mBlocks.end(), [&](const DataBlock &b) { return b.number == mFileBlocks; });
        for (int i = 0; i < last->count; ++i) {
            const char *moved = last->bytes.constData() + kBlockHeaderSize + qsizetype(i) * mRecordSize;
            tell(moved, last->number, -1);
            tell(moved, freed, +1);
        }
        last->number = freed;
        markDirty(freed);
        const int index = int(last - mBlocks.begin());
        relink(index - 1);
        relink(index + 1);
    }
    mDirty.remove(mFileBlocks);
    if (mLastDirty == mFileBlocks)
        mLastDirty = 0;
    --mFileBlocks;
    restart(0);
}

FileChange BlockChain::change(const QString &path, int headerSize, quint32 checksum) const
{
    FileChange change{path, {}, -1};
    QList<int> numbers(mDirty.cbegin(), mDirty.cend());
    std::sort(numbers.begin(), numbers.end());
    QList<int> byNumber(mFileBlocks + 1, -1);
    for (qsizetype i = 0; i < mBlocks.size(); ++i)
        byNumber[mBlocks[i].number] = int(i);
    for (int number : numbers) {
        if (number > mFileBlocks || byNumber[number] < 0)
            continue;
        QByteArray bytes = mBlocks[byNumber[number]].bytes;
        if (checksum != 0)
            encryptTableBlock(bytes.data(), bytes.size(), checksum, number);
        change.writes.append({headerSize + qint64(number - 1) * mBlockSize, bytes});
    }
    if (mFileBlocks < mWrittenFileBlocks)
        change.newSize = headerSize + qint64(mFileBlocks) * mBlockSize;
    return change;
}

void BlockChain::written()
{
    clearDirty();
    mWrittenFileBlocks = mFileBlocks;
}

} // namespace platform::paradox
