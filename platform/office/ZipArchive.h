#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace platform::office {

// The zip container of Office Open XML files, over libzip.

/// Limits that keep a damaged or hostile file from exhausting memory.
struct ZipLimits
{
    qint64 maxArchiveSize = qint64(256) << 20;
    qint64 maxMemberSize = qint64(512) << 20;
    qint64 maxTotalSize = qint64(1) << 30;
    int maxMembers = 10000;
};

/// The members of an archive in their order.
using ZipMembers = QList<std::pair<QString, QByteArray>>;

/// Reads every member of the archive at `path`. Throws OfficeError naming
/// the file when it is no readable archive or a limit is passed.
[[nodiscard]] ZipMembers readZip(const QString &path, const ZipLimits &limits = {});

/// The archive of the members in their order, deflated, with fixed times so
/// that equal members give equal bytes.
[[nodiscard]] QByteArray writeZip(const ZipMembers &members, int compressionLevel = 6);

/// The member of that name; an empty array when there is none.
[[nodiscard]] QByteArray zipMember(const ZipMembers &members, const QString &name, bool *found = nullptr);

/// Writes `bytes` to `path` through a temporary file in the same folder that
/// is renamed into place; the previous file stays whole when this fails.
/// Creates missing folders. Throws OfficeError on failure.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform::office
