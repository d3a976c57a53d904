#include "platform/paradox/reading/TableSnapshot.h"

#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform::paradox {

namespace {

// A restructure may move a new table into place while a reader waits for
// it; the reader then starts again on the new file, a bounded number of times.
constexpr int kAttempts = 20;

QByteArray readAll(QFile &file)
{
    // Room for the zeros that pad a table's last block to its full size (at
    // most one block of 32 KiB), so that padding does not copy the file.
    constexpr qint64 kPadding = 0x8000;
    const qint64 size = std::max<qint64>(file.size() - file.pos(), 0);
    QByteArray bytes;
    bytes.reserve(size + kPadding);
    bytes.resize(size);
    qint64 read = 0;
    while (read < size) {
        const qint64 got = file.read(bytes.data() + read, size - read);
        if (got <= 0)
            break;
        read += got;
    }
    bytes.resize(read);
    if (read == size && file.error() == QFileDevice::NoError)
        bytes += file.readAll(); // whatever the file grew by since its size was taken
    if (file.error() != QFileDevice::NoError)
        throw TableError(file.fileName(), QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open the file: %1").arg(file.errorString()));
    return readAll(file);
}

/// Undoes the unfinished changes of the folder, which needs its lock.
void recoverLeftover(const QString &table, const QString &journal)
{
    const FolderLock folder(QFileInfo(table).absolutePath());
    if (!folder.isWritable())
        throw TableError(table, QStringLiteral("a change that was not finished (%1) lies beside the table and cannot be "
                                               "undone now, so the table is not read: %2")
                                    .arg(QFileInfo(journal).fileName(), folder.message()));
    if (journalInForce(journal))
        throw TableError(journal, QStringLiteral("the unfinished change of the table cannot be undone"));
}

} // namespace

TableSnapshot readTableFiles(const QString &path, const std::function<QStringList(const QByteArray &)> &companions)
{
    if (!QFileInfo::exists(path))
        throw TableError(path, QStringLiteral("cannot open the file: it does not exist"));
    const QString table = tableOfFamily(path);
    const QString journal = journalPathFor(table);
    for (int attempt = 0;; ++attempt) {
        bool leftover = false;
        {
            TableLock lock(table, TableLock::Mode::Shared);
            if (!lock.isCurrent() && attempt < kAttempts)
                continue;
            // While we hold the lock no commit of ours runs: a journal in
            // force is one that a killed writer left.
            leftover = journalInForce(journal);
            if (!leftover) {
                TableSnapshot snapshot;
                snapshot.main = {path, path == table ? readAll(lock.file()) : readAll(path)};
                if (companions)
                    for (const QString &extension : companions(snapshot.main.bytes)) {
                        const QString companion = companionFile(path, extension);
                        if (!companion.isEmpty())
                            snapshot.companions.insert(extension.toUpper(), {companion, readAll(companion)});
                    }
                return snapshot;
            }
        }
        if (attempt > 0)
            throw TableError(table, QStringLiteral("the unfinished change of the table cannot be undone"));
        recoverLeftover(table, journal);
    }
}

} // namespace platform::paradox
