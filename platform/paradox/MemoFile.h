#pragma once

#include "platform/paradox/FieldType.h"
#include "platform/paradox/Value.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform::paradox {

/// The .MB file of a table: memo and blob data in 4 KiB blocks, either one
/// blob spread over whole blocks or up to 64 small ones sharing a block.
class MemoFile
{
public:
    /// Reads the file; `checksum` decrypts it when the table is encrypted.
    MemoFile(const QString &path, quint32 checksum);

    [[nodiscard]] const QString &path() const { return mPath; }

    /// The data a record's pointer (offset with the slot index in its low
    /// byte) names, checked against the `length` the record stores.
    [[nodiscard]] QByteArray read(quint32 pointer, quint32 length) const;

private:
    QString mPath;
    QByteArray mBytes;
};

/// The value of a memo or blob field from its record bytes (leader, then
/// pointer and length). `memo` opens the .MB file when the data lies there.
[[nodiscard]] Value decodeBlobField(const Field &field, const char *bytes, int codePage,
                                    const std::function<const MemoFile &()> &memo);

} // namespace platform::paradox
