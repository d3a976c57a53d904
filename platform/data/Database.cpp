#include "platform/data/Database.h"

#include "platform/data/DataError.h"
#include "platform/data/DbaseBackend.h"
#include "platform/data/ParadoxBackend.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/dbase/Table.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::data {

namespace {

bool isDbase(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
}

QString withSuffix(const QString &tableName)
{
    return QFileInfo(tableName).suffix().isEmpty() ? tableName + QStringLiteral(".DB") : tableName;
}

} // namespace

Database::Database(QString name, QString folder)
    : mName(std::move(name))
    , mFolder(std::move(folder))
{
}

Database::~Database() = default;

QString Database::tablePath(const QString &tableName) const
{
    const QString name = withSuffix(tableName);
    if (QFileInfo(name).isAbsolute())
        return name;
    return QDir(mFolder).filePath(text::PathResolver::matchEntry(mFolder, name));
}

bool Database::tableExists(const QString &tableName) const
{
    return QFileInfo(tablePath(tableName)).isFile();
}

std::shared_ptr<TableData> Database::openData(const QString &path) const
{
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("table %1 does not exist").arg(path));
    if (isDbase(path))
        return std::make_shared<TableData>(std::make_unique<DbaseBackend>(path, QFileInfo(path).isWritable()));
    return std::make_shared<TableData>(std::make_unique<ParadoxBackend>(path));
}

std::shared_ptr<TableData> Database::tableData(const QString &tableName)
{
    const QString path = tablePath(tableName);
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

std::unique_ptr<Table> Database::createTable(const QString &tableName, const FieldDefs &fields)
{
    const QString path = tablePath(tableName);
    if (!isDbase(path))
        throw DataError(QStringLiteral("%1: creating Paradox tables is not available yet").arg(path));
    if (!mOpen.value(path).expired())
        throw DataError(QStringLiteral("%1: the table is open and cannot be replaced").arg(path));
    auto data = std::make_shared<TableData>(DbaseBackend::create(path, fields, dbase::CreateOptions()));
    mOpen.insert(path, data);
    return std::make_unique<Table>(std::move(data));
}

void Database::emptyTable(const QString &tableName)
{
    tableData(tableName)->empty();
}

void Database::deleteTable(const QString &tableName)
{
    const QString path = tablePath(tableName);
    if (!isDbase(path))
        throw DataError(QStringLiteral("%1: deleting Paradox tables is not available yet").arg(path));
    if (!mOpen.value(path).expired())
        throw DataError(QStringLiteral("%1: the table is open and cannot be deleted").arg(path));
    mOpen.remove(path);
    const QFileInfo info(path);
    const QString memo = text::PathResolver::matchEntry(info.absolutePath(), info.completeBaseName() + QStringLiteral(".dbt"));
    for (const QString &file : {path, QDir(info.absolutePath()).filePath(memo)})
        if (QFileInfo::exists(file) && !QFile::remove(file))
            throw DataError(QStringLiteral("%1: the file cannot be deleted").arg(file));
}

void Database::addField(const QString &tableName, const FieldDef &field)
{
    std::shared_ptr<TableData> data = tableData(tableName);
    if (data->fieldIndex(field.name) >= 0)
        throw DataError(QStringLiteral("%1: the field %2 exists already").arg(tablePath(tableName), field.name));
    data->addField(field);
}

} // namespace platform::data
