#include "platform/paradox/writing/FileJournal.h"

#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/DiskSync.h"
#include "platform/paradox/writing/TableLock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::paradox {

namespace {

constexpr quint32 kMagic = 0x4A585031;  // "1PXJ"
constexpr quint32 kMoves = 0x4A585032;    // "2PXJ"
constexpr quint32 kJoint = 0x4A585033;    // "3PXJ"
constexpr quint32 kLink = 0x4A585034;     // "4PXJ"
constexpr quint32 kJointMoves = 0x4A585035; // "5PXJ"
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
    const QString family = info.completeBaseName() + QLatin1Char('.');
    // "<family>.<anything>.new" or "<family>.<anything>.new.new~", told by
    // plain tests: name filters would be made into regular expressions for
    // each table opened.
    const auto endsAfterFamily = [&](const QString &name, QLatin1StringView end) {
        return name.size() >= family.size() + end.size() && name.endsWith(end, Qt::CaseInsensitive);
    };
    QStringList found;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(family, Qt::CaseInsensitive)
            && (endsAfterFamily(name, QLatin1StringView(".new")) || endsAfterFamily(name, QLatin1StringView(".new.new~"))))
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
    // A write that goes on where the last one ended stays in the file's
    // buffer: a seek would send that out first, one call per block.
    if ((file.pos() != offset && !file.seek(offset)) || file.write(bytes) != bytes.size())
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
    if (!file.flush())
        throw TableError(change.path, QStringLiteral("cannot write: %1").arg(file.errorString()));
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
// A commit of several tables keeps the old bytes of all of them in the
// journal of the first (kJoint, with a token and the names of the others'
// journals); each other table's journal (kLink) names that journal and its
// token, and is in force while that journal is. The moves of several tables
// are kept so too (kJointMoves).
constexpr qint64 kJournalHead = 12;

/// Writes a journal, not yet synced; returns whether the file was made.
bool writeJournal(const QString &journalPath, quint32 magic, const std::function<void(QDataStream &)> &body)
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
    return made;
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

/// The kind of a journal complete on its own, its stream after the head;
/// 0 for one marked done or never completed.
quint32 completeKind(QFile &journal)
{
    QDataStream in(&journal);
    quint32 magic = 0;
    quint64 length = 0;
    in >> magic >> length;
    if (in.status() != QDataStream::Ok || (magic != kMagic && magic != kMoves && magic != kJoint && magic != kLink && magic != kJointMoves)
        || length > quint64(journal.size()) || !journal.seek(kJournalHead + qint64(length)))
        return 0;
    quint32 complete = 0;
    in >> complete;
    return in.status() == QDataStream::Ok && complete == kComplete && journal.seek(kJournalHead) ? magic : 0;
}

bool isJoint(quint32 kind) { return kind == kJoint || kind == kJointMoves; }

/// The token of a complete journal of kind `kind` (kLink, or either joint
/// kind for kJoint), and for a kLink the journal it names; nothing for any
/// other journal.
std::optional<std::pair<quint64, QString>> tokenOf(const QString &journalPath, quint32 kind)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return std::nullopt;
    const quint32 found = completeKind(journal);
    if (kind == kJoint ? !isJoint(found) : found != kind)
        return std::nullopt;
    QDataStream in(&journal);
    quint64 token = 0;
    QString first;
    in >> token;
    if (kind == kLink)
        in >> first;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return std::make_pair(token, QFileInfo(journalPath).dir().filePath(first));
}

/// The journal that holds the commit a table's journal is part of: the
/// first table's for a kLink in force, the journal itself otherwise.
QString holderOf(const QString &journalPath)
{
    if (const auto link = tokenOf(journalPath, kLink))
        if (const auto joint = tokenOf(link->second, kJoint); joint && joint->first == link->first)
            return link->second;
    return journalPath;
}

/// The tables whose files a journal's change reaches.
QStringList tablesOf(const QString &journalPath)
{
    QStringList tables{tableOfJournal(journalPath)};
    QFile journal(journalPath);
    if (journal.open(QIODevice::ReadOnly) && isJoint(completeKind(journal))) {
        QDataStream in(&journal);
        quint64 token = 0;
        QStringList members;
        in >> token >> members;
        for (const QString &member : std::as_const(members))
            tables.append(tableOfJournal(QFileInfo(journalPath).dir().filePath(member)));
    }
    return tables;
}

/// Locks the tables that exist exclusively, in the order of their paths, so
/// that two commits of several tables never wait for each other.
std::vector<std::unique_ptr<TableLock>> lockTables(QStringList tables)
{
    tables.sort();
    tables.removeDuplicates();
    std::vector<std::unique_ptr<TableLock>> locks;
    for (const QString &table : std::as_const(tables))
        if (QFile::exists(table))
            locks.push_back(std::make_unique<TableLock>(table, TableLock::Mode::Exclusive));
    return locks;
}

// Undoes or finishes the change a journal holds, and removes it. Called with
// the tables locked: an opener that waited for the locks may find the
// journal already recovered by another.
void undoJournal(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.exists())
        return;
    QList<SavedFile> saved;
    QList<std::pair<QString, QString>> moves;
    QStringList members;
    quint64 token = 0;
    quint32 kind = 0;
    if (journal.open(QIODevice::ReadOnly)) {
        kind = completeKind(journal);
        QDataStream in(&journal);
        if (kind == kMagic)
            in >> saved;
        else if (kind == kMoves)
            in >> moves;
        else if (kind == kJoint)
            in >> token >> members >> saved;
        else if (kind == kJointMoves)
            in >> token >> members >> moves;
        if (in.status() != QDataStream::Ok)
            kind = 0;
        journal.close();
    }
    const QDir dir = QFileInfo(journalPath).absoluteDir();
    if (kind == kMagic || kind == kJoint) {
        restore(dir, saved);
    } else if (kind == kMoves || kind == kJointMoves) {
        moveAll(moves);
        syncFolder(dir);
    }
    for (const QString &member : std::as_const(members))
        if (const auto link = tokenOf(dir.filePath(member), kLink); link && link->first == token)
            removeJournal(dir.filePath(member));
    removeJournal(journalPath);
}

/// The journals of the tables of one commit (those of `tables`), checked to
/// lie in one folder: a commit of several tables is journalled there.
template <typename Tables>
QStringList commonJournals(const Tables &tables, const QString &what)
{
    QStringList journals;
    const QDir dir = QFileInfo(tables.first().journalPath).absoluteDir();
    for (const auto &table : tables) {
        if (QFileInfo(table.journalPath).absoluteDir() != dir)
            throw TableError(table.journalPath, QStringLiteral("tables of different folders cannot be %1 together").arg(what));
        journals.append(table.journalPath);
    }
    return journals;
}

/// The file names of the journals after the first, which the first names.
QStringList memberNames(const QStringList &journals)
{
    QStringList members;
    for (const QString &journal : journals.sliced(1))
        members.append(QFileInfo(journal).fileName());
    return members;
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
    const quint32 kind = completeKind(journal);
    return kind == kLink ? holderOf(journalPath) != journalPath : kind != 0;
}

void closeJournal(const QString &journalPath)
{
    if (QFile::exists(journalPath) && !journalInForce(journalPath))
        QFile::remove(journalPath);
}

void applyChanges(const QList<TableChanges> &tables)
{
    if (tables.isEmpty())
        return;
    const QString &first = tables.first().journalPath;
    const QDir dir = QFileInfo(first).absoluteDir();
    const QStringList journals = commonJournals(tables, QStringLiteral("committed"));
    QStringList tablePaths;
    for (const QString &journal : std::as_const(journals))
        tablePaths.append(tableOfJournal(journal));
    const auto locks = lockTables(tablePaths);
    QList<SavedFile> saved;
    QStringList files;
    for (const TableChanges &table : tables)
        for (const FileChange &change : table.files) {
            saved.append(saveOldBytes(change));
            files.append(change.path);
        }
    // The first journal ends first: from then on the commit is in effect.
    QStringList written;
    const auto endJournals = [&] {
        for (const QString &journal : std::as_const(written))
            endJournal(journal);
    };
    try {
        bool made = false;
        if (journals.size() == 1) {
            made = writeJournal(first, kMagic, [&](QDataStream &out) { out << saved; });
        } else {
            const quint64 token = QRandomGenerator::global()->generate64();
            const QStringList members = memberNames(journals);
            made = writeJournal(first, kJoint, [&](QDataStream &out) { out << token << members << saved; });
            written.append(first);
            for (const QString &journal : journals.sliced(1)) {
                made = writeJournal(journal, kLink, [&](QDataStream &out) { out << token << QFileInfo(first).fileName(); })
                       || made;
                written.append(journal);
            }
        }
        written = journals;
        syncFiles(journals, dir, made);
    } catch (...) {
        // Nothing is changed yet: the journals written hold no change.
        try {
            endJournals();
        } catch (const TableError &) {
            // undone by the next opener, which restores the bytes unchanged
        }
        throw;
    }
    try {
        for (const TableChanges &table : tables)
            for (const FileChange &change : table.files)
                apply(change);
        // Files this change made need their folder entries on the disk too.
        syncFiles(files, dir, std::any_of(saved.cbegin(), saved.cend(), [](const SavedFile &file) { return file.size < 0; }));
    } catch (...) {
        restore(dir, saved);
        endJournals();
        throw;
    }
    endJournals();
}

void replaceFiles(const QString &journalPath, const QList<std::pair<QString, QString>> &moves)
{
    replaceFiles({{journalPath, moves}});
}

void replaceFiles(const QList<TableMoves> &tables)
{
    if (tables.isEmpty())
        return;
    const QString &first = tables.first().journalPath;
    const QDir dir = QFileInfo(first).absoluteDir();
    const QStringList journals = commonJournals(tables, QStringLiteral("replaced"));
    QList<std::pair<QString, QString>> moves;
    for (const TableMoves &table : tables)
        moves += table.moves;
    // The new tables are locked before they take the places of the old ones
    // (where there are), so that a reader opening one waits for the rest of
    // the moves.
    QStringList locked;
    for (const TableMoves &table : tables) {
        const QString path = tableOfJournal(table.journalPath);
        locked.append(path);
        for (const auto &[from, to] : table.moves)
            if (to == path)
                locked.append(from);
    }
    const auto locks = lockTables(locked);
    // A recovery may have taken a killed restructure's files for leftovers.
    for (const auto &[from, to] : std::as_const(moves))
        if (!QFile::exists(from))
            throw TableError(to, QStringLiteral("the new file %1 is gone; nothing replaced").arg(from));
    bool made = false;
    if (tables.size() == 1) {
        made = writeJournal(first, kMoves, [&](QDataStream &out) { out << moves; });
    } else {
        const quint64 token = QRandomGenerator::global()->generate64();
        const QStringList members = memberNames(journals);
        // The links first: the moves are in force from the first journal on,
        // and a recovery from any table must find it.
        for (const QString &journal : journals.sliced(1))
            made = writeJournal(journal, kLink, [&](QDataStream &out) { out << token << QFileInfo(first).fileName(); })
                   || made;
        made = writeJournal(first, kJointMoves, [&](QDataStream &out) { out << token << members << moves; }) || made;
    }
    syncFiles(journals, dir, made);
    moveAll(moves);
    syncFolder(dir);
    // The first journal goes first: links left without it hold nothing.
    for (const QString &journal : std::as_const(journals))
        if (!QFile::remove(journal))
            throw TableError(journal, QStringLiteral("cannot remove the journal"));
    syncFolder(dir);
}

void recoverJournal(const QString &journalPath)
{
    const QString table = tableOfJournal(journalPath);
    if (!QFile::exists(journalPath) && restructureLeftovers(table).isEmpty())
        return;
    // A table's part of a commit of several tables is undone with the whole
    // commit, from the journal that holds it.
    const QString holder = holderOf(journalPath);
    const auto locks = lockTables(tablesOf(holder) << table);
    undoJournal(holder);
    undoJournal(journalPath);
    for (const QString &leftover : restructureLeftovers(table))
        if (!QFile::remove(leftover) && QFile::exists(leftover))
            throw TableError(leftover, QStringLiteral("cannot remove the unfinished new file"));
}

} // namespace platform::paradox
