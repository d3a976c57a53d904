/*
 * Runs compiled programs on a stack of variable elements. TNxlProgram::Run clears the stack,
 * pushes the program's variables and performs its lines; a nested block opens a TFrame, puts its
 * variables above the current height and drops them at the end. A call goes from TProcCaller
 * through Bind, which evaluates the arguments while the caller's frame is still current, to
 * Activate, which opens the frame, fills the parameters, runs the lines and lets Finish save the
 * result for TakeResult. Perform adds the line's place to errors on their way up, and Pulse lets
 * window events in.
 */
#include "script/nxl/T_NxlProg.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/Interaction.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlVars.h"

#include <memory>
#include <utility>

namespace {

constexpr int TypeNameLength = 30;
constexpr qint64 EventIntervalMs = 40;
/// Lines and loop turns between two looks at the clock.
constexpr unsigned TurnsPerClockCheck = 256;

constexpr int Unevaluable = 2;
constexpr int KindMismatch = 3;

/// Sets `flag` for its lifetime.
class TRunning
{
public:
    // The destructor clears the flag when an exception leaves the scope too. It sets false rather
    // than the earlier value, so two of these must not nest on one flag.
    explicit TRunning(bool &flag) : mFlag(flag) { mFlag = true; }
    ~TRunning() { mFlag = false; }
    TRunning(const TRunning &) = delete;
    TRunning &operator=(const TRunning &) = delete;

private:
    bool &mFlag;
};

} // namespace

// ------------------------------------------------------------- descriptors

NEXOR_IMPLEMENT_CLASS(TVarInfo, TElement, "T_NxlProg")

void TVarInfo::DeclareProperties(TPropertyBuilder<TVarInfo> &p)
{
    p.Enum<TType>("VarType", {"_Boolean", "_Char", "_Byte", "_Float", "_String", "_Integer", "_Pointer", "_Other"},
                  &TVarInfo::VarType, &TVarInfo::SetVarType);
    p.String("TypeName", &TVarInfo::TypeName, &TVarInfo::SetTypeName);
}

void TVarInfo::SetTypeName(const QString &value)
{
    mTypeName = value.left(TypeNameLength);
}

// ------------------------------------------------------------------ stack

NEXOR_IMPLEMENT_CLASS(TNxlStack, TOwnerEntity, "T_NxlProg")

void TNxlStack::DeclareProperties(TPropertyBuilder<TNxlStack> &p)
{
    p.Integer("Depth", &TNxlStack::Depth).NotStored();
}

TTypeElement *TNxlStack::Slot(int position)
{
    // A variable outside the stack or a slot without a value: a tree the
    // compiler did not build.
    TElement *element = position >= 0 && position < GetCount() ? GetElement(position) : nullptr;
    if (!element || !element->InheritsFrom(TTypeElement::StaticClass()))
        throw TRunTimeError(12);
    return static_cast<TTypeElement *>(element);
}

void TNxlStack::Push(TTypeElement *value)
{
    SetNextElement(value);
}

void TNxlStack::Replace(int position, TTypeElement *value)
{
    // The position must exist. Freeing and inserting at the same place keeps the positions of the
    // slots above.
    FreeElementAt(position);
    InsertElement(position, value);
}

void TNxlStack::Truncate(int count)
{
    // Goes from the top down so that no remaining index shifts: with 5 slots and count 3 it frees
    // 4, then 3. A count at or above the height frees nothing.
    for (int i = GetCount() - 1; i >= count; --i)
        FreeElementAt(i);
}

void TNxlStack::Enter()
{
    // Checked before the increment: a refused entry leaves the depth as it was, and TFrame, whose
    // constructor is then cut short, will not call Leave.
    if (mDepth >= MaxDepth)
        throw ENxlFault(
            QStringLiteral("Příliš hluboké vnoření bloků a volání procedur (nejvýše %1 úrovní)").arg(MaxDepth));
    ++mDepth;
}

void TNxlStack::BeginRun()
{
    // A break left from an earlier run must not end this one. Until the clock is started here,
    // Pulse returns without processing events.
    mBreak = false;
    mTurns = 0;
    mSinceEvents.start();
}

void TNxlStack::Pulse()
{
    // The clock is read on every 256th call only. With 10 ms gone at call 256 nothing happens;
    // with 45 ms gone at call 1024 events are processed and a break is looked for.
    if (++mTurns % TurnsPerClockCheck != 0 || !mSinceEvents.isValid()
        || mSinceEvents.elapsed() < EventIntervalMs)
        return;
    {
        // Window events are no part of a restricted run.
        const TUntrustedScope trusted(false);
        platform::ui::interaction().processEvents();
    }
    // Restarted after the events, so the time spent in them does not count towards the next
    // interval.
    mSinceEvents.start();
    if (mBreak) {
        mBreak = false;
        throw ENxlBreak();
    }
}

// ------------------------------------------------------------------ lines

NEXOR_IMPLEMENT_CLASS(TNxlLine, TOwnerEntity, "T_NxlProg")

void TNxlLine::DeclareProperties(TPropertyBuilder<TNxlLine> &p)
{
    p.Integer("Line", &TNxlLine::Line, &TNxlLine::SetLine).Default(-1);
    p.Integer("Column", &TNxlLine::Column, &TNxlLine::SetColumn).Default(-1);
}

void TNxlLine::SetPlace(qint32 line, qint32 column)
{
    mLine = line;
    mColumn = column;
}

void TNxlLine::Perform(TNxlStack &stack)
{
    // Handlers are tried in order, so language errors are taken before the general case. An error
    // passes through the Perform of each enclosing line, the innermost first.
    try {
        ExecuteLine(stack);
    } catch (TLangError &error) {
        error.SetPlace(mLine, mColumn);
        // Rethrows the same object: its real type survives, so a handler for TRunTimeError further
        // out still catches it.
        throw;
    } catch (const std::exception &error) {
        // Another standard exception, such as the out_of_range of SetVarType, becomes a fault with
        // its text, so its own type is lost to outer handlers.
        ENxlFault fault(QString::fromUtf8(error.what()));
        fault.SetPlace(mLine, mColumn);
        throw fault;
    }
}

void TNxlLine::ExecuteLine(TNxlStack &) {}

// ----------------------------------------------------------------- blocks

NEXOR_IMPLEMENT_CLASS(TNxlBlock, TNxlLine, "T_NxlProg")

void TNxlBlock::DeclareProperties(TPropertyBuilder<TNxlBlock> &p)
{
    p.Integer("Base", &TNxlBlock::Base).NotStored();
}

TNxlStack *TNxlBlock::GetStack()
{
    if (!mStack) {
        auto *stack = new TNxlStack;
        stack->SetName(QStringLiteral("STACK") + GetName());
        SetStack(stack);
    }
    return mStack;
}

void TNxlBlock::SetStack(TNxlStack *stack)
{
    if (stack != mStack)
        ReplaceElement(mStack, stack);
}

TNameEntity *TNxlBlock::GetLines()
{
    if (!mLines) {
        auto *lines = new TNameEntity;
        lines->SetName(QStringLiteral("Program Lines"));
        SetLines(lines);
    }
    return mLines;
}

void TNxlBlock::SetLines(TNameEntity *lines)
{
    if (lines != mLines)
        ReplaceElement(mLines, lines);
}

TNxlLine *TNxlBlock::GetLine(int index)
{
    TNameEntity *lines = GetLines();
    // An index outside the list or an entry that is no line gives null, which RunLines passes
    // over.
    if (index < 0 || index >= lines->GetCount())
        return nullptr;
    TElement *line = lines->GetElement(index);
    return line && line->InheritsFrom(TNxlLine::StaticClass()) ? static_cast<TNxlLine *>(line) : nullptr;
}

void TNxlBlock::PutLine(int index, TNxlLine *line)
{
    TNameEntity *lines = GetLines();
    if (index < 0 || index >= lines->GetCount()) {
        AddLine(line);
        return;
    }
    lines->FreeElementAt(index);
    lines->InsertElement(index, line);
}

void TNxlBlock::AddLine(TNxlLine *line)
{
    if (line)
        GetLines()->SetNextElement(line);
}

TNameEntity *TNxlBlock::GetVarInfos()
{
    if (!mVarInfos) {
        auto *infos = new TNameEntity;
        infos->SetName(QStringLiteral("VarInfo"));
        SetVarInfos(infos);
    }
    return mVarInfos;
}

void TNxlBlock::SetVarInfos(TNameEntity *infos)
{
    if (infos != mVarInfos)
        ReplaceElement(mVarInfos, infos);
}

int TNxlBlock::VarCount()
{
    return GetVarInfos()->GetCount();
}

TVarInfo *TNxlBlock::Info(int index)
{
    TNameEntity *infos = GetVarInfos();
    if (index < 0 || index >= infos->GetCount())
        return nullptr;
    TElement *info = infos->GetElement(index);
    return info && info->InheritsFrom(TVarInfo::StaticClass()) ? static_cast<TVarInfo *>(info) : nullptr;
}

TType TNxlBlock::GetVarType(int index)
{
    const TVarInfo *info = Info(index);
    // An undeclared variable counts as Other, which IsAssignable lets take any value.
    return info ? info->VarType() : TType::_Other;
}

void TNxlBlock::SetVarType(int index, TType kind)
{
    // The limit is tested before the list grows. Missing entries before the index are filled with
    // plain ones: index 3 in an empty list adds four.
    if (index < 0 || index >= MaxVariables)
        throw std::out_of_range("NXL variable index out of range: " + std::to_string(index));
    TNameEntity *infos = GetVarInfos();
    while (infos->GetCount() <= index)
        infos->SetNextElement(new TVarInfo);
    Info(index)->SetVarType(kind);
}

QString TNxlBlock::GetVarTypeName(int index)
{
    const TVarInfo *info = Info(index);
    return info ? info->TypeName() : QString();
}

void TNxlBlock::SetVarTypeName(int index, const QString &text)
{
    // A name for an undeclared index is dropped, so SetVarType has to come first, as in the
    // constructor of TNxlProgram.
    if (TVarInfo *info = Info(index))
        info->SetTypeName(text);
}

TTypeElement *TNxlBlock::GetVariable(int position)
{
    return GetStack()->Slot(position);
}

void TNxlBlock::SetVariable(int position, const TExprValue &value)
{
    TNxlStack *stack = GetStack();
    // An existing slot keeps its kind and takes the converted value. A position at or above the
    // height pushes one slot on top, whatever the number.
    if (position < stack->GetCount())
        StoreValue(*stack->Slot(position), value);
    else
        stack->Push(value.CreateElement());
}

// Called for each variable in order, which makes variable i lie at Base() + i. Kind Other gets no
// slot, so this holds as long as no earlier variable is of that kind.
void TNxlBlock::PushInitial(TNxlStack &stack, int index)
{
    TTypeElement *value = nullptr;
    switch (GetVarType(index)) {
    case TType::_Boolean:
        value = new TBooleanElement;
        break;
    case TType::_Char:
        value = new TCharElement;
        break;
    case TType::_Byte:
        value = new TByteElement;
        break;
    case TType::_Float:
        value = new TFloatElement;
        break;
    case TType::_String:
        value = new TStringElement;
        break;
    case TType::_Integer:
        value = new TIntegerElement;
        break;
    case TType::_Pointer: {
        auto *pointer = new TPointerElement;
        pointer->SetaClassName(GetVarTypeName(index));
        value = pointer;
        break;
    }
    case TType::_Other:
        return;
    }
    stack.Push(value);
}

void TNxlBlock::RunLines(TNxlStack &stack)
{
    TNameEntity *lines = GetLines();
    for (int i = 0; i < lines->GetCount(); ++i) {
        if (TNxlLine *line = GetLine(i))
            line->Perform(stack);
        stack.Pulse();
    }
}

void TNxlBlock::ExecuteLine(TNxlStack &stack)
{
    // The frame must open before the variables are pushed: at height 5 two variables lie at 5 and
    // 6, and leaving cuts the stack back to 5.
    const TFrame frame(*this, stack);
    for (int i = 0; i < VarCount(); ++i)
        PushInitial(stack, i);
    RunLines(stack);
}

TNxlBlock::TFrame::TFrame(TNxlBlock &block, TNxlStack &stack)
    : mBlock(block), mStack(stack), mOuterBase(block.mBase)
{
    // Enter may throw, so it comes before the base is changed. The outer base is kept because a
    // procedure can be active more than once: a recursive call may move the base from 5 to 8, and
    // leaving brings back 5.
    stack.Enter();
    block.mBase = stack.GetCount();
}

TNxlBlock::TFrame::~TFrame()
{
    // Runs during unwinding too. The stack is cut at this activation's base, so that has to happen
    // before the outer base returns.
    mStack.Truncate(mBlock.mBase);
    mBlock.mBase = mOuterBase;
    mStack.Leave();
}

// ------------------------------------------------------------ assignment

bool IsAssignable(TType declared, TType value)
{
    if (declared == value || declared == TType::_Other)
        return true;
    // Beyond equal kinds only widening is allowed: Byte to Integer or Float, Integer to Float,
    // Char to String. A Byte target takes nothing but a Byte.
    switch (declared) {
    case TType::_Float:
        return value == TType::_Byte || value == TType::_Integer;
    case TType::_String:
        return value == TType::_Char;
    case TType::_Integer:
        return value == TType::_Byte;
    default:
        return false;
    }
}

// Converts the value to the slot's kind without judging whether the pair is allowed; Bind tests
// IsAssignable before its values get here.
void StoreValue(TTypeElement &slot, const TExprValue &value)
{
    // The usual pairs without a value element in between.
    switch (slot.GetTyp()) {
    case TType::_Integer:
        if (value.IsIntegral()) {
            slot.SetAsInteger(value.Int());
            return;
        }
        break;
    case TType::_Float:
        if (value.IsNumeric()) {
            slot.SetAsFloat(value.Num());
            return;
        }
        break;
    case TType::_Boolean:
        if (value.Is(TType::_Boolean)) {
            slot.SetAsBoolean(value.Bool());
            return;
        }
        break;
    case TType::_String:
        if (value.IsText()) {
            slot.SetAsString(value.AsText());
            return;
        }
        break;
    case TType::_Pointer:
        if (value.Is(TType::_Pointer)) {
            slot.SetAsPointer(value.Ptr());
            return;
        }
        break;
    default:
        break;
    }
    // Pairs not handled above, and every Byte or Char slot, convert through a temporary element,
    // which is freed even if an accessor throws.
    const std::unique_ptr<TTypeElement> source(value.CreateElement());
    if (!source)
        throw TRunTimeError(Unevaluable);
    switch (slot.GetTyp()) {
    case TType::_Boolean:
        slot.SetAsBoolean(source->GetAsBoolean());
        break;
    case TType::_Char:
        slot.SetAsChar(source->GetAsChar());
        break;
    case TType::_Float:
        slot.SetAsFloat(source->GetAsFloat());
        break;
    case TType::_Integer:
    case TType::_Byte:
        slot.SetAsInteger(source->GetAsInteger());
        break;
    case TType::_Pointer:
        slot.SetAsPointer(source->GetAsPointer());
        break;
    default:
        slot.SetAsString(source->GetAsString());
        break;
    }
}

// ------------------------------------------------------------- procedures

NEXOR_IMPLEMENT_CLASS(TParametr, TEntity, "T_NxlProg")

void TParametr::DeclareProperties(TPropertyBuilder<TParametr> &p)
{
    p.Integer("VarIndex", &TParametr::VarIndex, &TParametr::SetVarIndex);
}

TParametr::TParametr(TOperator *argument, int varIndex) : mVarIndex(varIndex)
{
    SetArgument(argument);
}

void TParametr::SetArgument(TOperator *argument)
{
    if (argument != mArgument)
        ReplaceElement(mArgument, argument);
}

void TParametr::SetVarArgument(TVariable *variable)
{
    if (variable != mVariable)
        ReplaceElement(mVariable, variable);
    // The argument computes to a Pointer to the variable node itself, not to its value; Bind
    // relies on this to find the node.
    SetArgument(new TNxlConst(new TPointerElement(variable)));
}

/// One argument, evaluated in the caller's activation.
struct TNxlProc::TBound
{
    int index;
    TExprValue value;
    /// For a VAR parameter: the caller's variable element or node.
    TWeakElement reference;
    bool byReference;
};

NEXOR_IMPLEMENT_CLASS(TNxlProc, TNxlBlock, "T_NxlProg")

void TNxlProc::DeclareProperties(TPropertyBuilder<TNxlProc> &p)
{
    p.Integer("Calls", &TNxlProc::Calls, &TNxlProc::SetCalls);
}

TNameEntity *TNxlProc::SubProcs()
{
    if (!mSubProcs) {
        auto *list = new TNameEntity;
        list->SetName(QStringLiteral("Podprocedury"));
        ReplaceElement(mSubProcs, list);
    }
    return mSubProcs;
}

std::vector<TNxlProc::TBound> TNxlProc::Bind(TEntity *arguments)
{
    // No frame is open yet, so argument expressions still see the caller's variables, even when a
    // procedure calls itself and both activations use the one base field.
    std::vector<TBound> bound;
    const int count = arguments ? arguments->GetCount() : 0;
    bound.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TElement *element = arguments->GetElement(i);
        if (!element || !element->InheritsFrom(TParametr::StaticClass()))
            continue;
        const auto &parameter = *static_cast<TParametr *>(element);
        const int index = parameter.VarIndex();
        TExprValue value = parameter.Argument() ? parameter.Argument()->Compute() : TExprValue();
        if (value.IsNone())
            throw TRunTimeError(1);
        // The first mCalls variables are VAR parameters: with mCalls = 2, indexes 0 and 1 are
        // bound by reference and later ones by value.
        if (index < mCalls) {
            // A VAR argument: a Pointer to the caller's variable node,
            // bound to what that variable holds in the caller's activation.
            TElement *node = value.Is(TType::_Pointer) ? value.Ptr() : nullptr;
            if (!node || !node->InheritsFrom(TVariable::StaticClass()))
                throw TRunTimeError(Unevaluable);
            TBound entry{index, {}, {}, true};
            // Resolved now, because once the frame opens the base may no longer be the caller's.
            entry.reference = static_cast<TVariable *>(node)->Reference();
            bound.push_back(std::move(entry));
            continue;
        }
        if (!IsAssignable(GetVarType(index), value.Typ()))
            throw TRunTimeError(KindMismatch);
        bound.push_back(TBound{index, std::move(value), {}, false});
    }
    return bound;
}

void TNxlProc::Activate(TNxlStack &stack, const std::vector<TBound> &bound)
{
    const TFrame frame(*this, stack);
    // The slots come first with initial values, then the arguments replace them. SetVariable
    // writes to GetStack(), so the stack passed in has to be that same one.
    for (int i = 0; i < VarCount(); ++i)
        PushInitial(stack, i);
    for (const TBound &entry : bound) {
        const int position = Base() + entry.index;
        if (entry.byReference)
            stack.Replace(position, new TPointerElement(entry.reference.Get()));
        else
            SetVariable(position, entry.value);
    }
    RunLines(stack);
    // Still inside the frame, since the slots are freed when it closes.
    Finish(stack);
}

void TNxlProc::Call(TEntity *arguments)
{
    Activate(*GetStack(), Bind(arguments));
}

void TNxlProc::ExecuteLine(TNxlStack &stack)
{
    Activate(stack, {});
}

TExprValue TNxlProc::TakeResult()
{
    // An empty value: a procedure used as an operand ends in error 12, and as an assigned value in
    // error 1.
    return {};
}

void TNxlProc::Finish(TNxlStack &) {}

NEXOR_IMPLEMENT_CLASS(TNxlFunc, TNxlProc, "T_NxlProg")

void TNxlFunc::DeclareProperties(TPropertyBuilder<TNxlFunc> &) {}

void TNxlFunc::Finish(TNxlStack &stack)
{
    // The result variable follows the VAR parameters, so with base 5 and two of them it lies at 7.
    mResult = TExprValue::FromElement(stack.Slot(Base() + Calls()));
}

TExprValue TNxlFunc::TakeResult()
{
    // Hands the result out once and empties the store, so a second request without a new call gets
    // no value.
    return std::exchange(mResult, TExprValue());
}

// ---------------------------------------------------------------- program

NEXOR_IMPLEMENT_CLASS(TNxlProgram, TNxlProc, "T_NxlProg")

void TNxlProgram::DeclareProperties(TPropertyBuilder<TNxlProgram> &p)
{
    p.String("ScriptName", &TNxlProgram::ScriptName, &TNxlProgram::SetScriptName);
    p.Boolean("Running", &TNxlProgram::Running).NotStored();
}

TNxlProgram::TNxlProgram()
{
    for (const auto &[index, typeName] :
         {std::pair{World, "TELEMENT"}, std::pair{MainTool, "TTOOL"}, std::pair{ActiveElement, "TELEMENT"}}) {
        SetVarType(index, TType::_Pointer);
        SetVarTypeName(index, QString::fromLatin1(typeName));
    }
}

void TNxlProgram::ExecuteLine(TNxlStack &)
{
    // The stack passed in is ignored; a program runs on its own.
    Run();
}

void TNxlProgram::Run()
{
    // Pulse processes window events in the middle of a run, so a second start can arrive here; it
    // must not clear the stack in use.
    if (mRunning) {
        platform::ui::interaction().message(QStringLiteral("Program %1 už běží.").arg(mScriptName));
        return;
    }
    const TRunning running(mRunning);
    // A run started inside a restricted one stays restricted, whatever the program's own flag
    // says.
    const TUntrustedScope untrusted(mRestricted || InUntrustedScope());
    TNxlStack &stack = *GetStack();
    stack.BeginRun();
    // The variables of the previous run go; this run's stay after it.
    stack.Truncate(0);
    // A program opens no TFrame for itself, so base 0 is set by hand and its variables stay on the
    // stack after the run.
    SetBase(0);
    for (int i = 0; i < VarCount(); ++i)
        PushInitial(stack, i);
    DEDEDirar *world = TheWorld();
    SetVariable(World, TExprValue::Pointer(world));
    SetVariable(MainTool, TExprValue::Pointer(world ? world->GetMainTool() : nullptr));
    SetVariable(ActiveElement, TExprValue::Pointer(world));
    mRunFailed = false;
    // A break ends the run quietly and a run-time error is shown; an exception that fits neither
    // handler goes on to the caller, with the running flag cleared on the way.
    try {
        RunLines(stack);
    } catch (const TRunTimeError &error) {
        mRunFailed = true;
        ShowRunError(error);
    } catch (const ENxlBreak &) {
        // The user asked for the end.
    }
    // What failed blocks left above the program's variables goes.
    stack.Truncate(VarCount());
}

QString TNxlProgram::RunErrorText(const TLangError &error) const
{
    return ErrorWithPlace(error, mScriptName);
}

void TNxlProgram::ShowRunError(const TLangError &error)
{
    platform::ui::interaction().message(RunErrorText(error));
}

// ------------------------------------------------------------------ calls

NEXOR_IMPLEMENT_CLASS(TCaller, TNxlOperator, "T_NxlProg")

void TCaller::DeclareProperties(TPropertyBuilder<TCaller> &) {}

TNameEntity *TCaller::GetArguments()
{
    if (!mArguments) {
        auto *arguments = new TNameEntity;
        arguments->SetName(QStringLiteral("Parametry"));
        ReplaceElement(mArguments, arguments);
    }
    return mArguments;
}

void TCaller::AddArgument(TOperator *argument, int varIndex)
{
    // List order sets the order of evaluation; varIndex alone decides the slot.
    GetArguments()->SetNextElement(new TParametr(argument, varIndex));
}

void TCaller::AddVarArgument(TVariable *variable, int varIndex)
{
    auto *parameter = new TParametr(nullptr, varIndex);
    parameter->SetVarArgument(variable);
    GetArguments()->SetNextElement(parameter);
}

NEXOR_IMPLEMENT_CLASS(TProcCaller, TCaller, "T_NxlProg")

void TProcCaller::DeclareProperties(TPropertyBuilder<TProcCaller> &) {}

TNxlProc *TProcCaller::GetProc() const
{
    // The procedure is not adopted as a child the way the arguments are; Compute and TypeSet both
    // test for null.
    return static_cast<TNxlProc *>(mProc.Get());
}

void TProcCaller::SetProc(TNxlProc *proc)
{
    mProc = proc;
}

TExprValue TProcCaller::Compute()
{
    TNxlProc *proc = GetProc();
    if (!proc)
        throw TRunTimeError(12);
    // The result is fetched at once, before another call of the same procedure can replace it.
    proc->Call(GetArguments());
    return proc->TakeResult();
}

TNxlTypeSet TProcCaller::TypeSet() const
{
    TNxlProc *proc = GetProc();
    if (!proc || !proc->InheritsFrom(TNxlFunc::StaticClass()))
        return 0;
    // A function's kind is the one declared for its result variable, at index Calls(); a plain
    // procedure has none.
    return TypeBit(proc->GetVarType(proc->Calls()));
}
