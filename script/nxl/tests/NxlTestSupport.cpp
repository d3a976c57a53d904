#include "NxlTestSupport.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/Worlds.h"
#include "script/nxl/NxlClasses.h"

NEXOR_IMPLEMENT_CLASS(TNxlTestTool, TTool, "NxlTestSupport")

void TNxlTestTool::DeclareProperties(TPropertyBuilder<TNxlTestTool> &p)
{
    p.Integer("Number", FieldOf(&TNxlTestTool::mNumber));
    p.Float("Amount", FieldOf(&TNxlTestTool::mAmount));
    p.String("Label", FieldOf(&TNxlTestTool::mLabel));
    p.Boolean("Flag", FieldOf(&TNxlTestTool::mFlag));
}

void TNxlTestTool::Execute()
{
    TTool::Execute();
    SetOutput(new TStringElement(mLabel + QString::number(mNumber) + (Input() ? Input()->GetName() : QString())));
}

NEXOR_IMPLEMENT_CLASS(TNxlTestFileTool, TTool, "NxlTestSupport")

void TNxlTestFileTool::DeclareProperties(TPropertyBuilder<TNxlTestFileTool> &) {}

int TNxlTestFileTool::runs = 0;

void TNxlTestFileTool::Execute()
{
    ++runs;
}

int Declare(TNxlBlock &block, TType kind, const QString &typeName)
{
    const int index = block.VarCount();
    block.SetVarType(index, kind);
    block.SetVarTypeName(index, typeName);
    return index;
}

namespace {

template <class C> C *AddChild(TEntity &holder, const QString &name)
{
    auto *child = new C;
    child->SetName(name);
    holder.SetNextElement(child);
    return child;
}

} // namespace

NxlTest::NxlTest()
{
    RegisterNxlClasses();
    if (!FindElementClass(TTestElement::StaticClass().ClassName()))
        RegisterElementClass(TTestElement::StaticClass());
    if (!FindElementClass(TNxlTestTool::StaticClass().ClassName())) {
        RegisterElementClass(TNxlTestTool::StaticClass());
        RegisterElementClass(TNxlTestFileTool::StaticClass(), TClassUse::TrustedOnly);
    }
    SetTheWorld(mWorld.get());
    mModel = AddChild<TOwnerEntity>(*mWorld->GetObjectModel(), QStringLiteral("Model"));
    mTri = AddChild<TOwnerEntity>(*mModel, QStringLiteral("Tri"));
    int number = 0;
    for (const char *name : {"a", "b", "c"})
        AddChild<TTestElement>(*mTri, QString::fromLatin1(name))->SetNumber(++number);
    AddChild<TOwnerEntity>(*mModel, QStringLiteral("Prazdna"));
    mProgram = std::make_unique<TNxlProgram>();
    mProgram->SetScriptName(QStringLiteral("test.nxl"));
}

NxlTest::~NxlTest()
{
    mProgram.reset();
    SetTheWorld(nullptr);
}

TNxlBlock *NxlTest::NewBlock(TNxlBlock *block)
{
    block->SetStack(mProgram->GetStack());
    return block;
}

TNormalVariable *NxlTest::Global(TType kind, const QString &typeName)
{
    return new TNormalVariable(mProgram.get(), Declare(*mProgram, kind, typeName));
}

TExprValue NxlTest::Value(int index) const
{
    return TExprValue::FromElement(mProgram->GetStack()->GetElement(index));
}

QString NxlTest::Messages() const
{
    QStringList texts;
    for (const auto &record : mInteraction->records())
        if (record.kind == platform::ui::ScriptedInteraction::Kind::Message)
            texts.append(record.text);
    return texts.join(u'|');
}

TExprValue NxlTest::Eval(TOperator *node)
{
    const std::unique_ptr<TOperator> owned(node);
    return owned->Compute();
}
