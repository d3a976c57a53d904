#include "platform/paradox/FileJournal.h"

#include "platform/paradox/TableError.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>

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
    }
}

void apply(const FileChange &change)
{
    QFile file(change.path);
    openOrFail(file, QIODevice::ReadWrite);
    for (const auto &[offset, bytes] : change.writes)
        writeAt(file, offset, bytes);
    if (change.newSize >= 0 && !file.resize(change.newSize))
        throw TableError(change.path, QStringLiteral("cannot set the file size: %1").arg(file.errorString()));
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

void writeJournal(const QString &journalPath, quint32 magic, const std::function<void(QDataStream &)> &body)
{
    QFile journal(journalPath);
    openOrFail(journal, QIODevice::WriteOnly | QIODevice::Truncate);
    QDataStream out(&journal);
    out << magic;
    body(out);
    // The closing mark comes last: a journal without it was never in force.
    out << kComplete;
    if (out.status() != QDataStream::Ok || !journal.flush())
        throw TableError(journalPath, QStringLiteral("cannot write the journal: %1").arg(journal.errorString()));
}

} // namespace

QString journalPathFor(const QString &tablePath)
{
    return tablePath + QStringLiteral(".jnl");
}

void applyChanges(const QString &journalPath, const QList<FileChange> &changes)
{
    const QDir dir = QFileInfo(journalPath).absoluteDir();
    QList<SavedFile> saved;
    for (const FileChange &change : changes)
        saved.append(saveOldBytes(change));
    writeJournal(journalPath, kMagic, [&](QDataStream &out) { out << saved; });
    try {
        for (const FileChange &change : changes)
            apply(change);
    } catch (...) {
        restore(dir, saved);
        QFile::remove(journalPath);
        throw;
    }
    if (!QFile::remove(journalPath))
        throw TableError(journalPath, QStringLiteral("cannot remove the journal"));
}

void replaceFiles(const QString &journalPath, const QList<std::pair<QString, QString>> &moves)
{
    writeJournal(journalPath, kMoves, [&](QDataStream &out) { out << moves; });
    moveAll(moves);
    if (!QFile::remove(journalPath))
        throw TableError(journalPath, QStringLiteral("cannot remove the journal"));
}

void recoverJournal(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.exists())
        return;
    QList<SavedFile> saved;
    QList<std::pair<QString, QString>> moves;
    quint32 magic = 0;
    quint32 complete = 0;
    if (journal.open(QIODevice::ReadOnly)) {
        QDataStream in(&journal);
        in >> magic;
        if (magic == kMagic)
            in >> saved >> complete;
        else if (magic == kMoves)
            in >> moves >> complete;
        if (in.status() != QDataStream::Ok)
            complete = 0;
        journal.close();
    }
    if (complete == kComplete && magic == kMagic)
        restore(QFileInfo(journalPath).absoluteDir(), saved);
    else if (complete == kComplete && magic == kMoves)
        moveAll(moves);
    if (!QFile::remove(journalPath))
        throw TableError(journalPath, QStringLiteral("cannot remove the journal"));
}

} // namespace platform::paradox
