/*
 * Hands out one lock per folder through a mutex-guarded map of weak pointers, which never keep a
 * lock alive themselves.
 */
#include "platform/data/SharedFolderLock.h"

#include "platform/paradox/writing/FolderLock.h"

#include <QFileInfo>
#include <QMutex>

#include <map>

namespace platform::data {

std::shared_ptr<paradox::FolderLock> sharedFolderLock(const QString &folder)
{
    // Process-wide by nature: the lock file belongs to the process.
    static QMutex mutex;
    static std::map<QString, std::weak_ptr<paradox::FolderLock>> locks;

    const QFileInfo info(folder);
    // The canonical path is empty for a folder that does not exist, hence the fallback.
    const QString key = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QMutexLocker locker(&mutex);
    std::weak_ptr<paradox::FolderLock> &entry = locks[key];
    std::shared_ptr<paradox::FolderLock> lock = entry.lock();
    // Still under the mutex, so two threads cannot both create the lock.
    if (!lock) {
        lock = std::make_shared<paradox::FolderLock>(folder);
        entry = lock;
    }
    return lock;
}

} // namespace platform::data
