#pragma once

#include <QHash>
#include <QString>

namespace platform::text {

/// Turns paths as the settings files store them (Windows paths with drive
/// letters and backslashes, relative names) into real paths of this machine.
/// Backslashes become separators, a drive letter, a leading backslash or a
/// network name is placed under a configurable root, and each component is
/// matched against the disk without regard to case, so that one file named in
/// several letter cases is found. Nothing is ever renamed or upper-cased.
class PathResolver
{
public:
    /// `root` receives Windows absolute paths ("C:\zuv", "\zuv", "\\srv\x").
    explicit PathResolver(QString root);

    [[nodiscard]] const QString &root() const { return mRoot; }

    /// Puts the paths of one drive letter under their own folder instead of
    /// the root.
    void mapDrive(QChar letter, const QString &folder);

    /// The real path of `path`. A relative path is taken relative to `base`
    /// (the folder of the file or program it belongs to). Components that do
    /// not exist on disk are kept as written, so the result also names files
    /// that are yet to be created.
    [[nodiscard]] QString resolve(const QString &path, const QString &base = QString()) const;

    /// Whether a path from a settings file is absolute in either world.
    [[nodiscard]] static bool isAbsolute(const QString &path);

    /// `name` inside `folder` as it exists on disk, matched without regard to
    /// case; `name` itself when nothing matches. An exact match wins.
    [[nodiscard]] static QString matchEntry(const QString &folder, const QString &name);

    /// The path of `name` inside `folder`, matched as matchEntry does.
    [[nodiscard]] static QString entryPath(const QString &folder, const QString &name);

private:
    QString mRoot;
    QHash<QChar, QString> mDrives;
};

} // namespace platform::text
