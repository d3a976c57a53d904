#include "platform/paradox/writing/FolderLock.h"

#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/format/TableError.h"

#include <QDir>
#include <QLockFile>

namespace platform::paradox {

namespace {

// Files the original engine keeps in a folder it uses: the directory and
// table lock files, the network control file (which may lie in the data
// folder), that of older versions, and the read-only directory lock.
const QStringList kOriginalEngineFiles{QStringLiteral("PARADOX.LCK"), QStringLiteral("PDOXUSRS.LCK"),
                                       QStringLiteral("PDOXUSRS.NET"), QStringLiteral("PARADOX.NET"),
                                       QStringLiteral("PARADOX.DRO")};

} // namespace

QStringList FolderLock::writersFiles(const QString &folder)
{
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.compare(QLatin1String(kLockFileName), Qt::CaseInsensitive) == 0
            || kOriginalEngineFiles.contains(name, Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".jnl"), Qt::CaseInsensitive))
            found.append(name);
    return found;
}

QStringList FolderLock::originalEngineFiles(const QString &folder)
{
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (kOriginalEngineFiles.contains(name, Qt::CaseInsensitive))
            found.append(name);
    return found;
}

FolderLock::FolderLock(const QString &folder)
{
    const QStringList foreign = originalEngineFiles(folder);
    if (!foreign.isEmpty()) {
        mMessage = QStringLiteral("Složku %1 zřejmě používá původní databázový stroj (nalezeno: %2). "
                                  "Tabulky se otevírají jen pro čtení.")
                       .arg(QDir::toNativeSeparators(folder), foreign.join(QStringLiteral(", ")));
        return;
    }
    mLock = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kLockFileName)));
    // Only a lock whose owner provably died (same computer, no such process)
    // is stale; its age says nothing.
    mLock->setStaleLockTime(0);
    if (mLock->tryLock(0)) {
        // With the folder ours, a journal left there is a change a killed
        // writer did not finish: undo it before anyone reads the table.
        try {
            // Names told by their ending: a name filter would be made into a
            // regular expression for each folder locked.
            const QDir dir(folder);
            for (const QString &name : dir.entryList(QDir::Files))
                if (name.endsWith(QLatin1String(".jnl"), Qt::CaseInsensitive))
                    recoverJournal(dir.filePath(name));
            mWritable = true;
        } catch (const TableError &error) {
            mMessage = QStringLiteral("Nedokončený zápis ve složce %1 nelze vrátit (%2). Tabulky se otevírají jen pro čtení.")
                           .arg(QDir::toNativeSeparators(folder), QString::fromUtf8(error.what()));
            mLock.reset();
        }
        return;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    mLock->getLockInfo(&pid, &host, &application);
    mMessage = mLock->error() == QLockFile::LockFailedError
                   ? QStringLiteral("Složku %1 právě upravuje jiný program (%2, proces %3 na počítači %4). "
                                    "Tabulky se otevírají jen pro čtení.")
                         .arg(QDir::toNativeSeparators(folder), application)
                         .arg(pid)
                         .arg(host)
                   : QStringLiteral("Do složky %1 nelze zapsat zámek. Tabulky se otevírají jen pro čtení.")
                         .arg(QDir::toNativeSeparators(folder));
    mLock.reset();
}

FolderLock::~FolderLock() = default;

} // namespace platform::paradox
