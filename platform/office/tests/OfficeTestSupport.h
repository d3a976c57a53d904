#pragma once

#include <QString>
#include <QTemporaryDir>

// Shared pieces of the office tests: the templates the build made from the
// descriptions in sablony/, and a scratch folder.

/// The built template of that file name ("Plochy.xltx").
[[nodiscard]] QString templatePath(const QString &name);

/// A scratch folder removed with the object.
class ScratchFolder
{
public:
    ScratchFolder();
    [[nodiscard]] QString path(const QString &name = {}) const;

private:
    QTemporaryDir mDir;
};
