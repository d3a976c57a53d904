/*
 * Runs the statements of a compiled program. A line computes its operators to plain values, checks
 * their kinds, then stores a value or performs inner lines, which go back through Perform. The
 * loops call Pulse on the shared stack after each turn, so a long loop still lets window events
 * and a break through. A missing or unfitting value is thrown as a numbered TRunTimeError, which
 * ends the lines around it until a TProtectBlock or the program catches it.
 */
#include "script/nxl/T_NxlLines.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlVars.h"

namespace {

constexpr int Unevaluable = 1;
constexpr int NoVariable = 2;
constexpr int KindMismatch = 3;
constexpr int NotBoolean = 10;
constexpr int MissingBranch = 12;
constexpr int WrongCaseType = 13;

/// The value of a condition: error 2 without one, 10 for one that is not Boolean.
bool Condition(TOperator *condition)
{
    const TExprValue value = condition ? condition->Compute() : TExprValue();
    if (value.IsNone())
        throw TRunTimeError(NoVariable);
    if (!value.Is(TType::_Boolean))
        throw TRunTimeError(NotBoolean);
    return value.Bool();
}

void Run(TNxlLine *line, TNxlStack &stack)
{
    // A null line is an empty statement: an IF without ELSE or a loop without a body comes through
    // here and does nothing.
    if (line)
        line->Perform(stack);
}

/// Label i selects a selector of this value.
bool Matches(const TExprValue &label, const TExprValue &selector)
{
    const auto floatOrInteger = [](const TExprValue &v) {
        return v.Is(TType::_Float) || v.Is(TType::_Integer);
    };
    if (label.Is(TType::_Boolean))
        return selector.Is(TType::_Boolean) && selector.Bool() == label.Bool();
    if (label.IsText())
        return selector.IsText() && selector.AsText() == label.AsText();
    if (floatOrInteger(label))
        return floatOrInteger(selector) && selector.Num() == label.Num();
    return false;
}

/// Sets position i of a parallel list: replaces, or appends at or beyond the end.
void PutAt(TEntity &list, int index, TElement *element)
{
    // An index outside the list appends, so index 5 in a list of two lands at position 2. Fill
    // labels and branches in ascending order to keep them paired.
    if (index >= 0 && index < list.GetCount()) {
        list.FreeElementAt(index);
        list.InsertElement(index, element);
    } else {
        list.SetNextElement(element);
    }
}

} // namespace

// ------------------------------------------------------------- assignment

NEXOR_IMPLEMENT_CLASS(TAssignLine, TNxlLine, "T_NxlLines")

void TAssignLine::DeclareProperties(TPropertyBuilder<TAssignLine> &) {}

TAssignLine::TAssignLine(TVariable *target, TOperator *value)
{
    SetTarget(target);
    SetValue(value);
}

void TAssignLine::ExecuteLine(TNxlStack &)
{
    // The value is computed before the target is looked at, so its side effects have happened even
    // when error 2 or 3 follows. A Float for an Integer target is error 3.
    const TExprValue value = mValue ? mValue->Compute() : TExprValue();
    if (value.IsNone())
        throw TRunTimeError(Unevaluable);
    if (!mTarget)
        throw TRunTimeError(NoVariable);
    // A property (kind Other) tests the value against itself.
    if (!IsAssignable(mTarget->GetVarType(), value.Typ()))
        throw TRunTimeError(KindMismatch);
    mTarget->SetValue(value);
}

NEXOR_IMPLEMENT_CLASS(TExprLine, TNxlLine, "T_NxlLines")

void TExprLine::DeclareProperties(TPropertyBuilder<TExprLine> &) {}

void TExprLine::ExecuteLine(TNxlStack &)
{
    // A procedure call yields no value, so an empty result is accepted here, unlike in an
    // assignment.
    if (mExpression)
        (void)mExpression->Compute();
}

// --------------------------------------------------------------------- IF

NEXOR_IMPLEMENT_CLASS(TIfLine, TNxlLine, "T_NxlLines")

void TIfLine::DeclareProperties(TPropertyBuilder<TIfLine> &) {}

TIfLine::TIfLine(TOperator *condition, TNxlLine *thenLine, TNxlLine *elseLine)
{
    SetCondition(condition);
    SetThenLine(thenLine);
    SetElseLine(elseLine);
}

void TIfLine::ExecuteLine(TNxlStack &stack)
{
    Run(Condition(mCondition) ? mThenLine : mElseLine, stack);
}

// -------------------------------------------------------------------- FOR

NEXOR_IMPLEMENT_CLASS(TForLine, TNxlLine, "T_NxlLines")

void TForLine::DeclareProperties(TPropertyBuilder<TForLine> &p)
{
    p.Boolean("Up", &TForLine::Up, &TForLine::SetUp);
}

TExprValue TForLine::Bound(TOperator *bound, bool isChar) const
{
    // A missing bound has no value and fails either kind test, giving error 3. Byte and Integer
    // bounds serve a Byte and an Integer variable alike.
    TExprValue value = bound ? bound->Compute() : TExprValue();
    if (isChar ? !value.Is(TType::_Char) : !value.IsIntegral())
        throw TRunTimeError(KindMismatch);
    return value;
}

void TForLine::ExecuteLine(TNxlStack &stack)
{
    const TType kind = mVariable ? mVariable->GetVarType() : TType::_Other;
    if (kind != TType::_Char && kind != TType::_Byte && kind != TType::_Integer)
        throw TRunTimeError(NoVariable);
    const bool isChar = kind == TType::_Char;
    // The start is stored before the end is computed, so an end that reads the variable sees it:
    // for counter i, from 2 to i * 3 ends at 6. With no turns the variable keeps the start.
    const TExprValue startValue = Bound(mStart, isChar);
    const qint32 start = startValue.Int();
    mVariable->SetValue(startValue);
    const qint32 end = Bound(mEnd, isChar).Int();
    // The counter's element is fixed now: the bounds and the body cannot
    // change the number of turns.
    const TWeakElement counter(mVariable->Storage());
    // 64 bits keep the count from overflowing at the limits of qint32. From 1 up to 3 gives 3 - 1
    // + 1 = 3 turns; from 3 up to 1 gives -1, so the body is not run.
    const qint64 step = mUp ? 1 : -1;
    const qint64 turns = mUp ? qint64(end) - start + 1 : qint64(start) - end + 1;
    for (qint64 turn = 0; turn < turns; ++turn) {
        // The body may free the counter's element, so the weak reference is asked anew each turn.
        auto *element = static_cast<TTypeElement *>(counter.Get());
        if (!element)
            throw TRunTimeError(NoVariable);
        // Computed from the turn number, so an assignment to the variable in the body does not
        // shift later turns.
        element->SetAsInteger(qint32(start + turn * step));
        Run(mBody, stack);
        stack.Pulse();
    }
}

// ------------------------------------------------------------------ loops

NEXOR_IMPLEMENT_CLASS(TWhileLine, TNxlLine, "T_NxlLines")

void TWhileLine::DeclareProperties(TPropertyBuilder<TWhileLine> &) {}

TWhileLine::TWhileLine(TOperator *condition, TNxlLine *body)
{
    SetCondition(condition);
    SetBody(body);
}

void TWhileLine::ExecuteLine(TNxlStack &stack)
{
    while (Condition(mCondition)) {
        Run(mBody, stack);
        stack.Pulse();
    }
}

NEXOR_IMPLEMENT_CLASS(TRepeatline, TNxlBlock, "T_NxlLines")

void TRepeatline::DeclareProperties(TPropertyBuilder<TRepeatline> &) {}

void TRepeatline::ExecuteLine(TNxlStack &stack)
{
    // RunLines is called directly instead of the block's own ExecuteLine, so a turn opens no frame
    // on the stack. The condition is read after the body, which therefore runs at least once.
    do {
        RunLines(stack);
        stack.Pulse();
    } while (!Condition(mCondition));
}

// ------------------------------------------------------------------- CASE

NEXOR_IMPLEMENT_CLASS(TCaseLine, TNxlLine, "T_NxlLines")

void TCaseLine::DeclareProperties(TPropertyBuilder<TCaseLine> &) {}

TEntity *TCaseLine::GetLabels()
{
    if (!mLabels)
        SetPart(mLabels, new TEntity);
    return mLabels;
}

TEntity *TCaseLine::GetBranches()
{
    if (!mBranches)
        SetPart(mBranches, new TEntity);
    return mBranches;
}

void TCaseLine::SetLabel(int index, TTypeElement *label)
{
    PutAt(*GetLabels(), index, label);
}

void TCaseLine::SetBranch(int index, TNxlLine *branch)
{
    PutAt(*GetBranches(), index, branch);
}

void TCaseLine::ExecuteLine(TNxlStack &stack)
{
    const TExprValue selector = mSelector ? mSelector->Compute() : TExprValue();
    if (selector.IsNone() || selector.Is(TType::_Pointer) || selector.Is(TType::_Other))
        throw TRunTimeError(WrongCaseType);
    TEntity *labels = GetLabels();
    for (int i = 0; i < labels->GetCount(); ++i) {
        if (!Matches(TExprValue::FromElement(labels->GetElement(i)), selector))
            continue;
        TEntity *branches = GetBranches();
        // A matching label without a branch is error 12 and does not fall back to ELSE, which
        // serves a selector that matches no label.
        TElement *branch = i < branches->GetCount() ? branches->GetElement(i) : nullptr;
        if (!branch || !branch->InheritsFrom(TNxlLine::StaticClass()))
            throw TRunTimeError(MissingBranch);
        static_cast<TNxlLine *>(branch)->Perform(stack);
        return;
    }
    Run(mElseLine, stack);
}

// ---------------------------------------------------------- protected block

NEXOR_IMPLEMENT_CLASS(TProtectBlock, TNxlBlock, "T_NxlLines")

void TProtectBlock::DeclareProperties(TPropertyBuilder<TProtectBlock> &) {}

void TProtectBlock::ExecuteLine(TNxlStack &stack)
{
    // Frames of inner blocks are undone while the exception unwinds, so the lines after this block
    // find the stack at the height they expect.
    try {
        RunLines(stack);
    } catch (const TRunTimeError &) {
        // The rest of the block is skipped; the program goes on after it.
    }
}
