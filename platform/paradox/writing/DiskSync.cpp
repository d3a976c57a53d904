#include "platform/paradox/writing/DiskSync.h"

#include "platform/paradox/format/TableError.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace platform::paradox {

namespace {

// Test runs set LESNISADA_NOSYNC: their folders are thrown away, so waiting
// for the disk would only slow them down. A killed process loses nothing
// either way; only a power loss needs the syncs.
bool syncSkipped()
{
    static const bool skipped = qEnvironmentVariableIsSet("LESNISADA_NOSYNC");
    return skipped;
}

#ifdef Q_OS_LINUX
// File systems of a local disk, where one sync of the file system costs
// about what the sync of one file does. A network file system is synced
// file by file: syncing it whole may not reach the server's disk.
constexpr std::array<long, 4> kLocalFileSystems{
    0xEF53,     // ext2, ext3, ext4
    0x58465342, // XFS
    0x9123683E, // Btrfs
    0xF2F52010, // F2FS
};

/// Syncs the file system of `dir` whole when it is a local disk's; false
/// when it is not (nothing synced).
bool syncFileSystem(const QDir &dir)
{
    const int descriptor = open(QFile::encodeName(dir.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    struct statfs system {};
    const bool local = fstatfs(descriptor, &system) == 0
                       && std::find(kLocalFileSystems.cbegin(), kLocalFileSystems.cend(), long(system.f_type))
                              != kLocalFileSystems.cend();
    const bool synced = local && syncfs(descriptor) == 0;
    close(descriptor);
    if (local && !synced)
        throw TableError(dir.absolutePath(), QStringLiteral("cannot write to the disk"));
    return local;
}
#endif

} // namespace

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

void syncFiles(const QStringList &paths, const QDir &dir, bool entries)
{
    if (syncSkipped() || paths.isEmpty())
        return;
#ifdef Q_OS_LINUX
    // The file system's own sync writes the folder's entries too.
    if ((paths.size() > 1 || entries) && syncFileSystem(dir))
        return;
#endif
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            throw TableError(path, QStringLiteral("cannot open for writing: %1").arg(file.errorString()));
        syncFile(file);
    }
    if (entries)
        syncFolder(dir);
}

} // namespace platform::paradox
