#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/writing/RegeneratedFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace platform::paradox {

/// Builds a table's primary index (.PX): one entry per data block in key
/// order (the block's first key, its number and record count), and as many
/// levels above as the entries need, the root last.
class PrimaryIndexWriter
{
public:
    struct BlockEntry
    {
        QByteArrayView key; ///< the raw key bytes of the block's first record, held by the caller
        int block = 0;
        int count = 0;
    };

    /// The index file at `path`; when it does not exist yet a header is made
    /// from the table's. Throws TableError.
    PrimaryIndexWriter(const QString &path, const QByteArray &tableHeader, const QList<Field> &keyFields);

    /// The writes that turn the file into the index of these data blocks,
    /// or nothing when it is that already. Call written() once applied.
    [[nodiscard]] std::optional<FileChange> update(const QList<BlockEntry> &entries);
    void written();

    /// The whole index file for these entries under `header` (its counts,
    /// root and levels set here), blocks encrypted when the header says so.
    [[nodiscard]] static QByteArray build(QByteArray header, const QList<BlockEntry> &entries);
    /// An index without entries, with a header made from the table's.
    [[nodiscard]] static QByteArray emptyFile(const QByteArray &tableHeader, const QList<Field> &keyFields);

private:
    RegeneratedFile mFile;
    QByteArray mHeader;
};

} // namespace platform::paradox
