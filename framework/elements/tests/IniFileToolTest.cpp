/*
 * Tests an ini-file tool through a fixture that points it at a file in a temporary folder and
 * gives it a section, an ident and a default value. The file tests write a file or leave it
 * missing, then read it back as a single value or as one of two list views. One test uses the
 * configuration folder instead, and the last checks which classes untrusted scripts may use.
 */
#include "framework/elements/T_type.h"

#include "framework/tests/TestWorld.h"
#include "framework/utils/AppPaths.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"
#include "framework/elements/FrameworkClasses.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class IniFileTool : public ::testing::Test
{
protected:
    IniFileTool()
    {
        RegisterFrameworkClasses();
        // This only composes a path. No file exists until a test writes one or the tool creates
        // it.
        mFile = mDir.filePath(QStringLiteral("nastaveni.ini"));
        mTool.SetFileName(mFile);
        mTool.SetSection(QStringLiteral("Oddíl"));
        mTool.SetIdent(QStringLiteral("Klíč"));
        mTool.SetDefaultValue(QStringLiteral("výchozí"));
    }
    // A failed ASSERT_TRUE returns from this helper only, so the calling test is marked failed but
    // goes on. The bytes are flushed when `file` closes at the end of the scope.
    void WriteFile(const QByteArray &bytes)
    {
        QFile file(mFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir mDir;
    QString mFile;
    TIniFileTool mTool;
};

TEST_F(IniFileTool, MissingFileReadsEmptyAndAValueCreatesNoFile)
{
    // An ident gets the default value only when the file exists but lacks it, as the next test
    // shows; without a file the result is empty.
    EXPECT_EQ(mTool.Value(), QString());
    EXPECT_EQ(mTool.IdentsElement(), nullptr);
    mTool.SetPropertyAsString(QStringLiteral("Value"), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(mFile));
}

TEST_F(IniFileTool, ValuesElementCreatesTheFile)
{
    TStringListElement list;
    list.AddNameValue(QStringLiteral("Klíč"), QStringLiteral("hodnota"));
    mTool.SetValuesElement(&list);
    ASSERT_TRUE(QFile::exists(mFile));
    EXPECT_EQ(mTool.Value(), QStringLiteral("hodnota"));
    mTool.SetIdent(QStringLiteral("Chybí"));
    EXPECT_EQ(mTool.Value(), QStringLiteral("výchozí"));
}

TEST_F(IniFileTool, SectionReadsAsIdentsAndAsValues)
{
    // The í is the single byte ED, not a UTF-8 pair, so the section is found only if the file is
    // decoded by a one-byte code page.
    WriteFile("[Odd\xEDl]\r\na=1\r\nb=x=2\r\nc=jen\r\n");
    TStringListElement *idents = mTool.IdentsElement();
    ASSERT_NE(idents, nullptr);
    EXPECT_EQ(idents->NamesString(), QStringLiteral("a,b,c"));
    // Only the first "=" splits a line: "b=x=2" gives the name b and the value "x=2".
    EXPECT_EQ(idents->GetValueByName(QStringLiteral("b")), QStringLiteral("x=2"));

    TStringListElement preset;
    preset.SetNextName(QStringLiteral("před"));
    mTool.SetPreSetStringListElement(&preset);
    EXPECT_EQ(mTool.ValuesElement(), &preset);
    // Here the part after the first "=" becomes the entry, so "b=x=2" yields "x=2", which splits
    // again into name x and value 2. The entry already in the preset list stays in front.
    EXPECT_EQ(preset.NamesString(), QStringLiteral("před,1,x,jen"));
    EXPECT_EQ(preset.GetValueByName(QStringLiteral("x")), QStringLiteral("2"));
}

TEST_F(IniFileTool, BareNameOfAMissingFileFallsBackToTheConfigurationFolder)
{
    EnsureCoreApplication();
    // Switched on before the folder is asked for, so that QStandardPaths answers with test
    // locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    const QString name = QStringLiteral("h9-nastaveni-test.ini");
    const QString folder = GetWindowsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Byte E8 is č in Windows-1250 but è in Latin-1, so the ident matches only under the
        // former.
        file.write("[Odd\xEDl]\r\nKl\xED\xE8=ano\r\n");
    }
    // A bare name found in the folder gets its full path, a bare name found nowhere stays as
    // given, and a name with a directory part is not redirected.
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {{name, folder + name},
                 {QStringLiteral("jiny-h9.ini"), QStringLiteral("jiny-h9.ini")},
                 {QStringLiteral("sub/") + name, QStringLiteral("sub/") + name}};
    for (const auto &c : cases) {
        mTool.SetFileName(c.given);
        EXPECT_EQ(mTool.FileName(), c.expected) << c.given.toStdString();
    }
    mTool.SetFileName(name);
    EXPECT_EQ(mTool.Value(), QStringLiteral("ano"));
    QFile::remove(folder + name);
    // Test mode applies to the whole process, so it must not leak into later tests.
    QStandardPaths::setTestModeEnabled(false);
}

TEST(IniFileToolClass, IsNotUsableFromUntrustedScripts)
{
    RegisterFrameworkClasses();
    EXPECT_FALSE(IsClassUsableUntrusted(TIniFileTool::StaticClass()));
    EXPECT_TRUE(IsClassUsableUntrusted(TStringListElement::StaticClass()));
}

} // namespace
