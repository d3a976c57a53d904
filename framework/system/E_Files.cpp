/*
 * Gives a file on disk the form of an element with readable and writable properties. An element
 * holds a file name as written and a search record; name parts are computed from the former, while
 * size, time and attributes come from the latter. The record is a snapshot, filled by ReadInfo or
 * by a folder listing, and it does not follow later changes on disk. Methods that touch the disk
 * first pass the name through FileNameOnDisk, so the stored spelling may differ in case from the
 * real one. Day numbers carry times between the record, the properties and the text form.
 */
#include "framework/system/E_Files.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <mutex>

namespace {

// Day 0 of the day numbers; 1.5 stands for noon on 31.12.1899.
const QDate DayZero(1899, 12, 30);
constexpr double MSecsPerDay = 86400000.0;

/// Index of the last folder separator (or drive colon); -1 when none.
qsizetype LastSeparator(const QString &name)
{
    // Scans from the end and accepts both slashes and the colon, whatever the system. For
    // "C:\a.b\c" the result is 6.
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == u'/' || c == u'\\' || c == u':')
            return i;
    }
    return -1;
}

/// Index of the extension's point; -1 when the name has none.
qsizetype ExtensionPoint(const QString &name)
{
    const qsizetype point = name.lastIndexOf(u'.');
    // A point inside a folder name is no extension: in "C:\a.b\c" the last point is at 4, before
    // the separator at 6, so the result is -1.
    return point > LastSeparator(name) ? point : -1;
}

bool IsPlainName(const QString &name)
{
    // Keeps a rename within its folder: a separator or ".." in the new name would lead elsewhere.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
           && !name.contains(u'\\');
}

} // namespace

QString FileFolderPart(const QString &name)
{
    // Without a separator the index is -1, so this takes zero characters and FileNamePart takes
    // the whole name.
    return name.left(LastSeparator(name) + 1);
}

QString FileNamePart(const QString &name)
{
    return name.mid(LastSeparator(name) + 1);
}

QString FileNameOnDisk(const QString &name)
{
    if (name.isEmpty())
        return name;
    // No root for drive letters: they do not occur in names made on this system.
    static const platform::text::PathResolver resolver{QString()};
    return resolver.resolve(name);
}

double DateTimeToDayNumber(const QDateTime &time)
{
    // An invalid time becomes 0.0, the same number as midnight on day zero, so the two cannot be
    // told apart afterwards.
    if (!time.isValid())
        return 0.0;
    return double(DayZero.daysTo(time.date())) + time.time().msecsSinceStartOfDay() / MSecsPerDay;
}

QDateTime DayNumberToDateTime(double day)
{
    // Rejects NaN, infinities and far-off days before the conversions to integer below; callers
    // get an invalid QDateTime and must test for it.
    if (!std::isfinite(day) || std::fabs(day) > 3e6)
        return {};
    // Floor, not truncation, keeps the time of day positive before day zero: -1.25 splits into day
    // -2 and 0.75, which is 28.12.1899 18:00, and DateTimeToDayNumber turns that back into -1.25.
    const double whole = std::floor(day);
    // Rounding may reach 86400000, which is no valid time of day, so the result is capped one
    // millisecond earlier.
    const double ms = std::min(std::round((day - whole) * MSecsPerDay), MSecsPerDay - 1);
    return QDateTime(DayZero.addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TSearchRec ReadSearchRec(const QFileInfo &info)
{
    TSearchRec rec;
    rec.Time = info.lastModified();
    rec.Size = info.isDir() ? 0 : info.size();
    rec.Name = info.fileName();
    // Read-only here means that the owner may not write; rights of the group or others do not
    // count. The system-file, volume and archive bits are not set by this function.
    if (!(info.permissions() & QFileDevice::WriteOwner))
        rec.Attr |= faReadOnly;
    if (info.isHidden())
        rec.Attr |= faHidden;
    if (info.isDir())
        rec.Attr |= faDirectory;
    return rec;
}

// ------------------------------------------------------------ TFileElement

NEXOR_IMPLEMENT_CLASS(TFileElement, TOwnerEntity, "E_Files")

void TFileElement::DeclareProperties(TPropertyBuilder<TFileElement> &p)
{
    using T = TFileElement;
    // What asks the disk or changes the file is for trusted code only.
    p.Boolean("Exists", &T::GetExists).NotStored().TrustedOnly();
    p.String("UpperName", &T::UpperName).NotStored();
    p.String("UpperExt", &T::UpperExt).NotStored();
    // The one property here that is stored; the others follow from it or from the record.
    p.String("FileName", &T::FileName, &T::SetFileName).TrustedOnly();
    p.String("FilePath", &T::FilePath).NotStored();
    p.String("FileExt", &T::FileExt, &T::SetFileExt).NotStored();
    p.Integer("FileSize", &T::FileSize).NotStored();
    p.Float("FileTime", &T::FileTime, &T::SetFileTime).NotStored().TrustedOnly();
    p.String("FileTimeString", &T::FileTimeString, &T::SetFileTimeString).NotStored().TrustedOnly();
    p.Integer("Attributes", &T::Attributes, &T::SetAttributes).NotStored().TrustedOnly();
    // One line per bit; the volume and directory bits cannot be written.
    const auto bit = [&p](const char *name, TFileAttr attr, bool writable) {
        const auto get = [attr](T &e) { return e.HasAttr(attr); };
        if (writable)
            p.Boolean(name, get, [attr](T &e, bool on) { e.SetAttr(attr, on); }).NotStored().TrustedOnly();
        else
            p.Boolean(name, get).NotStored();
    };
    bit("AttrReadOnly", faReadOnly, true);
    bit("AttrHidden", faHidden, true);
    bit("AttrSysFile", faSysFile, true);
    bit("AttrVolumeID", faVolumeID, false);
    bit("AttrDirectory", faDirectory, false);
    bit("AttrArchive", faArchive, true);
    p.Boolean("ReadInfo", nullptr, &T::SetReadInfo).NotStored().TrustedOnly();
}

QString TFileElement::GetName() const
{
    return FileNamePart(mFileName);
}

void TFileElement::SetName(const QString &value)
{
    // Names match without regard to case, so a change of case alone is no
    // new name: nothing renames a file just to change its case.
    if (!IsPlainName(value) || value.compare(GetName(), Qt::CaseInsensitive) == 0)
        return;
    const QFileInfo current(FileNameOnDisk(mFileName));
    // exists() follows links and is false for a dangling one, so the second test lets such a link
    // be renamed too. The same pair of tests below keeps a dangling link from being overwritten.
    if (!current.exists() && !current.isSymLink())
        return;
    const QString folder = current.absolutePath();
    // Never onto another entry, not even one that differs only in case.
    const QFileInfo other(platform::text::PathResolver::entryPath(folder, value));
    if (other.exists() || other.isSymLink())
        return;
    // The rename uses the name found on disk, not the stored spelling. If it fails, mFileName and
    // the record keep their values.
    if (!QDir().rename(current.filePath(), QDir(folder).filePath(value)))
        return;
    // FilePath() is still computed from the old name, so the folder stays as it was written:
    // "docs/a.txt" renamed to "b.txt" becomes "docs/b.txt". The record is then read again under
    // the new name.
    mFileName = FilePath() + value;
    SetReadInfo(true);
}

bool TFileElement::GetExists()
{
    const QFileInfo info(FileNameOnDisk(mFileName));
    return info.exists() && !info.isDir();
}

void TFileElement::SetFileName(const QString &value)
{
    mFileName = value;
}

QString TFileElement::UpperName() const
{
    return GetName().toUpper();
}

QString TFileElement::UpperExt() const
{
    return FileExt().toUpper();
}

QString TFileElement::FilePath() const
{
    return FileFolderPart(mFileName);
}

QString TFileElement::FileExt() const
{
    const qsizetype point = ExtensionPoint(mFileName);
    // Only the last extension counts: "b.tar.gz" gives "gz".
    return point < 0 ? QString() : mFileName.mid(point + 1);
}

void TFileElement::SetFileExt(const QString &value)
{
    const qsizetype point = ExtensionPoint(mFileName);
    QString ext = value;
    // An empty value gets no point, so it removes the extension together with its point: "a.txt"
    // becomes "a".
    if (!ext.isEmpty() && !ext.startsWith(u'.'))
        ext.prepend(u'.');
    mFileName = (point < 0 ? mFileName : mFileName.left(point)) + ext;
}

qint32 TFileElement::FileSize() const
{
    return qint32(std::min<qint64>(mRec.Size, std::numeric_limits<qint32>::max()));
}

double TFileElement::FileTime() const
{
    return DateTimeToDayNumber(mRec.Time);
}

void TFileElement::SetFileTime(double value)
{
    // The record changes even when the file cannot be opened; a number out of range leaves an
    // invalid time there and the disk untouched.
    mRec.Time = DayNumberToDateTime(value);
    if (!mRec.Time.isValid())
        return;
    QFile file(FileNameOnDisk(mFileName));
    // QFile sets times only on an open file, and read-only mode is enough to avoid altering its
    // content.
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(mRec.Time, QFileDevice::FileModificationTime);
}

QString TFileElement::FileTimeString() const
{
    // An invalid time arrives as day 0 and so shows as the date 30.12.1899 without a clock.
    const QDateTime time = DayNumberToDateTime(FileTime());
    QString text = platform::text::formatDate(time.date());
    if (time.time().msecsSinceStartOfDay() != 0)
        text += u' ' + time.time().toString(QStringLiteral("H:mm:ss"));
    return text;
}

void TFileElement::SetFileTimeString(const QString &value)
{
    const QString text = value.trimmed();
    // The first blank ends the date, so the date itself must not contain one.
    const qsizetype blank = text.indexOf(u' ');
    const std::optional<QDate> date = platform::text::parseDate(blank < 0 ? text : text.left(blank));
    if (!date)
        return;
    QTime time(0, 0);
    if (blank >= 0) {
        const QString clock = text.mid(blank + 1).trimmed();
        // Seconds may be left out: "7:05:30" and "7:05" are both accepted. Any other clock text
        // abandons the whole write, the date included.
        time = QTime::fromString(clock, QStringLiteral("H:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(clock, QStringLiteral("H:mm"));
        if (!time.isValid())
            return;
    }
    SetFileTime(DateTimeToDayNumber(QDateTime(*date, time)));
}

void TFileElement::SetAttributes(quint8 value)
{
    mRec.Attr = value;
    const QString disk = FileNameOnDisk(mFileName);
    const QFileInfo info(disk);
    if (!info.exists())
        return;
    const QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileDevice::Permissions now = info.permissions();
    const bool readOnly = (value & faReadOnly) != 0;
    // Read-only takes the write right from everyone, but clearing it gives it back to the owner
    // alone: mode 0664 becomes 0444 and then 0644. Permissions that already fit are not written.
    if (readOnly && (now & writeBits))
        QFile::setPermissions(disk, now & ~writeBits);
    else if (!readOnly && !(now & QFileDevice::WriteOwner))
        QFile::setPermissions(disk, now | QFileDevice::WriteOwner);
}

void TFileElement::SetAttr(TFileAttr bit, bool on)
{
    // The other bits come from the record, so ReadInfo has to come first. With an unread record of
    // 0, turning faHidden on passes 0x02, whose clear read-only bit makes SetAttributes restore
    // the owner's write right on disk.
    SetAttributes(on ? quint8(mRec.Attr | bit) : quint8(mRec.Attr & ~bit));
}

void TFileElement::SetReadInfo(bool value)
{
    if (!value)
        return;
    const QFileInfo info(FileNameOnDisk(mFileName));
    // A missing file resets the record, so old size and time values do not linger.
    mRec = info.exists() ? ReadSearchRec(info) : TSearchRec();
}

// ------------------------------------------------------------ registration

void RegisterFileClasses()
{
    static std::once_flag registered;
    // Threads that arrive during the first call wait until it has finished, so none goes on with a
    // half-filled registry.
    std::call_once(registered, [] {
        const struct
        {
            const TElementClass *cls;
            TClassUse use;
        } classes[] = {
            {&TFileElement::StaticClass(), TClassUse::TrustedOnly},
            {&TDirectoryElement::StaticClass(), TClassUse::TrustedOnly},
            {&TLogicalDriveElement::StaticClass(), TClassUse::TrustedOnly},
            {&TLocalComputerElement::StaticClass(), TClassUse::TrustedOnly},
            {&TTextFileElement::StaticClass(), TClassUse::TrustedOnly},
            {&TTavricUnitElement::StaticClass(), TClassUse::TrustedOnly},
            {&TTavricUnits::StaticClass(), TClassUse::Anywhere},
            {&TFileModel::StaticClass(), TClassUse::Anywhere},
            {&TFilePathModel::StaticClass(), TClassUse::Anywhere},
            {&TFileBasedEntity::StaticClass(), TClassUse::Anywhere},
        };
        for (const auto &entry : classes)
            RegisterElementClass(*entry.cls, entry.use);
    });
}
