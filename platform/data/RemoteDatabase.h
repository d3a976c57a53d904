#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform::text {
class IniFile;
}

namespace platform::ui {
struct Login;
}

namespace platform::data {

class Table;
class RemoteInsert;
class RemoteSelect;

/// Where a remote database is: the QtSql driver ("QODBC" or a locally built
/// Oracle driver in the field, "QMYSQL", "QSQLITE"), the host and the
/// database (for ODBC the data-source name, for SQLite the file).
struct RemoteSettings
{
    QString driver;
    QString host;
    int port = -1;
    QString databaseName;
    /// Driver-specific connect options, as QSqlDatabase takes them.
    QString options;
    /// The user name the login question offers.
    QString user;
};

/// Reads the keys "Driver", "Host", "Port", "Database", "Options" and "User"
/// of a settings section.
[[nodiscard]] RemoteSettings readRemoteSettings(const text::IniFile &settings, const QString &section);

/// One column compared with, or set to, a value.
struct ColumnValue
{
    QString column;
    QVariant value;
};
using ColumnValues = QList<ColumnValue>;

/// A database on a server, reached through QtSql. Statements are built only
/// from table and column names checked against the database's own schema,
/// with every value bound as a parameter. The login is asked for through the
/// interaction service when the connection is first opened and kept in
/// memory only, for later openings.
class RemoteDatabase
{
public:
    /// `name` names the connection ("ZIR_ORAC") and the login question.
    /// `connection` is the QtSql connection's name when it must be one the
    /// program holds only once at a time ("ORAC410I1"); empty gives a name of
    /// its own.
    RemoteDatabase(QString name, RemoteSettings settings, const QString &connection = {});
    ~RemoteDatabase();
    RemoteDatabase(const RemoteDatabase &) = delete;
    RemoteDatabase &operator=(const RemoteDatabase &) = delete;

    [[nodiscard]] const QString &name() const { return mName; }
    [[nodiscard]] const RemoteSettings &settings() const;
    /// Connects with the login `other` was given, without asking; the login
    /// stays in memory only.
    void useLoginOf(const RemoteDatabase &other);

    /// Opens the connection; false when the user cancelled the login. Throws
    /// DataError when the driver is missing, another database holds the
    /// connection's name, or the database refuses (a refused login is
    /// forgotten, so the next opening asks again).
    bool open();
    /// The login the next opening uses instead of asking: one a setting
    /// holds. Kept in memory only; a refused one is forgotten like an
    /// entered one.
    void setLogin(const ui::Login &login);
    void close();
    [[nodiscard]] bool isOpen() const;

    /// The tables and views of the database.
    [[nodiscard]] QStringList tables() const;
    /// The columns of a table as the database spells them. Throws DataError
    /// for a table the database lacks.
    [[nodiscard]] QStringList columns(const QString &table) const;

    /// All columns of the rows where every given column equals its value,
    /// ordered by the `orderBy` columns (in the order the database returns
    /// them without), as an in-memory table.
    [[nodiscard]] std::unique_ptr<Table> select(const QString &table, const ColumnValues &where = {},
                                                const QStringList &orderBy = {});
    /// The number of rows where every given column equals its value.
    [[nodiscard]] int count(const QString &table, const ColumnValues &where = {});
    /// Adds one row; returns the number of rows added.
    int insert(const QString &table, const ColumnValues &values);
    /// Sets columns of the rows where every `where` column equals its value;
    /// returns the number of rows changed.
    int update(const QString &table, const ColumnValues &values, const ColumnValues &where);
    /// Deletes the rows where every `where` column equals its value.
    int remove(const QString &table, const ColumnValues &where);
    /// An insert into these columns of the table, prepared once for many rows.
    [[nodiscard]] std::unique_ptr<RemoteInsert> prepareInsert(const QString &table, const QStringList &columns);
    /// A selection of all columns of the rows where every `where` column
    /// equals a value given per run, ordered by the `orderBy` columns,
    /// prepared once for many runs.
    [[nodiscard]] std::unique_ptr<RemoteSelect> prepareSelect(const QString &table, const QStringList &where,
                                                              const QStringList &orderBy = {});
    /// The same counting the rows (RemoteSelect::count).
    [[nodiscard]] std::unique_ptr<RemoteSelect> prepareCount(const QString &table, const QStringList &where);

    /// Statements run in an explicit transaction from transaction() until
    /// commit() or rollback(); without one each statement stands alone.
    /// Throws DataError when the database refuses.
    void transaction();
    void commit();
    void rollback();
    [[nodiscard]] bool inTransaction() const;

private:
    friend class RemoteInsert;
    friend class RemoteSelect;
    [[nodiscard]] std::unique_ptr<RemoteSelect> prepareRows(const QString &head, const QString &table,
                                                            const QStringList &where, const QStringList &orderBy);
    struct Private;
    std::unique_ptr<Private> d;
    QString mName;
};

/// A prepared insert of RemoteDatabase::prepareInsert; valid while its
/// database stays connected.
class RemoteInsert
{
public:
    ~RemoteInsert();
    RemoteInsert(const RemoteInsert &) = delete;
    RemoteInsert &operator=(const RemoteInsert &) = delete;

    /// Adds one row, its values in the order of the prepared columns. Throws
    /// DataError when the database refuses it; returns the number of rows added.
    int insert(const QVariantList &values);
    /// The statement with its placeholders, for a log of failed rows.
    [[nodiscard]] QString statement() const;

private:
    friend class RemoteDatabase;
    RemoteInsert();
    struct Private;
    std::unique_ptr<Private> d;
};

/// A prepared selection of RemoteDatabase::prepareSelect or prepareCount;
/// valid while its database stays connected.
class RemoteSelect
{
public:
    ~RemoteSelect();
    RemoteSelect(const RemoteSelect &) = delete;
    RemoteSelect &operator=(const RemoteSelect &) = delete;

    /// The rows for these values of the prepared columns, as an in-memory
    /// table. Throws DataError when the database refuses.
    [[nodiscard]] std::unique_ptr<Table> rows(const QVariantList &values);
    /// The number of rows of a prepared count for these values.
    [[nodiscard]] int count(const QVariantList &values);
    [[nodiscard]] QString statement() const;

private:
    friend class RemoteDatabase;
    RemoteSelect();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform::data
