/*
 * Loads a whole memo file into memory, decrypts it once and then hands out pieces by pointer and
 * length. For a field, decodeBlobField asks blobPiece whether the record itself holds the data,
 * and calls the given read function only when it does not. That function decides where the bytes
 * come from, so decoding is not tied to a MemoFile. memo::read expects bytes already decrypted and
 * checks the pointer and length against the block before copying anything.
 */
#include "platform/paradox/reading/MemoFile.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/TableError.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QtEndian>

namespace platform::paradox {

namespace {

// The field ends in ten bytes, of which the pointer and the length take the first eight. What
// comes before them is the leader, which holds data directly.
constexpr int kBlobPointerSize = 10;
// Graphic blobs carry eight bytes of their own before the picture.
constexpr qsizetype kGraphicPrefix = 8;

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open the memo file: %1").arg(file.errorString()));
    return file.readAll();
}

} // namespace

void memo::decrypt(QByteArray &bytes, quint32 checksum)
{
    // A checksum of 0 stands for a table that is not encrypted, so the bytes stay as they are.
    if (checksum == 0)
        return;
    // Decrypt whole blocks; a short last block is padded for that and the
    // padding cut off again so that reads stay within the file.
    const qsizetype stored = bytes.size();
    // Rounds up to whole blocks: 10000 stored bytes become 12288, three blocks, and are cut back
    // to 10000 afterwards.
    bytes.resize((stored + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    for (qsizetype offset = kBlockSize; offset + kBlockSize <= bytes.size(); offset += kBlockSize)
        decryptMemoBlock(bytes.data() + offset, kBlockSize, checksum);
    bytes.truncate(stored);
}

QByteArray memo::read(QByteArrayView bytes, quint32 pointer, quint32 length, const QString &path)
{
    // A pointer of 0x2305 splits into offset 0x2300 and slot 5.
    const qsizetype offset = pointer & 0xFFFFFF00u;
    const int slot = int(pointer & 0xFF);
    // Offset 0 is the file's own header and holds no data. The twelve bytes required here also
    // cover the kind and the length field read before the next size check.
    if (offset == 0 || offset + kSlotTable > bytes.size())
        throw TableError(path, QStringLiteral("memo pointer outside the file"), offset);
    const char *block = bytes.data() + offset;
    const auto kind = quint8(block[0]);
    if (kind == kSingleBlob) {
        if (slot != kSingleSlot)
            throw TableError(path, QStringLiteral("memo pointer names slot %1 of a single-blob block").arg(slot), offset);
        const quint32 stored = qFromLittleEndian<quint32>(block + 3);
        // A single blob may run over several blocks, so only the end of the file limits it.
        if (stored != length || offset + kSingleHeader + qsizetype(length) > bytes.size())
            throw TableError(path, QStringLiteral("memo of %1 bytes does not fit its block").arg(length), offset);
        return QByteArray(block + kSingleHeader, length);
    }
    if (kind == kSharedBlock) {
        // The slot's whole five-byte entry must lie in the file before it is read; slot 5 starts
        // 12 + 25 = 37 bytes into the block.
        if (slot >= kSlotCount || offset + kSlotTable + (slot + 1) * kSlotSize > bytes.size())
            throw TableError(path, QStringLiteral("memo slot %1 out of range").arg(slot), offset);
        const char *entry = block + kSlotTable + slot * kSlotSize;
        const qsizetype start = qsizetype(quint8(entry[0])) * 16;
        const int paragraphs = quint8(entry[1]);
        // Sizes are kept in 16-byte paragraphs, with the bytes used in the last one stored apart:
        // 3 paragraphs and 5 give 2 * 16 + 5 = 37. Zero paragraphs are handled first, as
        // subtracting 1 would wrap around.
        const quint32 stored = paragraphs == 0 ? 0 : quint32(paragraphs - 1) * 16 + quint8(entry[4]);
        // Unlike a single blob, a shared piece must also end within its own block.
        if (stored != length || start + qsizetype(length) > kBlockSize || offset + start + qsizetype(length) > bytes.size())
            throw TableError(path, QStringLiteral("memo of %1 bytes does not match slot %2").arg(length).arg(slot), offset);
        return QByteArray(block + start, length);
    }
    throw TableError(path, QStringLiteral("memo pointer names a block of kind %1").arg(kind), offset);
}

MemoFile::MemoFile(const QString &path, quint32 checksum)
    : MemoFile(path, readWholeFile(path), checksum)
{
}

MemoFile::MemoFile(const QString &path, QByteArray bytes, quint32 checksum)
    : mPath(path)
    , mBytes(std::move(bytes))
{
    memo::decrypt(mBytes, checksum);
}

QByteArray MemoFile::read(quint32 pointer, quint32 length) const
{
    return memo::read(mBytes, pointer, length, mPath);
}

// The field must be at least ten bytes long, or the leader size turns negative. With a size of 20
// the leader is 10 bytes, so a length of 10 lies in the record and 11 in the memo file.
std::optional<std::pair<quint32, quint32>> blobPiece(const Field &field, const char *bytes)
{
    const int leader = field.size - kBlobPointerSize;
    const quint32 pointer = qFromLittleEndian<quint32>(bytes + leader);
    const quint32 length = qFromLittleEndian<quint32>(bytes + leader + 4);
    if (length == 0 || length <= quint32(leader))
        return std::nullopt;
    return std::pair{pointer, length};
}

Value decodeBlobField(const Field &field, const char *bytes, int codePage, const std::function<QByteArray(quint32, quint32)> &read)
{
    const int leader = field.size - kBlobPointerSize;
    const quint32 length = qFromLittleEndian<quint32>(bytes + leader + 4);
    // An empty field becomes NULL, not an empty text or byte array.
    if (length == 0)
        return {};
    const std::optional<std::pair<quint32, quint32>> piece = blobPiece(field, bytes);
    QByteArray data = piece ? read(piece->first, piece->second) : QByteArray(bytes, length);
    // Only plain memos are decoded to text; other types, formatted memos among them, stay raw
    // bytes.
    if (field.type == FieldType::Memo)
        return Value(platform::text::decode(codePage, data));
    // The minimum covers data shorter than the prefix, which ends up empty.
    if (field.type == FieldType::Graphic)
        data.remove(0, std::min(kGraphicPrefix, data.size()));
    return Value(data);
}

} // namespace platform::paradox
