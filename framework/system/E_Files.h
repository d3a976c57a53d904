#pragma once

#include "framework/elements/Elements.h"

#include <QDateTime>

class QFileInfo;

// The file system as elements: a file, a folder listing its contents as
// children, a drive and the computer with its drives; beside them small
// file-based classes. Names on disk are matched without regard to case and
// nothing here renames a file to change its case. Writing Name, FileTime or
// Attributes acts on the disk, so the classes that do are registered for
// trusted use only.

/// What reading a file's directory entry gives.
struct TSearchRec
{
    QDateTime Time;
    qint64 Size = 0;
    quint8 Attr = 0;
    QString Name;
};

/// Attribute bits of the search record.
enum TFileAttr : quint8 {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20
};

/// The folder part of a file name, ending with its separator ("/", "\" or
/// a drive colon); empty when there is none.
[[nodiscard]] QString FileFolderPart(const QString &name);
/// The file name without its folder.
[[nodiscard]] QString FileNamePart(const QString &name);

/// The search record of an entry already looked up.
[[nodiscard]] TSearchRec ReadSearchRec(const QFileInfo &info);

/// The name of a file on disk: `name` with each component matched without
/// regard to case; components that do not exist are kept as written.
[[nodiscard]] QString FileNameOnDisk(const QString &name);

/// Day numbers (days since 30.12.1899, the time as fraction) of local times.
[[nodiscard]] double DateTimeToDayNumber(const QDateTime &time);
[[nodiscard]] QDateTime DayNumberToDateTime(double day);

/// One file.
class TFileElement : public TOwnerEntity
{
    NEXOR_CLASS(TFileElement)
public:
    TFileElement() = default;

    /// The file name without its folder.
    [[nodiscard]] QString GetName() const override;
    /// Renames the file on disk within its folder; on failure nothing changes.
    void SetName(const QString &value) override;
    /// The name follows from FileName, which is stored instead.
    [[nodiscard]] bool IsNameStored() const override { return false; }

    [[nodiscard]] virtual bool GetExists();
    /// Stores the name (a folder also reads its contents).
    virtual void SetFileName(const QString &value);
    [[nodiscard]] const QString &FileName() const { return mFileName; }

    [[nodiscard]] QString UpperName() const;
    [[nodiscard]] QString UpperExt() const;
    /// The folder part, ending with its separator.
    [[nodiscard]] QString FilePath() const;
    /// The extension without its point; empty when there is none.
    [[nodiscard]] QString FileExt() const;
    /// Replaces the extension in FileName only ("TXT" and ".TXT" alike).
    void SetFileExt(const QString &value);
    /// The size in bytes; a file of 2 GiB or more reads 2³¹−1, the largest
    /// value the published Integer holds.
    [[nodiscard]] qint32 FileSize() const;
    [[nodiscard]] double FileTime() const;
    /// Stores the time and writes it to the file on disk.
    void SetFileTime(double value);
    /// "d.M.yyyy H:mm:ss"; the time is left out at midnight exactly.
    [[nodiscard]] QString FileTimeString() const;
    /// Ignores a text that is no date.
    void SetFileTimeString(const QString &value);
    [[nodiscard]] quint8 Attributes() const { return mRec.Attr; }
    /// Stores the byte and writes it to disk; this system keeps only the
    /// read-only bit there (hidden files are a matter of the name).
    void SetAttributes(quint8 value);
    [[nodiscard]] bool HasAttr(TFileAttr bit) const { return (mRec.Attr & bit) != 0; }
    void SetAttr(TFileAttr bit, bool on);
    /// Writing true reads the search record of FileName from the disk.
    void SetReadInfo(bool value);

    [[nodiscard]] const TSearchRec &SearchRec() const { return mRec; }
    /// Stores the name without reading anything.
    void StoreFileName(const QString &value) { mFileName = value; }
    /// Takes an entry as a folder listing read it, without touching the disk.
    void SetEntry(const QString &fileName, const TSearchRec &rec)
    {
        mFileName = fileName;
        mRec = rec;
    }

private:
    QString mFileName;
    TSearchRec mRec;
};

/// A folder: setting FileName lists its files and subfolders as children,
/// the whole tree below. Links are never followed out of the folder walked,
/// and linked folders are not entered, so a link loop cannot recurse.
class TDirectoryElement : public TFileElement
{
    NEXOR_CLASS(TDirectoryElement)
public:
    TDirectoryElement() = default;

    [[nodiscard]] bool GetExists() override;
    /// Reads the folder; a folder listed inside another ignores the call, and
    /// a name equal to the current one without regard to case reads nothing.
    void SetFileName(const QString &value) override;
    [[nodiscard]] bool DirOnly() const { return mDirOnly; }
    void SetDirOnly(bool value) { mDirOnly = value; }

protected:
    /// Frees the children and forgets the name, so that the next FileName reads again.
    void Forget();

private:
    /// Lists `diskFolder`; `root` is the canonical folder walked.
    void ReadFolder(const QString &diskFolder, const QString &root);

    bool mDirOnly = false;
};

/// The operating system's drive type text of `type` for drive `letter`.
[[nodiscard]] QString DriveTypeText(int type, QChar letter);

/// One drive letter with the drive type the system reports.
struct TDriveInfo
{
    QChar Letter;
    int Type = 0;
};

/// The drives of this computer.
[[nodiscard]] QList<TDriveInfo> LogicalDrives();

class TLogicalDriveElement : public TDirectoryElement
{
    NEXOR_CLASS(TLogicalDriveElement)
public:
    TLogicalDriveElement() = default;

    /// A plain text of its own: writing it renames nothing.
    [[nodiscard]] QString GetName() const override;
    void SetName(const QString &value) override { mName = value; }
    [[nodiscard]] bool IsNameStored() const override { return !mName.isEmpty(); }

    [[nodiscard]] QChar RootName() const { return mRootName; }
    /// Also takes the drive's type from the system.
    void SetRootName(QChar value);
    [[nodiscard]] bool Active() const { return mActive; }
    /// true reads the drive's root folder, false frees what was read.
    void SetActive(bool value);
    [[nodiscard]] int DriveType() const { return mDriveType; }
    void SetDriveType(int value) { mDriveType = value; }
    [[nodiscard]] QString DriveTypeString() const { return DriveTypeText(mDriveType, mRootName); }

private:
    QString mName;
    QChar mRootName;
    bool mActive = false;
    int mDriveType = 1;
};

/// The computer: one inactive drive element per drive.
class TLocalComputerElement : public TOwnerEntity
{
    NEXOR_CLASS(TLocalComputerElement)
public:
    TLocalComputerElement();
    /// The drives given instead of the system's.
    explicit TLocalComputerElement(const QList<TDriveInfo> &drives);

private:
    void AddDrives(const QList<TDriveInfo> &drives);
};

class TTextFileElement : public TFileElement
{
    NEXOR_CLASS(TTextFileElement)
public:
    TTextFileElement() = default;
};

/// The extension of source-unit files, compared letter case included.
inline constexpr char SourceUnitExt[] = "PAS";

/// A source-unit file with a descriptive header: the section
/// "Unit_Description" in settings-file form.
class TTavricUnitElement : public TFileElement
{
    NEXOR_CLASS(TTavricUnitElement)
public:
    TTavricUnitElement() = default;
    /// The key of the header section; empty when absent.
    [[nodiscard]] QString DescriptionValue(const QString &key) const;
};

/// A catalogue of source units.
class TTavricUnits : public TOwnerEntity
{
    NEXOR_CLASS(TTavricUnits)
public:
    TTavricUnits() = default;
    /// The child list of that name, created and appended on first use.
    [[nodiscard]] TOwnerEntity *List(const QString &name);
};

/// A file name split into folder and name.
class TFileModel : public TOwnerEntity
{
    NEXOR_CLASS(TFileModel)
public:
    TFileModel() = default;
    [[nodiscard]] virtual QString GetFileName() const { return mFileName; }
    /// The folder part of FileName, ending with its separator.
    [[nodiscard]] virtual QString GetPath() const;
    virtual void SetFileName(const QString &value) { mFileName = value; }
    /// Replaces the folder part; a separator is added where it lacks.
    virtual void SetPath(const QString &value);

private:
    QString mFileName;
};

class TFilePathModel : public TFileModel
{
    NEXOR_CLASS(TFilePathModel)
public:
    TFilePathModel() = default;
    QString mPath1;
};

/// An entity whose content comes from a file. Error: 0 loaded, 11 no name,
/// 12 no such file, 13 loading failed.
class TFileBasedEntity : public TOwnerEntity
{
    NEXOR_CLASS(TFileBasedEntity)
public:
    TFileBasedEntity() = default;
    [[nodiscard]] virtual QString GetFileName() const { return mFileName; }
    /// Stores the name, loads the file and sets Error.
    virtual void SetFileName(const QString &value);
    /// Reads the content; raises on failure. Does nothing here.
    virtual void LoadFromFile(const QString &fileName);
    [[nodiscard]] qint32 Error() const { return mError; }
    void SetError(qint32 value) { mError = value; }

private:
    QString mFileName;
    qint32 mError = 0;
};

/// Registers the classes of this unit in the class registry; the ones that
/// act on the disk only for trusted use. A second call does nothing.
void RegisterFileClasses();
