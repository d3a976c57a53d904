#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace platform::text {

namespace {

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

} // namespace

PathResolver::PathResolver(QString root)
    : mRoot(QDir::cleanPath(std::move(root)))
{
}

void PathResolver::mapDrive(QChar letter, const QString &folder)
{
    mDrives.insert(letter.toUpper(), QDir::cleanPath(folder));
}

bool PathResolver::isAbsolute(const QString &path)
{
    return path.startsWith(u'/') || path.startsWith(u'\\') || hasDriveLetter(path);
}

QString PathResolver::matchEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (name == u"." || name == u".." || dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

QString PathResolver::entryPath(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(matchEntry(folder, name));
}

QString PathResolver::resolve(const QString &path, const QString &base) const
{
    QString rest = path;
    rest.replace(u'\\', u'/');
    QString start;
    if (hasDriveLetter(rest)) {
        start = mDrives.value(rest.at(0).toUpper(), mRoot);
        rest = rest.mid(2);
    } else if (path.startsWith(u'\\')) {
        start = mRoot; // a leading backslash or a network name "\\server\share"
    } else if (rest.startsWith(u'/')) {
        start = QStringLiteral("/");
    } else {
        start = base.isEmpty() ? QDir::currentPath() : base;
    }

    QString result = start;
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            result = QFileInfo(result).path();
            continue;
        }
        result = entryPath(result, part);
    }
    return QDir::cleanPath(result);
}

} // namespace platform::text
