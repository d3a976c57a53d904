#include "OfficeTestSupport.h"

#include <QDir>

QString templatePath(const QString &name)
{
    return QDir(QStringLiteral(OFFICE_TEMPLATE_DIR)).filePath(name);
}

ScratchFolder::ScratchFolder() = default;

QString ScratchFolder::path(const QString &name) const
{
    return name.isEmpty() ? mDir.path() : QDir(mDir.path()).filePath(name);
}
