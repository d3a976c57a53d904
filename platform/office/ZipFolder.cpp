#include "platform/office/ZipFolder.h"

#include "platform/ui/Interaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>

namespace platform::office {

namespace {

/// The entries of the folder: sub-folders (with "/") and files, relative,
/// in a fixed order.
QStringList Entries(const QString &folder, const QString &archive, const ZipFolderOptions &options)
{
    const QDir root(folder);
    const QString archivePath = QFileInfo(archive).absoluteFilePath();
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = root.relativeFilePath(info.filePath());
        if (info.absoluteFilePath() == archivePath || options.leftOut.contains(name, Qt::CaseInsensitive))
            continue;
        entries.append(info.isDir() ? name + u'/' : name);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void ReportProgress(zip_t *, double share, void *progress)
{
    static_cast<platform::ui::Progress *>(progress)->setValue(int(share * 1000));
}

int CancelRequested(zip_t *, void *progress)
{
    return static_cast<platform::ui::Progress *>(progress)->cancelRequested() ? 1 : 0;
}

/// Adds one entry; false when libzip refused it (its error is in the archive).
bool Add(zip_t *zip, const QDir &root, const QString &entry, const ZipFolderOptions &options)
{
    const QByteArray name = entry.toUtf8();
    if (entry.endsWith(u'/'))
        return zip_dir_add(zip, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
    const QByteArray path = QFile::encodeName(root.filePath(entry));
    zip_source_t *source = zip_source_file(zip, path.constData(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool stored = options.storedSuffixes.contains(QFileInfo(entry).suffix(), Qt::CaseInsensitive);
    return zip_set_file_compression(zip, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    stored ? 0 : zip_uint32_t(options.compressionLevel))
           == 0;
}

} // namespace

int zipFolder(const QString &folder, const QString &archive, const ZipFolderOptions &options,
              platform::ui::Progress *progress, QString *why)
{
    const QStringList entries = Entries(folder, archive, options);
    int code = ZIP_ER_OK;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        if (why) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            *why = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
        }
        return code;
    }
    const QDir root(folder);
    bool added = true;
    for (const QString &entry : entries)
        if (!(added = Add(zip, root, entry, options)))
            break;
    if (added && progress) {
        progress->setMaximum(1000);
        zip_register_progress_callback_with_state(zip, 0.001, ReportProgress, nullptr, progress);
        zip_register_cancel_callback_with_state(zip, CancelRequested, nullptr, progress);
    }
    // libzip writes a temporary file beside the archive and renames it only
    // when everything was written; a failed close removes it.
    if (added && zip_close(zip) == 0)
        return ZIP_ER_OK;
    code = zip_error_code_zip(zip_get_error(zip));
    if (why)
        *why = QString::fromUtf8(zip_strerror(zip));
    zip_discard(zip);
    return code == ZIP_ER_OK ? ZIP_ER_INTERNAL : code;
}

} // namespace platform::office
