// The folder lock: ours excludes a second writer, and signs of the original
// engine make the folder read-only with a message naming them.

#include "platform/paradox/writing/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform::paradox;

TEST(ParadoxFolderLock, OneWriterAtATime)
{
    QTemporaryDir folder;
    {
        const FolderLock first(folder.path());
        ASSERT_TRUE(first.isWritable()) << first.message().toStdString();
        // Another process sees the folder taken.
        const pid_t child = fork();
        if (child == 0) {
            const FolderLock second(folder.path());
            _exit(!second.isWritable() && second.message().contains(QStringLiteral("jen pro čtení")) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const FolderLock again(folder.path());
    EXPECT_TRUE(again.isWritable()) << "released with its owner";
}

TEST(ParadoxFolderLock, LockOfADeadProcessIsTakenOver)
{
    QTemporaryDir folder;
    const pid_t child = fork();
    if (child == 0) {
        const FolderLock held(folder.path());
        _exit(held.isWritable() ? 0 : 1); // dies holding the lock: the file stays
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(QDir(folder.path()).filePath(QString::fromLatin1(FolderLock::kLockFileName))));
    const FolderLock mine(folder.path());
    EXPECT_TRUE(mine.isWritable()) << mine.message().toStdString();
}

TEST(ParadoxFolderLock, OriginalEngineFilesMakeTheFolderReadOnly)
{
    for (const char *name : {"PARADOX.LCK", "pdoxusrs.lck", "PDOXUSRS.NET", "Paradox.dro"}) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        QFile sign(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(sign.open(QIODevice::WriteOnly));
        sign.close();
        const FolderLock lock(folder.path());
        EXPECT_FALSE(lock.isWritable());
        EXPECT_TRUE(lock.message().contains(QString::fromLatin1(name))) << lock.message().toStdString();
        EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QString::fromLatin1(FolderLock::kLockFileName))));
    }
}
