#include "ScriptTestSupport.h"

#include "framework/elements/E_type.h"

#include <QCoreApplication>

// Calls: script files, tools, creation, and the close request.

namespace {

using Calls = ScriptTest;

TEST_F(Calls, IncludeSharesVariablesAndFunctionsCallDoesNot)
{
    const QString folder = mFolder.path();
    WriteScript(folder, QStringLiteral("inc.nxl"),
                QStringLiteral("sdilena:STRING = 'z include'\nFUNCTION f()\n'z funkce'\nEND\nLog.NextValue = puvodni"));
    WriteScript(folder, QStringLiteral("call.nxl"),
                QStringLiteral("jinde:STRING = 'z call'\nFUNCTION g()\n'g'\nEND\nLog.NextValue = Name"));
    const auto interpreter = Run(QStringLiteral("puvodni:STRING = 'volajícího'\n"
                                                "INCLUDE('%1/inc.nxl')\n"
                                                "x:STRING = f()\n"
                                                "CALL(%1/call.nxl)\n"
                                                "Log.NextValue = 'po'\n"
                                                "g()")
                                     .arg(folder));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("SDILENA")), QStringLiteral("z include"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("X")), QStringLiteral("z funkce"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("JINDE")), QStringLiteral("-"));
    // The included file sees the caller's variables; both run on the caller's active element.
    EXPECT_EQ(Log(), QStringLiteral("volajícího|Model|po"));
    EXPECT_TRUE(interpreter->Vystup().value(0).endsWith(QStringLiteral("Chyba: chybná funkce: G")))
        << interpreter->Vystup().join(u'\n').toStdString();
}

TEST_F(Calls, CallTakesItsArgumentAsWrittenIncludeAsAPath)
{
    const auto interpreter = Run(QStringLiteral("soubor:STRING = '%1/inc.nxl'\nINCLUDE(soubor)\nCALL('x.nxl')")
                                     .arg(mFolder.path()));
    // The quotes belong to the file name of CALL; the called interpreter reports as a message.
    const QStringList messages = mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0), QStringLiteral("Skriptový soubor %1/inc.nxl nenalezen !").arg(mFolder.path()));
    EXPECT_TRUE(messages.at(1).endsWith(QStringLiteral("/'x.nxl' nenalezen !"))) << messages.at(1).toStdString();
    EXPECT_EQ(interpreter->Vystup(), QStringList{QString()});
}

TEST_F(Calls, AScriptThatFreesThePathsElementEndsThePath)
{
    WriteScript(mFolder.path(), QStringLiteral("uvolni.nxl"), QStringLiteral("Tri.a.FREE()"));
    const auto interpreter = Run(QStringLiteral("Tri.a.INCLUDE('%1/uvolni.nxl').Name").arg(mFolder.path()));
    EXPECT_EQ(Child(QStringLiteral("Tri.a")), nullptr);
    EXPECT_EQ(interpreter->Vystup(), QStringList{QString()});
}

TEST_F(Calls, ToolsTakeArgumentsByPositionAndNamedOnesSetTheCaller)
{
    const auto interpreter = Run(QStringLiteral("a:STRING = TTestSoucet('20', {20 + 2})\n"
                                                "b:STRING = TTestSoucet('1', ActualDirectory:'/data', '2')\n"
                                                "c:STRING = TTestSoucet(Tri.a.Number, x::y)"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("A")), QStringLiteral("42"));
    // The named argument keeps its position: the third argument goes to
    // position 2, which the tool does not take.
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("B")), QStringLiteral("1"));
    EXPECT_EQ(interpreter->ActualDirectory(), QStringLiteral("/data/"));
    // "x::y" is passed as written.
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("C")), QStringLiteral("1"));
}

TEST_F(Calls, CreatingRunningAndClosing)
{
    const auto interpreter = Run(QStringLiteral("Tri.CREATEELEMENT(TTestElement, d)\n"
                                                "Tri.d.Number = {4}\n"
                                                "Technologie.CREATETOOL(CommandLine, skript)\n"
                                                "Technologie.TTools.skript.Line = 'WORLD.ObjectModel.Model.Log.NextValue = Name'\n"
                                                "WORLD.ObjectModel.Model.Technologie.TTools.skript.DOIT()\n"
                                                "CLOSE()"));
    EXPECT_EQ(Child(QStringLiteral("Tri"))->ClassName(), QStringLiteral("TOwnerEntity"));
    ASSERT_NE(Child(QStringLiteral("Tri.d")), nullptr);
    EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.d")))->Number(), 4);
    // The new interpreter's active element is the world: its Name.
    EXPECT_EQ(Log(), mWorld->GetName());
    EXPECT_TRUE(interpreter->Vystup().join(u'\n').isEmpty() || interpreter->Vystup() == QStringList{QString()});
    DeliverPostedMessages();
    ASSERT_FALSE(mMainTool->received.isEmpty());
    EXPECT_EQ(mMainTool->received.last().code, ToolMessage::CloseRequest);
}

} // namespace
