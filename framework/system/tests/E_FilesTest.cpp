/*
 * Tests the file elements, the folder tree, the drives, the file models and the file-based entity,
 * mostly through their published properties. Tests that need the disk build their files in a
 * temporary folder with WriteFile, then compare what the elements report with what QFileInfo or
 * QFile sees. Folder tests share the FolderTree fixture and flatten the element tree into sorted
 * relative names. Tables of cases cover name splitting, extension changes, renames, path changes,
 * drive texts and error codes.
 */
#include "framework/system/E_Files.h"

#include "framework/elements/E_Class.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Makes the missing folders on the way, so a test can name a nested file directly. The default
// content is one byte, which the FileSize check in the folder test counts on. A failed ASSERT
// leaves only this helper, not the calling test.
void WriteFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

/// Every element of the tree below `entity`, depth first.
void Walk(TEntity &entity, const std::function<void(TElement &)> &visit)
{
    for (int i = 0; i < entity.GetCount(); ++i) {
        TElement *child = entity.GetElement(i);
        visit(*child);
        if (child->InheritsFrom(TEntity::StaticClass()))
            Walk(*static_cast<TEntity *>(child), visit);
    }
}

// The cast assumes that the whole tree consists of file elements, so this suits folder elements
// only. Sorting makes the result independent of the order in which the disk lists entries; it goes
// by character code, so ".skryta" comes before "P0110.DBF" and that before "gis".
QStringList FileNamesBelow(TEntity &entity, const QString &root)
{
    QStringList names;
    Walk(entity, [&](TElement &e) {
        names.append(QDir(root).relativeFilePath(static_cast<TFileElement &>(e).FileName()));
    });
    names.sort();
    return names;
}

// One file name and the parts expected from it; ext is without its dot and path keeps its trailing
// separator.
struct NameCase
{
    const char *fileName;
    const char *name;
    const char *path;
    const char *ext;
};

class FileNameParts : public ::testing::TestWithParam<NameCase>
{
};

// Works on the text of the name alone; the files need not exist.
TEST_P(FileNameParts, SplitAsStored)
{
    const NameCase &c = GetParam();
    TFileElement file;
    file.SetPropertyAsString("FileName", c.fileName);
    EXPECT_EQ(file.GetPropertyAsString("Name"), QString::fromUtf8(c.name));
    EXPECT_EQ(file.GetPropertyAsString("FilePath"), QString::fromUtf8(c.path));
    EXPECT_EQ(file.GetPropertyAsString("FileExt"), QString::fromUtf8(c.ext));
    EXPECT_EQ(file.GetPropertyAsString("UpperExt"), QString::fromUtf8(c.ext).toUpper());
}

// The cases pin the edges: a dot in a folder name is no extension, only the part after the last
// dot counts, both kinds of slash split the path, and a bare name has an empty path.
INSTANTIATE_TEST_SUITE_P(Names, FileNameParts,
                         ::testing::Values(NameCase{"/d/P0110.DBF", "P0110.DBF", "/d/", "DBF"},
                                           NameCase{"C:\\DATA\\P0110.DBF", "P0110.DBF", "C:\\DATA\\", "DBF"},
                                           NameCase{"/d.x/README", "README", "/d.x/", ""},
                                           NameCase{"/d/mapa.tar.gz", "mapa.tar.gz", "/d/", "gz"},
                                           NameCase{"P0110.dbf", "P0110.dbf", "", "dbf"}));

TEST(E_Files, SizesBeyondTheIntegerPropertyCapAtItsLargestValue)
{
    QTemporaryDir dir;
    // Widened before the shift so that 5 * GiB is computed in 64 bits; it would overflow an int.
    const qint64 GiB = qint64(1) << 30;
    // 2 GiB - 1 is 2147483647 and still fits the property exactly; the next size is the first one
    // that must be capped.
    for (const qint64 size : {2 * GiB - 1, 2 * GiB, 3 * GiB, 5 * GiB}) {
        const QString path = dir.filePath(QStringLiteral("velky.dat"));
        QFile sparse(path);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(size)); // sparse: no disk is used
        sparse.close();
        TFileElement file;
        file.SetFileName(path);
        file.SetReadInfo(true);
        EXPECT_EQ(file.FileSize(), qint32(std::min<qint64>(size, 2147483647))) << size;
        EXPECT_EQ(file.GetPropertyAsInteger("FileSize"), file.FileSize());
    }
}

// Letters outside ASCII must change too, and the extension is part of the upper-cased name.
TEST(E_Files, UpperNameUpperCasesCzechLetters)
{
    TFileElement file;
    file.SetFileName(QStringLiteral("/d/žluťoučký.txt"));
    EXPECT_EQ(file.GetPropertyAsString("UpperName"), QStringLiteral("ŽLUŤOUČKÝ.TXT"));
}

struct ExtCase
{
    const char *fileName;
    const char *ext;
    const char *result;
};

class FileExtWrites : public ::testing::TestWithParam<ExtCase>
{
};

// Writing FileExt changes the element's name and leaves the disk alone, unlike writing Name, which
// renames the file.
TEST_P(FileExtWrites, ChangeOnlyTheStoredName)
{
    const ExtCase &c = GetParam();
    QTemporaryDir dir;
    const QString original = dir.filePath(QString::fromUtf8(c.fileName));
    WriteFile(original);
    TFileElement file;
    file.SetFileName(original);
    file.SetPropertyAsString("FileExt", c.ext);
    EXPECT_EQ(file.FileName(), dir.filePath(QString::fromUtf8(c.result)));
    EXPECT_TRUE(QFileInfo::exists(original)) << "the file on disk keeps its name";
}

// The dot may be given or left out, is added where the name had none, and goes away together with
// an emptied extension.
INSTANTIATE_TEST_SUITE_P(Exts, FileExtWrites,
                         ::testing::Values(ExtCase{"P0110.DBF", "TXT", "P0110.TXT"},
                                           ExtCase{"P0110.DBF", ".TXT", "P0110.TXT"},
                                           ExtCase{"README", "TXT", "README.TXT"},
                                           ExtCase{"P0110.DBF", "", "P0110"}));

// A small tree with one name in three spellings at three depths, a hidden file, a hidden folder
// and an empty folder: eight entries below the root. The counts in the tests below rest on it, so
// a new entry here changes them.
class FolderTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        WriteFile(Path("P0110.DBF"));
        WriteFile(Path("gis/p0110.dbf"));
        WriteFile(Path("gis/plochy/P0110.dbf"));
        WriteFile(Path("gis/.skryty"));
        QDir().mkpath(Path("gis/prazdna"));
        QDir().mkpath(Path(".skryta"));
    }

    [[nodiscard]] QString Path(const QString &relative) const { return mDir.filePath(relative); }

    // The folder is deleted with the fixture, and the fixture is made anew for each test, so
    // changes in one test do not reach another.
    QTemporaryDir mDir;
};

TEST_F(FolderTree, ReadsTheWholeTreeWithHiddenEntries)
{
    TDirectoryElement root;
    root.SetPropertyAsString("FileName", mDir.path());
    // Folders are listed beside their contents, and the empty and hidden ones appear too.
    EXPECT_EQ(FileNamesBelow(root, mDir.path()),
              (QStringList{".skryta", "P0110.DBF", "gis", "gis/.skryty", "gis/p0110.dbf", "gis/plochy",
                           "gis/plochy/P0110.dbf", "gis/prazdna"}));

    // P0110.DBF in its three spellings, at any depth, by a name compared without regard to case.
    int found = 0;
    Walk(root, [&](TElement &e) { found += ElementHasName(&e, QStringLiteral("P0110.DBF")) ? 1 : 0; });
    EXPECT_EQ(found, 3);
    EXPECT_NE(root.FindElementByName(QStringLiteral("p0110.Dbf")), nullptr);

    auto *gis = static_cast<TFileElement *>(root.FindElementByName(QStringLiteral("GIS")));
    ASSERT_NE(gis, nullptr);
    // Comparing the addresses of the class objects checks the exact class; a check by inheritance
    // would accept a derived one too.
    EXPECT_EQ(&gis->ClassType(), &TDirectoryElement::StaticClass());
    EXPECT_TRUE(gis->GetPropertyAsBoolean("AttrDirectory"));
    EXPECT_TRUE(gis->GetExists());
    auto *file = static_cast<TFileElement *>(root.FindElementByName(QStringLiteral("P0110.DBF")));
    // The single byte that WriteFile puts in by default.
    EXPECT_EQ(file->GetPropertyAsInteger("FileSize"), 1);
    EXPECT_FALSE(file->GetPropertyAsBoolean("AttrDirectory"));
    EXPECT_TRUE(file->GetPropertyAsBoolean("Exists"));
}

TEST_F(FolderTree, DirOnlyHoldsOnlyVisibleFolders)
{
    TDirectoryElement root;
    // Set before the name, because assigning the name is what reads the folder.
    root.SetPropertyAsBoolean("DirOnly", true);
    root.SetFileName(mDir.path());
    EXPECT_EQ(FileNamesBelow(root, mDir.path()), (QStringList{"gis", "gis/plochy", "gis/prazdna"}));
    Walk(root, [](TElement &e) {
        EXPECT_EQ(&e.ClassType(), &TDirectoryElement::StaticClass());
        // The setting must be handed down to the folders made while reading, or their own listings
        // would hold files.
        EXPECT_TRUE(static_cast<TDirectoryElement &>(e).DirOnly());
    });
}

// Names that differ only in case mean the same folder, so a second assignment must neither read
// again nor change the stored spelling.
TEST_F(FolderTree, SameFolderInAnotherCaseIsReadOnce)
{
    const QString upper = Path(QStringLiteral("GIS"));
    TDirectoryElement folder;
    folder.SetFileName(upper); // found on disk as "gis"
    // The direct children only: .skryty, p0110.dbf, plochy and prazdna.
    EXPECT_EQ(folder.GetCount(), 4);
    // Serves as a probe: if the folder were read again, the count would become 5.
    WriteFile(Path("gis/novy.txt"));
    folder.SetFileName(Path(QStringLiteral("gis")));
    EXPECT_EQ(folder.GetCount(), 4) << "the folder was not read again";
    EXPECT_EQ(folder.FileName(), upper);
}

// A folder element that came out of a listing keeps the name the listing gave it.
TEST_F(FolderTree, ListedFolderIgnoresNewNames)
{
    TDirectoryElement root;
    root.SetFileName(mDir.path());
    auto *gis = static_cast<TDirectoryElement *>(root.FindElementByName(QStringLiteral("gis")));
    ASSERT_NE(gis, nullptr);
    const QString before = gis->FileName();
    const int count = gis->GetCount();
    // plochy holds one entry and gis holds four, so a name that was accepted would show in the
    // count as well.
    gis->SetPropertyAsString("FileName", Path("gis/plochy"));
    EXPECT_EQ(gis->FileName(), before);
    EXPECT_EQ(gis->GetCount(), count);
}

TEST_F(FolderTree, LinksNeverLeadOutOfTheFolder)
{
    QTemporaryDir outside;
    WriteFile(outside.filePath("P0110.DBF"));
    // Five links follow: to a folder outside, to a file outside, to the root itself, to a file
    // inside, and to nothing. Following the one to the root would make the walk endless.
    ASSERT_TRUE(QFile::link(outside.path(), Path("gis/ven")));
    ASSERT_TRUE(QFile::link(outside.filePath("P0110.DBF"), Path("gis/cizi.dbf")));
    ASSERT_TRUE(QFile::link(mDir.path(), Path("gis/smycka")));
    ASSERT_TRUE(QFile::link(Path("P0110.DBF"), Path("gis/odkaz.dbf")));
    ASSERT_TRUE(QFile::link(Path("nikde"), Path("gis/mrtvy.dbf")));

    TDirectoryElement root;
    root.SetFileName(mDir.path());
    const QStringList names = FileNamesBelow(root, mDir.path());
    EXPECT_TRUE(names.contains("gis/odkaz.dbf")) << "a link inside the folder counts";
    for (const char *name : {"gis/ven", "gis/cizi.dbf", "gis/smycka", "gis/mrtvy.dbf"})
        EXPECT_FALSE(names.contains(QLatin1String(name))) << name;
    // The eight entries of the fixture and the one link that stays inside.
    EXPECT_EQ(names.size(), 9);
}

// The extension alone decides the class: both files carry the same kind of header, but only ".PAS"
// gives a unit element.
TEST_F(FolderTree, SourceUnitsOnlyWithTheUpperCaseExtension)
{
    // Settings files are Windows-1250 on disk.
    WriteFile(Path("zdroje/Evidence.PAS"),
              platform::text::encode(1250, u"[Unit_Description]\r\nDescription=Evidence porostů\r\n"
                                           u"Version=2.1\r\nTopic=Lesy\r\n"));
    WriteFile(Path("zdroje/Pomocne.pas"), "[Unit_Description]\r\nDescription=x\r\n");
    TDirectoryElement folder;
    folder.SetFileName(Path("zdroje"));
    TElement *unit = folder.FindElementByName(QStringLiteral("Evidence.PAS"));
    TElement *plain = folder.FindElementByName(QStringLiteral("Pomocne.pas"));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(&unit->ClassType(), &TTavricUnitElement::StaticClass());
    EXPECT_EQ(&plain->ClassType(), &TFileElement::StaticClass());
    // The last letter is outside ASCII, so this also shows that the header is decoded from
    // Windows-1250.
    EXPECT_EQ(unit->GetPropertyAsString("Description"), QStringLiteral("Evidence porostů"));
    EXPECT_EQ(unit->GetPropertyAsString("Version"), QStringLiteral("2.1"));
    EXPECT_EQ(unit->GetPropertyAsString("Topic"), QStringLiteral("Lesy"));
    // The header has no Admin key; a missing key reads as an empty string.
    EXPECT_EQ(unit->GetPropertyAsString("Admin"), QString());
    // The write is accepted and dropped, so the next read gives the file's own text again.
    unit->SetPropertyAsString("Description", "jiný");
    EXPECT_EQ(unit->GetPropertyAsString("Description"), QStringLiteral("Evidence porostů"));
}

// A folder that is not there is no error: the element is just empty and reports that it does not
// exist.
TEST_F(FolderTree, MissingFolderYieldsNoChildren)
{
    TDirectoryElement folder;
    folder.SetFileName(Path("neni"));
    EXPECT_EQ(folder.GetCount(), 0);
    EXPECT_FALSE(folder.GetExists());
}

// One attempt to write Name; renamed tells whether the file on disk should follow.
struct RenameCase
{
    const char *label;
    const char *newName;
    bool renamed;
};

class Renames : public ::testing::TestWithParam<RenameCase>
{
};

TEST_P(Renames, WritingNameRenamesWithinTheFolder)
{
    const RenameCase &c = GetParam();
    QTemporaryDir dir;
    WriteFile(dir.filePath("P0110.DBF"), "data");
    WriteFile(dir.filePath("obsazeny.dbf"), "jina");
    TFileElement file;
    // From here the element's spelling differs from the disk's, so a rename has to find the real
    // file first, and a refused one has to leave the element with the spelling it was given.
    file.SetFileName(dir.filePath("p0110.dbf")); // the disk holds it upper-cased
    file.SetName(QString::fromUtf8(c.newName));
    if (c.renamed) {
        EXPECT_EQ(file.FileName(), dir.filePath(QString::fromUtf8(c.newName)));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("P0110.DBF")));
        // The size of "data", read under the new name.
        EXPECT_EQ(file.FileSize(), 4) << "the search record follows the new name";
    } else {
        EXPECT_EQ(file.FileName(), dir.filePath("p0110.dbf"));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("P0110.DBF")));
    }
    // Checked after each case, since a rename onto an occupied name could destroy the other file's
    // content.
    QFile other(dir.filePath("obsazeny.dbf"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("jina")) << "no other file is ever replaced";
}

// Refused are an empty name, a name with a folder in it, a name that differs from the present one
// only in case, and one that another file holds in any spelling.
INSTANTIATE_TEST_SUITE_P(Names, Renames,
                         ::testing::Values(RenameCase{"new name", "P0111.DBF", true},
                                           RenameCase{"case only", "P0110.dbf", false},
                                           RenameCase{"onto another file", "OBSAZENY.DBF", false},
                                           RenameCase{"out of the folder", "../P0110.DBF", false},
                                           RenameCase{"empty", "", false}),
                         [](const auto &info) {
                             QString label = QString::fromUtf8(info.param.label);
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces of the labels must go.
                             label.replace(u' ', u'_');
                             return label.toStdString();
                         });

TEST(E_Files, FileTimeGoesToDiskAndBack)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("a.txt"));
    TFileElement file;
    file.SetFileName(dir.filePath("a.txt"));
    file.SetPropertyAsString("FileTimeString", "24.12.2020 18:30:05");
    // Checked through QFileInfo, so the time must have reached the disk and not just the element.
    EXPECT_EQ(QFileInfo(dir.filePath("a.txt")).lastModified(),
              QDateTime(QDate(2020, 12, 24), QTime(18, 30, 5)));
    // Reads the file's data again, so the text below comes from the disk and not from the value
    // just written.
    file.SetPropertyAsBoolean("ReadInfo", true);
    EXPECT_EQ(file.GetPropertyAsString("FileTimeString"), QStringLiteral("24.12.2020 18:30:05"));

    // February has no 31st day, so this has the right form but is no date; the next text is no
    // date in form either.
    file.SetPropertyAsString("FileTimeString", "31.2.2020 10:00");
    file.SetPropertyAsString("FileTimeString", "zítra");
    EXPECT_EQ(file.FileTimeString(), QStringLiteral("24.12.2020 18:30:05"))
        << "texts that do not parse are ignored";

    file.SetFileTimeString(QStringLiteral("1.1.2021"));
    EXPECT_EQ(file.FileTimeString(), QStringLiteral("1.1.2021")) << "midnight shows the date alone";
    // The time is a number of days: 44197 whole days lie between 30 December 1899 and 1 January
    // 2021, and midnight adds no fraction.
    EXPECT_DOUBLE_EQ(file.FileTime(), 44197.0);
}

// Size, time and attributes read as zero before any reading, and the size stays zero when the
// reading finds no file.
TEST(E_Files, NeverReadFileGivesZeroValues)
{
    TFileElement file;
    file.SetFileName(QStringLiteral("/nikde/P0110.DBF"));
    EXPECT_EQ(file.FileSize(), 0);
    EXPECT_EQ(file.FileTime(), 0.0);
    EXPECT_EQ(file.Attributes(), 0);
    EXPECT_FALSE(file.GetExists());
    file.SetReadInfo(true);
    EXPECT_EQ(file.FileSize(), 0);
}

TEST(E_Files, ReadOnlyBitReachesTheDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    WriteFile(path);
    TFileElement file;
    file.SetFileName(path);
    file.SetReadInfo(true);
    EXPECT_FALSE(file.GetPropertyAsBoolean("AttrReadOnly"));
    file.SetPropertyAsBoolean("AttrReadOnly", true);
    // Setting the attribute must take the owner's write permission away on disk.
    EXPECT_FALSE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    file.SetReadInfo(true);
    // Read again from the disk; the exact comparison also shows that no other bit is set.
    EXPECT_EQ(file.Attributes(), faReadOnly);
    // Writing the whole number 0 clears the read-only bit and must give the write permission back.
    file.SetPropertyAsInteger("Attributes", 0);
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    file.SetPropertyAsBoolean("AttrDirectory", true);
    EXPECT_FALSE(file.HasAttr(faDirectory)) << "read only";
}

// Type 2 is the only one whose text depends on the letter: A and B, in either case, are floppy
// disks and other letters removable ones. Numbers outside 0 to 6 give an empty text.
TEST(E_Files, DriveTypeTexts)
{
    const struct
    {
        int type;
        char letter;
        const char *text;
    } cases[] = {{0, 'C', "UnKnown"},
                 {1, 'C', "not found "},
                 {2, 'A', "Floppy disk"},
                 {2, 'b', "Floppy disk"},
                 {2, 'E', "Removable disk"},
                 {3, 'C', "HD"},
                 {4, 'N', "REMOTE disk"},
                 {5, 'D', "CDROM"},
                 {6, 'R', "RAM Disk"},
                 {7, 'C', ""},
                 {-1, 'C', ""}};
    for (const auto &c : cases)
        EXPECT_EQ(DriveTypeText(c.type, QChar(c.letter)), QLatin1String(c.text)) << c.type << c.letter;
}

TEST(E_Files, ComputerNamesItsDrives)
{
    // A given list of drives makes the result independent of the machine; the default constructor
    // further down asks the real system, so only a minimum can be checked there.
    TLocalComputerElement computer({{QChar(u'C'), 3}, {QChar(u'D'), 5}});
    ASSERT_EQ(computer.GetCount(), 2);
    EXPECT_EQ(computer.GetElement(0)->GetName(), QStringLiteral("C HD"));
    EXPECT_EQ(computer.GetElement(1)->GetName(), QStringLiteral("D CDROM"));
    // A drive is listed without being activated, so making the computer element does not open its
    // drives.
    EXPECT_FALSE(computer.GetElement(0)->GetPropertyAsBoolean("Active"));
    EXPECT_EQ(computer.GetElement(0)->GetPropertyAsString("RootName"), QStringLiteral("C"));

    TLocalComputerElement system;
    EXPECT_GE(system.GetCount(), 1);
}

// Activating a drive that has no readable root leaves it empty and raises no error, and its name
// is free text that touches no file.
TEST(E_Files, DriveWithoutRootReadsNothing)
{
    TLogicalDriveElement drive;
    drive.SetPropertyAsString("RootName", "Q");
    drive.SetName(QStringLiteral("Q síť"));
    drive.SetActive(true);
    EXPECT_EQ(drive.GetCount(), 0);
    EXPECT_EQ(drive.GetName(), QStringLiteral("Q síť")) << "a drive's name is its own text";
    drive.SetActive(false);
    EXPECT_FALSE(drive.Active());
}

// A start name, the folder written to Path, the full name expected after it, and what Path then
// reads.
struct PathCase
{
    const char *fileName;
    const char *path;
    const char *result;
    const char *readBack;
};

class FileModelPaths : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(FileModelPaths, PathReplacesTheFolder)
{
    const PathCase &c = GetParam();
    TFilePathModel model;
    model.SetPropertyAsString("FileName", c.fileName);
    model.SetPropertyAsString("Path", c.path);
    EXPECT_EQ(model.GetPropertyAsString("FileName"), QString::fromUtf8(c.result));
    EXPECT_EQ(model.GetPropertyAsString("Path"), QString::fromUtf8(c.readBack));
}

// A missing trailing separator is added, so "/gis" and "/gis/" end the same, and Path reads back
// with it. A name without a folder simply gets the new one in front.
INSTANTIATE_TEST_SUITE_P(Paths, FileModelPaths,
                         ::testing::Values(PathCase{"/data/P0110.DBF", "/gis", "/gis/P0110.DBF", "/gis/"},
                                           PathCase{"/data/P0110.DBF", "/gis/", "/gis/P0110.DBF", "/gis/"},
                                           PathCase{"C:\\zuv\\LHC.NEX", "D:\\x\\", "D:\\x\\LHC.NEX",
                                                    "D:\\x\\"},
                                           PathCase{"LHC.NEX", "/d", "/d/LHC.NEX", "/d/"}));

// Stands in for a real loader: it fails for one file name and otherwise records the name it was
// given.
class LoadingEntity : public TFileBasedEntity
{
public:
    void LoadFromFile(const QString &fileName) override
    {
        if (fileName.endsWith(QLatin1String("vadny.nex")))
            throw std::runtime_error("vadný soubor");
        mLoaded = fileName;
    }
    QString mLoaded;
};

TEST(E_Files, FileBasedEntityErrorCodes)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("Dobry.NEX"));
    WriteFile(dir.filePath("vadny.nex"));
    LoadingEntity entity;
    // The cases run in order on one entity, so each assignment must overwrite the code the
    // previous one left. The folder itself gives 12, just like the missing file.
    const struct
    {
        QString name;
        int error;
    } cases[] = {{QString(), 11},
                 {dir.filePath("chybi.nex"), 12},
                 {dir.path(), 12},
                 {dir.filePath("dobry.nex"), 0},
                 {dir.filePath("vadny.nex"), 13}};
    for (const auto &c : cases) {
        entity.SetPropertyAsString("FileName", c.name);
        EXPECT_EQ(entity.GetPropertyAsInteger("Error"), c.error) << c.name.toStdString();
        // The name reads back as it was written, whatever the error and whatever the spelling on
        // disk.
        EXPECT_EQ(entity.GetFileName(), c.name);
    }
    // Still the fourth case's file: the fifth threw before recording its name.
    EXPECT_EQ(entity.mLoaded, dir.filePath("Dobry.NEX")) << "loaded under its name on disk";
}

TEST(E_Files, CatalogueListsAreMadeOnce)
{
    TTavricUnits units;
    TElement *admins = GetObjectPropByName(&units, QStringLiteral("Admins"));
    ASSERT_NE(admins, nullptr);
    // The second read must give the same object; a new list for each read would lose what was put
    // into the first.
    EXPECT_EQ(GetObjectPropByName(&units, QStringLiteral("Admins")), admins);
    // The property and the element it returns are named differently: TechTopics gives the list
    // "Tech topics".
    EXPECT_EQ(GetObjectPropByName(&units, QStringLiteral("TechTopics"))->GetName(),
              QStringLiteral("Tech topics"));
    // Only the two lists asked for exist; Topics and Units are not made until they are read.
    EXPECT_EQ(units.GetCount(), 2);
}

TEST(E_Files, ClassesThatTouchTheDiskAreForTrustedUseOnly)
{
    RegisterFileClasses();
    // Called twice on purpose: a repeated registration must do no harm, and the lookups below must
    // still give the same class objects.
    RegisterFileClasses();
    for (const TElementClass *cls :
         {&TFileElement::StaticClass(), &TDirectoryElement::StaticClass(),
          &TLogicalDriveElement::StaticClass(), &TLocalComputerElement::StaticClass(),
          &TTavricUnitElement::StaticClass(), &TTextFileElement::StaticClass()}) {
        EXPECT_EQ(FindElementClass(cls->ClassName()), cls);
        EXPECT_FALSE(IsClassUsableUntrusted(*cls)) << cls->ClassName().toStdString();
    }
    EXPECT_TRUE(IsClassUsableUntrusted(TFileModel::StaticClass()));
    // The class itself may be used, while its FileName property, the one that loads a file, is
    // declared TrustedOnly.
    EXPECT_TRUE(IsClassUsableUntrusted(TFileBasedEntity::StaticClass()));
}

} // namespace
