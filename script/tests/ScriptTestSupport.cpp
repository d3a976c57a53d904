#include "ScriptTestSupport.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "platform/text/CodePage.h"
#include "script/ScriptClasses.h"

#include <QDir>
#include <QFile>

NEXOR_IMPLEMENT_CLASS(TTestSoucet, TResultTool, "ScriptTestSupport")

void TTestSoucet::DeclareProperties(TPropertyBuilder<TTestSoucet> &p)
{
    p.String("A", &TTestSoucet::A, &TTestSoucet::SetA);
    p.String("B", &TTestSoucet::B, &TTestSoucet::SetB);
}

QString TTestSoucet::GetArgumentName(int index)
{
    return index == 0 ? QStringLiteral("A") : index == 1 ? QStringLiteral("B") : QString();
}

void TTestSoucet::Execute()
{
    TResultTool::Execute();
    SetResult(QString::number(mA.toInt() + mB.toInt()));
}

ScriptTest::ScriptTest()
{
    RegisterScriptClasses();
    for (const TElementClass *cls : {&TTestElement::StaticClass(), &TTestSoucet::StaticClass()})
        if (!FindElementClass(cls->ClassName()))
            RegisterElementClass(*cls);
    SetTheWorld(mWorld.get());

    mModel = AddChild<TOwnerEntity>(*mWorld->GetObjectModel(), QStringLiteral("Model"));
    auto *tri = AddChild<TOwnerEntity>(*mModel, QStringLiteral("Tri"));
    int number = 0;
    for (const char *name : {"a", "b", "c"})
        AddChild<TTestElement>(*tri, QString::fromLatin1(name))->SetNumber(++number);
    AddChild<TOwnerEntity>(*mModel, QStringLiteral("Prazdna"));
    AddChild<TStringListElement>(*mModel, QStringLiteral("Log"));
    auto *shared = AddChild<TTestElement>(*AddChild<TOwnerEntity>(*mModel, QStringLiteral("Vlastnik1")),
                                          QStringLiteral("Spolecny"));
    AddChild<TOwnerEntity>(*mModel, QStringLiteral("Vlastnik2"))->SetNextElement(shared);
    AddChild<TStringElement>(*mModel, QStringLiteral("Retezec"))->SetAsString(QStringLiteral("text"));
    AddChild<TTechnology>(*mModel, QStringLiteral("Technologie"));
}

ScriptTest::~ScriptTest() = default;

std::unique_ptr<TCommandLine> ScriptTest::Interpreter(const QString &script) const
{
    auto interpreter = std::make_unique<TCommandLine>();
    interpreter->SetFileName(QStringLiteral("test.nxl"));
    interpreter->Radky() = script.split(u'\n');
    interpreter->NastavAktivniPrvek(mModel);
    interpreter->SetByDDE(true);
    return interpreter;
}

std::unique_ptr<TCommandLine> ScriptTest::Run(const QString &script) const
{
    std::unique_ptr<TCommandLine> interpreter = Interpreter(script);
    interpreter->Execute();
    return interpreter;
}

QString ScriptTest::Log() const
{
    auto *log = static_cast<TStringListElement *>(mModel->FindElementByName(QStringLiteral("Log")));
    QStringList lines;
    for (int i = 0; i < log->GetCount(); ++i)
        lines.append(GetItemAsString(*log, i));
    return lines.join(u'|');
}

QString ScriptTest::WriteScript(const QString &folder, const QString &name, const QString &script) const
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(platform::text::encode(platform::text::Cp1250, QString(script).replace(u'\n', QStringLiteral("\r\n"))));
    return path;
}

QString ScriptTest::Variable(TCommandLine &interpreter, const QString &name)
{
    TElement *variable = interpreter.Vars()->FindElementByName(name);
    return variable ? static_cast<TTypeElement *>(variable)->GetAsString() : QStringLiteral("-");
}

TElement *ScriptTest::Child(const QString &path) const
{
    TElement *element = mModel;
    for (const QString &name : path.split(u'.'))
        element = element ? static_cast<TEntity *>(element)->FindElementByName(name) : nullptr;
    return element;
}
