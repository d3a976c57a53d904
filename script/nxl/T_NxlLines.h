#pragma once

#include "script/nxl/T_NxlProg.h"

// The statements of a compiled program. Each part (expressions, inner
// lines) is a child of its line; a setter frees the part held before.

class TVariable;
class TNormalVariable;

/// target := value. Error 1 without a value, 2 without a target, 3 for a
/// value of a kind the target's declared kind does not take (the target
/// keeps its value).
class TAssignLine : public TNxlLine
{
    NEXOR_CLASS(TAssignLine)
public:
    TAssignLine() = default;
    TAssignLine(TVariable *target, TOperator *value);
    [[nodiscard]] TVariable *Target() const { return mTarget; }
    void SetTarget(TVariable *target) { SetPart(mTarget, target); }
    [[nodiscard]] TOperator *Value() const { return mValue; }
    void SetValue(TOperator *value) { SetPart(mValue, value); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TVariable *mTarget = nullptr;
    TOperator *mValue = nullptr;
};

/// A call or a tool run for its effect; a result is dropped.
class TExprLine : public TNxlLine
{
    NEXOR_CLASS(TExprLine)
public:
    TExprLine() = default;
    explicit TExprLine(TOperator *expression) { SetExpression(expression); }
    [[nodiscard]] TOperator *Expression() const { return mExpression; }
    void SetExpression(TOperator *expression) { SetPart(mExpression, expression); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TOperator *mExpression = nullptr;
};

/// IF condition THEN line [ELSE line]. Error 2 without a value, 10 for a
/// value that is not Boolean.
class TIfLine : public TNxlLine
{
    NEXOR_CLASS(TIfLine)
public:
    TIfLine() = default;
    TIfLine(TOperator *condition, TNxlLine *thenLine, TNxlLine *elseLine = nullptr);
    void SetCondition(TOperator *condition) { SetPart(mCondition, condition); }
    void SetThenLine(TNxlLine *line) { SetPart(mThenLine, line); }
    void SetElseLine(TNxlLine *line) { SetPart(mElseLine, line); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TOperator *mCondition = nullptr;
    TNxlLine *mThenLine = nullptr;
    TNxlLine *mElseLine = nullptr;
};

/// FOR variable := start TO|DOWNTO end DO body. The variable is Char, Byte
/// or Integer (else error 2) and the bounds of its kind (else error 3); the
/// number of turns is fixed before the first.
class TForLine : public TNxlLine
{
    NEXOR_CLASS(TForLine)
public:
    TForLine() = default;
    [[nodiscard]] TVariable *Variable() const { return mVariable; }
    void SetVariable(TVariable *variable) { SetPart(mVariable, variable); }
    void SetBody(TNxlLine *line) { SetPart(mBody, line); }
    void SetStart(TOperator *start) { SetPart(mStart, start); }
    void SetEnd(TOperator *end) { SetPart(mEnd, end); }
    /// True for TO, false for DOWNTO.
    [[nodiscard]] bool Up() const { return mUp; }
    void SetUp(bool value) { mUp = value; }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    /// The bound's value; error 3 for a kind the variable does not count in.
    [[nodiscard]] TExprValue Bound(TOperator *bound, bool isChar) const;

    TVariable *mVariable = nullptr;
    TNxlLine *mBody = nullptr;
    TOperator *mStart = nullptr;
    TOperator *mEnd = nullptr;
    bool mUp = true;
};

/// WHILE condition DO body.
class TWhileLine : public TNxlLine
{
    NEXOR_CLASS(TWhileLine)
public:
    TWhileLine() = default;
    TWhileLine(TOperator *condition, TNxlLine *body);
    void SetBody(TNxlLine *line) { SetPart(mBody, line); }
    void SetCondition(TOperator *condition) { SetPart(mCondition, condition); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TNxlLine *mBody = nullptr;
    TOperator *mCondition = nullptr;
};

/// REPEAT lines UNTIL condition: its block lines are the body; it has no
/// variables of its own.
class TRepeatline : public TNxlBlock
{
    NEXOR_CLASS(TRepeatline)
public:
    TRepeatline() = default;
    void SetCondition(TOperator *condition) { SetPart(mCondition, condition); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TOperator *mCondition = nullptr;
};

/// CASE selector OF labels: branches [ELSE line]. The first label that
/// matches selects its branch: Boolean by value, Char and String by exact
/// text, Float and Integer by exact value. Error 13 for a Pointer or Other
/// selector, 12 for a label without a branch.
class TCaseLine : public TNxlLine
{
    NEXOR_CLASS(TCaseLine)
public:
    TCaseLine() = default;
    void SetSelector(TOperator *selector) { SetPart(mSelector, selector); }
    /// The labels, constant value elements (created on first use).
    [[nodiscard]] TEntity *GetLabels();
    /// The branches, parallel to the labels (created on first use).
    [[nodiscard]] TEntity *GetBranches();
    /// Label i (at or beyond the end: appends).
    void SetLabel(int index, TTypeElement *label);
    /// Branch i (at or beyond the end: appends).
    void SetBranch(int index, TNxlLine *branch);
    void SetElseLine(TNxlLine *line) { SetPart(mElseLine, line); }

protected:
    void ExecuteLine(TNxlStack &stack) override;

private:
    TOperator *mSelector = nullptr;
    TEntity *mLabels = nullptr;
    TEntity *mBranches = nullptr;
    TNxlLine *mElseLine = nullptr;
};

/// A protected block: a run-time error (TRunTimeError) of a line ends the
/// block quietly; every other failure passes. It has no variables of its own.
class TProtectBlock : public TNxlBlock
{
    NEXOR_CLASS(TProtectBlock)
public:
    TProtectBlock() = default;

protected:
    void ExecuteLine(TNxlStack &stack) override;
};
