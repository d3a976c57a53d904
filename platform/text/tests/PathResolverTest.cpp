#include "platform/text/PathResolver.h"
#include "platform/text/Places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(PathResolver, WindowsPathsLandUnderTheRootAndMatchExistingCase)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    touch(root + "/zuv/Data/ZDROJ/Oddeleni.DB");
    touch(root + "/other/x.ini");

    PathResolver resolver(root);
    resolver.mapDrive(u'd', root + "/other");

    struct Case { QString path; QString base; QString expected; };
    const Case cases[] = {
        {R"(\zuv\data\zdroj)", {}, root + "/zuv/Data/ZDROJ"},
        {R"(C:\ZUV\DATA\ZDROJ\ODDELENI.DB)", {}, root + "/zuv/Data/ZDROJ/Oddeleni.DB"},
        {R"(c:\zuv\data\nove\novy.db)", {}, root + "/zuv/Data/nove/novy.db"},
        {R"(D:\X.INI)", {}, root + "/other/x.ini"},
        {R"(\\server\share\f.txt)", {}, root + "/server/share/f.txt"},
        {R"(zdroj\oddeleni.db)", root + "/zuv/data", root + "/zuv/data/zdroj/oddeleni.db"},
        {R"(zdroj\oddeleni.db)", root + "/zuv/Data", root + "/zuv/Data/ZDROJ/Oddeleni.DB"},
        {R"(..\other\X.INI)", root + "/zuv", root + "/other/x.ini"},
        {root + "/zuv/DATA/zdroj", {}, root + "/zuv/Data/ZDROJ"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolver.resolve(c.path, c.base), c.expected) << c.path.toStdString();
}

TEST(PathResolver, AbsoluteInEitherWorld)
{
    EXPECT_TRUE(PathResolver::isAbsolute(QStringLiteral("C:\\x")));
    EXPECT_TRUE(PathResolver::isAbsolute(QStringLiteral("\\\\srv\\x")));
    EXPECT_TRUE(PathResolver::isAbsolute(QStringLiteral("/abs/x")));
    EXPECT_FALSE(PathResolver::isAbsolute(QStringLiteral("data\\x.nex")));
}

TEST(Places, SettingsBesideTheSuiteOnlyWhenWritable)
{
    QTemporaryDir tmp;
    const QString suite = tmp.path() + "/suite";
    QDir().mkpath(suite);
    touch(suite + "/VQV.INI");
    Places places(suite, tmp.path() + "/config", tmp.path() + "/data");
    EXPECT_EQ(places.settingsFile(QStringLiteral("vqv.ini")), suite + "/VQV.INI");
    EXPECT_EQ(places.workFolder(), tmp.path() + "/data");
    EXPECT_TRUE(QDir(tmp.path() + "/data").exists());

    Places missing(tmp.path() + "/not-there", tmp.path() + "/config", tmp.path() + "/data");
    EXPECT_EQ(missing.settingsFolder(), tmp.path() + "/config");
}

TEST(Places, TheSuiteFolderIsTheProgramsUnlessTheEnvironmentNamesOne)
{
    qunsetenv("LESNISADA_SUITE_DIR");
    EXPECT_EQ(Places::suiteFolderOf(QStringLiteral("/opt/lesnisada/bin")), QStringLiteral("/opt/lesnisada/bin"));
    qputenv("LESNISADA_SUITE_DIR", "testdata/sample");
    EXPECT_EQ(Places::suiteFolderOf(QStringLiteral("/opt/lesnisada/bin")),
              QDir::current().absoluteFilePath(QStringLiteral("testdata/sample")));
    qunsetenv("LESNISADA_SUITE_DIR");
}

TEST(Places, DrivePathsLeadUnderTheRootTheEnvironmentNames)
{
    qunsetenv("LESNISADA_DRIVE_ROOT");
    EXPECT_EQ(Places::driveRoot(), QDir::rootPath());
    qputenv("LESNISADA_DRIVE_ROOT", "testdata/sample");
    const QString root = QDir::current().absoluteFilePath(QStringLiteral("testdata/sample"));
    EXPECT_EQ(Places::driveRoot(), root);
    EXPECT_EQ(PathResolver(Places::driveRoot()).resolve(QStringLiteral("C:\\zuv\\data")), root + QStringLiteral("/zuv/data"));
    qunsetenv("LESNISADA_DRIVE_ROOT");
}
