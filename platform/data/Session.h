#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::text {
class IniFile;
class PathResolver;
}

namespace platform::data {

class Database;

/// The named databases of a program run and the table passwords registered
/// for it. Passwords are kept in memory only and never shown or logged; they
/// are needed only to write protected Paradox tables (reading undoes the
/// protection without them).
class Session
{
public:
    Session();
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    /// Binds a name to a folder as a settings file writes it (a Windows path
    /// is placed through the resolver); a name bound before is bound anew.
    Database &addDatabase(const QString &name, const QString &folder, const text::PathResolver &resolver,
                          const QString &base = QString());
    /// Binds every key of a settings section (name=folder) as a database.
    void addDatabases(const text::IniFile &settings, const QString &section, const text::PathResolver &resolver);
    /// The database of that name (without regard to case); nullptr when none.
    [[nodiscard]] Database *database(const QString &name) const;

    void addPassword(const QString &password);
    void removePassword(const QString &password);
    [[nodiscard]] bool hasPassword(const QString &password) const;
    /// The registered passwords, for the engine that writes protected tables.
    [[nodiscard]] const QStringList &passwords() const { return mPasswords; }

private:
    std::vector<std::unique_ptr<Database>> mDatabases;
    QStringList mPasswords;
};

} // namespace platform::data
