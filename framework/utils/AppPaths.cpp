/*
 * Finds the program's file and derives from it the program folder, expanded file names and the
 * name of the settings file. ApplicationFilePath is the common source and works with or without an
 * application object. The folder functions finish with withSeparator, so callers can append a name
 * at once.
 */
#include "framework/utils/AppPaths.h"

#include "platform/text/Places.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Takes a copy because AddTrailingBackslash changes its argument.
QString withSeparator(QString folder)
{
    AddTrailingBackslash(folder);
    return folder;
}

} // namespace

QString ApplicationFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // No application object yet: the kernel still knows the program's file.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString GetAppFolder()
{
    return withSeparator(QFileInfo(ApplicationFilePath()).absolutePath());
}

QString GetWindowsFolder()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool IsRelativeFileName(const QString &Name)
{
    // A single leading backslash does not make a name absolute: "\data" counts as relative.
    return !Name.contains(u':') && !Name.startsWith(QStringLiteral("\\\\")) && !Name.startsWith(u'/');
}

QString ExpandAppPath(const QString &Name)
{
    if (Name.isEmpty())
        return GetAppFolder();
    if (IsRelativeFileName(Name))
        return GetAppFolder() + Name;
    return Name;
}

QString AddTrailingBackslash(QString &Path)
{
    if (!Path.endsWith(u'/') && !Path.endsWith(u'\\'))
        Path.append(u'/');
    return Path;
}

QString GetAppIniFileName()
{
    // Only the last extension is cut off: "tool.v2.bin" gives "tool.v2.INI".
    const QFileInfo program(ApplicationFilePath());
    const platform::text::Places places(platform::text::Places::suiteFolderOf(program.absolutePath()),
                                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return places.settingsFile(program.completeBaseName() + QStringLiteral(".INI"));
}
