#include "platform/office/ZipFolder.h"

#include "platform/ui/Interaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <zip.h>

#include <QHash>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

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

bool IsStored(const QString &entry, const ZipFolderOptions &options)
{
    return options.storedSuffixes.contains(QFileInfo(entry).suffix(), Qt::CaseInsensitive);
}

/// Adds one file; false when libzip refused it (its error is in the archive).
bool Add(zip_t *zip, const QString &entry, const QByteArray &file, const ZipFolderOptions &options)
{
    const QByteArray name = entry.toUtf8();
    zip_source_t *source = zip_source_file(zip, file.constData(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool stored = IsStored(entry, options);
    return zip_set_file_compression(zip, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    stored ? 0 : zip_uint32_t(options.compressionLevel))
           == 0;
}

/// The error code of a failed archive, with its text into `why`.
int Failure(zip_t *zip, QString *why)
{
    const int code = zip_error_code_zip(zip_get_error(zip));
    if (why)
        *why = QString::fromUtf8(zip_strerror(zip));
    return code == ZIP_ER_OK ? ZIP_ER_INTERNAL : code;
}

int OpenFailure(int code, QString *why)
{
    if (why) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return code;
}

/// Deflating at the highest level is the work of a backup: the files are
/// packed on several threads into part archives beside the target, whose
/// entries are then copied into the archive as they are packed.
struct Part
{
    QStringList entries;
    /// The entries' files, encoded once here: the threads share nothing but
    /// what they are given.
    QList<QByteArray> files;
    qint64 bytes = 0;
    QString path;
    std::atomic<double> share = 0;
    std::atomic<bool> done = false;
    int code = ZIP_ER_OK;
    QString why;
};

struct Shared
{
    std::atomic<bool> cancel = false;
};

void ReportPart(zip_t *, double share, void *part)
{
    static_cast<Part *>(part)->share = share;
}

int CancelPart(zip_t *, void *shared)
{
    return static_cast<Shared *>(shared)->cancel ? 1 : 0;
}

void PackPart(Part &part, const ZipFolderOptions &options, Shared &shared)
{
    const auto finished = qScopeGuard([&part] { part.done = true; });
    int code = ZIP_ER_OK;
    zip_t *zip = zip_open(QFile::encodeName(part.path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        part.code = OpenFailure(code, &part.why);
        return;
    }
    for (qsizetype i = 0; i < part.entries.size(); ++i) {
        if (!Add(zip, part.entries[i], part.files[i], options)) {
            part.code = Failure(zip, &part.why);
            zip_discard(zip);
            return;
        }
    }
    zip_register_progress_callback_with_state(zip, 0.01, ReportPart, nullptr, &part);
    zip_register_cancel_callback_with_state(zip, CancelPart, nullptr, &shared);
    if (zip_close(zip) != 0) {
        part.code = Failure(zip, &part.why);
        zip_discard(zip);
    }
}

/// The files spread over the parts, the largest first onto the lightest
/// part, the one with fewer files among equals: every part gets a file even
/// when files are empty (libzip writes no archive without entries).
std::vector<std::unique_ptr<Part>> Parts(const QDir &root, const QStringList &files, const QString &archive)
{
    const int count = std::min<int>(int(files.size()), std::clamp(QThread::idealThreadCount(), 1, 4));
    std::vector<std::unique_ptr<Part>> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back(std::make_unique<Part>());
        parts.back()->path = archive + QStringLiteral(".part%1").arg(i);
    }
    QList<std::pair<qint64, QString>> sized;
    for (const QString &file : files)
        sized.append({QFileInfo(root.filePath(file)).size(), file});
    std::sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[size, file] : sized) {
        Part &lightest = **std::min_element(parts.begin(), parts.end(), [](const auto &a, const auto &b) {
            return std::pair(a->bytes, a->entries.size()) < std::pair(b->bytes, b->entries.size());
        });
        lightest.entries.append(file);
        lightest.files.append(QFile::encodeName(root.filePath(file)));
        lightest.bytes += size;
    }
    return parts;
}

/// Runs the parts on their threads; the progress report follows them and
/// its cancel stops them. The first failure's code, or 0.
int PackParts(std::vector<std::unique_ptr<Part>> &parts, const ZipFolderOptions &options,
              platform::ui::Progress *progress, QString *why)
{
    Shared shared;
    std::vector<std::thread> threads;
    for (auto &part : parts)
        threads.emplace_back(PackPart, std::ref(*part), std::cref(options), std::ref(shared));
    qint64 total = 0;
    for (const auto &part : parts)
        total += part->bytes;
    const auto finished = [&] {
        return std::all_of(parts.begin(), parts.end(), [](const auto &part) { return part->done.load(); });
    };
    if (progress) {
        progress->setMaximum(1000);
        while (!shared.cancel && !finished()) {
            double done = 0;
            for (const auto &part : parts)
                done += part->share * double(part->bytes);
            progress->setValue(total > 0 ? int(done / double(total) * 1000) : 0);
            if (progress->cancelRequested())
                shared.cancel = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    for (std::thread &thread : threads)
        thread.join();
    if (shared.cancel) {
        if (why)
            *why = QStringLiteral("Operation cancelled");
        return ZIP_ER_CANCELLED;
    }
    for (const auto &part : parts) {
        if (part->code != ZIP_ER_OK) {
            if (why)
                *why = part->why;
            return part->code;
        }
    }
    return ZIP_ER_OK;
}

struct PartArchives
{
    std::vector<zip_t *> archives;
    ~PartArchives()
    {
        for (zip_t *archive : archives)
            if (archive)
                zip_discard(archive);
    }
};

/// Writes the archive: folders added, files copied from the parts as packed.
int Merge(const QString &archive, const QStringList &entries, const std::vector<std::unique_ptr<Part>> &parts,
          const ZipFolderOptions &options, QString *why)
{
    PartArchives opened;
    QHash<QString, std::pair<zip_t *, zip_uint64_t>> where;
    for (const auto &part : parts) {
        int code = ZIP_ER_OK;
        zip_t *zip = zip_open(QFile::encodeName(part->path).constData(), ZIP_RDONLY, &code);
        opened.archives.push_back(zip);
        if (!zip)
            return OpenFailure(code, why);
        for (const QString &entry : part->entries)
            where.insert(entry, {zip, zip_uint64_t(zip_name_locate(zip, entry.toUtf8().constData(), ZIP_FL_ENC_UTF_8))});
    }
    int code = ZIP_ER_OK;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return OpenFailure(code, why);
    for (const QString &entry : entries) {
        const QByteArray name = entry.toUtf8();
        bool added = false;
        if (entry.endsWith(u'/')) {
            added = zip_dir_add(zip, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
        } else {
            const auto [from, index] = where.value(entry);
            zip_source_t *source = zip_source_zip(zip, from, index, 0, 0, 0);
            const zip_int64_t added_at = source ? zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            if (source && added_at < 0)
                zip_source_free(source);
            // A deflated entry is copied as packed; a stored one would be
            // deflated by default.
            added = added_at >= 0
                    && (!IsStored(entry, options)
                        || zip_set_file_compression(zip, zip_uint64_t(added_at), ZIP_CM_STORE, 0) == 0);
        }
        if (!added) {
            code = Failure(zip, why);
            zip_discard(zip);
            return code;
        }
    }
    // libzip writes a temporary file beside the archive and renames it only
    // when everything was written; a failed close removes it.
    if (zip_close(zip) == 0)
        return ZIP_ER_OK;
    code = Failure(zip, why);
    zip_discard(zip);
    return code;
}

} // namespace

int zipFolder(const QString &folder, const QString &archive, const ZipFolderOptions &options,
              platform::ui::Progress *progress, QString *why)
{
    const QStringList entries = Entries(folder, archive, options);
    QStringList files;
    for (const QString &entry : entries)
        if (!entry.endsWith(u'/'))
            files.append(entry);
    const QDir root(folder);
    std::vector<std::unique_ptr<Part>> parts = Parts(root, files, archive);
    const auto removeParts = qScopeGuard([&] {
        for (const auto &part : parts)
            QFile::remove(part->path);
    });
    const int code = PackParts(parts, options, progress, why);
    return code != ZIP_ER_OK ? code : Merge(archive, entries, parts, options, why);
}

} // namespace platform::office
