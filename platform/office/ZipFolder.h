#pragma once

#include <QString>
#include <QStringList>

namespace platform::ui {
class Progress;
}

namespace platform::office {

/// How a folder is packed.
struct ZipFolderOptions
{
    /// Deflate level of the packed files (1 to 9).
    int compressionLevel = 9;
    /// Suffixes (without the dot, any letter case) of files stored as they
    /// are: packing them again gains nothing.
    QStringList storedSuffixes;
    /// Paths relative to the folder that stay out of the archive.
    QStringList leftOut;
};

/// Packs every file and sub-folder of `folder` into the zip archive
/// `archive`, entries named by their paths relative to `folder` (folders
/// with a trailing "/"). Symbolic links are not followed and the archive
/// itself stays out when it lies inside the folder. The files are deflated
/// on up to four threads into part archives beside the archive, whose
/// entries are then copied in as packed. The archive is written under a
/// temporary name beside it and renamed into place once complete, so a
/// failed or cancelled run leaves an earlier archive as it was and no
/// partial file (the parts are removed). `progress` (may be nil) is given the share done in
/// thousandths; its cancel request stops the run. Answers libzip's error
/// code: 0 when done, ZIP_ER_CANCELLED (32) when cancelled; `why` (may be
/// nil) receives the error's text.
int zipFolder(const QString &folder, const QString &archive, const ZipFolderOptions &options,
              platform::ui::Progress *progress, QString *why = nullptr);

} // namespace platform::office
