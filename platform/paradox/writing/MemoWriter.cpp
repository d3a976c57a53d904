/*
 * Keeps a whole memo file decrypted in memory, hands out and takes back space in it, and turns the
 * result into a FileChange for the table's commit. The constructor sorts the blocks into free,
 * single-blob and shared ones, trusting the caller's list of pieces in use. store() and release()
 * then edit the image and note each touched block as dirty. change() collects the dirty blocks,
 * encrypted again, and written() settles the bookkeeping once those bytes are in the file. Nothing
 * here writes to the disk.
 */
#include "platform/paradox/writing/MemoWriter.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/reading/MemoFile.h"
#include "platform/paradox/format/TableError.h"

#include <QFile>
#include <QtEndian>

namespace platform::paradox {

namespace {

using namespace memo;

constexpr int kParagraph = 16;
// Data of a shared block starts after its slot table, on a paragraph.
constexpr int kFirstParagraph = int((kSlotTable + kSlotCount * kSlotSize + kParagraph - 1) / kParagraph);
constexpr int kParagraphs = int(kBlockSize / kParagraph);
constexpr int kThresholdOffset = 19;
// Also stands in when an existing file's header gives 0.
constexpr int kDefaultThreshold = 0x800;
constexpr quint16 kModification = 1;

/// The first block of a new .MB: block size, suballocation unit, slot count
/// and the size up to which pieces share blocks, with the bytes the engine
/// writes between them.
QByteArray headerBlock()
{
    QByteArray block(kBlockSize, '\0');
    qToLittleEndian<quint16>(1, block.data() + 1); // blocks of the header
    qToLittleEndian<quint16>(1, block.data() + 3); // modification count
    block.replace(5, 6, QByteArray::fromHex("827302002900"));
    qToLittleEndian<quint16>(0x1000, block.data() + 11); // base block size
    qToLittleEndian<quint16>(0x1000, block.data() + 13); // shared block size
    block[16] = char(kParagraph);                        // shared unit
    qToLittleEndian<quint16>(kSlotCount, block.data() + 17);
    // The constructor reads this field back, so new and existing files take the same path there.
    qToLittleEndian<quint16>(kDefaultThreshold, block.data() + kThresholdOffset);
    return block;
}

int paragraphsOf(qsizetype length)
{
    // Rounds up: 0 bytes take 0 paragraphs, 16 take 1 and 17 take 2.
    return int((length + kParagraph - 1) / kParagraph);
}

} // namespace

// `used` must name every piece the records still point to: whatever it leaves out counts as free
// and may be overwritten by a later store() or cut off by change().
MemoWriter::MemoWriter(const QString &path, quint32 checksum, const QList<Piece> &used)
    : mPath(path)
    , mChecksum(checksum)
{
    QFile file(path);
    mExists = file.exists();
    if (mExists) {
        if (!file.open(QIODevice::ReadOnly))
            throw TableError(path, QStringLiteral("cannot open the memo file: %1").arg(file.errorString()));
        mImage = file.readAll();
        // The size on disk, taken before the image is padded; change() and written() compare
        // against it to tell whether the file must shrink.
        mFileSize = mImage.size();
        memo::decrypt(mImage, checksum);
    }
    if (mImage.size() < kBlockSize) {
        mImage = headerBlock();
        mExists = false; // a file too short for its header gets one
    }
    // A short last block is completed: every block is handled whole.
    mImage.resize((mImage.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    const int threshold = qFromLittleEndian<quint16>(mImage.constData() + kThresholdOffset);
    // Capped at what an empty shared block can hold, so that store() can rely on a piece up to the
    // threshold fitting into a fresh block.
    mThreshold = std::min(threshold > 0 ? threshold : kDefaultThreshold, (kParagraphs - kFirstParagraph) * kParagraph);

    // What the file holds, block by block.
    std::map<int, int> runs; // single blobs: first block and block count
    QSet<int> shared;
    const int count = blockCount();
    for (int number = 1; number < count;) {
        const char *at = block(number);
        const auto kind = quint8(at[0]);
        const int blocks = qFromLittleEndian<quint16>(at + 1);
        // A count of 0 would keep the loop on the same block for ever, and one past the end would
        // reach outside the image. Such a block is stepped over and stays neither free nor in use.
        if (kind == kSingleBlob && blocks >= 1 && number + blocks <= count) {
            runs.emplace(number, blocks);
            number += blocks;
            continue;
        }
        if (kind == kSharedBlock)
            shared.insert(number);
        else if (kind == kFreeBlock)
            mFree.insert(number);
        // Blocks of any other kind are left as they are.
        ++number;
    }
    // What the records name is in use; everything else is free.
    QSet<int> usedRuns;
    for (const auto &[pointer, length] : used) {
        const int number = int(pointer / kBlockSize);
        const int slot = int(pointer & 0xFF);
        // Only a pointer to the first block of a run counts. One that matches neither a run nor a
        // shared block is ignored.
        if (slot == kSingleSlot && runs.contains(number))
            usedRuns.insert(number);
        else if (slot < kSlotCount && shared.contains(number))
            mUsedSlots.insert(qint64(number) * 256 + slot);
    }
    // Freed in memory only: these blocks are not dirty, so their old bytes stay in the file until
    // the space is reused or truncated.
    for (const auto &[first, blocks] : runs)
        if (!usedRuns.contains(first))
            for (int i = 0; i < blocks; ++i)
                mFree.insert(first + i);
    for (int number : std::as_const(shared)) {
        Shared state;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (mUsedSlots.contains(qint64(number) * 256 + slot)) {
                state.paragraphs += quint8(block(number)[kSlotTable + slot * kSlotSize + 1]);
                ++state.pieces;
            }
        if (state.pieces == 0)
            mFree.insert(number);
        else
            mShared.emplace(number, state);
    }
}

int MemoWriter::blockCount() const
{
    return int(mImage.size() / kBlockSize);
}

QByteArray MemoWriter::read(quint32 pointer, quint32 length) const
{
    // Reads the image, so pieces stored but not yet written to the file are found too.
    return memo::read(mImage, pointer, length, mPath);
}

// Returns the first of `count` adjacent blocks, growing the image if need be. With 10 blocks, of
// which 3, 8 and 9 are free, a request for 3 starts at 8 and adds one block. The blocks may still
// hold old bytes, so the caller clears them. Growing can move the image, so pointers from block()
// must be fetched afterwards.
int MemoWriter::takeBlocks(int count)
{
    // The first run of free blocks long enough; a run that ends the file
    // may be lengthened.
    const int end = blockCount();
    int start = -1;
    int length = 0;
    for (int number : mFree) {
        if (start >= 0 && number == start + length) {
            ++length;
        } else {
            start = number;
            length = 1;
        }
        if (length == count)
            break;
    }
    if (length < count && !(start >= 0 && start + length == end))
        start = end;
    const int grown = start + count - end;
    if (grown > 0) {
        // A pointer is 32 bits wide with the slot in its low byte, which bounds the file's size.
        // Thrown before any bookkeeping has changed.
        if (qint64(start + count) * kBlockSize > qint64(0xFFFFFF00))
            throw TableError(mPath, QStringLiteral("the memo file is full"));
        mImage.resize(mImage.size() + qsizetype(grown) * kBlockSize, '\0');
    }
    for (int i = 0; i < count; ++i) {
        mFree.erase(start + i);
        mDirty.insert(start + i);
    }
    return start;
}

// Each block becomes a free block of its own with a count of 1, even when it came from a longer
// run, so takeBlocks() can join it with any neighbours.
void MemoWriter::freeBlock(int number)
{
    char *at = block(number);
    std::memset(at, 0, kBlockSize);
    at[0] = char(kFreeBlock);
    qToLittleEndian<quint16>(1, at + 1);
    mFree.insert(number);
    mDirty.insert(number);
}

// Closes the gaps between the pieces of a shared block, leaving out slot `dropped`. Pieces keep
// their slot numbers and only their start paragraphs change, so pointers held in records stay
// valid.
void MemoWriter::repack(int number, int dropped)
{
    char *at = block(number);
    // Pieces may move onto each other's old places, hence the copy.
    const QByteArray old(at, kBlockSize);
    std::memset(at + kSlotTable, 0, kBlockSize - kSlotTable);
    Shared state;
    int next = kFirstParagraph;
    // As the engine lays them out: the highest slot's data first.
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        if (slot == dropped || !mUsedSlots.contains(qint64(number) * 256 + slot))
            continue;
        const char *entry = old.constData() + kSlotTable + slot * kSlotSize;
        const int start = quint8(entry[0]);
        const int paragraphs = std::min(quint8(entry[1]), quint8(kParagraphs - next));
        if (start + paragraphs <= kParagraphs)
            std::memcpy(at + next * kParagraph, old.constData() + start * kParagraph, qsizetype(paragraphs) * kParagraph);
        char *moved = at + kSlotTable + slot * kSlotSize;
        std::memcpy(moved, entry, kSlotSize);
        moved[0] = char(next);
        next += paragraphs;
        state.paragraphs += paragraphs;
        ++state.pieces;
    }
    mShared[number] = state;
    mDirty.insert(number);
}

// Returns the pointer a record keeps: the block's offset with the slot in the low byte, or
// kSingleSlot for a piece with blocks of its own.
quint32 MemoWriter::store(const QByteArray &data)
{
    if (data.size() <= mThreshold) {
        const int paragraphs = paragraphsOf(data.size());
        auto target = std::find_if(mShared.begin(), mShared.end(), [&](const auto &entry) {
            // The sum of paragraphs is enough to judge by, wherever the gaps lie, because repack()
            // closes them before the piece is added.
            return entry.second.pieces < kSlotCount && kFirstParagraph + entry.second.paragraphs + paragraphs <= kParagraphs;
        });
        int number = 0;
        if (target != mShared.end()) {
            number = target->first;
            repack(number);
        } else {
            number = takeBlocks(1);
            char *at = block(number);
            std::memset(at, 0, kBlockSize);
            at[0] = char(kSharedBlock);
            qToLittleEndian<quint16>(1, at + 1);
            mShared[number] = Shared();
        }
        Shared &state = mShared[number];
        // Slots are filled from the highest down. The search ends because the chosen block has
        // fewer than kSlotCount pieces.
        int slot = kSlotCount - 1;
        while (mUsedSlots.contains(qint64(number) * 256 + slot))
            --slot;
        char *at = block(number);
        const int start = kFirstParagraph + state.paragraphs;
        std::memcpy(at + start * kParagraph, data.constData(), data.size());
        char *entry = at + kSlotTable + slot * kSlotSize;
        entry[0] = char(start);
        entry[1] = char(paragraphs);
        qToLittleEndian<quint16>(kModification, entry + 2);
        // Bytes used in the last paragraph: 20 bytes take 2 paragraphs, with 4 in the last; 32
        // bytes also take 2, with 16 in the last.
        entry[4] = char(data.size() - (paragraphs - 1) * kParagraph);
        mUsedSlots.insert(qint64(number) * 256 + slot);
        state.paragraphs += paragraphs;
        ++state.pieces;
        mDirty.insert(number);
        return quint32(number) * kBlockSize | quint32(slot);
    }
    const int blocks = int((kSingleHeader + data.size() + kBlockSize - 1) / kBlockSize);
    const int number = takeBlocks(blocks);
    char *at = block(number);
    std::memset(at, 0, qsizetype(blocks) * kBlockSize);
    at[0] = char(kSingleBlob);
    qToLittleEndian<quint16>(quint16(blocks), at + 1);
    qToLittleEndian<quint32>(quint32(data.size()), at + 3);
    qToLittleEndian<quint16>(kModification, at + 7);
    std::memcpy(at + kSingleHeader, data.constData(), data.size());
    return quint32(number) * kBlockSize | kSingleSlot;
}

// Pointers that do not fit what the image holds are ignored, so releasing the same piece twice
// frees nothing more.
void MemoWriter::release(const Piece &piece)
{
    const auto [pointer, length] = piece;
    const int number = int(pointer / kBlockSize);
    const int slot = int(pointer & 0xFF);
    if (number < 1 || number >= blockCount())
        return;
    const char *at = block(number);
    if (slot == kSingleSlot && quint8(at[0]) == kSingleBlob) {
        const int blocks = qFromLittleEndian<quint16>(at + 1);
        // The blob's own length must match the record's; otherwise the pointer is taken to mean
        // something else and the blob stays.
        if (blocks < 1 || number + blocks > blockCount() || qFromLittleEndian<quint32>(at + 3) != length)
            return;
        for (int i = 0; i < blocks; ++i)
            freeBlock(number + i);
    } else if (slot < kSlotCount && quint8(at[0]) == kSharedBlock && mUsedSlots.contains(qint64(number) * 256 + slot)) {
        // Must come before store() can look for a slot again; repack() then recounts the block,
        // and the count decides whether it is freed whole.
        mUsedSlots.remove(qint64(number) * 256 + slot);
        repack(number, slot);
        if (mShared[number].pieces == 0) {
            mShared.erase(number);
            freeBlock(number);
        }
    }
}

// Leaves the writer's state as it is, so the same change can be asked for again if the commit
// fails. Returns nothing for a new file until something has been stored. Free blocks at the end
// can lead to a truncation even with no block dirty.
std::optional<FileChange> MemoWriter::change() const
{
    // Free blocks at the end leave the file.
    int end = blockCount();
    while (end > 1 && mFree.contains(end - 1))
        --end;
    const bool truncated = qint64(end) * kBlockSize < mFileSize;
    if (mDirty.isEmpty() && !truncated)
        return std::nullopt;
    FileChange change{mPath, {}, -1};
    // The header goes out unencrypted and only for a new file; block 0 is never among the dirty
    // ones.
    if (!mExists)
        change.writes.append({0, mImage.left(kBlockSize)});
    QList<int> numbers(mDirty.cbegin(), mDirty.cend());
    std::sort(numbers.begin(), numbers.end());
    for (int number : numbers) {
        if (number >= end)
            continue;
        QByteArray bytes = mImage.mid(qsizetype(number) * kBlockSize, kBlockSize);
        // Encrypts the copy; the image stays readable.
        if (mChecksum != 0)
            encryptMemoBlock(bytes.data(), bytes.size(), mChecksum);
        change.writes.append({qint64(number) * kBlockSize, bytes});
    }
    if (truncated)
        change.newSize = qint64(end) * kBlockSize;
    return change;
}

// To be called only after the result of change() has been applied, with no store() or release() in
// between: it forgets the dirty blocks, and later edits would be lost with them.
void MemoWriter::written()
{
    int end = blockCount();
    while (end > 1 && mFree.contains(end - 1))
        --end;
    // A last block padded only in memory does not count as written, so the size grows past the old
    // one only for dirty blocks. With 5 full blocks on disk and blocks 5 and 6 stored, it becomes
    // 7 blocks.
    qint64 size = std::min(mFileSize, qint64(end) * kBlockSize);
    for (int number : std::as_const(mDirty))
        if (number < end)
            size = std::max(size, qint64(number + 1) * kBlockSize);
    mFileSize = std::max(size, mExists ? qint64(0) : qint64(kBlockSize));
    // Free numbers past the new end must go along with the image's tail, or takeBlocks() would
    // hand out blocks that no longer exist.
    mFree.erase(mFree.lower_bound(end), mFree.end());
    mImage.truncate(qsizetype(end) * kBlockSize);
    mDirty.clear();
    mExists = true;
}

} // namespace platform::paradox
