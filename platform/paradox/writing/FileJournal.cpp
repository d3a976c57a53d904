#include "platform/paradox/writing/FileJournal.h"

#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableLock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::paradox {

namespace {

constexpr quint32 kMagic = 0x4A585031;  // "1PXJ"
constexpr quint32 kMoves = 0x4A585032;    // "2PXJ"
constexpr quint32 kComplete = 0x454E4F44; // "DONE"

struct SavedRegion
{
    qint64 offset = 0;
    QByteArray bytes;
};

struct SavedFile
{
    QString name;
    qint64 size = -1; ///< -1: the file did not exist
    QList<SavedRegion> regions;
};

QDataStream &operator<<(QDataStream &out, const SavedFile &file)
{
    out << file.name << file.size << qint32(file.regions.size());
    for (const SavedRegion &region : file.regions)
        out << region.offset << region.bytes;
    return out;
}

QDataStream &operator>>(QDataStream &in, SavedFile &file)
{
    qint32 count = 0;
    in >> file.name >> file.size >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SavedRegion region;
        in >> region.offset >> region.bytes;
        file.regions.append(std::move(region));
    }
    return in;
}

// Test runs set LESNISADA_NOSYNC: their folders are thrown away, so waiting
// for the disk would only slow them down. A killed process loses nothing
// either way; only a power loss needs the syncs.
bool syncSkipped()
{
    static const bool skipped = qEnvironmentVariableIsSet("LESNISADA_NOSYNC");
    return skipped;
}

// The usual order of a rollback journal: the journal reaches the disk
// before the first byte of the table changes, the table before the journal
// goes; so a power loss or system crash, not only a killed process, leaves
// the old or the new table.
void syncFile(QFile &file)
{
    bool synced = file.flush();
    if (synced && !syncSkipped()) {
#ifdef Q_OS_WIN
        synced = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
        int result = 0;
        do
            result = fdatasync(file.handle());
        while (result != 0 && errno == EINTR);
        synced = result == 0;
#endif
    }
    if (!synced)
        throw TableError(file.fileName(), QStringLiteral("cannot write to the disk: %1").arg(file.errorString()));
}

// Makes the folder's entries (a file made, moved or removed) durable.
void syncFolder(const QDir &dir)
{
#ifndef Q_OS_WIN // NTFS logs its folder entries itself
    if (syncSkipped())
        return;
    const int descriptor = open(QFile::encodeName(dir.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return; // a folder that cannot be opened for reading cannot be synced
    int result = 0;
    do
        result = fsync(descriptor);
    while (result != 0 && errno == EINTR);
    const int error = result != 0 ? errno : 0;
    close(descriptor);
    if (result != 0 && error != EINVAL) // some file systems sync no folders
        throw TableError(dir.absolutePath(), QStringLiteral("cannot write the folder to the disk"));
#else
    Q_UNUSED(dir);
#endif
}

void removeJournal(const QString &journalPath)
{
    if (!QFile::remove(journalPath))
        throw TableError(journalPath, QStringLiteral("cannot remove the journal"));
    syncFolder(QFileInfo(journalPath).absoluteDir());
}

/// The table a journal belongs to: "<table>.jnl".
QString tableOfJournal(const QString &journalPath)
{
    return journalPath.chopped(4);
}

/// The new files a restructure writes beside the files of a table's family
/// before it journals their moves ("<file>.new", and "<file>.new.new~" while
/// one is being written); a killed restructure leaves them behind.
QStringList restructureLeftovers(const QString &table)
{
    const QFileInfo info(table);
    const QDir dir = info.absoluteDir();
    const QString family = info.completeBaseName();
    QStringList found;
    for (const QString &name : dir.entryList({family + QStringLiteral(".*.new"), family + QStringLiteral(".*.new.new~")},
                                             QDir::Files | QDir::Hidden))
        found.append(dir.filePath(name));
    return found;
}

void openOrFail(QFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        throw TableError(file.fileName(), QStringLiteral("cannot open for writing: %1").arg(file.errorString()));
}

void writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    if (!file.seek(offset) || file.write(bytes) != bytes.size())
        throw TableError(file.fileName(), QStringLiteral("cannot write: %1").arg(file.errorString()), offset);
}

SavedFile saveOldBytes(const FileChange &change)
{
    SavedFile saved;
    saved.name = QFileInfo(change.path).fileName();
    QFile file(change.path);
    if (!file.exists())
        return saved;
    openOrFail(file, QIODevice::ReadOnly);
    saved.size = file.size();
    for (const auto &[offset, bytes] : change.writes) {
        if (offset >= saved.size)
            continue; // beyond the old end: the truncation on rollback removes it
        file.seek(offset);
        saved.regions.append({offset, file.read(std::min<qint64>(bytes.size(), saved.size - offset))});
    }
    if (change.newSize >= 0 && change.newSize < saved.size) {
        file.seek(change.newSize);
        saved.regions.append({change.newSize, file.read(saved.size - change.newSize)});
    }
    return saved;
}

void restore(const QDir &dir, const QList<SavedFile> &files)
{
    for (const SavedFile &saved : files) {
        const QString path = dir.filePath(saved.name);
        if (saved.size < 0) {
            QFile::remove(path);
            continue;
        }
        QFile file(path);
        openOrFail(file, QIODevice::ReadWrite);
        for (const SavedRegion &region : saved.regions)
            writeAt(file, region.offset, region.bytes);
        if (!file.resize(saved.size))
            throw TableError(path, QStringLiteral("cannot restore the file size: %1").arg(file.errorString()));
        syncFile(file);
    }
    syncFolder(dir);
}

void apply(const FileChange &change)
{
    QFile file(change.path);
    openOrFail(file, QIODevice::ReadWrite);
    for (const auto &[offset, bytes] : change.writes)
        writeAt(file, offset, bytes);
    if (change.newSize >= 0 && !file.resize(change.newSize))
        throw TableError(change.path, QStringLiteral("cannot set the file size: %1").arg(file.errorString()));
    syncFile(file);
}

void moveAll(const QList<std::pair<QString, QString>> &moves)
{
    for (const auto &[from, to] : moves) {
        if (!QFile::exists(from))
            continue; // moved before the interruption
        std::error_code error;
        // Replaces the target in one step where the system allows it.
        std::filesystem::rename(from.toStdString(), to.toStdString(), error);
        if (error)
            throw TableError(to, QStringLiteral("cannot replace the file: %1").arg(QString::fromStdString(error.message())));
    }
}

// A journal: its kind, the length of its body, the body, and the closing
// mark, which comes last: a journal without it was never in force. The file
// may go on after the mark with what an earlier, longer change left there.
constexpr qint64 kJournalHead = 12;

void writeJournal(const QString &journalPath, quint32 magic, const std::function<void(QDataStream &)> &body)
{
    QFile journal(journalPath);
    const bool made = !journal.exists();
    // Written over the journal of the writer's last change, so that the file
    // keeps its place on the disk and syncing it writes the data alone.
    openOrFail(journal, QIODevice::ReadWrite);
    QDataStream out(&journal);
    out << quint32(0) << quint64(0);
    body(out);
    const quint64 length = quint64(journal.pos() - kJournalHead);
    out << kComplete;
    journal.seek(0);
    out << magic << length;
    if (out.status() != QDataStream::Ok || !journal.flush())
        throw TableError(journalPath, QStringLiteral("cannot write the journal: %1").arg(journal.errorString()));
    syncFile(journal);
    if (made)
        syncFolder(QFileInfo(journalPath).absoluteDir());
}

// The change is in force no longer: the journal's kind is cleared, the file
// kept for the writer's next change. Not synced: a power loss right after may
// undo the change, never tear it.
void endJournal(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadWrite) || journal.write(QByteArray(4, '\0')) != 4 || !journal.flush())
        throw TableError(journalPath, QStringLiteral("cannot close the journal: %1").arg(journal.errorString()));
}

// Undoes or finishes the change a journal holds, and removes it. Called with
// the table locked: an opener that waited for the lock may find the journal
// already recovered by another.
void undoJournal(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.exists())
        return;
    QList<SavedFile> saved;
    QList<std::pair<QString, QString>> moves;
    quint32 magic = 0;
    quint32 complete = 0;
    if (journalInForce(journalPath) && journal.open(QIODevice::ReadOnly)) {
        QDataStream in(&journal);
        quint64 length = 0;
        in >> magic >> length;
        if (magic == kMagic)
            in >> saved >> complete;
        else if (magic == kMoves)
            in >> moves >> complete;
        if (in.status() != QDataStream::Ok)
            complete = 0;
        journal.close();
    }
    if (complete == kComplete && magic == kMagic) {
        restore(QFileInfo(journalPath).absoluteDir(), saved);
    } else if (complete == kComplete && magic == kMoves) {
        moveAll(moves);
        syncFolder(QFileInfo(journalPath).absoluteDir());
    }
    removeJournal(journalPath);
}

} // namespace

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new~");
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw TableError(path, QStringLiteral("cannot write: %1").arg(file.errorString()));
        try {
            syncFile(file);
        } catch (...) {
            file.remove();
            throw;
        }
    }
    try {
        moveAll({{temporary, path}});
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    syncFolder(QFileInfo(path).absoluteDir());
}

QString journalPathFor(const QString &tablePath)
{
    return tablePath + QStringLiteral(".jnl");
}

bool journalInForce(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&journal);
    quint32 magic = 0;
    quint64 length = 0;
    in >> magic >> length;
    if (in.status() != QDataStream::Ok || (magic != kMagic && magic != kMoves)
        || length > quint64(journal.size()) || !journal.seek(kJournalHead + qint64(length)))
        return false;
    quint32 complete = 0;
    in >> complete;
    return in.status() == QDataStream::Ok && complete == kComplete;
}

void closeJournal(const QString &journalPath)
{
    if (QFile::exists(journalPath) && !journalInForce(journalPath))
        QFile::remove(journalPath);
}

void applyChanges(const QString &journalPath, const QList<FileChange> &changes)
{
    const TableLock lock(tableOfJournal(journalPath), TableLock::Mode::Exclusive);
    const QDir dir = QFileInfo(journalPath).absoluteDir();
    QList<SavedFile> saved;
    for (const FileChange &change : changes)
        saved.append(saveOldBytes(change));
    writeJournal(journalPath, kMagic, [&](QDataStream &out) { out << saved; });
    try {
        for (const FileChange &change : changes)
            apply(change);
        // Files this change made need their folder entries on the disk too.
        if (std::any_of(saved.cbegin(), saved.cend(), [](const SavedFile &file) { return file.size < 0; }))
            syncFolder(dir);
    } catch (...) {
        restore(dir, saved);
        endJournal(journalPath);
        throw;
    }
    endJournal(journalPath);
}

void replaceFiles(const QString &journalPath, const QList<std::pair<QString, QString>> &moves)
{
    // The new table is locked before it takes the place of the old one (if
    // there is one), so that a reader opening it waits for the rest of the moves.
    const QString table = tableOfJournal(journalPath);
    std::optional<TableLock> oldTable;
    if (QFile::exists(table))
        oldTable.emplace(table, TableLock::Mode::Exclusive);
    std::optional<TableLock> newTable;
    for (const auto &[from, to] : moves)
        if (to == table)
            newTable.emplace(from, TableLock::Mode::Exclusive);
    // A recovery may have taken a killed restructure's files for leftovers.
    for (const auto &[from, to] : moves)
        if (!QFile::exists(from))
            throw TableError(to, QStringLiteral("the new file %1 is gone; nothing replaced").arg(from));
    writeJournal(journalPath, kMoves, [&](QDataStream &out) { out << moves; });
    moveAll(moves);
    syncFolder(QFileInfo(journalPath).absoluteDir());
    removeJournal(journalPath);
}

void recoverJournal(const QString &journalPath)
{
    const QString table = tableOfJournal(journalPath);
    if (!QFile::exists(journalPath) && restructureLeftovers(table).isEmpty())
        return;
    std::optional<TableLock> lock;
    if (QFile::exists(table))
        lock.emplace(table, TableLock::Mode::Exclusive);
    undoJournal(journalPath);
    for (const QString &leftover : restructureLeftovers(table))
        if (!QFile::remove(leftover) && QFile::exists(leftover))
            throw TableError(leftover, QStringLiteral("cannot remove the unfinished new file"));
}

} // namespace platform::paradox
