#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Value.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform::paradox {

/// The .MB file of a table: memo and blob data in 4 KiB blocks, either one
/// blob spread over whole blocks or up to 64 small ones sharing a block.
class MemoFile
{
public:
    /// Reads the file; `checksum` decrypts it when the table is encrypted.
    MemoFile(const QString &path, quint32 checksum);
    /// The file's bytes as read (`path` only names them in errors).
    MemoFile(const QString &path, QByteArray bytes, quint32 checksum);

    [[nodiscard]] const QString &path() const { return mPath; }

    /// The data a record's pointer (offset with the slot index in its low
    /// byte) names, checked against the `length` the record stores.
    [[nodiscard]] QByteArray read(quint32 pointer, quint32 length) const;

private:
    QString mPath;
    QByteArray mBytes;
};

namespace memo {

inline constexpr qsizetype kBlockSize = 0x1000;
inline constexpr quint8 kHeaderBlock = 0;
inline constexpr quint8 kSingleBlob = 2;
inline constexpr quint8 kSharedBlock = 3;
inline constexpr quint8 kFreeBlock = 4;
inline constexpr qsizetype kSingleHeader = 9;
inline constexpr qsizetype kSlotTable = 12;
inline constexpr qsizetype kSlotSize = 5;
inline constexpr int kSlotCount = 64;
/// A record's pointer names a single blob by this slot index.
inline constexpr int kSingleSlot = 0xFF;

/// Decrypts the blocks of a whole .MB in place; the first block, the file's
/// own header, is in clear.
void decrypt(QByteArray &bytes, quint32 checksum);
/// The piece a record's pointer names in a whole decrypted .MB.
[[nodiscard]] QByteArray read(QByteArrayView bytes, quint32 pointer, quint32 length, const QString &path);

} // namespace memo

/// The value of a memo or blob field from its record bytes (leader, then
/// pointer and length). `read(pointer, length)` gives the data when it lies
/// in the .MB.
[[nodiscard]] Value decodeBlobField(const Field &field, const char *bytes, int codePage,
                                    const std::function<QByteArray(quint32, quint32)> &read);

/// Where a memo or blob field's data lies in the .MB: nothing when the record
/// holds it whole (or the field is empty).
[[nodiscard]] std::optional<std::pair<quint32, quint32>> blobPiece(const Field &field, const char *bytes);

} // namespace platform::paradox
