#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::paradox {

/// New bytes for one file of a table family (.DB, .PX, ...).
struct FileChange
{
    QString path;
    QList<std::pair<qint64, QByteArray>> writes; ///< offset and bytes
    qint64 newSize = -1;                          ///< truncate to this size afterwards; -1 keeps the size
};

/// Applies the changes in place so that a process killed at any moment
/// leaves either all old or all new bytes: the old bytes of every region are
/// first saved to a rollback journal beside the files, the changes are
/// applied, and the journal is removed. recoverJournal() undoes a change the
/// journal shows unfinished. Throws TableError (after rolling back).
void applyChanges(const QString &journalPath, const QList<FileChange> &changes);

/// Moves fully written new files over the old ones (each pair: from, to),
/// all or none in effect: the list is journalled first, and a writer killed
/// halfway has the rest done by recoverJournal(). Throws TableError.
void replaceFiles(const QString &journalPath, const QList<std::pair<QString, QString>> &moves);

/// Restores the old bytes from a journal a killed writer left behind and
/// removes it, or finishes the moves of replaceFiles(); a journal that was
/// never completed is only removed (nothing had been written yet). No
/// journal: nothing to do.
void recoverJournal(const QString &journalPath);

/// The journal of a table file: "<file>.jnl" in the same folder.
[[nodiscard]] QString journalPathFor(const QString &tablePath);

} // namespace platform::paradox
