/*
 * Keeps a list of databases looked up by name without regard to case, and a list of distinct,
 * non-empty passwords.
 */
#include "platform/data/Session.h"

#include "platform/data/Database.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"

namespace platform::data {

// Defined here, where Database is a complete type: the header only declares it, and destroying the
// vector of unique_ptr needs its full definition.
Session::Session() = default;
Session::~Session() = default;

Database &Session::addDatabase(const QString &name, const QString &folder, const text::PathResolver &resolver,
                               const QString &base)
{
    // Binding "Parts" after "PARTS" destroys the earlier Database, so pointers and references
    // handed out for it must not be used afterwards.
    std::erase_if(mDatabases, [&](const auto &database) {
        return database->name().compare(name, Qt::CaseInsensitive) == 0;
    });
    mDatabases.push_back(std::make_unique<Database>(name, resolver.resolve(folder, base), this));
    return *mDatabases.back();
}

void Session::addDatabases(const text::IniFile &settings, const QString &section, const text::PathResolver &resolver)
{
    for (const QString &name : settings.readSection(section))
        addDatabase(name, settings.readString(section, name, QString()), resolver);
}

Database *Session::database(const QString &name) const
{
    for (const auto &database : mDatabases)
        if (database->name().compare(name, Qt::CaseInsensitive) == 0)
            return database.get();
    return nullptr;
}

void Session::addPassword(const QString &password)
{
    // Unlike database names, passwords compare by exact case. Keeping out duplicates leaves one
    // entry per password, however often it is added.
    if (!password.isEmpty() && !mPasswords.contains(password))
        mPasswords.append(password);
}

void Session::removePassword(const QString &password)
{
    mPasswords.removeAll(password);
}

bool Session::hasPassword(const QString &password) const
{
    return mPasswords.contains(password);
}

} // namespace platform::data
