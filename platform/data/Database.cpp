/*
 * Opens, creates, replaces, restructures and deletes the tables of one database folder. A table
 * name goes through tablePath(), and the resulting path is the key under which mOpen remembers the
 * shared TableData by weak reference. Operations that replace or delete files first call
 * checkReplaceable(), which throws for an open table or for a reason given by writeRefusal().
 * Opening asks writeRefusal() too, but passes the answer to the backend instead of throwing.
 * Replacing a Paradox table whole means writing its files elsewhere, pairing them with the old
 * ones in filesInto() and giving the moves to paradox::replaceFiles().
 */
#include "platform/data/Database.h"

#include "platform/data/DataError.h"
#include "platform/data/DbaseBackend.h"
#include "platform/data/NewRows.h"
#include "platform/data/ParadoxBackend.h"
#include "platform/data/Session.h"
#include "platform/data/SharedFolderLock.h"
#include "platform/data/Table.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/Values.h"
#include "platform/dbase/Table.h"
#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace platform::data {

namespace {

bool isDbase(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
}

QString withSuffix(const QString &tableName)
{
    // Any suffix counts, not only the known ones: "kusy" becomes "kusy.DB", while "kusy.old" stays
    // as it is.
    return QFileInfo(tableName).suffix().isEmpty() ? tableName + QStringLiteral(".DB") : tableName;
}

/// The files of a table among its folder's files: a dBase table with its
/// memo file; a Paradox table with its primary index, memo file, validity
/// checks and secondary indexes (.Xnn/.Ynn for one field, .XGn/.YGn for
/// several), all found without regard to case.
QStringList tableFiles(const QString &path, const QFileInfoList &folderFiles)
{
    static const QRegularExpression dbaseSuffix(QStringLiteral("^(dbf|dbt)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // The letter g is no hexadecimal digit, so the two index forms never overlap: "X0A" matches
    // the first and "XG0" the second.
    static const QRegularExpression paradoxSuffix(QStringLiteral("^(db|px|mb|val|[xy][0-9a-f]{2}|[xy]g[0-9a-f])$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QFileInfo info(path);
    const QRegularExpression &suffix = isDbase(path) ? dbaseSuffix : paradoxSuffix;
    QStringList files;
    // completeBaseName() cuts only at the last dot, so "a.b.db" takes "a.b.px" as its companion
    // but not "a.px".
    for (const QFileInfo &entry : folderFiles)
        if (entry.completeBaseName().compare(info.completeBaseName(), Qt::CaseInsensitive) == 0
            && suffix.match(entry.suffix()).hasMatch())
            files.append(entry.absoluteFilePath());
    return files;
}

/// The same found in the table's folder.
QStringList tableFiles(const QString &path)
{
    return tableFiles(path, QDir(QFileInfo(path).absolutePath()).entryInfoList(QDir::Files));
}

/// The moves of a table's new files over its old ones `old` (the old file
/// keeps its name); the old companions the new table has none of are
/// deleted.
paradox::TableMoves filesInto(const QString &path, const QStringList &old, const QList<QFileInfo> &newFiles)
{
    // Pairs each new file with its destination. With "KUSY.DB" on disk, a new "kusy.db" is moved
    // to "KUSY.DB"; a new file without an old counterpart goes into the table's folder under its
    // own name.
    const QFileInfo target(path);
    QList<std::pair<QString, QString>> moves;
    for (const QFileInfo &made : newFiles) {
        QString to = target.dir().filePath(made.fileName());
        for (const QString &file : old)
            if (QFileInfo(file).fileName().compare(made.fileName(), Qt::CaseInsensitive) == 0)
                to = file; // the old file keeps its name, so no twin in another case appears
        moves.append({made.absoluteFilePath(), to});
    }
    // Companions the new table has none of would describe the old rows.
    for (const QString &file : old)
        if (std::none_of(moves.cbegin(), moves.cend(), [&](const auto &move) { return move.second == file; })
            && !QFile::remove(file))
            throw DataError(QStringLiteral("%1: the file cannot be deleted").arg(file));
    return {paradox::journalPathFor(path), moves};
}

} // namespace

// The session is kept as a bare pointer and read when a Paradox table is opened, so it must
// outlive the database.
Database::Database(QString name, QString folder, const Session *session, Access access)
    : mName(std::move(name))
    , mFolder(std::move(folder))
    , mSession(session)
    , mAccess(access)
{
}

Database::~Database() = default;

QString Database::tablePath(const QString &tableName) const
{
    const QString name = withSuffix(tableName);
    // A full path skips the lookup in the database folder, but a missing suffix has been added to
    // it by now.
    if (QFileInfo(name).isAbsolute())
        return name;
    return text::PathResolver::entryPath(mFolder, name);
}

bool Database::tableExists(const QString &tableName) const
{
    return QFileInfo(tablePath(tableName)).isFile();
}

// The first reason found wins, and the order matters: the folder lock is asked for only in a
// ReadWrite database and only once the folder is known to be writable. The reason is returned, not
// thrown, because openData() can still open the table for reading.
QString Database::writeRefusal(const QString &path)
{
    if (mAccess == Access::ReadOnly)
        return QStringLiteral("the database %1 is opened for reading only").arg(mName);
    const QString folder = QFileInfo(path).absolutePath();
    // A folder we may not write (an installation, a CD) needs no lock and no
    // warning: nothing can change there.
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("the folder %1 is read-only").arg(QDir::toNativeSeparators(folder));
    if (mAccess == Access::Private) {
        // The lock's sync and the recovery of journals are for folders
        // others may write; this one is asked whether it is really ours.
        const QStringList writers = paradox::FolderLock::writersFiles(folder);
        // This is asked anew on each call, unlike the lock, which is remembered per folder, so
        // files that appear later in a private folder are noticed.
        if (!writers.isEmpty())
            return QStringLiteral("the folder %1 is not a private one: it holds %2")
                .arg(QDir::toNativeSeparators(folder), writers.join(QStringLiteral(", ")));
    } else if (const QString refusal = lockRefusal(folder); !refusal.isEmpty()) {
        return refusal;
    }
    // A file that does not exist passes, since createTable() and createTableFrom() ask before
    // there is one.
    if (QFileInfo::exists(path) && !QFileInfo(path).isWritable())
        return QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(path));
    return {};
}

QString Database::lockRefusal(const QString &folder)
{
    // The reference is to the map's own entry, which operator[] creates empty for a folder seen
    // for the first time. Storing the lock there keeps it for the life of the database and keeps
    // the warning from being shown again.
    std::shared_ptr<paradox::FolderLock> &lock = mLocks[folder];
    if (!lock) {
        lock = sharedFolderLock(folder);
        if (!lock->isWritable())
            ui::interaction().warning(lock->message());
    }
    // Later calls still return the refusal, although the user is no longer told.
    return lock->isWritable() ? QString() : lock->message();
}

void Database::checkReplaceable(const QString &path)
{
    // A path never opened yields an empty weak pointer, which counts as expired, as does one whose
    // last holder is gone; both let the table be replaced.
    if (!mOpen.value(path).expired())
        throw DataError(QStringLiteral("%1: the table is open").arg(path));
    const QString refusal = writeRefusal(path);
    if (!refusal.isEmpty())
        throw DataError(QStringLiteral("%1: %2").arg(path, refusal));
}

std::shared_ptr<TableData> Database::openData(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("table %1 does not exist").arg(path));
    // A refusal does not stop the opening. The dBase backend learns only whether it may write, the
    // Paradox one gets the reason itself.
    const QString refusal = writeRefusal(path);
    if (isDbase(path))
        return std::make_shared<TableData>(std::make_unique<DbaseBackend>(path, refusal.isEmpty()));
    return std::make_shared<TableData>(
        std::make_unique<ParadoxBackend>(path, refusal, mSession ? mSession->passwords() : QStringList()));
}

std::shared_ptr<TableData> Database::tableData(const QString &tableName)
{
    const QString path = tablePath(tableName);
    // lock() tests the entry and takes a share of it in one step. The map owns nothing, so once
    // the last holder lets go, the next opening reads the files again.
    if (std::shared_ptr<TableData> data = mOpen.value(path).lock())
        return data;
    std::shared_ptr<TableData> data = openData(path);
    mOpen.insert(path, data);
    return data;
}

std::unique_ptr<Table> Database::openTable(const QString &tableName)
{
    return std::make_unique<Table>(tableData(tableName));
}

std::unique_ptr<Table> Database::createTable(const QString &tableName, const FieldDefs &fields, int keyFieldCount)
{
    const QString path = tablePath(tableName);
    // Checked before any file is removed, so a call with a wrong key count leaves the old table in
    // place.
    if (isDbase(path) && keyFieldCount != 0)
        throw DataError(QStringLiteral("%1: a dBase table has no key").arg(path));
    checkReplaceable(path);
    removeFiles(path);
    std::shared_ptr<TableData> data;
    if (isDbase(path))
        data = std::make_shared<TableData>(DbaseBackend::create(path, fields, dbase::CreateOptions()));
    else
        data = std::make_shared<TableData>(ParadoxBackend::create(path, fields, keyFieldCount));
    // Registering the new data makes a later openTable() share it with the cursor returned here.
    mOpen.insert(path, data);
    return std::make_unique<Table>(std::move(data));
}

void Database::replaceTable(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                            const QList<QVariantList> &rows, const std::function<void(qsizetype)> &leftOut)
{
    replaceTableFrom(
        tableName, fields, keyFieldCount,
        [&](NewRows &out) {
            for (const QVariantList &row : rows) {
                out.add();
                // Values beyond the last field are ignored, and a short row leaves the rest unset:
                // two values for three fields fill fields 0 and 1.
                for (qsizetype i = 0; i < row.size() && i < fields.size(); ++i)
                    out.setValue(int(i), row[i]);
            }
        },
        leftOut);
}

void Database::replaceTableFrom(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                                const std::function<void(NewRows &)> &fill,
                                const std::function<void(qsizetype)> &leftOut)
{
    const QString path = tablePath(tableName);
    if (isDbase(path))
        throw DataError(QStringLiteral("%1: only Paradox tables are replaced whole").arg(path));
    checkReplaceable(path);
    // A folder of its own inside the table's folder: the new files keep the
    // table's name there, and a move to the folder beside is a rename.
    const QFileInfo target(path);
    QTemporaryDir staging(target.dir().filePath(QStringLiteral(".novatabulka-XXXXXX")));
    if (!staging.isValid())
        throw DataError(QStringLiteral("%1: no room for the new table: %2").arg(path, staging.errorString()));
    // If this throws, nothing in the table's own files has been touched yet, and the staging
    // folder is deleted with its contents when the object goes out of scope.
    ParadoxBackend::createWithRows(QDir(staging.path()).filePath(target.fileName()), fields, keyFieldCount, fill,
                                   leftOut);
    moveFilesInto(path, QDir(staging.path()).entryInfoList(QDir::Files));
}

void Database::createTableFrom(const QString &tableName, const FieldDefs &fields, int keyFieldCount,
                               const std::function<void(NewRows &)> &fill,
                               const std::function<void(qsizetype)> &leftOut)
{
    const QString path = tablePath(tableName);
    if (isDbase(path))
        throw DataError(QStringLiteral("%1: only Paradox tables are written whole").arg(path));
    if (QFileInfo(path).isFile())
        throw DataError(QStringLiteral("%1: the table exists already").arg(path));
    checkReplaceable(path);
    // Companions left without their table would describe rows it has not.
    removeFiles(path);
    // The name was cleared just above, so the files found in the handler were written by this
    // call. Results of the removal are ignored there so that the original exception is the one
    // passed on.
    try {
        ParadoxBackend::createWithRows(path, fields, keyFieldCount, fill, leftOut);
    } catch (...) {
        // Nothing half-written stays to be taken for the table.
        for (const QString &file : tableFiles(path))
            QFile::remove(file);
        throw;
    }
}

void Database::moveTableInto(const QString &tableName, const QString &madePath)
{
    moveTablesInto({{tableName, madePath}});
}

void Database::moveTablesInto(const QList<std::pair<QString, QString>> &tables)
{
    // Every table is checked before any file is touched.
    QStringList paths;
    for (const auto &[tableName, madePath] : tables) {
        const QString path = tablePath(tableName);
        if (isDbase(path) || isDbase(madePath))
            throw DataError(QStringLiteral("%1: only Paradox tables are replaced whole").arg(path));
        // The new files keep their own names when moved, so a table of another name would land
        // beside the old one instead of over it.
        if (QFileInfo(madePath).fileName().compare(QFileInfo(path).fileName(), Qt::CaseInsensitive) != 0)
            throw DataError(QStringLiteral("%1: a table of another name cannot take its place").arg(madePath));
        if (!QFileInfo(madePath).isFile())
            throw DataError(QStringLiteral("table %1 does not exist").arg(madePath));
        // Compared without regard to case, so "KUSY.DB" and "kusy.db" count as one table; two
        // entries for it would aim two sets of files at the same destinations.
        if (paths.contains(path, Qt::CaseInsensitive))
            throw DataError(QStringLiteral("%1: the table is given twice").arg(path));
        checkReplaceable(path);
        paths.append(path);
    }
    // The folder is listed once for all the tables' old files.
    QHash<QString, QFileInfoList> listings;
    // The return type is spelled out because a deduced one would copy the list. A later insert may
    // move the hash's entries, so the reference is passed straight to tableFiles() and not kept.
    const auto listing = [&](const QString &path) -> const QFileInfoList & {
        const QString folder = QFileInfo(path).absolutePath();
        auto found = listings.find(folder);
        if (found == listings.end())
            found = listings.insert(folder, QDir(folder).entryInfoList(QDir::Files));
        return *found;
    };
    QList<paradox::TableMoves> moves;
    // paths[i] belongs to tables[i], because the first loop appends exactly one path for each pair
    // or throws.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QList<QFileInfo> made;
        for (const QString &file : tableFiles(tables[i].second, listing(tables[i].second)))
            made.append(QFileInfo(file));
        moves.append(filesInto(paths[i], tableFiles(paths[i], listing(paths[i])), made));
    }
    // One call takes the moves of all the tables, which is what makes them a single commit.
    paradox::replaceFiles(moves);
}

void Database::moveFilesInto(const QString &path, const QList<QFileInfo> &newFiles)
{
    paradox::replaceFiles({filesInto(path, tableFiles(path), newFiles)});
}

void Database::emptyTable(const QString &tableName)
{
    // Works through the shared data, not by replacing files, so it needs no closed table and open
    // cursors use the same emptied rows.
    tableData(tableName)->empty();
}

void Database::deleteTable(const QString &tableName)
{
    const QString path = tablePath(tableName);
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("table %1 does not exist").arg(path));
    checkReplaceable(path);
    // checkReplaceable() has shown that nobody holds the data, so only a dead entry is dropped
    // here.
    mOpen.remove(path);
    removeFiles(path);
}

void Database::removeFiles(const QString &path)
{
    // A table with no files passes silently, which createTable() relies on for a new name.
    for (const QString &file : tableFiles(path))
        if (!QFile::remove(file))
            throw DataError(QStringLiteral("%1: the file cannot be deleted").arg(file));
}

void Database::addField(const QString &tableName, const FieldDef &field)
{
    addFields(tableName, {field});
}

void Database::addFields(const QString &tableName, const FieldDefs &fields)
{
    std::shared_ptr<TableData> data = tableData(tableName);
    FieldDefs layout = data->fields();
    // The layout grows inside the loop, so a new field is compared with the existing ones and with
    // those added before it: "Vek" and "VEK" in one call are refused.
    for (const FieldDef &field : fields) {
        const bool twice = std::any_of(layout.cbegin(), layout.cend(), [&](const FieldDef &present) {
            return present.name.compare(field.name, Qt::CaseInsensitive) == 0;
        });
        if (twice)
            throw DataError(QStringLiteral("%1: the field %2 exists already").arg(tablePath(tableName), field.name));
        layout.append(field);
    }
    // An empty list of fields costs no rewrite.
    if (!fields.isEmpty())
        data->restructure(layout);
}

void Database::widenField(const QString &tableName, const QString &fieldName, int size)
{
    std::shared_ptr<TableData> data = tableData(tableName);
    const int index = data->fieldIndex(fieldName);
    if (index < 0)
        throw DataError(QStringLiteral("%1: no field %2").arg(tablePath(tableName), fieldName));
    FieldDefs layout = data->fields();
    // This refers to a field of the local copy, so the table's own layout is unchanged until
    // restructure() is called.
    FieldDef &field = layout[index];
    // For a field 20 wide, 30 goes on to the rewrite, 20 returns below without one, and 10 or 256
    // throws.
    if (field.type != FieldType::String || size < field.size || size > 255)
        throw DataError(QStringLiteral("%1: the field %2 cannot be made %3 characters wide")
                            .arg(tablePath(tableName), fieldName)
                            .arg(size));
    if (size == field.size)
        return;
    field.size = size;
    data->restructure(layout);
}

void Database::copyField(const QString &tableName, const QString &source, const QString &target)
{
    std::shared_ptr<TableData> data = tableData(tableName);
    const int from = data->fieldIndex(source);
    const int to = data->fieldIndex(target);
    if (from < 0 || to < 0)
        throw DataError(QStringLiteral("%1: no field %2").arg(tablePath(tableName), from < 0 ? source : target));
    const TableBackend &backend = data->backend();
    // Changed rows are collected first and written by one updateRows() call, so reading the slots
    // is finished before anything is written, and a value that fails to convert with an exception
    // leaves the table untouched.
    QList<std::pair<int, QVariantList>> rows;
    for (int slot = 0; slot < backend.slotCount(); ++slot) {
        // Deleted rows still occupy slots, so each row is stored with its slot number and not with
        // its position in the list.
        if (backend.isDeleted(slot))
            continue;
        // The whole row is read and only the target value replaced, so the other fields go back
        // with the values they had.
        QVariantList values = backend.row(slot);
        values[to] = coerceValue(data->fields()[to], values[from]);
        rows.append({slot, std::move(values)});
    }
    if (!rows.isEmpty())
        data->updateRows(rows);
}

} // namespace platform::data
