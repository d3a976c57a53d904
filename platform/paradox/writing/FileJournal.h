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

/// The changes of one table in a commit: the table's journal
/// (journalPathFor()) and the new bytes of its files.
struct TableChanges
{
    QString journalPath;
    QList<FileChange> files;
};

/// Applies the changes of one or more tables of one folder in place, as one
/// commit, so that a process killed at any moment, or a power loss, leaves
/// either all old or all new bytes in every table: the old bytes of every
/// region are first saved to a rollback journal beside the files (the first
/// table's; the other tables' journals name it) and synced to the disk, the
/// changes are applied and synced, and the journals are marked done (the
/// writer's next change writes over them; closeJournal() removes them). The
/// journals take one sync and the files one where the file system allows.
/// recoverJournal() of any of the tables undoes a commit the journals show
/// unfinished, in all of them. Holds the tables' locks (TableLock)
/// exclusively meanwhile, so that no reader of ours sees the change half
/// made. Throws TableError (after rolling back).
void applyChanges(const QList<TableChanges> &tables);

/// The moves of one table's new files over its old ones (each pair: from,
/// to) in a replaceFiles() commit, with the table's journal.
struct TableMoves
{
    QString journalPath;
    QList<std::pair<QString, QString>> moves;
};

/// Moves fully written new files over the old ones of one or more tables of
/// one folder, all or none in effect: the moves are journalled first (in the
/// first table's journal; the other tables' journals name it, as in
/// applyChanges()), and a writer killed halfway has the rest done by
/// recoverJournal() of any of the tables. A new file gone before anything
/// moved throws TableError and leaves every table as it was.
void replaceFiles(const QList<TableMoves> &tables);
/// The same for the files of one table.
void replaceFiles(const QString &journalPath, const QList<std::pair<QString, QString>> &moves);

/// Restores the old bytes from a journal a killed writer left behind and
/// removes it (with the journals of the commit's other tables), or finishes the moves of replaceFiles(); a journal that was
/// never completed is only removed (nothing had been written yet). Removes
/// the new files a restructure killed before its moves were journalled left
/// beside the table's files. No journal and no such files: nothing to do.
void recoverJournal(const QString &journalPath);

/// Writes a whole new file: under a temporary name beside it, synced, then
/// moved over `path` in one step, so that the file is either absent (or its
/// old content) or complete. Throws TableError.
void writeWholeFile(const QString &path, const QByteArray &bytes);

/// The journal of a table file: "<file>.jnl" in the same folder.
[[nodiscard]] QString journalPathFor(const QString &tablePath);

/// Whether a journal holds a change in force: one whose files may be half
/// changed. A journal marked done, or one a writer did not finish writing
/// (the files were not touched then), holds none.
[[nodiscard]] bool journalInForce(const QString &journalPath);

/// Removes a writer's journal once it is done with the table, if it holds
/// no change.
void closeJournal(const QString &journalPath);

} // namespace platform::paradox
