#include "framework/utils/AppPaths.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(GetAppFolder, IsTheProgramsFolderWithSeparator)
{
    const QString folder = GetAppFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(ApplicationFilePath()).canonicalPath());
}

TEST(IsRelativeFileName, KnowsWindowsAndPosixAbsoluteNames)
{
    const std::pair<const char *, bool> cases[] = {
        {"data\\x.nex", true}, {"x.nex", true},     {"\\x", true},      {"C:\\x", false},
        {"c:x", false},        {"\\\\srv\\x", false}, {"/abs/x", false}, {"", true},
    };
    for (const auto &[name, relative] : cases)
        EXPECT_EQ(IsRelativeFileName(QString::fromUtf8(name)), relative) << name;
}

TEST(ExpandAppPath, PutsProgramFolderBeforeRelativeNames)
{
    const QString folder = GetAppFolder();
    EXPECT_EQ(ExpandAppPath(QString()), folder);
    EXPECT_EQ(ExpandAppPath(QStringLiteral("data\\x.nex")), folder + QStringLiteral("data\\x.nex"));
    for (const char *absolute : {"C:\\x", "\\\\srv\\x", "/abs/x"})
        EXPECT_EQ(ExpandAppPath(QString::fromUtf8(absolute)), QString::fromUtf8(absolute));
}

TEST(AddTrailingBackslash, AddsOneSeparatorAndChangesTheArgument)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "/"}, {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {"C:\\data\\", "C:\\data\\"}};
    for (const auto &[in, out] : cases) {
        QString path = QString::fromUtf8(in);
        EXPECT_EQ(AddTrailingBackslash(path), QString::fromUtf8(out));
        EXPECT_EQ(path, QString::fromUtf8(out));
    }
}

TEST(GetAppIniFileName, IsTheProgramNameWithIni)
{
    const QFileInfo ini(GetAppIniFileName());
    EXPECT_EQ(ini.fileName().toUpper(), QFileInfo(ApplicationFilePath()).completeBaseName().toUpper() + ".INI");
}

TEST(GetWindowsFolder, EndsWithSeparator)
{
    EXPECT_TRUE(GetWindowsFolder().endsWith(u'/'));
}

} // namespace
