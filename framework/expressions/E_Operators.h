#pragma once

#include "framework/expressions/E_ExprValue.h"
#include "framework/tools/Tools.h"

#include <vector>

// The operator tree of an expression. Every operator is a tool: executing it
// leaves its value in Output as a value element, or no Output when the
// operands do not fit ("no result"). The element examined is variable 0 of
// the tree. Evaluation inside the tree goes through Compute, which hands
// plain values up without making elements, so a compiled condition can be
// evaluated on many elements cheaply.

/// The variable list of a tree: element references it does not own. Every
/// operator of the tree holds the same list and is one of its owners.
class TShortList : public TOwnerElement
{
    NEXOR_CLASS(TShortList)
public:
    TShortList() = default;
    /// Entry `index`; EListError outside the list.
    [[nodiscard]] TElement *Var(int index) const;
    /// Appends `element` until the list has index + 1 entries, then puts it at `index`.
    void SetVar(int index, TElement *element);
    [[nodiscard]] int Count() const { return int(mItems.size()); }

private:
    std::vector<TElement *> mItems;
};

/// The base of all operators.
class TOperator : public TTechnology
{
    NEXOR_CLASS(TOperator)
public:
    TOperator() = default;
    ~TOperator() override;

    virtual void SetOperand1(TOperator *tool);
    [[nodiscard]] virtual TOperator *GetOperand1() const;
    virtual void SetOperand2(TOperator *tool);
    [[nodiscard]] virtual TOperator *GetOperand2() const;
    virtual void SetVarIndex(int index);
    [[nodiscard]] virtual int GetVarIndex() const;
    /// Gives the list to this operator and every operand below it.
    virtual void SetVarList(TShortList *list);
    /// The list, created on first use.
    [[nodiscard]] virtual TShortList *GetVarList();
    void SetVar(int index, TElement *element) { GetVarList()->SetVar(index, element); }
    [[nodiscard]] TElement *GetVar(int index) { return GetVarList()->Var(index); }
    /// Frees Output when no container holds it, and empties Output.
    virtual void FreeResult();

    /// The operator's value on the current variables; no value element is made.
    [[nodiscard]] virtual TExprValue Compute() = 0;
    /// Output := a new value element with Compute's value (none: no Output).
    /// The previous result is freed first.
    void Execute() override;

protected:
    /// Variable `GetVarIndex()`: the element examined.
    [[nodiscard]] TElement *Examined() const { return mVarList ? mVarList->Var(mVarIndex) : nullptr; }
    /// Keeps `tool` as a child tool in the operand field, freeing the one held before.
    void AdoptOperand(TOperator *&field, TOperator *tool);

private:
    TShortList *mVarList = nullptr;
    int mVarIndex = 0;
};

/// An operator without operands.
class TNoPtrOperator : public TOperator
{
    NEXOR_CLASS(TNoPtrOperator)
public:
    TNoPtrOperator() = default;
};

/// One operand, owned as a tool of the operator.
class TOnePtrOperator : public TNoPtrOperator
{
    NEXOR_CLASS(TOnePtrOperator)
public:
    TOnePtrOperator() = default;
    /// Frees the operand held before and keeps the new one as a tool.
    void SetOperand1(TOperator *tool) override;
    [[nodiscard]] TOperator *GetOperand1() const override { return mOperand1; }
    void SetVarList(TShortList *list) override;

protected:
    /// Operand 1's value; no result without an operand.
    [[nodiscard]] TExprValue Value1() const { return mOperand1 ? mOperand1->Compute() : TExprValue(); }
    /// Replaces an operand field, freeing the old operand.
    void ReplaceOperand(TOperator *&field, TOperator *tool);

private:
    TOperator *mOperand1 = nullptr;
};

/// Two operands; operand 2 is evaluated only when operand 1 gave a value.
class TTwoPtrOperator : public TOnePtrOperator
{
    NEXOR_CLASS(TTwoPtrOperator)
public:
    TTwoPtrOperator() = default;
    void SetOperand2(TOperator *tool) override;
    [[nodiscard]] TOperator *GetOperand2() const override { return mOperand2; }
    void SetVarList(TShortList *list) override;

protected:
    [[nodiscard]] TExprValue Value2() const { return mOperand2 ? mOperand2->Compute() : TExprValue(); }
    /// Both operands' values; false, with the right one left unevaluated,
    /// when the left gives no result.
    [[nodiscard]] bool Values(TExprValue &a, TExprValue &b) const
    {
        a = Value1();
        if (!a.Exists())
            return false;
        b = Value2();
        return true;
    }

private:
    TOperator *mOperand2 = nullptr;
};

/// A constant: a value element held as a child (a number, a quoted text,
/// NIL) or a variable element shared with the variable's container.
class TConstOperator : public TNoPtrOperator
{
    NEXOR_CLASS(TConstOperator)
public:
    TConstOperator() = default;
    /// Frees the value held before and keeps `value` as a child.
    void SetValue(TElement *value);
    [[nodiscard]] TElement *Value() const { return mValue; }
    [[nodiscard]] TExprValue Compute() override { return TExprValue::FromElement(mValue); }
    /// Output := the held element itself.
    void Execute() override;
    /// The constant survives every evaluation.
    void FreeResult() override;

private:
    TElement *mValue = nullptr;
};

/// A condition: true only when its operand gives a true _Boolean.
class TCondition : public TOnePtrOperator
{
    NEXOR_CLASS(TCondition)
public:
    TCondition() = default;
    /// False without operand, for no result and for any value that is not a
    /// true _Boolean.
    [[nodiscard]] virtual bool Evaluate();
    [[nodiscard]] TExprValue Compute() override { return TExprValue::Boolean(Evaluate()); }
};

/// The test whether the examined element's class publishes a property
/// (EXISTSPROP(name)); the name is the operand, a text constant.
class TPropExistsOperator : public TOnePtrOperator
{
    NEXOR_CLASS(TPropExistsOperator)
public:
    TPropExistsOperator() = default;
    [[nodiscard]] TExprValue Compute() override;
};

/// Reads a property path on the examined element: published properties by
/// their kind, other names through the element's property text.
class TReadPropOperator : public TOnePtrOperator
{
    NEXOR_CLASS(TReadPropOperator)
public:
    TReadPropOperator();
    ~TReadPropOperator() override;

    /// The dotted path; steps are separated by points.
    void SetPropName(const QString &path);
    [[nodiscard]] const QString &PropName() const { return mPath; }
    /// The creator's variable containers, not owned; either may be nil.
    void SetVariables(TEntity *vars, TEntity *localVars);
    /// The element the path's last step is read on; nil when a step leads nowhere.
    [[nodiscard]] TElement *ResolvePath(TElement *element);
    [[nodiscard]] TExprValue Compute() override;

private:
    struct TStep;
    [[nodiscard]] TElement *VariableNamed(const QString &name) const;

    QString mPath;
    std::vector<TStep> mSteps;
    TWeakElement mVars;
    TWeakElement mLocalVars;
};
