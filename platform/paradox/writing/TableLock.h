#pragma once

#include <QString>

#include <memory>

class QFile;

namespace platform::paradox {

/// Our writers and readers of one table take turns: a commit holds the
/// table file (.DB) exclusively while it changes the files of the table,
/// a reader holds it shared while it reads them, so that no reader sees a
/// change half made. An advisory lock of the operating system, which ends
/// with the process that holds it, even a killed one.
class TableLock
{
public:
    enum class Mode { Shared, Exclusive };

    /// Waits until the lock on the file at `path` is granted. Throws
    /// TableError when the file cannot be opened.
    TableLock(const QString &path, Mode mode);
    ~TableLock();
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;

    /// Whether `path` still names the locked file (a restructure moves a new
    /// table into its place).
    [[nodiscard]] bool isCurrent() const;
    /// The locked file, open for reading.
    [[nodiscard]] QFile &file() { return *mFile; }

private:
    QString mPath;
    std::unique_ptr<QFile> mFile;
};

/// The table a file of a table family belongs to: the .DB beside an index
/// or memo file, the file itself when it is the table or has none.
[[nodiscard]] QString tableOfFamily(const QString &path);

} // namespace platform::paradox
