/*
 * Holds a file's contents as last known on disk and reduces a newly built image to the header and
 * block writes that differ. change() keeps the new bytes as pending, and written() makes them the
 * base of the next comparison.
 */
#include "platform/paradox/writing/RegeneratedFile.h"

#include "platform/paradox/format/TableError.h"

#include <QFile>

namespace platform::paradox {

RegeneratedFile::RegeneratedFile(const QString &path)
    : mPath(path)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open: %1").arg(file.errorString()));
    mWritten = file.readAll();
}

std::optional<FileChange> RegeneratedFile::change(QByteArray bytes, int headerSize, int blockSize)
{
    mPending = std::move(bytes);
    if (mPending == mWritten)
        return std::nullopt;
    FileChange change{mPath, {}, -1};
    const QByteArrayView written(mWritten);
    const QByteArrayView pending(mPending);
    const auto piece = [](QByteArrayView bytes, qsizetype at, qsizetype size) {
        // Gives an empty view past the end and a short one at a partial tail, so a block the old
        // file lacks differs and is written.
        return at >= bytes.size() ? QByteArrayView() : bytes.sliced(at, std::min(size, bytes.size() - at));
    };
    if (piece(written, 0, headerSize) != piece(pending, 0, headerSize))
        change.writes.append({0, mPending.left(headerSize)});
    for (qsizetype at = headerSize; at < mPending.size(); at += blockSize) {
        const QByteArrayView block = piece(pending, at, blockSize);
        if (piece(written, at, blockSize) != block)
            change.writes.append({at, block.toByteArray()});
    }
    // Only shrinking sets a size; growth comes from writes past the old end.
    if (mPending.size() < mWritten.size())
        change.newSize = mPending.size();
    return change;
}

void RegeneratedFile::written()
{
    // With nothing pending, as on a second call, the known contents stay.
    if (!mPending.isEmpty())
        mWritten = std::move(mPending);
    mPending.clear();
}

} // namespace platform::paradox
