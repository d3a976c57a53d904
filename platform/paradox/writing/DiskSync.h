#pragma once

#include <QStringList>

class QDir;
class QFile;

namespace platform::paradox {

/// Waits until what was written to the open file is on the disk. Throws
/// TableError.
void syncFile(QFile &file);

/// Makes the folder's entries (a file made, moved or removed) durable.
/// Throws TableError.
void syncFolder(const QDir &dir);

/// Waits until what was written to the files of the folder `dir`, and with
/// `entries` the folder's entries, is on the disk: with one sync of the
/// whole file system when they are several and it is a local disk's, file by
/// file otherwise. Throws TableError.
void syncFiles(const QStringList &paths, const QDir &dir, bool entries);

} // namespace platform::paradox
