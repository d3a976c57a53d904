#pragma once

#include <QString>

// File names relative to the running program. Folders carry a trailing
// separator so that a file name can be appended directly.

/// The folder of the running program, with a trailing separator.
[[nodiscard]] QString GetAppFolder();

/// The per-user configuration folder, with a trailing separator: this
/// system's stand-in for the Windows folder, which Linux does not have.
[[nodiscard]] QString GetWindowsFolder();

/// False for a name with a drive or stream colon anywhere, a network name
/// ("\\server\...") or a POSIX absolute path ("/x"); true otherwise.
[[nodiscard]] bool IsRelativeFileName(const QString &Name);

/// The program folder for an empty name, the program folder followed by a
/// relative name, an absolute name unchanged.
[[nodiscard]] QString ExpandAppPath(const QString &Name);

/// Appends a separator unless the path already ends with "/" or "\"; the
/// argument itself is extended too. An empty path becomes "/".
QString AddTrailingBackslash(QString &Path);

/// The program's own settings file: its name with ".INI", in the suite's
/// folder when that can be written, otherwise in the per-user configuration
/// folder.
[[nodiscard]] QString GetAppIniFileName();

/// The running program's file; also found before the application object
/// exists, as early start-up code needs it.
[[nodiscard]] QString ApplicationFilePath();
