#pragma once

#include <QString>

namespace platform::text {

/// Where the suite keeps its files on this machine. The settings files that
/// belong beside the programs are read from the suite's own folder when the
/// user may write there (a self-contained suite folder, as planners install
/// it), otherwise from the per-user configuration folder. Work tables, logs
/// and temporary files always go to the per-user data folder, never into an
/// installation folder.
class Places
{
public:
    /// The places of the running program.
    [[nodiscard]] static Places forApplication();
    /// The suite's folder of a program in `programFolder`: the folder named
    /// by the environment variable LESNISADA_SUITE_DIR when it is set (the
    /// programs installed apart from the planners' suite folder, or started
    /// on a sample), otherwise the program's own folder.
    [[nodiscard]] static QString suiteFolderOf(const QString &programFolder);
    /// Where Windows drive paths of settings files ("C:\\zuv\\data") lead:
    /// the folder named by LESNISADA_DRIVE_ROOT when it is set (a copied
    /// planner's folder, the bundled sample), otherwise the file system's root.
    [[nodiscard]] static QString driveRoot();

    /// Places over explicit folders (tests, batch runs).
    Places(QString suiteFolder, QString userConfigFolder, QString userDataFolder);

    [[nodiscard]] const QString &suiteFolder() const { return mSuiteFolder; }
    /// The folder of settings files such as "vqv.ini" and the program's own
    /// settings file.
    [[nodiscard]] QString settingsFolder() const;
    [[nodiscard]] QString settingsFile(const QString &fileName) const;
    /// The folder of work tables, logs and temporary files; created on demand.
    [[nodiscard]] QString workFolder() const;

private:
    QString mSuiteFolder;
    QString mUserConfigFolder;
    QString mUserDataFolder;
};

} // namespace platform::text
