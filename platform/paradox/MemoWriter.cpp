#include "platform/paradox/MemoWriter.h"

#include "platform/paradox/Crypt.h"
#include "platform/paradox/TableError.h"

#include <QFileInfo>
#include <QtEndian>

namespace platform::paradox {

namespace {

constexpr qint64 kBlockSize = 0x1000;
constexpr quint8 kSingleBlob = 2;
constexpr int kSingleHeader = 9;

/// The first block of a new .MB: block size, suballocation unit, slot count
/// and the size up to which the engine shares blocks between small pieces.
QByteArray headerBlock()
{
    QByteArray block(kBlockSize, '\0');
    qToLittleEndian<quint16>(1, block.data() + 1);      // blocks of the header
    qToLittleEndian<quint16>(1, block.data() + 3);      // modification count
    qToLittleEndian<quint16>(0x1000, block.data() + 11); // base block size
    qToLittleEndian<quint16>(0x1000, block.data() + 13); // shared block size
    block[16] = 0x10;                                    // shared unit
    qToLittleEndian<quint16>(0x40, block.data() + 17);   // slots per shared block
    qToLittleEndian<quint16>(0x800, block.data() + 19);  // sharing threshold
    return block;
}

} // namespace

MemoWriter::MemoWriter(const QString &path, quint32 checksum)
    : mPath(path)
    , mChecksum(checksum)
{
    const QFileInfo info(path);
    mExists = info.exists();
    // A short last block is completed: new data starts on a block boundary.
    mSize = mExists ? (info.size() + kBlockSize - 1) / kBlockSize * kBlockSize : kBlockSize;
}

quint32 MemoWriter::append(const QByteArray &data)
{
    const qint64 offset = mSize + mPending.size();
    if (offset + data.size() + kSingleHeader > qint64(0xFFFFFF00))
        throw TableError(mPath, QStringLiteral("the memo file is full"));
    const qint64 blocks = (kSingleHeader + data.size() + kBlockSize - 1) / kBlockSize;
    QByteArray bytes(blocks * kBlockSize, '\0');
    bytes[0] = char(kSingleBlob);
    qToLittleEndian<quint16>(quint16(blocks), bytes.data() + 1);
    qToLittleEndian<quint32>(quint32(data.size()), bytes.data() + 3);
    qToLittleEndian<quint16>(1, bytes.data() + 7);
    bytes.replace(kSingleHeader, data.size(), data);
    if (mChecksum != 0)
        encryptMemoBlock(bytes.data(), bytes.size(), mChecksum);
    mPending += bytes;
    return quint32(offset) | 0xFF;
}

std::optional<FileChange> MemoWriter::change() const
{
    if (mPending.isEmpty())
        return std::nullopt;
    FileChange change{mPath, {}, -1};
    if (!mExists)
        change.writes.append({0, headerBlock()});
    change.writes.append({mSize, mPending});
    return change;
}

void MemoWriter::written()
{
    mSize += mPending.size();
    mPending.clear();
    mExists = true;
}

} // namespace platform::paradox
