#include "platform/paradox/MemoFile.h"

#include "platform/paradox/Crypt.h"
#include "platform/paradox/TableError.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QtEndian>

namespace platform::paradox {

namespace {

constexpr qsizetype kBlockSize = 0x1000;
constexpr quint8 kSingleBlob = 2;
constexpr quint8 kSharedBlock = 3;
constexpr qsizetype kSingleHeader = 9;
constexpr qsizetype kSlotTable = 12;
constexpr qsizetype kSlotSize = 5;
constexpr int kSlotCount = 64;
constexpr int kBlobPointerSize = 10;
// Graphic blobs carry eight bytes of their own before the picture.
constexpr qsizetype kGraphicPrefix = 8;

} // namespace

MemoFile::MemoFile(const QString &path, quint32 checksum)
    : mPath(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open the memo file: %1").arg(file.errorString()));
    mBytes = file.readAll();
    if (checksum != 0) {
        // Decrypt whole blocks; a short last block is padded for that and
        // the padding cut off again so that reads stay within the file.
        const qsizetype stored = mBytes.size();
        mBytes.resize((stored + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
        // The first block is the file's own header and stays in clear.
        for (qsizetype offset = kBlockSize; offset + kBlockSize <= mBytes.size(); offset += kBlockSize)
            decryptMemoBlock(mBytes.data() + offset, kBlockSize, checksum);
        mBytes.truncate(stored);
    }
}

QByteArray MemoFile::read(quint32 pointer, quint32 length) const
{
    const qsizetype offset = pointer & 0xFFFFFF00u;
    const int slot = int(pointer & 0xFF);
    if (offset == 0 || offset + kSlotTable > mBytes.size())
        throw TableError(mPath, QStringLiteral("memo pointer outside the file"), offset);
    const char *block = mBytes.constData() + offset;
    const auto kind = quint8(block[0]);
    if (kind == kSingleBlob) {
        if (slot != 0xFF)
            throw TableError(mPath, QStringLiteral("memo pointer names slot %1 of a single-blob block").arg(slot), offset);
        const quint32 stored = qFromLittleEndian<quint32>(block + 3);
        if (stored != length || offset + kSingleHeader + qsizetype(length) > mBytes.size())
            throw TableError(mPath, QStringLiteral("memo of %1 bytes does not fit its block").arg(length), offset);
        return QByteArray(block + kSingleHeader, length);
    }
    if (kind == kSharedBlock) {
        if (slot >= kSlotCount || offset + kSlotTable + (slot + 1) * kSlotSize > mBytes.size())
            throw TableError(mPath, QStringLiteral("memo slot %1 out of range").arg(slot), offset);
        const char *entry = block + kSlotTable + slot * kSlotSize;
        const qsizetype start = qsizetype(quint8(entry[0])) * 16;
        const int paragraphs = quint8(entry[1]);
        const quint32 stored = paragraphs == 0 ? 0 : quint32(paragraphs - 1) * 16 + quint8(entry[4]);
        if (stored != length || start + qsizetype(length) > kBlockSize || offset + start + qsizetype(length) > mBytes.size())
            throw TableError(mPath, QStringLiteral("memo of %1 bytes does not match slot %2").arg(length).arg(slot), offset);
        return QByteArray(block + start, length);
    }
    throw TableError(mPath, QStringLiteral("memo pointer names a block of kind %1").arg(kind), offset);
}

Value decodeBlobField(const Field &field, const char *bytes, int codePage,
                      const std::function<const MemoFile &()> &memo)
{
    const int leader = field.size - kBlobPointerSize;
    const quint32 pointer = qFromLittleEndian<quint32>(bytes + leader);
    const quint32 length = qFromLittleEndian<quint32>(bytes + leader + 4);
    if (length == 0)
        return {};
    QByteArray data = length <= quint32(leader) ? QByteArray(bytes, length) : memo().read(pointer, length);
    if (field.type == FieldType::Memo)
        return Value(platform::text::decode(codePage, data));
    if (field.type == FieldType::Graphic)
        data.remove(0, std::min(kGraphicPrefix, data.size()));
    return Value(data);
}

} // namespace platform::paradox
