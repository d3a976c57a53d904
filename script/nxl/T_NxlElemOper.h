#pragma once

#include "script/nxl/T_NxlOper.h"

// Nodes that walk the element tree and run tools. Operand 1 gives the
// element (a Pointer); each node gives a Pointer, to nothing when the walk
// finds nothing.

/// Child by name (without regard to case).
class TElementOperator : public TNxlPtrOperator
{
    NEXOR_CLASS(TElementOperator)
public:
    TElementOperator() = default;
    [[nodiscard]] const QString &ElementName() const { return mElementName; }
    void SetElementName(const QString &value) { mElementName = value; }
    [[nodiscard]] TExprValue Compute() override;
    [[nodiscard]] TNxlTypeSet TypeSet() const override { return TypeBit(TType::_Pointer); }

protected:
    /// Operand 1's entity: error 2 without an element, 14 for one that is no entity.
    [[nodiscard]] TEntity &Entity() const;

private:
    QString mElementName;
};

/// Owner by name (exactly).
class TOwnerOperator : public TElementOperator
{
    NEXOR_CLASS(TOwnerOperator)
public:
    TOwnerOperator() = default;
    [[nodiscard]] TExprValue Compute() override;
};

/// Child by position, counted from 0; a position outside the children is
/// the list's index fault.
class TElementByNumberOperator : public TElementOperator
{
    NEXOR_CLASS(TElementByNumberOperator)
public:
    TElementByNumberOperator() = default;
    /// The operator whose value is the position (Byte or Integer, else error 3).
    [[nodiscard]] TOperator *PositionIndex() const { return mPositionIndex; }
    void SetPositionIndex(TOperator *tool) { ReplaceOperand(mPositionIndex, tool); }
    [[nodiscard]] TExprValue Compute() override;

protected:
    [[nodiscard]] int Position() const;

private:
    TOperator *mPositionIndex = nullptr;
};

/// Owner by position; nothing beyond the owners.
class TOwnerByNumberOperator : public TElementByNumberOperator
{
    NEXOR_CLASS(TOwnerByNumberOperator)
public:
    TOwnerByNumberOperator() = default;
    [[nodiscard]] TExprValue Compute() override;
};

/// One property argument of a tool call: the property's position in the
/// tool class's published list (from 1) and the value's operator.
class TToolInputInfo : public TEntity
{
    NEXOR_CLASS(TToolInputInfo)
public:
    TToolInputInfo() = default;
    TToolInputInfo(qint32 propIndex, TOperator *value);
    [[nodiscard]] qint32 PropIndex() const { return mPropIndex; }
    void SetPropIndex(qint32 value) { mPropIndex = value; }
    [[nodiscard]] TOperator *Value() const { return mValue; }
    void SetValue(TOperator *value);

private:
    qint32 mPropIndex = 0;
    TOperator *mValue = nullptr;
};

/// A tool call: a new tool of the class, operand 1's element as its input,
/// the property arguments set, run, and a Pointer to its output. An output
/// that nobody holds stays with this node until the program is freed.
class TToolOperator : public TNxlPtrOperator
{
    NEXOR_CLASS(TToolOperator)
public:
    TToolOperator() = default;
    [[nodiscard]] const TElementClass *ToolClass() const { return mToolClass; }
    void SetToolClass(const TElementClass *cls) { mToolClass = cls; }
    /// The property arguments in order (created on first use).
    [[nodiscard]] TEntity *GetInputInfos();
    void AddInput(qint32 propIndex, TOperator *value);
    /// Error 8 for an input that is no element, 9 without a tool class, 3
    /// for an argument the property does not take; a class that a
    /// restricted run may not use ends the run.
    [[nodiscard]] TExprValue Compute() override;
    [[nodiscard]] TNxlTypeSet TypeSet() const override { return TypeBit(TType::_Pointer); }

private:
    /// The outputs kept ("Výstupy", created on first use).
    [[nodiscard]] TEntity *Outputs();

    const TElementClass *mToolClass = nullptr;
    TEntity *mInputInfos = nullptr;
    TEntity *mOutputs = nullptr;
};
