#include "platform/data/RemoteDatabase.h"

#include "platform/data/DataError.h"
#include "platform/data/MemoryBackend.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace platform::data {

RemoteSettings readRemoteSettings(const text::IniFile &settings, const QString &section)
{
    RemoteSettings result;
    result.driver = settings.readString(section, QStringLiteral("Driver"), QString());
    result.host = settings.readString(section, QStringLiteral("Host"), QString());
    result.port = settings.readInteger(section, QStringLiteral("Port"), -1);
    result.databaseName = settings.readString(section, QStringLiteral("Database"), QString());
    result.options = settings.readString(section, QStringLiteral("Options"), QString());
    result.user = settings.readString(section, QStringLiteral("User"), QString());
    return result;
}

namespace {

FieldType fieldType(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::Integer;
    case QMetaType::Float:
    case QMetaType::Double:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Bytes;
    default:
        return FieldType::String;
    }
}

/// The rows a run query gives, as an in-memory table named `table`.
std::unique_ptr<Table> tableOf(QSqlQuery &query, const QString &table)
{
    const QSqlRecord record = query.record();
    FieldDefs fields;
    for (int i = 0; i < record.count(); ++i)
        fields.append({record.fieldName(i), fieldType(record.field(i).metaType())});
    auto data = std::make_shared<TableData>(std::make_unique<MemoryBackend>(table, fields));
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row.append(query.isNull(i) ? QVariant() : query.value(i));
        data->append(std::move(row));
    }
    return std::make_unique<Table>(std::move(data));
}

/// The tables and views a user of the database works with (no system tables).
QStringList userTables(const QSqlDatabase &db)
{
    return db.tables(QSql::Tables) + db.tables(QSql::Views);
}

} // namespace

struct RemoteDatabase::Private
{
    RemoteSettings settings;
    QString connection;
    /// Whether this database added its connection to QtSql's registry.
    bool registered = false;
    std::optional<ui::Login> login;
    bool inTransaction = false;

    /// The connection, or an invalid one while another database holds its name.
    [[nodiscard]] QSqlDatabase database() const
    {
        return registered ? QSqlDatabase::database(connection, false) : QSqlDatabase();
    }

    [[nodiscard]] QString describe(const QSqlError &error) const
    {
        return QStringLiteral("%1: %2").arg(settings.databaseName, error.text());
    }

    void requireOpen(const QString &name) const
    {
        if (!database().isOpen())
            throw DataError(QStringLiteral("%1: the database is not connected").arg(name));
    }

    /// The table's name as the database spells it.
    [[nodiscard]] QString checkedTable(const QString &name, const QString &table) const
    {
        requireOpen(name);
        for (const QString &existing : userTables(database()))
            if (existing.compare(table, Qt::CaseInsensitive) == 0)
                return existing;
        throw DataError(QStringLiteral("%1: no table %2").arg(name, table));
    }

    /// The column's name as the table spells it.
    [[nodiscard]] QString checkedColumn(const QString &name, const QSqlRecord &columns, const QString &table,
                                        const QString &column) const
    {
        for (int i = 0; i < columns.count(); ++i)
            if (columns.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
                return columns.fieldName(i);
        throw DataError(QStringLiteral("%1: the table %2 has no column %3").arg(name, table, column));
    }

    [[nodiscard]] QString tableIdentifier(const QString &table) const
    {
        return database().driver()->escapeIdentifier(table, QSqlDriver::TableName);
    }

    /// "a = ?, b = ?" or "a = ? AND b = ?" over checked columns, values
    /// appended to `bound`.
    [[nodiscard]] QString columnList(const QString &name, const QString &table, const ColumnValues &values,
                                     const QString &separator, QVariantList &bound) const
    {
        const QSqlRecord columns = database().record(table);
        QStringList parts;
        for (const ColumnValue &value : values) {
            const QString column = checkedColumn(name, columns, table, value.column);
            parts.append(database().driver()->escapeIdentifier(column, QSqlDriver::FieldName)
                         + QStringLiteral(" = ?"));
            bound.append(value.value);
        }
        return parts.join(separator);
    }

    [[nodiscard]] QSqlQuery prepared(const QString &statement) const
    {
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.prepare(statement))
            throw DataError(describe(query.lastError()));
        return query;
    }

    void exec(QSqlQuery &query, const QVariantList &bound) const
    {
        for (qsizetype i = 0; i < bound.size(); ++i)
            query.bindValue(int(i), bound[i]);
        if (!query.exec())
            throw DataError(describe(query.lastError()));
    }

    QSqlQuery run(const QString &statement, const QVariantList &bound) const
    {
        QSqlQuery query = prepared(statement);
        exec(query, bound);
        return query;
    }

    [[nodiscard]] QString fieldIdentifier(const QString &column) const
    {
        return database().driver()->escapeIdentifier(column, QSqlDriver::FieldName);
    }

    /// " ORDER BY a, b" over checked columns, or nothing.
    [[nodiscard]] QString orderClause(const QString &name, const QString &table, const QStringList &orderBy) const
    {
        if (orderBy.isEmpty())
            return {};
        const QSqlRecord columns = database().record(table);
        QStringList order;
        for (const QString &column : orderBy)
            order.append(fieldIdentifier(checkedColumn(name, columns, table, column)));
        return QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }

    /// " WHERE a = ? AND b = ?" over checked columns, or nothing.
    [[nodiscard]] QString whereClause(const QString &name, const QString &table, const ColumnValues &where,
                                      QVariantList &bound) const
    {
        if (where.isEmpty())
            return {};
        return QStringLiteral(" WHERE ") + columnList(name, table, where, QStringLiteral(" AND "), bound);
    }
};

struct RemoteInsert::Private
{
    const RemoteDatabase::Private *database = nullptr;
    QSqlQuery query;
};

struct RemoteSelect::Private
{
    const RemoteDatabase::Private *database = nullptr;
    QSqlQuery query;
    QString table;
};

RemoteInsert::RemoteInsert()
    : d(std::make_unique<Private>())
{
}

RemoteInsert::~RemoteInsert() = default;

int RemoteInsert::insert(const QVariantList &values)
{
    d->database->exec(d->query, values);
    return d->query.numRowsAffected();
}

QString RemoteInsert::statement() const
{
    return d->query.lastQuery();
}

RemoteSelect::RemoteSelect()
    : d(std::make_unique<Private>())
{
}

RemoteSelect::~RemoteSelect() = default;

std::unique_ptr<Table> RemoteSelect::rows(const QVariantList &values)
{
    d->database->exec(d->query, values);
    std::unique_ptr<Table> table = tableOf(d->query, d->table);
    d->query.finish();
    return table;
}

int RemoteSelect::count(const QVariantList &values)
{
    d->database->exec(d->query, values);
    const int count = d->query.next() ? d->query.value(0).toInt() : 0;
    d->query.finish();
    return count;
}

QString RemoteSelect::statement() const
{
    return d->query.lastQuery();
}

RemoteDatabase::RemoteDatabase(QString name, RemoteSettings settings, const QString &connection)
    : d(std::make_unique<Private>())
    , mName(std::move(name))
{
    d->settings = std::move(settings);
    d->connection = connection.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : connection;
}

RemoteDatabase::~RemoteDatabase()
{
    close();
    if (d->registered)
        QSqlDatabase::removeDatabase(d->connection);
}

const RemoteSettings &RemoteDatabase::settings() const
{
    return d->settings;
}

void RemoteDatabase::useLoginOf(const RemoteDatabase &other)
{
    d->login = other.d->login;
}

bool RemoteDatabase::open()
{
    if (isOpen())
        return true;
    const RemoteSettings &settings = d->settings;
    if (!QSqlDatabase::isDriverAvailable(settings.driver))
        throw DataError(QStringLiteral("%1: the database driver \"%2\" is not available").arg(mName, settings.driver));
    if (!d->registered && QSqlDatabase::contains(d->connection))
        throw DataError(QStringLiteral("%1: the connection %2 is already open").arg(mName, d->connection));
    if (!d->login) {
        d->login = ui::interaction().askLogin(mName, settings.user);
        if (!d->login)
            return false;
    }
    if (!d->registered)
        QSqlDatabase::addDatabase(settings.driver, d->connection);
    d->registered = true;
    QSqlDatabase db = d->database();
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(settings.databaseName);
    db.setConnectOptions(settings.options);
    if (!db.open(d->login->user, d->login->password)) {
        const QString problem = d->describe(db.lastError());
        d->login.reset();
        throw DataError(problem);
    }
    return true;
}

void RemoteDatabase::setLogin(const ui::Login &login)
{
    d->login = login;
}

void RemoteDatabase::close()
{
    d->inTransaction = false;
    if (d->registered)
        d->database().close();
}

bool RemoteDatabase::isOpen() const
{
    return d->database().isOpen();
}

QStringList RemoteDatabase::tables() const
{
    d->requireOpen(mName);
    return userTables(d->database());
}

QStringList RemoteDatabase::columns(const QString &table) const
{
    const QSqlRecord record = d->database().record(d->checkedTable(mName, table));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

std::unique_ptr<Table> RemoteDatabase::select(const QString &table, const ColumnValues &where,
                                              const QStringList &orderBy)
{
    const QString checked = d->checkedTable(mName, table);
    QVariantList bound;
    QString statement =
        QStringLiteral("SELECT * FROM ") + d->tableIdentifier(checked) + d->whereClause(mName, checked, where, bound);
    statement += d->orderClause(mName, checked, orderBy);
    QSqlQuery query = d->run(statement, bound);
    return tableOf(query, checked);
}

int RemoteDatabase::count(const QString &table, const ColumnValues &where)
{
    const QString checked = d->checkedTable(mName, table);
    QVariantList bound;
    QSqlQuery query = d->run(QStringLiteral("SELECT COUNT(*) FROM ") + d->tableIdentifier(checked)
                                 + d->whereClause(mName, checked, where, bound),
                             bound);
    return query.next() ? query.value(0).toInt() : 0;
}

int RemoteDatabase::insert(const QString &table, const ColumnValues &values)
{
    QStringList columns;
    QVariantList bound;
    for (const ColumnValue &value : values) {
        columns.append(value.column);
        bound.append(value.value);
    }
    return prepareInsert(table, columns)->insert(bound);
}

int RemoteDatabase::update(const QString &table, const ColumnValues &values, const ColumnValues &where)
{
    const QString checked = d->checkedTable(mName, table);
    if (values.isEmpty())
        return 0;
    QVariantList bound;
    QString statement = QStringLiteral("UPDATE %1 SET ").arg(d->tableIdentifier(checked))
                        + d->columnList(mName, checked, values, QStringLiteral(", "), bound);
    statement += d->whereClause(mName, checked, where, bound);
    return d->run(statement, bound).numRowsAffected();
}

int RemoteDatabase::remove(const QString &table, const ColumnValues &where)
{
    const QString checked = d->checkedTable(mName, table);
    QVariantList bound;
    const QString statement =
        QStringLiteral("DELETE FROM ") + d->tableIdentifier(checked) + d->whereClause(mName, checked, where, bound);
    return d->run(statement, bound).numRowsAffected();
}

std::unique_ptr<RemoteInsert> RemoteDatabase::prepareInsert(const QString &table, const QStringList &columns)
{
    const QString checked = d->checkedTable(mName, table);
    if (columns.isEmpty())
        throw DataError(QStringLiteral("%1: a row to add into %2 has no values").arg(mName, checked));
    const QSqlRecord record = d->database().record(checked);
    QStringList names;
    for (const QString &column : columns)
        names.append(d->fieldIdentifier(d->checkedColumn(mName, record, checked, column)));
    const QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(d->tableIdentifier(checked), names.join(QStringLiteral(", ")),
                                       QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    std::unique_ptr<RemoteInsert> insert(new RemoteInsert);
    insert->d->database = d.get();
    insert->d->query = d->prepared(statement);
    return insert;
}

std::unique_ptr<RemoteSelect> RemoteDatabase::prepareSelect(const QString &table, const QStringList &where,
                                                            const QStringList &orderBy)
{
    return prepareRows(QStringLiteral("SELECT * FROM "), table, where, orderBy);
}

std::unique_ptr<RemoteSelect> RemoteDatabase::prepareCount(const QString &table, const QStringList &where)
{
    return prepareRows(QStringLiteral("SELECT COUNT(*) FROM "), table, where, {});
}

std::unique_ptr<RemoteSelect> RemoteDatabase::prepareRows(const QString &head, const QString &table,
                                                          const QStringList &where, const QStringList &orderBy)
{
    const QString checked = d->checkedTable(mName, table);
    ColumnValues placeholders;
    for (const QString &column : where)
        placeholders.append({column, QVariant()});
    QVariantList unused;
    std::unique_ptr<RemoteSelect> select(new RemoteSelect);
    select->d->database = d.get();
    select->d->table = checked;
    select->d->query = d->prepared(head + d->tableIdentifier(checked)
                                   + d->whereClause(mName, checked, placeholders, unused)
                                   + d->orderClause(mName, checked, orderBy));
    return select;
}

void RemoteDatabase::transaction()
{
    d->requireOpen(mName);
    if (d->inTransaction)
        return;
    QSqlDatabase db = d->database();
    if (!db.transaction())
        throw DataError(d->describe(db.lastError()));
    d->inTransaction = true;
}

void RemoteDatabase::commit()
{
    if (!d->inTransaction)
        return;
    QSqlDatabase db = d->database();
    if (!db.commit())
        throw DataError(d->describe(db.lastError()));
    d->inTransaction = false;
}

void RemoteDatabase::rollback()
{
    if (!d->inTransaction)
        return;
    d->inTransaction = false;
    QSqlDatabase db = d->database();
    if (!db.rollback())
        throw DataError(d->describe(db.lastError()));
}

bool RemoteDatabase::inTransaction() const
{
    return d->inTransaction;
}

} // namespace platform::data
