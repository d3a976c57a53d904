#include "platform/paradox/writing/TableLock.h"

#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/format/TableError.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace platform::paradox {

namespace {

#ifdef Q_OS_WIN
// A byte far beyond any table: Windows locks are mandatory for the bytes
// they cover, so the lock covers none that is read.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

bool lock(QFile &file, TableLock::Mode mode)
{
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return LockFileEx(handle, mode == TableLock::Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1, 0, &where);
}

void unlock(QFile &file)
{
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    UnlockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), 0, 1, 0, &where);
}
#else
// flock() rather than fcntl() locks: those end when the process closes any
// descriptor of the file, which readers of the same process do all the time.
bool lock(QFile &file, TableLock::Mode mode)
{
    int result = 0;
    do
        result = flock(file.handle(), mode == TableLock::Mode::Exclusive ? LOCK_EX : LOCK_SH);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void unlock(QFile &file)
{
    flock(file.handle(), LOCK_UN);
}
#endif

} // namespace

TableLock::TableLock(const QString &path, Mode mode)
    : mPath(path)
    , mFile(std::make_unique<QFile>(path))
{
    if (!mFile->open(QIODevice::ReadOnly))
        throw TableError(path, QStringLiteral("cannot open the file: %1").arg(mFile->errorString()));
    if (!lock(*mFile, mode))
        throw TableError(path, QStringLiteral("cannot lock the file against concurrent changes"));
}

TableLock::~TableLock()
{
    unlock(*mFile);
}

bool TableLock::isCurrent() const
{
#ifdef Q_OS_WIN
    return true; // Windows moves no file over one that is open
#else
    struct stat opened {};
    struct stat named {};
    return fstat(mFile->handle(), &opened) == 0 && stat(QFile::encodeName(mPath).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#endif
}

QString tableOfFamily(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("DB"), Qt::CaseInsensitive) == 0)
        return path;
    const QString table = companionFile(path, QStringLiteral("DB"));
    return table.isEmpty() ? path : table;
}

} // namespace platform::paradox
