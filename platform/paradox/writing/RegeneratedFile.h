#pragma once

#include "platform/paradox/writing/FileJournal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::paradox {

/// A file that the writer builds anew after each change (an index), but
/// writes only by the header and the blocks that differ from what is on disk.
class RegeneratedFile
{
public:
    /// Reads the file as it is; a missing one counts as empty. Throws TableError.
    explicit RegeneratedFile(const QString &path);

    [[nodiscard]] const QString &path() const { return mPath; }
    /// The file as on disk (after the last written()).
    [[nodiscard]] const QByteArray &bytes() const { return mWritten; }

    /// The writes that turn the file into `bytes`, nothing when it is that
    /// already. Call written() once they are applied.
    [[nodiscard]] std::optional<FileChange> change(QByteArray bytes, int headerSize, int blockSize);
    void written();

private:
    QString mPath;
    QByteArray mWritten;
    QByteArray mPending;
};

} // namespace platform::paradox
