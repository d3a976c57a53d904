#pragma once

#include "framework/expressions/E_OperatorsMath.h"

// The operator tree of a compiled program's expressions. Every node is an
// operator of the framework: Compute hands plain values up the tree and
// Execute leaves a new value element in Output. The value rules are the
// framework's (ExprRules); a node raises where they give no result: a
// missing operand value is error 12 and an unfitting kind error 3, both
// TLangError. Besides evaluation every node tells statically which kinds it
// may produce, for the compiler's checks.

/// A set of value kinds: bit n stands for the TType numbered n.
using TNxlTypeSet = quint8;

[[nodiscard]] constexpr TNxlTypeSet TypeBit(TType kind)
{
    return TNxlTypeSet(1u << unsigned(kind));
}
constexpr TNxlTypeSet IntegralTypes = TypeBit(TType::_Byte) | TypeBit(TType::_Integer);
constexpr TNxlTypeSet NumericTypes = IntegralTypes | TypeBit(TType::_Float);
constexpr TNxlTypeSet TextTypes = TypeBit(TType::_Char) | TypeBit(TType::_String);
/// What a value of kind Other may turn out to be: any kind but Other.
constexpr TNxlTypeSet AnyValueTypes = TNxlTypeSet(0x7F);

/// The static type set of any operator: empty for one that is no NXL node.
[[nodiscard]] TNxlTypeSet TypeSetOf(const TOperator *node);

/// The base of every node of a compiled expression.
class TNxlOperator : public TOperator
{
    NEXOR_CLASS(TNxlOperator)
public:
    TNxlOperator() = default;
    /// The kinds the node may produce; empty in the base.
    [[nodiscard]] virtual TNxlTypeSet TypeSet() const;
    [[nodiscard]] bool HasAnyType() const { return TypeSet() != 0; }
    [[nodiscard]] bool GetTypeFlag(TType kind) const { return (TypeSet() & TypeBit(kind)) != 0; }

protected:
    /// The value of `operand`; error 12 without operand or value.
    [[nodiscard]] static TExprValue ValueOf(TOperator *operand);
    /// Keeps `tool` as a child tool in `field`, freeing the one held before.
    void ReplaceOperand(TOperator *&field, TOperator *tool) { AdoptOperand(field, tool); }
};

/// A node with one operand.
class TNxlPtrOperator : public TNxlOperator
{
    NEXOR_CLASS(TNxlPtrOperator)
public:
    TNxlPtrOperator() = default;
    void SetOperand1(TOperator *tool) override { ReplaceOperand(mOperand1, tool); }
    [[nodiscard]] TOperator *GetOperand1() const override { return mOperand1; }

protected:
    [[nodiscard]] TExprValue Value1() const { return ValueOf(mOperand1); }
    [[nodiscard]] TNxlTypeSet TypeSet1() const { return TypeSetOf(mOperand1); }

private:
    TOperator *mOperand1 = nullptr;
};

/// A node with two operands.
class TNxlTwoPtrOperator : public TNxlPtrOperator
{
    NEXOR_CLASS(TNxlTwoPtrOperator)
public:
    TNxlTwoPtrOperator() = default;
    void SetOperand2(TOperator *tool) override { ReplaceOperand(mOperand2, tool); }
    [[nodiscard]] TOperator *GetOperand2() const override { return mOperand2; }

protected:
    [[nodiscard]] TExprValue Value2() const { return ValueOf(mOperand2); }
    [[nodiscard]] TNxlTypeSet TypeSet2() const { return TypeSetOf(mOperand2); }

private:
    TOperator *mOperand2 = nullptr;
};

/// A constant: a value element held as a child.
class TNxlConst : public TNxlOperator
{
    NEXOR_CLASS(TNxlConst)
public:
    TNxlConst() = default;
    /// Takes `value` over, freeing the one held before.
    explicit TNxlConst(TTypeElement *value) { SetConstValue(value); }
    void SetConstValue(TTypeElement *value);
    [[nodiscard]] TTypeElement *ConstValue() const { return mValue; }
    [[nodiscard]] TExprValue Compute() override { return TExprValue::FromElement(mValue); }
    [[nodiscard]] TNxlTypeSet TypeSet() const override;

private:
    TTypeElement *mValue = nullptr;
};

#define NXL_OPERATOR(Cls, Base)                                                                    \
    class Cls : public Base                                                                        \
    {                                                                                              \
        NEXOR_CLASS(Cls)                                                                           \
    public:                                                                                        \
        Cls() = default;                                                                           \
        [[nodiscard]] TExprValue Compute() override;                                               \
        [[nodiscard]] TNxlTypeSet TypeSet() const override;                                        \
    };

NXL_OPERATOR(TNxlUnMinus, TNxlPtrOperator)
NXL_OPERATOR(TNxlNot, TNxlPtrOperator)
NXL_OPERATOR(TNxlPlus, TNxlTwoPtrOperator)
NXL_OPERATOR(TNxlMinus, TNxlTwoPtrOperator)
NXL_OPERATOR(TNxlKrat, TNxlTwoPtrOperator)
/// A zero divisor raises the division fault (ENxlFault), not error 3.
NXL_OPERATOR(TNxlDeleno, TNxlTwoPtrOperator)
NXL_OPERATOR(TNxlMod, TNxlTwoPtrOperator)
NXL_OPERATOR(TNxlDiv, TNxlTwoPtrOperator)
/// Operand 2 is evaluated only when operand 1 is true.
NXL_OPERATOR(TNxlAnd, TNxlTwoPtrOperator)
/// Operand 2 is evaluated only when operand 1 is false.
NXL_OPERATOR(TNxlOr, TNxlTwoPtrOperator)

#undef NXL_OPERATOR

/// The base of the six comparisons.
class TNxlCompare : public TNxlTwoPtrOperator
{
    NEXOR_CLASS(TNxlCompare)
public:
    TNxlCompare() = default;
    [[nodiscard]] TNxlTypeSet TypeSet() const override;

protected:
    [[nodiscard]] TExprValue Compare(ExprRules::TCmp op) const;
};

#define NXL_COMPARISON(Cls)                                                                        \
    class Cls : public TNxlCompare                                                                 \
    {                                                                                              \
        NEXOR_CLASS(Cls)                                                                           \
    public:                                                                                        \
        Cls() = default;                                                                           \
        [[nodiscard]] TExprValue Compute() override;                                               \
    };

NXL_COMPARISON(TNxlVetsi)
NXL_COMPARISON(TNxlMensi)
NXL_COMPARISON(TNxlVetsiRovno)
NXL_COMPARISON(TNxlMensiRovno)
NXL_COMPARISON(TNxlRovno)
NXL_COMPARISON(TNxlRuzne)

#undef NXL_COMPARISON
