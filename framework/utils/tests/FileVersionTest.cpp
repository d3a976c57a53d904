#include "framework/utils/FileVersion.h"

#include "framework/utils/AppPaths.h"

#include "SuiteVersion.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(TFileVersion, StartsWithEmptyFileNameError)
{
    const TFileVersion version;
    EXPECT_EQ(version.Error(), QStringLiteral("Empty FileName"));
    EXPECT_EQ(version.MajorVersion(), 0);
    EXPECT_TRUE(version.FileVersion().isEmpty());
}

TEST(TFileVersion, RunningProgramGivesBuildData)
{
    TFileVersion version;
    version.SetFileName(ApplicationFilePath());
    EXPECT_EQ(version.FileName(), ApplicationFilePath());
    EXPECT_TRUE(version.Error().isEmpty());
    EXPECT_EQ(version.MajorVersion(), SUITE_VERSION_MAJOR);
    EXPECT_EQ(version.MinorVersion(), SUITE_VERSION_MINOR);
    EXPECT_EQ(version.Release(), SUITE_VERSION_RELEASE);
    EXPECT_EQ(version.Build(), SUITE_VERSION_BUILD);
    EXPECT_EQ(version.FileVersion(), QStringLiteral(SUITE_VERSION_TEXT));
    EXPECT_EQ(version.ProductName(), QStringLiteral(SUITE_PRODUCT_NAME));
    EXPECT_EQ(version.CompanyName(), QStringLiteral(SUITE_COMPANY_NAME));
    EXPECT_EQ(version.LegalCopyright(), QStringLiteral(SUITE_LEGAL_COPYRIGHT));
    EXPECT_FALSE(version.Language().isEmpty());
    EXPECT_TRUE(version.InfoString(QStringLiteral("NoSuchKey")).isEmpty());
}

TEST(TFileVersion, SameBaseNameCountsAsTheRunningProgram)
{
    TFileVersion version;
    const QString name = QFileInfo(ApplicationFilePath()).completeBaseName() + QStringLiteral(".exe");
    version.SetFileName(name);
    EXPECT_EQ(version.FileName(), name);
    EXPECT_TRUE(version.Error().isEmpty());
}

TEST(TFileVersion, OtherFileHasNoVersionData)
{
    TFileVersion version;
    version.SetFileName(ApplicationFilePath());
    version.SetFileName(QStringLiteral("/etc/hostname"));
    EXPECT_EQ(version.FileName(), QStringLiteral("/etc/hostname"));
    EXPECT_EQ(version.Error(), QStringLiteral("InfoSize=0"));
    EXPECT_TRUE(version.FileVersion().isEmpty());
    EXPECT_EQ(version.MajorVersion(), 0);
    EXPECT_EQ(version.FileFlagsMask(), 0U);
    EXPECT_TRUE(version.Language().isEmpty());
}

} // namespace
