#include "ScriptTestSupport.h"

#include "framework/AppPaths.h"
#include "framework/T_type.h"

#include <QDir>
#include <QFile>

// Scripts from data folders: no trusted-only classes, files only from the
// allowed folders, and everything they start inherits the restriction.

namespace {

class Restricted : public ScriptTest
{
protected:
    Restricted() : mDez(mFolder.filePath(QStringLiteral("DEZ"))) { QDir().mkpath(mDez); }

    std::unique_ptr<TCommandLine> RunRestricted(const QString &script) const
    {
        std::unique_ptr<TCommandLine> interpreter = Interpreter(script);
        interpreter->Restrict({mDez});
        interpreter->Execute();
        return interpreter;
    }
    /// The run error that ends the restricted run of the line.
    static QString RunError(const QString &line, const QString &error)
    {
        return QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"%1\"\r\r\nChyba: %2").arg(line, error);
    }
    [[nodiscard]] QStringList Messages() const
    {
        return mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
    }

    QString mDez;
};

TEST_F(Restricted, TrustedOnlyClassesAreRefused)
{
    const QString refused = QStringLiteral("Skript z datové složky nesmí použít třídu TIniFileTool");
    for (const QString &line : {QStringLiteral("Technologie.CREATETOOL(IniFileTool, ini)"),
                               QStringLiteral("Tri.CREATEELEMENT(IniFileTool, ini)"),
                               QStringLiteral("x:TElement = CREATE(IniFileTool, ini)"),
                               QStringLiteral("IniFileTool('soubor.ini')")}) {
        EXPECT_EQ(RunRestricted(line)->Vystup().join(u'\n'), RunError(line, refused)) << line.toStdString();
    }
    EXPECT_EQ(static_cast<TTechnology *>(Child(QStringLiteral("Technologie")))->ToolCount(), 0);
    EXPECT_EQ(Child(QStringLiteral("Tri.ini")), nullptr);

    // A tool that trusted code placed in the model is not run either.
    auto *ini = new TIniFileTool;
    ini->SetName(QStringLiteral("ini"));
    static_cast<TTechnology *>(Child(QStringLiteral("Technologie")))->AddTool(ini);
    const QString doit = QStringLiteral("Technologie.TTools.ini.DOIT()");
    EXPECT_EQ(RunRestricted(doit)->Vystup().join(u'\n'), RunError(doit, refused));

    // Unrestricted runs keep full access.
    Run(QStringLiteral("Technologie.CREATETOOL(IniFileTool, druhy)"));
    EXPECT_EQ(static_cast<TTechnology *>(Child(QStringLiteral("Technologie")))->ToolCount(), 2);
}

TEST_F(Restricted, FilesOnlyFromTheAllowedFolders)
{
    WriteScript(mDez, QStringLiteral("inc.nxl"), QStringLiteral("Log.NextValue = 'z DEZ'"));
    const QString outside = WriteScript(mFolder.path(), QStringLiteral("venku.nxl"), QStringLiteral("Log.NextValue = 'venku'"));
    ASSERT_TRUE(QFile::link(outside, QDir(mDez).filePath(QStringLiteral("odkaz.nxl"))));

    const auto included = RunRestricted(QStringLiteral("INCLUDE('%1/inc.nxl')").arg(mDez));
    EXPECT_EQ(Log(), QStringLiteral("z DEZ"));
    EXPECT_EQ(included->Vystup(), QStringList{QString()});

    const QString parent = QStringLiteral("CALL(../../x.NXL)");
    EXPECT_EQ(RunRestricted(parent)->Vystup().join(u'\n'),
              RunError(parent, QStringLiteral("Skript z datové složky nesmí otevřít soubor %1../../x.NXL").arg(GetAppFolder())));
    for (const QString &line : {QStringLiteral("CALL(%1/venku.nxl)").arg(mFolder.path()),
                                QStringLiteral("INCLUDE('%1/odkaz.nxl')").arg(mDez),
                                QStringLiteral("CALL(%1/../venku.nxl)").arg(mDez)}) {
        EXPECT_TRUE(RunRestricted(line)->Vystup().join(u'\n').contains(QStringLiteral("nesmí otevřít soubor")))
            << line.toStdString();
    }
    EXPECT_EQ(Log(), QStringLiteral("z DEZ"));

    // A restricted interpreter's own file is checked too.
    TCommandLine own;
    own.Restrict({mDez});
    own.SetByDDE(true);
    own.SetFileName(outside);
    own.Execute();
    EXPECT_TRUE(own.Vystup().join(u'\n').contains(QStringLiteral("nesmí otevřít soubor"))) << own.Vystup().join(u'\n').toStdString();
    EXPECT_EQ(Log(), QStringLiteral("z DEZ"));
}

TEST_F(Restricted, WhatARestrictedRunStartsIsRestricted)
{
    WriteScript(mDez, QStringLiteral("tool.nxl"), QStringLiteral("WORLD.ObjectModel.Model.Technologie.CREATETOOL(IniFileTool, ini)"));
    const QString outside = WriteScript(mFolder.path(), QStringLiteral("venku.nxl"), QStringLiteral("Log.NextValue = 'venku'"));
    RunRestricted(QStringLiteral("INCLUDE('%1/tool.nxl')\n"
                                 "FUNCTION f()\n"
                                 "Technologie.CREATETOOL(IniFileTool, ini)\n"
                                 "END\n"
                                 "f()\n"
                                 "CommandLine('%2')\n"
                                 "x:TCommandLine = CREATE(CommandLine, c)\n"
                                 "x.FileName = '%2'\n"
                                 "x.DOIT()\n"
                                 "x.FREE()")
                      .arg(mDez, outside));
    EXPECT_EQ(static_cast<TTechnology *>(Child(QStringLiteral("Technologie")))->ToolCount(), 0);
    EXPECT_EQ(Log(), QString());
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 4) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages.at(0).endsWith(QStringLiteral("nesmí použít třídu TIniFileTool")));
    EXPECT_TRUE(messages.at(1).endsWith(QStringLiteral("nesmí použít třídu TIniFileTool")));
    EXPECT_TRUE(messages.at(2).contains(QStringLiteral("nesmí otevřít soubor")));
    EXPECT_TRUE(messages.at(3).contains(QStringLiteral("nesmí otevřít soubor")));
}

} // namespace
