#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::paradox {

/// Files of one table family as they stood at one moment.
struct TableSnapshot
{
    struct File
    {
        QString path;
        QByteArray bytes;
    };

    File main;
    QHash<QString, File> companions; ///< by the extension asked for, upper case; missing files left out
};

/// Reads the file at `path` and the files beside it with the extensions
/// `companions(bytes of the file)` names, while no commit of ours runs on
/// the table they belong to. A change a killed writer left unfinished is
/// undone first when the folder lock can be taken; otherwise the table is
/// refused: nothing reads a half-committed table. Throws TableError.
[[nodiscard]] TableSnapshot readTableFiles(const QString &path,
                                           const std::function<QStringList(const QByteArray &)> &companions = {});

} // namespace platform::paradox
