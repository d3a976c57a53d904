#include "platform/text/Places.h"

#include "platform/text/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::text {

Places Places::forApplication()
{
    return Places(suiteFolderOf(QCoreApplication::applicationDirPath()),
                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                  QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString Places::suiteFolderOf(const QString &programFolder)
{
    const QString chosen = qEnvironmentVariable("LESNISADA_SUITE_DIR");
    return chosen.isEmpty() ? programFolder : QFileInfo(chosen).absoluteFilePath();
}

QString Places::driveRoot()
{
    const QString chosen = qEnvironmentVariable("LESNISADA_DRIVE_ROOT");
    return chosen.isEmpty() ? QDir::rootPath() : QFileInfo(chosen).absoluteFilePath();
}

Places::Places(QString suiteFolder, QString userConfigFolder, QString userDataFolder)
    : mSuiteFolder(std::move(suiteFolder))
    , mUserConfigFolder(std::move(userConfigFolder))
    , mUserDataFolder(std::move(userDataFolder))
{
}

QString Places::settingsFolder() const
{
    const QFileInfo suite(mSuiteFolder);
    if (suite.isDir() && suite.isWritable())
        return mSuiteFolder;
    QDir().mkpath(mUserConfigFolder);
    return mUserConfigFolder;
}

QString Places::settingsFile(const QString &fileName) const
{
    const QString folder = settingsFolder();
    return PathResolver::entryPath(folder, fileName);
}

QString Places::workFolder() const
{
    QDir().mkpath(mUserDataFolder);
    return mUserDataFolder;
}

} // namespace platform::text
