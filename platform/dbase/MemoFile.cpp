/*
 * Keeps memo texts in runs of fixed-size blocks, each found again by the number of its first
 * block. The constructor settles the block size with which read and append turn block numbers into
 * byte positions. New texts go past the end of the file, and no method here frees or rewrites the
 * blocks of older ones. append does not call checkText itself, so a text from outside has to pass
 * that first.
 */
#include "platform/dbase/MemoFile.h"

#include "platform/dbase/DbaseError.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>

namespace platform::dbase {

namespace {

constexpr qint64 HeaderSize = 512;
constexpr qint64 BlockSizeOffset = 20;
constexpr char Terminator = 0x1A;
constexpr char Dbase4Signature[4] = {char(0xFF), char(0xFF), 0x08, 0x00};
constexpr qint64 Dbase4PrefixSize = 8;

} // namespace

MemoFile::MemoFile(const QString &path, Kind kind, bool writable)
    : mPath(path)
    , mKind(kind)
    , mFile(path)
{
    if (!mFile.open(writable ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        fail(QStringLiteral("cannot be opened: %1").arg(mFile.errorString()));
    if (mFile.size() < HeaderSize)
        fail(QStringLiteral("is shorter than its header"));
    // A dBase III file skips this and keeps the member's default of 512. A stored size of 0 also
    // means the default.
    if (mKind == Kind::DBase4) {
        uchar size[2];
        readAt(BlockSizeOffset, reinterpret_cast<char *>(size), 2);
        const quint16 blockSize = qFromLittleEndian<quint16>(size);
        mBlockSize = blockSize == 0 ? DefaultBlockSize : blockSize;
        if (mBlockSize < Dbase4PrefixSize)
            fail(QStringLiteral("has a block size of %1 bytes").arg(mBlockSize));
    }
}

void MemoFile::createEmpty(const QString &path, Kind kind)
{
    QByteArray header(HeaderSize, '\0');
    // The first free block is 1, because block 0 holds the header.
    qToLittleEndian<quint32>(1, header.data());
    if (kind == Kind::DBase4)
        qToLittleEndian<quint16>(DefaultBlockSize, header.data() + BlockSizeOffset);
    else
        header[16] = 0x03;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(header) != header.size()
        || !file.flush())
        throw DbaseError(QStringLiteral("%1: cannot be written: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void MemoFile::checkText(Kind kind, QByteArrayView text, const QString &fieldName)
{
    // read ends a dBase III text at its first 0x1A, so one inside the text would cut off the rest.
    // dBase IV goes by length and can hold that byte.
    if (kind == Kind::DBase3 && text.contains(Terminator))
        throw DbaseError(QStringLiteral("field %1: a dBase III memo cannot hold the character 0x1A")
                             .arg(fieldName));
    // The 32-bit length field counts the 8 prefix bytes too, which lowers the limit for the text
    // by 8.
    if (kind == Kind::DBase4 && text.size() > qint64(0xFFFFFFFFu) - Dbase4PrefixSize)
        throw DbaseError(QStringLiteral("field %1: the memo is too long").arg(fieldName));
}

QByteArray MemoFile::read(quint32 block)
{
    // Widened before multiplying, since a high block number times the block size can exceed 32
    // bits.
    const qint64 start = qint64(block) * mBlockSize;
    const qint64 size = mFile.size();
    if (block == 0 || start >= size)
        fail(QStringLiteral("has no memo block %1").arg(block));

    if (mKind == Kind::DBase4) {
        char prefix[Dbase4PrefixSize];
        if (start + Dbase4PrefixSize > size)
            fail(QStringLiteral("is cut off in memo block %1").arg(block));
        readAt(start, prefix, Dbase4PrefixSize);
        if (!std::equal(prefix, prefix + 4, Dbase4Signature))
            fail(QStringLiteral("memo block %1 is damaged").arg(block));
        // The stored length includes the prefix: 13 stands for a text of 5 bytes. Checking it
        // against the file size before the buffer is made keeps a damaged length from asking for
        // up to 4 GB.
        const qint64 length = qFromLittleEndian<quint32>(prefix + 4);
        if (length < Dbase4PrefixSize || start + length > size)
            fail(QStringLiteral("is cut off in memo block %1").arg(block));
        QByteArray text(length - Dbase4PrefixSize, Qt::Uninitialized);
        readAt(start + Dbase4PrefixSize, text.data(), text.size());
        return text;
    }

    QByteArray text;
    for (qint64 position = start; position < size; position += mBlockSize) {
        // The last block may be short: in a file of 1300 bytes, block 2 starts at 1024 and yields
        // 276 bytes.
        QByteArray chunk(std::min<qint64>(mBlockSize, size - position), Qt::Uninitialized);
        readAt(position, chunk.data(), chunk.size());
        // One mark is enough to end the text, even where the second is absent or falls into the
        // next block.
        const qsizetype end = chunk.indexOf(Terminator);
        if (end >= 0)
            return text + chunk.left(end);
        text += chunk;
    }
    fail(QStringLiteral("is cut off in the memo of block %1 (no end mark)").arg(block));
}

quint32 MemoFile::append(QByteArrayView text)
{
    QByteArray data;
    if (mKind == Kind::DBase4) {
        data.resize(Dbase4PrefixSize);
        std::copy(Dbase4Signature, Dbase4Signature + 4, data.begin());
        qToLittleEndian<quint32>(quint32(text.size() + Dbase4PrefixSize), data.data() + 4);
        data += text;
    } else {
        data = text.toByteArray() + QByteArray(2, Terminator);
    }
    // Rounds up to whole blocks: 505 bytes of dBase IV text make 513 with the prefix, so 2 blocks
    // of 512 and 511 bytes of zeros.
    const qint64 blocks = (data.size() + mBlockSize - 1) / mBlockSize;
    data.append(blocks * mBlockSize - data.size(), '\0');

    // The header's next free block may lag behind blocks other writers used:
    // never write below the end of the file.
    uchar next[4];
    readAt(0, reinterpret_cast<char *>(next), 4);
    // With a counter of 2 and a file of 1300 bytes in blocks of 512, the size rounds up to block 3
    // and wins. The 1 keeps block 0 out of use even when the counter is 0.
    const qint64 first = std::max<qint64>({qFromLittleEndian<quint32>(next),
                                           (mFile.size() + mBlockSize - 1) / mBlockSize, 1});
    if (first + blocks > qint64(0xFFFFFFFFu))
        fail(QStringLiteral("is full"));
    // The text is written before the counter moves, so an error thrown here leaves the header as
    // it was.
    writeAt(first * mBlockSize, data);
    qToLittleEndian<quint32>(quint32(first + blocks), next);
    writeAt(0, QByteArrayView(reinterpret_cast<const char *>(next), 4));
    if (!mFile.flush())
        fail(QStringLiteral("cannot be written: %1").arg(mFile.errorString()));
    return quint32(first);
}

void MemoFile::fail(const QString &what) const
{
    throw DbaseError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(mPath), what));
}

void MemoFile::readAt(qint64 position, char *target, qint64 size)
{
    // A short read counts as a failure, so callers can rely on the whole target being filled.
    if (!mFile.seek(position) || mFile.read(target, size) != size)
        fail(QStringLiteral("cannot be read at byte %1").arg(position));
}

void MemoFile::writeAt(qint64 position, QByteArrayView bytes)
{
    if (!mFile.seek(position) || mFile.write(bytes.data(), bytes.size()) != bytes.size())
        fail(QStringLiteral("cannot be written: %1").arg(mFile.errorString()));
}

} // namespace platform::dbase
