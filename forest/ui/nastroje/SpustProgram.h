#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// Starts a program with its arguments as a list, in the working folder,
/// without a shell and without waiting for it. A program named without a
/// folder is not looked up on the search path: it must be a path. The
/// process id, or nothing when the program could not be started.
std::optional<qint64> SpustProgram(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder);
