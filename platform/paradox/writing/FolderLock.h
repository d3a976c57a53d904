#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

namespace platform::paradox {

/// Our own lock on a data folder, taken before its tables are written, and
/// the check for the original database engine: while its lock or net files
/// lie in the folder, it may be using the tables, so the folder opens
/// read-only. Released when destroyed.
class FolderLock
{
public:
    /// Tries to take the lock on `folder`; never waits. A lock left by a
    /// process that died on this computer is taken over; one held by a live
    /// process (or another computer) leaves the folder read-only. Once the
    /// lock is taken, changes killed writers left unfinished are rolled back.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    /// Whether tables of the folder may be written.
    [[nodiscard]] bool isWritable() const { return mWritable; }
    /// Why the folder is read-only, for the user; empty when writable.
    [[nodiscard]] const QString &message() const { return mMessage; }

    /// Lock and net files of the original engine present in the folder.
    [[nodiscard]] static QStringList originalEngineFiles(const QString &folder);
    /// The files in the folder that tell it is or was written by a program:
    /// our lock file, the original engine's lock and net files, journals of
    /// changes not finished. None in a folder nobody but its maker writes.
    [[nodiscard]] static QStringList writersFiles(const QString &folder);

    /// The name of our own lock file in a data folder.
    static constexpr const char *kLockFileName = "VQV.LCK";

private:
    std::unique_ptr<QLockFile> mLock;
    bool mWritable = false;
    QString mMessage;
};

} // namespace platform::paradox
