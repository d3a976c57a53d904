#pragma once

#include "platform/paradox/FileJournal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::paradox {

/// Adds memo and blob data to a table's .MB file: each piece in blocks of
/// its own at the end of the file (4 KiB units), encrypted like the table.
/// Data a record no longer names stays where it is, unreferenced; the file
/// is created with its header block when the table has none.
class MemoWriter
{
public:
    /// The .MB at `path` (it may not exist yet). Throws TableError.
    MemoWriter(const QString &path, quint32 checksum);

    /// Stores `data` after everything else and returns the pointer a record
    /// keeps for it.
    quint32 append(const QByteArray &data);

    /// How much is waiting to be written; discard() goes back to such a mark.
    [[nodiscard]] qsizetype mark() const { return mPending.size(); }
    void discard(qsizetype mark) { mPending.truncate(mark); }

    /// The writes that store the appended data; call written() once applied.
    [[nodiscard]] std::optional<FileChange> change() const;
    void written();

    [[nodiscard]] const QString &path() const { return mPath; }

private:
    QString mPath;
    quint32 mChecksum = 0;
    qint64 mSize = 0;     ///< the file's size on disk, whole blocks
    bool mExists = false;
    QByteArray mPending;  ///< blocks to add, encrypted
};

} // namespace platform::paradox
