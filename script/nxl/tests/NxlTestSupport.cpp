/*
 * Gives the tests of compiled programs their tools, node builders and fixture. A test declares
 * variables, assembles lines and operators by hand, starts the program with Run and reads the
 * outcome through Value, Globals or TakeMessages. The fixture builds a small model in a world of
 * its own for each test, while the element classes are registered for the whole process.
 */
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
    // One string shows everything that arrived: label "x", number 3 and an input named "a" give
    // "x3a"; without an input it ends after the number.
    SetOutput(new TStringElement(mLabel + QString::number(mNumber) + (Input() ? Input()->GetName() : QString())));
}

QString TNxlTestTool::GetArgumentName(int index)
{
    // Only Number and Label can be given by position; an empty name says there is no such
    // argument.
    return index == 0 ? QStringLiteral("Number") : index == 1 ? QStringLiteral("Label") : QString();
}

NEXOR_IMPLEMENT_CLASS(TNxlTestFileTool, TTool, "NxlTestSupport")

void TNxlTestFileTool::DeclareProperties(TPropertyBuilder<TNxlTestFileTool> &) {}

// Shared by all instances and not reset here, so a test has to set it or note its value before
// counting.
int TNxlTestFileTool::runs = 0;

void TNxlTestFileTool::Execute()
{
    ++runs;
}

NEXOR_IMPLEMENT_CLASS(TNxlTestBreakTool, TTool, "NxlTestSupport")

void TNxlTestBreakTool::DeclareProperties(TPropertyBuilder<TNxlTestBreakTool> &p)
{
    p.Element<TNxlProgram>("Program", FieldOf(&TNxlTestBreakTool::mProgram));
    p.Boolean("Again", FieldOf(&TNxlTestBreakTool::mAgain));
}

// Lets a program act on itself when it calls this tool: a second Run from within the first, or a
// Break. Without a program it does nothing.
void TNxlTestBreakTool::Execute()
{
    if (!mProgram)
        return;
    if (mAgain)
        mProgram->Run();
    else
        mProgram->Break();
}

TToolOperator *Tool(const TElementClass &cls, std::initializer_list<std::pair<const char *, TOperator *>> arguments,
                    TOperator *input)
{
    auto *tool = new TToolOperator;
    tool->SetToolClass(&cls);
    tool->SetOperand1(input);
    // AddInput gets the property's index plus one, so index 0 goes in as 1.
    for (const auto &[name, value] : arguments)
        tool->AddInput(cls.IndexOfProperty(QString::fromLatin1(name)) + 1, value);
    return tool;
}

TProcCaller *Call(TNxlProc *proc, std::initializer_list<std::pair<TOperator *, int>> arguments)
{
    auto *caller = new TProcCaller;
    caller->SetProc(proc);
    for (const auto &[argument, index] : arguments)
        caller->AddArgument(argument, index);
    return caller;
}

// The current count is the next free index; this relies on SetVarType growing the block when it is
// given that index.
int Declare(TNxlBlock &block, TType kind, const QString &typeName)
{
    const int index = block.VarCount();
    block.SetVarType(index, kind);
    block.SetVarTypeName(index, typeName);
    return index;
}

NxlTest::NxlTest()
{
    RegisterNxlClasses();
    // The registry outlives the fixture, which is built anew for each test, so a class may already
    // be there.
    if (!FindElementClass(TTestElement::StaticClass().ClassName()))
        RegisterElementClass(TTestElement::StaticClass());
    // One check stands for all three tools, as they are only registered together.
    if (!FindElementClass(TNxlTestTool::StaticClass().ClassName())) {
        RegisterElementClass(TNxlTestTool::StaticClass());
        RegisterElementClass(TNxlTestFileTool::StaticClass(), TClassUse::TrustedOnly);
        RegisterElementClass(TNxlTestBreakTool::StaticClass());
    }
    SetTheWorld(mWorld.get());
    mModel = AddChild<TOwnerEntity>(*mWorld->GetObjectModel(), QStringLiteral("Model"));
    mTri = AddChild<TOwnerEntity>(*mModel, QStringLiteral("Tri"));
    int number = 0;
    // The elements a, b and c get the numbers 1, 2 and 3; Prazdna below stays without children for
    // the empty case.
    for (const char *name : {"a", "b", "c"})
        AddChild<TTestElement>(*mTri, QString::fromLatin1(name))->SetNumber(++number);
    AddChild<TOwnerEntity>(*mModel, QStringLiteral("Prazdna"));
    NewProgram();
}

// Destroys the previous program, and with it the stack and the declared variables; nodes made by V
// for the old one must not be used afterwards.
void NxlTest::NewProgram()
{
    mProgram = std::make_unique<TNxlProgram>();
    mProgram->SetScriptName(QStringLiteral("test.nxl"));
}

QString NxlTest::Globals() const
{
    QStringList values;
    TNxlStack *stack = mProgram->GetStack();
    // The slots up to ActiveElement are the program's own; the declared variables follow. An
    // integer 1 and a true Boolean give "1,TRUE".
    for (int i = TNxlProgram::ActiveElement + 1; i < stack->GetCount(); ++i)
        values.append(Shown(TExprValue::FromElement(stack->GetElement(i))));
    return values.join(u',');
}

QString Shown(const TExprValue &value)
{
    switch (value.Typ()) {
    case TType::_Boolean:
        return value.Bool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TType::_Integer:
    case TType::_Byte:
        return QString::number(value.Int());
    // 17 significant digits keep any two different doubles apart, so 0.1 shows as
    // 0.10000000000000001.
    case TType::_Float:
        return QString::number(value.Num(), 'g', 17);
    case TType::_Pointer:
        return value.Ptr() ? value.Ptr()->GetName() : QStringLiteral("nil");
    default:
        return value.AsText();
    }
}

NxlTest::~NxlTest()
{
    // The program goes while its world is still current; the global pointer is cleared before the
    // members, mWorld among them, are destroyed.
    mProgram.reset();
    SetTheWorld(nullptr);
}

TNxlBlock *NxlTest::NewBlock(TNxlBlock *block)
{
    // All blocks share the program's stack, where a variable is found at its block's base plus its
    // index.
    block->SetStack(mProgram->GetStack());
    return block;
}

int NxlTest::Global(TType kind, const QString &typeName)
{
    return Declare(*mProgram, kind, typeName);
}

TNormalVariable *NxlTest::V(int index) const
{
    // A new node each time, so one variable can stand at several places of a tree.
    return new TNormalVariable(mProgram.get(), index);
}

TNxlBlock *NxlTest::Block(std::initializer_list<TNxlLine *> lines, TNxlBlock *block)
{
    NewBlock(block);
    for (TNxlLine *line : lines)
        block->AddLine(line);
    return block;
}

TFailure NxlTest::Run()
{
    return FailureOf([this] { mProgram->Run(); });
}

TExprValue NxlTest::Value(int index) const
{
    // The index counts from the bottom of the stack, so this suits the program's own variables and
    // not those of a nested block with a higher base.
    return TExprValue::FromElement(mProgram->GetStack()->GetElement(index));
}

QString NxlTest::TakeMessages()
{
    const QStringList texts = mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
    // The interaction keeps all its messages; the counter hides those returned before. With three
    // recorded and two taken, only the third comes back.
    const QString taken = texts.mid(mMessagesTaken).join(u'|');
    mMessagesTaken = int(texts.size());
    return taken;
}

TExprValue NxlTest::Eval(TOperator *node)
{
    // Takes over the node and deletes it even when Compute throws.
    const std::unique_ptr<TOperator> owned(node);
    return owned->Compute();
}
