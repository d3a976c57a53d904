/*
 * Reads folders and drives into trees of elements. Setting FileName on an outermost folder frees
 * its children, resolves the name and walks the disk recursively through ReadFolder, which creates
 * an element for each entry it accepts. A drive is a folder whose name comes from its letter:
 * Active starts the walk or drops its result. The computer element creates drives but leaves them
 * inactive, so building it reads no folder.
 */
#include "framework/system/E_Files.h"

#include "framework/elements/E_ClassBuilder.h"

#include <QDir>
#include <QFileInfo>

#include <array>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

/// Whether a link's target lies inside the folder walked.
bool LinkStaysInside(const QFileInfo &link, const QString &root)
{
    const QString target = link.canonicalFilePath();
    // An empty target means a dangling link. The added slash keeps "/data" from matching
    // "/database/x"; root "/" is handled apart because it already ends in one.
    return !target.isEmpty() && (root == u"/" ? target.startsWith(u'/') : target.startsWith(root + u'/'));
}

/// The folder a drive letter reads.
QString DriveRoot(QChar letter)
{
#ifdef Q_OS_WIN
    return QString(letter.toUpper()) + QStringLiteral(":\\");
#else
    // This system's one drive is the file-system root, shown as C.
    return letter.toUpper() == u'C' ? QStringLiteral("/") : QString();
#endif
}

} // namespace

// ------------------------------------------------------- TDirectoryElement

NEXOR_IMPLEMENT_CLASS(TDirectoryElement, TFileElement, "E_Files")

void TDirectoryElement::DeclareProperties(TPropertyBuilder<TDirectoryElement> &p)
{
    // Set this before FileName: the walk reads the flag, and changing it later does not list the
    // folder again.
    p.Boolean("DirOnly", &TDirectoryElement::DirOnly, &TDirectoryElement::SetDirOnly);
}

bool TDirectoryElement::GetExists()
{
    return QFileInfo(FileNameOnDisk(FileName())).isDir();
}

void TDirectoryElement::SetFileName(const QString &value)
{
    // Only a folder that is not inside a listed folder reads itself.
    if (FindOwnerByClass(TDirectoryElement::StaticClass()))
        return;
    if (value.compare(FileName(), Qt::CaseInsensitive) == 0)
        return;
    StoreFileName(value);
    // The old children go before the new folder is checked, so a folder that cannot be found
    // leaves an empty list.
    FreeAll();
    if (value.isEmpty())
        return;
    const QFileInfo folder(FileNameOnDisk(value));
    // Link targets are compared in canonical form, so the root must have that form too.
    const QString root = folder.canonicalFilePath();
    if (root.isEmpty() || !folder.isDir())
        return;
    ReadFolder(folder.filePath(), root);
}

void TDirectoryElement::ReadFolder(const QString &diskFolder, const QString &root)
{
    const QDir dir(diskFolder);
    const QDir::Filters filters = mDirOnly
                                      ? QDir::Dirs | QDir::NoDotAndDotDot
                                      : QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // Linked folders are not entered (a link loop would never end), and a
        // linked file counts only when it lies inside the folder walked.
        if (entry.isSymLink() && (entry.isDir() || !LinkStaysInside(entry, root)))
            continue;
        // Children carry the full path, built on the folder's name on disk.
        const QString name = dir.filePath(entry.fileName());
        if (entry.isDir()) {
            auto *sub = new TDirectoryElement;
            sub->SetDirOnly(mDirOnly);
            sub->SetEntry(name, ReadSearchRec(entry));
            // Called directly, not through SetFileName, so that links at any depth are measured
            // against the outermost root instead of this subfolder. DirOnly must be set by now, as
            // the call depends on it.
            sub->ReadFolder(name, root);
            SetNextElement(sub);
            continue;
        }
        if (mDirOnly)
            continue;
        TFileElement *file = new TFileElement;
        file->SetEntry(name, ReadSearchRec(entry));
        // Letter case counts here: only the upper-case extension marks a source unit.
        if (file->FileExt() == QLatin1String(SourceUnitExt)) {
            // The first element was needed to work out the extension. Its replacement takes the
            // name but not the record, which stays empty until ReadInfo.
            delete file;
            file = new TTavricUnitElement;
            file->StoreFileName(name);
        }
        SetNextElement(file);
    }
}

void TDirectoryElement::Forget()
{
    FreeAll();
    StoreFileName(QString());
}

// --------------------------------------------------------------- drives

QString DriveTypeText(int type, QChar letter)
{
    // Indexed by the Windows drive type numbers. Type 2 depends on the letter and is answered
    // below, so the null entry is never reached.
    static const std::array<const char *, 7> texts{"UnKnown",     "not found ", nullptr,   "HD",
                                                   "REMOTE disk", "CDROM",      "RAM Disk"};
    if (type == 2) {
        const QChar upper = letter.toUpper();
        return upper == u'A' || upper == u'B' ? QStringLiteral("Floppy disk")
                                              : QStringLiteral("Removable disk");
    }
    // Guards the array access; an unknown type gives an empty text.
    if (type < 0 || type >= int(texts.size()))
        return QString();
    return QString::fromLatin1(texts[size_t(type)]);
}

QList<TDriveInfo> LogicalDrives()
{
    QList<TDriveInfo> drives;
#ifdef Q_OS_WIN
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit 0 stands for A, bit 1 for B and so on: a mask of 0xC gives drives C and D.
        if (mask & (DWORD(1) << i)) {
            const QChar letter(u'A' + i);
            const std::wstring root = DriveRoot(letter).toStdWString();
            drives.append({letter, int(GetDriveTypeW(root.c_str()))});
        }
    }
#else
    // Type 3 makes DriveTypeText answer "HD".
    drives.append({QChar(u'C'), 3});
#endif
    return drives;
}

NEXOR_IMPLEMENT_CLASS(TLogicalDriveElement, TDirectoryElement, "E_Files")

void TLogicalDriveElement::DeclareProperties(TPropertyBuilder<TLogicalDriveElement> &p)
{
    using T = TLogicalDriveElement;
    p.Char("RootName", &T::RootName, &T::SetRootName);
    // Activating reads the drive's folder.
    p.Boolean("Active", &T::Active, &T::SetActive).NotStored().TrustedOnly();
    p.Integer("DriveType", &T::DriveType).NotStored();
    p.String("DriveTypeString", &T::DriveTypeString).NotStored();
}

QString TLogicalDriveElement::GetName() const
{
    return mName.isEmpty() ? ClassName() : mName;
}

void TLogicalDriveElement::SetRootName(QChar value)
{
    mRootName = value;
    // Type 1, "not found ", remains when no drive matches. The letter is stored as given, and only
    // the comparison uses upper case.
    mDriveType = 1;
    for (const TDriveInfo &drive : LogicalDrives()) {
        if (drive.Letter == value.toUpper())
            mDriveType = drive.Type;
    }
}

void TLogicalDriveElement::SetActive(bool value)
{
    // Activating twice does not read again; to refresh, set Active to false and then to true.
    // RootName must be set first, since the folder is derived from it here and not when the letter
    // changes.
    if (value == mActive)
        return;
    mActive = value;
    if (value)
        SetFileName(DriveRoot(mRootName));
    else
        Forget(); // so that the next activation reads the drive again
}

NEXOR_IMPLEMENT_CLASS(TLocalComputerElement, TOwnerEntity, "E_Files")

void TLocalComputerElement::DeclareProperties(TPropertyBuilder<TLocalComputerElement> &) {}

TLocalComputerElement::TLocalComputerElement()
{
    AddDrives(LogicalDrives());
}

TLocalComputerElement::TLocalComputerElement(const QList<TDriveInfo> &drives)
{
    AddDrives(drives);
}

void TLocalComputerElement::AddDrives(const QList<TDriveInfo> &drives)
{
    for (const TDriveInfo &info : drives) {
        auto *drive = new TLogicalDriveElement;
        drive->SetRootName(info.Letter);
        // Must follow SetRootName, which takes the type from the system and would overwrite the
        // one given. The name comes last because it contains the type text: letter C with type 3
        // becomes "C HD".
        drive->SetDriveType(info.Type);
        drive->SetName(QString(info.Letter) + u' ' + drive->DriveTypeString());
        SetNextElement(drive);
    }
}
