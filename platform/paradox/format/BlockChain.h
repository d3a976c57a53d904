#pragma once

#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/format/HeaderLayout.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <functional>

namespace platform::paradox {

/// One block of a Paradox file as held in memory.
struct DataBlock
{
    int number = 0;
    int count = 0;
    QByteArray bytes; ///< the whole block, decrypted, its header included
};

/// The records of a Paradox file (a table or an index data file) in memory:
/// a chain of blocks in record order, records inserted and removed by
/// position. A full block splits; an empty one leaves the chain and the
/// file's last block takes its number, so that the file keeps no unused
/// block. Remembers which blocks differ from the file.
class BlockChain
{
public:
    /// Told of every record that enters (+1) or leaves (-1) a block.
    using Listener = std::function<void(const char *record, int block, int delta)>;

    BlockChain(int recordSize, int blockSize);

    /// Takes the blocks in use, in record order, of a file of `fileBlocks`
    /// blocks. Blocks out of use (freed by the engine) are dropped: the
    /// blocks are numbered anew from 1 and written with the next change.
    void load(QList<DataBlock> blocks, int fileBlocks);
    /// Replaces every record by `count` records packed into blocks numbered
    /// from 1 (a rebuilt file); each block is written with the next change.
    void fill(const char *records, qint64 count);

    [[nodiscard]] qint64 size() const { return mRecords; }
    [[nodiscard]] int fileBlocks() const { return mFileBlocks; }
    [[nodiscard]] int recordSize() const { return mRecordSize; }
    [[nodiscard]] const QList<DataBlock> &blocks() const { return mBlocks; }
    /// Position of the block's first record.
    [[nodiscard]] qint64 start(int block) const { return mStarts[block]; }
    /// Block index and slot of a record; throws TableError naming `path`.
    [[nodiscard]] std::pair<int, int> locate(qint64 position, const QString &path) const;
    [[nodiscard]] char *recordAt(int block, int slot)
    {
        return mBlocks[block].bytes.data() + layout::kBlockHeaderSize + qsizetype(slot) * mRecordSize;
    }
    [[nodiscard]] const char *recordAt(int block, int slot) const
    {
        return mBlocks[block].bytes.constData() + layout::kBlockHeaderSize + qsizetype(slot) * mRecordSize;
    }
    /// The counts the file's header stores for this chain.
    [[nodiscard]] BlockCounts counts() const;

    void setListener(Listener listener) { mListener = std::move(listener); }
    /// Puts `record` (recordSize bytes) at `position`, from 0 to size().
    void insert(qint64 position, const char *record);
    void remove(qint64 position);
    /// Marks a block whose records were changed in place.
    void touch(int block) { markDirty(mBlocks[block].number); }

    [[nodiscard]] bool isDirty() const { return !mDirty.isEmpty() || mFileBlocks != mWrittenFileBlocks; }
    /// The block writes (encrypted with `checksum`, 0 for none) and the
    /// truncation that bring the file, whose header has `headerSize` bytes,
    /// to this chain; the header is the caller's.
    [[nodiscard]] FileChange change(const QString &path, int headerSize, quint32 checksum) const;
    void written();

private:
    /// Rows added one after another mark the same block again and again:
    /// the last block marked is known without a look in the set.
    void markDirty(int number)
    {
        if (number != mLastDirty) {
            mDirty.insert(number);
            mLastDirty = number;
        }
    }
    void clearDirty()
    {
        mDirty.clear();
        mLastDirty = 0;
    }
    void setCount(int block, int count);
    void relink(int block);
    void restart(int from);
    void tell(const char *record, int block, int delta) const
    {
        if (mListener)
            mListener(record, block, delta);
    }

    int mRecordSize;
    int mBlockSize;
    int mCapacity;
    QList<DataBlock> mBlocks;
    QList<qint64> mStarts;
    qint64 mRecords = 0;
    int mFileBlocks = 0;
    int mWrittenFileBlocks = 0;
    QSet<int> mDirty;
    /// A block number in mDirty, or 0 (blocks count from 1).
    int mLastDirty = 0;
    Listener mListener;
};

} // namespace platform::paradox
