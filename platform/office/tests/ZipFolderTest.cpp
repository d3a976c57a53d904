#include "platform/office/ZipFolder.h"

#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

namespace {

using platform::office::zipFolder;
using platform::office::ZipFolderOptions;

void Zapis(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Obsah(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A progress report that asks to stop at once.
class Zastav : public platform::ui::Progress
{
public:
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &) override {}
    [[nodiscard]] bool cancelRequested() const override { return true; }
};

/// A data folder with tables, a sub-folder tree, an empty folder, packed
/// kinds, our lock file and a link out of the folder.
class ZipFolder : public ::testing::Test
{
protected:
    ZipFolder()
    {
        Zapis(Data(QStringLiteral("A.DB")), QByteArray(20000, 'a'));
        Zapis(Data(QStringLiteral("sub/B.txt")), QByteArray("Žluťoučký kůň\n").repeated(50));
        Zapis(Data(QStringLiteral("sub/deep/c.gif")), QByteArray("GIF89a").repeated(100));
        Zapis(Data(QStringLiteral("x.ZIP")), QByteArray(3000, 'z'));
        Zapis(Data(QStringLiteral("VQV.LCK")), QByteArray("1234\n"));
        QDir().mkpath(Data(QStringLiteral("empty")));
        Zapis(mJinde.filePath(QStringLiteral("secret.txt")), "outside");
        QFile::link(mJinde.path(), Data(QStringLiteral("link")));
        mVolby.storedSuffixes = {QStringLiteral("gif"), QStringLiteral("zip")};
        mVolby.leftOut = {QStringLiteral("VQV.LCK")};
    }
    [[nodiscard]] QString Data(const QString &name = {}) const { return mKoren.filePath(QStringLiteral("data/") + name); }

    /// Every entry as "name method crc-matches", then what the archive's
    /// own test found (Python's zipfile, an independent reader).
    static QStringList Vypis(const QString &archiv, const QString &slozka)
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return {};
        const char *skript = R"(import os, sys, zipfile, zlib
z = zipfile.ZipFile(sys.argv[1])
for i in z.infolist():
    ok = i.is_dir() or zlib.crc32(open(os.path.join(sys.argv[2], i.filename), 'rb').read()) == i.CRC
    print(i.filename, i.compress_type, int(ok))
print('test', z.testzip())
)";
        QProcess proces;
        proces.start(python, {QStringLiteral("-c"), QString::fromLatin1(skript), archiv, slozka});
        proces.waitForFinished(60000);
        return QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir mKoren;
    QTemporaryDir mJinde;
    ZipFolderOptions mVolby;
};

TEST_F(ZipFolder, EveryFileAndFolderIsPackedUnderItsRelativePathWithTheSameBytes)
{
    const QString archiv = mKoren.filePath(QStringLiteral("zaloha/ZorvanData.zip"));
    QDir().mkpath(QFileInfo(archiv).path());
    ASSERT_EQ(zipFolder(Data(), archiv, mVolby, nullptr), 0);
    const QStringList vypis = Vypis(archiv, Data());
    if (vypis.isEmpty())
        GTEST_SKIP() << "python3 is needed to read the archive independently";
    // Stored (0) for the packed kinds and folders, deflated (8) for the others;
    // neither the lock file nor the link out of the folder.
    EXPECT_EQ(vypis, (QStringList{"A.DB 8 1", "empty/ 0 1", "sub/ 0 1", "sub/B.txt 8 1", "sub/deep/ 0 1",
                                  "sub/deep/c.gif 0 1", "x.ZIP 0 1", "test None"}));
}

TEST_F(ZipFolder, EmptyFilesArePackedWhateverTheirNumber)
{
    // Spread by size alone, empty files all landed on the first part and a
    // part without files was never written: the run failed.
    for (int pocet : {1, 2, 3, 5, 9}) {
        QTemporaryDir koren;
        QStringList ocekavano;
        for (int i = 0; i < pocet; ++i) {
            const QString jmeno = QStringLiteral("E%1.MB").arg(i);
            Zapis(koren.filePath(QStringLiteral("data/") + jmeno), {});
            ocekavano.append(jmeno + QStringLiteral(" 8 1"));
        }
        ocekavano.append(QStringLiteral("test None"));
        const QString archiv = koren.filePath(QStringLiteral("ZorvanData.zip"));
        QString proc;
        ASSERT_EQ(zipFolder(koren.filePath(QStringLiteral("data")), archiv, mVolby, nullptr, &proc), 0)
            << pocet << ' ' << proc.toStdString();
        const QStringList vypis = Vypis(archiv, koren.filePath(QStringLiteral("data")));
        if (vypis.isEmpty())
            GTEST_SKIP() << "python3 is needed to read the archive independently";
        EXPECT_EQ(vypis, ocekavano) << pocet;
    }
}

TEST_F(ZipFolder, AnArchiveInsideTheFolderDoesNotPackItself)
{
    const QString archiv = Data(QStringLiteral("ZorvanData.zip"));
    Zapis(archiv, "an earlier archive");
    ASSERT_EQ(zipFolder(Data(), archiv, mVolby, nullptr), 0);
    const QStringList vypis = Vypis(archiv, Data());
    if (vypis.isEmpty())
        GTEST_SKIP() << "python3 is needed to read the archive independently";
    EXPECT_EQ(vypis.filter(QStringLiteral("ZorvanData")), QStringList());
    EXPECT_EQ(vypis.last(), QStringLiteral("test None"));
}

TEST_F(ZipFolder, ACancelledOrFailedRunLeavesTheEarlierArchiveAndNoPartialFile)
{
    const QString slozka = mKoren.filePath(QStringLiteral("zaloha"));
    const QString archiv = slozka + QStringLiteral("/ZorvanData.zip");
    Zapis(archiv, "an earlier archive");
    Zastav zastav;
    QString proc;
    EXPECT_EQ(zipFolder(Data(), archiv, mVolby, &zastav, &proc), ZIP_ER_CANCELLED);
    EXPECT_FALSE(proc.isEmpty());
    EXPECT_EQ(Obsah(archiv), QByteArray("an earlier archive"));
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("ZorvanData.zip")});

    EXPECT_NE(zipFolder(Data(), mKoren.filePath(QStringLiteral("missing/ZorvanData.zip")), mVolby, nullptr), 0);
    EXPECT_FALSE(QFileInfo::exists(mKoren.filePath(QStringLiteral("missing"))));
}

} // namespace
