#include "ScriptTestSupport.h"

#include "framework/utils/AppPaths.h"
#include "framework/system/E_Files.h"
#include "framework/elements/T_type.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>

#include <functional>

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
    // Nor by running a sequence that trusted code filled with it.
    auto *postup = new TSeqTechnology;
    postup->SetName(QStringLiteral("Postup"));
    auto *vnoreny = new TIniFileTool;
    vnoreny->SetName(QStringLiteral("ini"));
    postup->AddTool(vnoreny);
    static_cast<TEntity *>(Child(QStringLiteral("Technologie"))->GetOwner(0))->SetNextElement(postup);
    const QString outer = QStringLiteral("Postup.DOIT()");
    EXPECT_EQ(RunRestricted(outer)->Vystup().join(u'\n'), RunError(outer, refused));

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

TEST_F(Restricted, PropertiesThatActOutsideTheTreeAreRefused)
{
    // Trusted code placed a settings tool and a listed file in the model.
    const QString secret = WriteScript(mFolder.path(), QStringLiteral("tajne.txt"), QStringLiteral("heslo=tajné"));
    const QString iniPath = mFolder.filePath(QStringLiteral("nastaveni.ini"));
    auto *ini = new TIniFileTool;
    ini->SetName(QStringLiteral("Ini"));
    mModel->SetNextElement(ini);
    const QString listed = WriteScript(mFolder.path(), QStringLiteral("soubor"), QStringLiteral("obsah"));
    auto *file = new TFileElement;
    file->SetFileName(listed);
    mModel->SetNextElement(file);
    const auto iniValue = [&] { return platform::text::IniFile(iniPath).readString("S", "K", "-"); };
    const auto written = [&](const char *name) { return QFile::exists(mFolder.filePath(QLatin1String(name))); };

    struct Case
    {
        const char *what;
        QString script;
        std::function<bool()> done;
        QString refusal;
    };
    const QString saveToFile = QStringLiteral("nesmí použít vlastnost TStringListElement.SaveToFile");
    const QString loadFromFile = QStringLiteral("nesmí použít vlastnost TStringListElement.LoadFromFile");
    const QString iniValueProperty = QStringLiteral("nesmí použít vlastnost TIniFileTool.Value");
    const Case cases[] = {
        {"SaveToFile by assignment",
         QStringLiteral("s:TElement = CREATE(StringListElement, s)\ns.NextValue = 'tajné'\ns.SaveToFile = '%1'")
             .arg(mFolder.filePath(QStringLiteral("z1.txt"))),
         [&] { return written("z1.txt"); }, saveToFile},
        {"LoadFromFile by assignment", QStringLiteral("Log.LoadFromFile = '%1'").arg(secret),
         [&] { return Log() == QStringLiteral("tajné"); }, loadFromFile},
        {"SaveToFile through TProperty.PropString",
         QStringLiteral("b:TElement = CREATE(InstanceProperties, b)\nb.Instance = Log\nb.PropName = 'SaveToFile'\n"
                        "b.ActualProperty.PropString = '%1'")
             .arg(mFolder.filePath(QStringLiteral("z2.txt"))),
         [&] { return written("z2.txt"); }, saveToFile},
        {"a settings value written by name through a property list",
         QStringLiteral("b:TElement = CREATE(InstanceProperties, b)\nb.Instance = Ini\nb.Value = 'změněno'"),
         [&] { return iniValue() == QStringLiteral("změněno"); }, iniValueProperty},
        {"a write on a trusted-only instance renames its file", QStringLiteral("soubor.Name = 'jine'"),
         [&] { return written("jine"); }, QStringLiteral("nesmí použít třídu TFileElement")},
        {"a settings value written", QStringLiteral("Ini.Value = 'změněno'"),
         [&] { return iniValue() == QStringLiteral("změněno"); }, iniValueProperty},
        {"a settings value read by a path", QStringLiteral("Log.NextValue = Ini.Value"),
         [&] { return Log() == QStringLiteral("původní"); }, iniValueProperty},
        {"... by $", QStringLiteral("Log.NextValue = Ini.$Value"), [&] { return Log() == QStringLiteral("původní"); },
         iniValueProperty},
        {"... in an expression", QStringLiteral("Log.NextValue = {Ini.Value}"),
         [&] { return Log() == QStringLiteral("původní"); }, iniValueProperty},
        {"... in a condition", QStringLiteral("IF Ini.Value = 'původní' THEN\nLog.NextValue = 'shoda'\nEND"),
         [&] { return Log() == QStringLiteral("shoda"); }, iniValueProperty},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static_cast<TEntity *>(Child(QStringLiteral("Log")))->FreeAll();
        platform::text::IniFile(iniPath).writeString("S", "K", QStringLiteral("původní"));
        ini->SetFileName(iniPath);
        ini->SetSection(QStringLiteral("S"));
        ini->SetIdent(QStringLiteral("K"));

        const QString output = RunRestricted(c.script)->Vystup().join(u'\n');
        EXPECT_TRUE(output.contains(QStringLiteral("Chyba: Skript z datové složky ") + c.refusal)) << output.toStdString();
        EXPECT_FALSE(c.done());
        // Unrestricted runs keep full access.
        const QString trusted = Run(c.script)->Vystup().join(u'\n');
        EXPECT_FALSE(trusted.contains(QStringLiteral("ERROR"))) << trusted.toStdString();
        EXPECT_TRUE(c.done());
    }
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
