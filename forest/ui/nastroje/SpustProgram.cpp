#include "forest/ui/nastroje/SpustProgram.h"

#include <QFileInfo>
#include <QProcess>

std::optional<qint64> SpustProgram(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder)
{
    // A bare name would make QProcess search PATH for whatever carries it.
    if (!QFileInfo(program).isAbsolute())
        return std::nullopt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid))
        return std::nullopt;
    return pid;
}
