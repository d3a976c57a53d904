#pragma once

#include "script/nxl/T_NxlOper.h"

struct TPropInfo;

// Variables of a compiled program: declared variables on the value stack,
// VAR parameters that act on the caller's variable, and published
// properties of elements by name. Executing one gives its current value.

class TNxlBlock;

/// The base of the variable nodes.
class TVariable : public TNxlOperator
{
    NEXOR_CLASS(TVariable)
public:
    TVariable() = default;
    [[nodiscard]] virtual TExprValue GetValue() = 0;
    /// Stores the value; run-time errors for what the variable refuses.
    virtual void SetValue(const TExprValue &value) = 0;
    [[nodiscard]] virtual TType GetVarType() const = 0;
    /// The class a Pointer variable may reference.
    [[nodiscard]] virtual QString GetVarTypeName() const { return {}; }
    /// The element that holds the value (a stack element), for loops that
    /// count in it; nil when the value lives elsewhere (a property).
    [[nodiscard]] virtual TTypeElement *Storage() { return nullptr; }
    /// What a VAR parameter bound to this variable references: the storage,
    /// or the variable node itself when there is none.
    [[nodiscard]] TElement *Reference();

    [[nodiscard]] TExprValue Compute() override { return GetValue(); }
    /// The declared kind; a variable of kind Other may be of every kind but Other.
    [[nodiscard]] TNxlTypeSet TypeSet() const override;
};

/// A declared variable: index `VarIndex` of its declaring block, at the
/// block's current base plus the index.
class TNormalVariable : public TVariable
{
    NEXOR_CLASS(TNormalVariable)
public:
    TNormalVariable() = default;
    TNormalVariable(TNxlBlock *block, qint32 varIndex);
    [[nodiscard]] qint32 VarIndex() const { return mVarIndex; }
    void SetVarIndex(qint32 value) { mVarIndex = value; }
    /// Referenced, not owned: the block is an ancestor of the node.
    [[nodiscard]] TNxlBlock *Block() const;
    void SetBlock(TNxlBlock *block);

    [[nodiscard]] TExprValue GetValue() override;
    /// A Pointer to an element of another class than the declared one is error 3.
    void SetValue(const TExprValue &value) override;
    [[nodiscard]] TType GetVarType() const override;
    [[nodiscard]] QString GetVarTypeName() const override;
    [[nodiscard]] TTypeElement *Storage() override;

private:
    qint32 mVarIndex = 0;
    TWeakElement mBlock;
};

/// A VAR parameter inside its procedure: its stack element references the
/// caller's variable, which every read and write reaches at once.
class TCalledVariable : public TNormalVariable
{
    NEXOR_CLASS(TCalledVariable)
public:
    TCalledVariable() = default;
    using TNormalVariable::TNormalVariable;
    [[nodiscard]] TExprValue GetValue() override;
    void SetValue(const TExprValue &value) override;
    [[nodiscard]] TTypeElement *Storage() override;

private:
    /// The caller's variable element or node; error 2 when it is gone.
    [[nodiscard]] TElement *Target();
};

/// A published property, by name, of the element the element operator gives.
class TPropVariable : public TVariable
{
    NEXOR_CLASS(TPropVariable)
public:
    TPropVariable() = default;
    TPropVariable(TOperator *elementOperator, const QString &propertyName);
    [[nodiscard]] const QString &PropertyName() const { return mPropertyName; }
    void SetPropertyName(const QString &value) { mPropertyName = value; }
    [[nodiscard]] TOperator *ElementOperator() const { return mElementOperator; }
    void SetElementOperator(TOperator *tool) { ReplaceOperand(mElementOperator, tool); }

    /// Error 2 without an element, 5 without the property, 15 for a kind
    /// a program cannot hold.
    [[nodiscard]] TExprValue GetValue() override;
    /// Error 3 for a value of a kind the property does not take.
    void SetValue(const TExprValue &value) override;
    [[nodiscard]] TType GetVarType() const override { return TType::_Other; }

private:
    struct TTarget;
    [[nodiscard]] TTarget Resolve();

    QString mPropertyName;
    TOperator *mElementOperator = nullptr;
};

/// The checked store of a variable: a Pointer to an element that is not of
/// the class the Pointer element was declared for is error 3.
void StoreChecked(TTypeElement &slot, const TExprValue &value);

/// Who writes a property: a property variable or a tool call's argument.
enum class TPropWriter : quint8 { PropVariable, ToolArgument };
/// Writes `value` into the published property converted to its kind: error 3
/// for a value of a kind the property does not take, 15 for a kind a
/// property variable cannot write (a tool argument: 3), 7 for a property
/// without a setter.
void WriteProperty(TElement &element, const TPropInfo &prop, const TExprValue &value, TPropWriter writer);
