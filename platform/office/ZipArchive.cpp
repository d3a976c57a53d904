#include "platform/office/ZipArchive.h"

#include "platform/office/OfficeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace platform::office {

namespace {

struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

[[noreturn]] void fail(const QString &path, const QString &why)
{
    throw OfficeError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, why));
}

// Members carry 1 January 1980, 00:00 in MS-DOS form: no clock, no zone.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

} // namespace

ZipMembers readZip(const QString &path, const ZipLimits &limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    if (file.size() > limits.maxArchiveSize)
        fail(path, QStringLiteral("soubor je větší než %1 bajtů").arg(limits.maxArchiveSize));
    const QByteArray bytes = file.readAll();

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source)
        fail(path, QString::fromUtf8(zip_error_strerror(&error)));
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_source_free(source);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        fail(path, QStringLiteral("není to archiv zip (%1)").arg(why));
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxMembers)
        fail(path, QStringLiteral("archiv má příliš mnoho položek"));

    ZipMembers members;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_NAME))
            fail(path, QStringLiteral("položka %1 archivu je poškozená").arg(i));
        const QString name = QString::fromUtf8(stat.name);
        if (stat.size > zip_uint64_t(limits.maxMemberSize) || total + qint64(stat.size) > limits.maxTotalSize)
            fail(path, QStringLiteral("položka %1 je po rozbalení příliš velká").arg(name));
        total += qint64(stat.size);
        if (name.endsWith(u'/'))
            continue;
        std::unique_ptr<zip_file_t, FileCloser> member(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
        if (!member)
            fail(path, QStringLiteral("položku %1 nelze otevřít").arg(name));
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        // One byte more than declared proves that the member is not longer.
        char extra = 0;
        const zip_int64_t read = stat.size ? zip_fread(member.get(), data.data(), stat.size) : 0;
        if (read != zip_int64_t(stat.size) || zip_fread(member.get(), &extra, 1) != 0)
            fail(path, QStringLiteral("položka %1 je poškozená").arg(name));
        members.append({name, data});
    }
    return members;
}

QByteArray writeZip(const ZipMembers &members, int compressionLevel)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        throw OfficeError(QStringLiteral("Archiv nelze vytvořit: ") + QString::fromUtf8(zip_error_strerror(&error)));
    zip_source_keep(target);
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    const auto failWrite = [&](const char *what) {
        const QString why = QString::fromUtf8(what);
        if (archive)
            zip_discard(archive);
        zip_source_free(target);
        throw OfficeError(QStringLiteral("Archiv nelze vytvořit: ") + why);
    };
    if (!archive)
        failWrite(zip_error_strerror(&error));
    for (const auto &[name, data] : members) {
        zip_source_t *member = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t index = member ? zip_file_add(archive, utf8.constData(), member, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (member)
                zip_source_free(member);
            failWrite(zip_strerror(archive));
        }
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(compressionLevel)) != 0
            || zip_file_set_dostime(archive, zip_uint64_t(index), kDosTime, kDosDate, 0) != 0)
            failWrite(zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        failWrite(zip_strerror(archive));
    archive = nullptr;

    QByteArray bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0)
        failWrite("buffer");
    bytes.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    if (read != zip_int64_t(stat.size))
        throw OfficeError(QStringLiteral("Archiv nelze vytvořit: buffer"));
    return bytes;
}

QByteArray zipMember(const ZipMembers &members, const QString &name, bool *found)
{
    for (const auto &[memberName, data] : members)
        if (memberName == name) {
            if (found)
                *found = true;
            return data;
        }
    if (found)
        *found = false;
    return {};
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString failure = QStringLiteral("Nepodařilo se uložení do souboru ") + path;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw OfficeError(failure);
    QSaveFile file(path);
    // No fallback to writing in place: a failed save must leave the old file whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw OfficeError(failure);
}

} // namespace platform::office
