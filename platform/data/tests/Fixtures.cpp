/*
 * Builds the tables and folders the data tests run on and offers helpers to fill and read them.
 * Rows go in through the cursor's own append, setValue and post, so a fixture depends on the same
 * editing path that the tests check.
 */
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::data::test {

// The path is ready here because mDir is declared before mDatabase and so is constructed first.
Folder::Folder()
    : mDatabase(std::make_unique<Database>(QStringLiteral("TEST"), mDir.path()))
{
}

QString Folder::copyCorpus(const QString &relative)
{
    const QString source = QStringLiteral(SUITE_CORPUS_DIR "/") + relative;
    const QString name = QFileInfo(source).fileName();
    const QString target = QDir(path()).filePath(name);
    QFile::copy(source, target);
    // QFile::copy carries the permissions over, so a read-only corpus file would give a copy that
    // cannot be edited.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return name;
}

std::unique_ptr<Table> makeTable(Kind kind, Folder &folder, const QString &name, const FieldDefs &fields,
                                 const QList<QVariantList> &rows, int keyFieldCount)
{
    std::unique_ptr<Table> table;
    if (kind == Kind::Memory)
        table = Table::createInMemory(name, fields);
    else if (kind == Kind::Dbase)
        table = folder.database().createTable(name + QStringLiteral(".dbf"), fields);
    else
        table = folder.database().createTable(name + QStringLiteral(".DB"), fields, keyFieldCount);
    for (const QVariantList &row : rows)
        appendRow(*table, row);
    // Filling leaves the cursor on the last row posted.
    table->first();
    return table;
}

void appendRow(Table &table, const QVariantList &values)
{
    table.append();
    for (qsizetype i = 0; i < values.size(); ++i)
        table.setValue(int(i), values[i]);
    table.post();
}

QList<QVariantList> walk(Table &table)
{
    QList<QVariantList> rows;
    for (table.first(); !table.eof(); table.next())
        rows.append(table.values());
    return rows;
}

} // namespace platform::data::test
