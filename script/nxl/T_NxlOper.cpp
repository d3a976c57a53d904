/*
 * Evaluates the expression tree of a compiled program and predicts what it can yield. Compute
 * fetches the operand values through ValueOf, hands them to the matching rule in ExprRules and
 * passes the result through Admitted, which turns a refusal into an error; AND and OR decide on
 * Booleans by themselves. TypeSet walks the same tree without computing anything and joins the
 * possible kinds as bits, so a change to what a Compute yields has to be repeated in its TypeSet.
 */
#include "script/nxl/T_NxlOper.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"

namespace {

using V = TExprValue;
using ExprRules::TCmp;

constexpr int MissingValue = 12;
constexpr int KindMismatch = 3;

/// The rule's result; a kind the rule does not admit is error 3.
V Admitted(const V &result)
{
    // ValueOf has already refused operands without a value, so an empty result here means that the
    // rule does not take these kinds.
    if (result.IsNone())
        throw TLangError(KindMismatch);
    return result;
}

bool MayBe(TNxlTypeSet set, TNxlTypeSet kinds)
{
    return (set & kinds) != 0;
}

/// The kinds + and - may give (* and / say their own).
TNxlTypeSet ArithmeticTypes(TNxlTypeSet a, TNxlTypeSet b)
{
    // The sets hold possible kinds, so the results add up: Byte or Float plus Integer may give
    // Integer or Float. Two Bytes give Integer.
    TNxlTypeSet result = 0;
    if (MayBe(a, IntegralTypes) && MayBe(b, IntegralTypes))
        result |= TypeBit(TType::_Integer);
    const TNxlTypeSet floatBit = TypeBit(TType::_Float);
    if ((MayBe(a, floatBit) && MayBe(b, NumericTypes)) || (MayBe(a, NumericTypes) && MayBe(b, floatBit)))
        result |= floatBit;
    return result;
}

/// The kinds mod and div may give.
TNxlTypeSet IntegerDivisionTypes(TNxlTypeSet a, TNxlTypeSet b)
{
    return MayBe(a, IntegralTypes) && MayBe(b, IntegralTypes) ? TypeBit(TType::_Integer) : 0;
}

} // namespace

TNxlTypeSet TypeSetOf(const TOperator *node)
{
    // The class test must come before the cast; a null or foreign operator counts as having no
    // possible kind.
    if (!node || !node->InheritsFrom(TNxlOperator::StaticClass()))
        return 0;
    return static_cast<const TNxlOperator *>(node)->TypeSet();
}

NEXOR_IMPLEMENT_CLASS(TNxlOperator, TOperator, "T_NxlOper")

void TNxlOperator::DeclareProperties(TPropertyBuilder<TNxlOperator> &) {}

TNxlTypeSet TNxlOperator::TypeSet() const
{
    return 0;
}

TExprValue TNxlOperator::ValueOf(TOperator *operand)
{
    if (!operand)
        throw TLangError(MissingValue);
    V value = operand->Compute();
    if (value.IsNone())
        throw TLangError(MissingValue);
    return value;
}

NEXOR_IMPLEMENT_CLASS(TNxlPtrOperator, TNxlOperator, "T_NxlOper")

void TNxlPtrOperator::DeclareProperties(TPropertyBuilder<TNxlPtrOperator> &p)
{
    p.Element<TOperator>("Operand1", &TNxlPtrOperator::GetOperand1, &TNxlPtrOperator::SetOperand1).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TNxlTwoPtrOperator, TNxlPtrOperator, "T_NxlOper")

void TNxlTwoPtrOperator::DeclareProperties(TPropertyBuilder<TNxlTwoPtrOperator> &p)
{
    p.Element<TOperator>("Operand2", &TNxlTwoPtrOperator::GetOperand2, &TNxlTwoPtrOperator::SetOperand2)
        .NotStored();
}

NEXOR_IMPLEMENT_CLASS(TNxlConst, TNxlOperator, "T_NxlOper")

void TNxlConst::DeclareProperties(TPropertyBuilder<TNxlConst> &) {}

void TNxlConst::SetConstValue(TTypeElement *value)
{
    // ReplaceElement frees the held value, so handing in the same element again must not reach it.
    if (value != mValue)
        ReplaceElement(mValue, value);
}

TNxlTypeSet TNxlConst::TypeSet() const
{
    return mValue ? TypeBit(mValue->GetTyp()) : 0;
}

// Registers a class with an empty property list of its own; Compute and TypeSet still have to be
// supplied.
#define NXL_IMPLEMENT(Cls, Base)                                                                   \
    NEXOR_IMPLEMENT_CLASS(Cls, Base, "T_NxlOper")                                                  \
    void Cls::DeclareProperties(TPropertyBuilder<Cls> &) {}

NXL_IMPLEMENT(TNxlUnMinus, TNxlPtrOperator)

TExprValue TNxlUnMinus::Compute()
{
    return Admitted(ExprRules::UnMinus(Value1()));
}

TNxlTypeSet TNxlUnMinus::TypeSet() const
{
    const TNxlTypeSet a = TypeSet1();
    // A Byte operand becomes Integer under the minus, so its bit is replaced, while Float stays
    // Float.
    return TNxlTypeSet((MayBe(a, IntegralTypes) ? TypeBit(TType::_Integer) : 0)
                       | (a & TypeBit(TType::_Float)));
}

NXL_IMPLEMENT(TNxlNot, TNxlPtrOperator)

TExprValue TNxlNot::Compute()
{
    return Admitted(ExprRules::Not(Value1()));
}

TNxlTypeSet TNxlNot::TypeSet() const
{
    return TypeSet1() & TypeBit(TType::_Boolean);
}

// The operands are evaluated in order, operand 1 first.
#define NXL_BINARY(Cls, Rule)                                                                      \
    NXL_IMPLEMENT(Cls, TNxlTwoPtrOperator)                                                         \
    TExprValue Cls::Compute()                                                                      \
    {                                                                                              \
        const V a = Value1();                                                                      \
        const V b = Value2();                                                                      \
        return Admitted(ExprRules::Rule(a, b));                                                    \
    }

// The macro holds both values in locals because C++ does not fix the order in which function
// arguments are evaluated. TypeSet is not generated and has to be written for each class.
NXL_BINARY(TNxlPlus, Plus)
NXL_BINARY(TNxlMinus, Minus)
NXL_BINARY(TNxlKrat, Krat)
NXL_BINARY(TNxlMod, Mod)
NXL_BINARY(TNxlDiv, Div)

#undef NXL_BINARY

TNxlTypeSet TNxlPlus::TypeSet() const
{
    const TNxlTypeSet a = TypeSet1();
    const TNxlTypeSet b = TypeSet2();
    // Two Chars also join to a String. For operands that may be of any kind the set is Integer,
    // Float and String together.
    const TNxlTypeSet text = MayBe(a, TextTypes) && MayBe(b, TextTypes) ? TypeBit(TType::_String) : 0;
    return ArithmeticTypes(a, b) | text;
}

TNxlTypeSet TNxlMinus::TypeSet() const
{
    return ArithmeticTypes(TypeSet1(), TypeSet2());
}

TNxlTypeSet TNxlKrat::TypeSet() const
{
    const TNxlTypeSet a = TypeSet1();
    const TNxlTypeSet b = TypeSet2();
    TNxlTypeSet result = 0;
    // Two integral operands set both bits, since they are numeric as well.
    if (MayBe(a, NumericTypes) && MayBe(b, NumericTypes))
        result |= TypeBit(TType::_Float);
    if (MayBe(a, IntegralTypes) && MayBe(b, IntegralTypes))
        result |= TypeBit(TType::_Integer);
    return result;
}

NXL_IMPLEMENT(TNxlDeleno, TNxlTwoPtrOperator)

TExprValue TNxlDeleno::Compute()
{
    const V a = Value1();
    const V b = Value2();
    // The test follows both evaluations and applies to numbers only: 7 / 0 raises the division
    // fault, while a text operand over zero goes on to the rule.
    if (a.IsNumeric() && b.IsNumeric() && b.Num() == 0.0)
        throw ENxlFault(QStringLiteral("Dělení nulou"));
    return Admitted(ExprRules::Deleno(a, b));
}

TNxlTypeSet TNxlDeleno::TypeSet() const
{
    return MayBe(TypeSet1(), NumericTypes) && MayBe(TypeSet2(), NumericTypes) ? TypeBit(TType::_Float) : 0;
}

TNxlTypeSet TNxlMod::TypeSet() const
{
    return IntegerDivisionTypes(TypeSet1(), TypeSet2());
}

TNxlTypeSet TNxlDiv::TypeSet() const
{
    return IntegerDivisionTypes(TypeSet1(), TypeSet2());
}

namespace {

/// A Boolean operand of AND and OR.
bool Logical(const V &value)
{
    if (!value.Is(TType::_Boolean))
        throw TLangError(KindMismatch);
    return value.Bool();
}

TNxlTypeSet LogicalTypes(TNxlTypeSet a, TNxlTypeSet b)
{
    const TNxlTypeSet boolean = TypeBit(TType::_Boolean);
    // An operand that cannot be Boolean empties the set even where Compute would skip it: false
    // AND 5 computes to false, yet has no possible kind.
    return MayBe(a, boolean) && MayBe(b, boolean) ? boolean : 0;
}

} // namespace

NXL_IMPLEMENT(TNxlAnd, TNxlTwoPtrOperator)

TExprValue TNxlAnd::Compute()
{
    // A false operand 1 settles the result, so errors and side effects of operand 2 do not occur.
    if (!Logical(Value1()))
        return V::Boolean(false);
    return V::Boolean(Logical(Value2()));
}

TNxlTypeSet TNxlAnd::TypeSet() const
{
    return LogicalTypes(TypeSet1(), TypeSet2());
}

NXL_IMPLEMENT(TNxlOr, TNxlTwoPtrOperator)

TExprValue TNxlOr::Compute()
{
    if (Logical(Value1()))
        return V::Boolean(true);
    return V::Boolean(Logical(Value2()));
}

TNxlTypeSet TNxlOr::TypeSet() const
{
    return LogicalTypes(TypeSet1(), TypeSet2());
}

NXL_IMPLEMENT(TNxlCompare, TNxlTwoPtrOperator)

TNxlTypeSet TNxlCompare::TypeSet() const
{
    const TNxlTypeSet a = TypeSet1();
    const TNxlTypeSet b = TypeSet2();
    // Both sides must meet within one group: Byte with Float gives Boolean, Char with String gives
    // the empty set.
    for (const TNxlTypeSet kinds : {NumericTypes, TypeBit(TType::_Char), TypeBit(TType::_Pointer),
                                    TypeBit(TType::_String)})
        if (MayBe(a, kinds) && MayBe(b, kinds))
            return TypeBit(TType::_Boolean);
    return 0;
}

TExprValue TNxlCompare::Compare(TCmp op) const
{
    const V a = Value1();
    const V b = Value2();
    return Admitted(ExprRules::Compare(op, a, b));
}

#define NXL_COMPARISON(Cls, Op)                                                                    \
    NXL_IMPLEMENT(Cls, TNxlCompare)                                                                \
    TExprValue Cls::Compute() { return Compare(Op); }

// The six classes differ only in the operator they pass on; TypeSet comes from TNxlCompare.
NXL_COMPARISON(TNxlVetsi, TCmp::Gt)
NXL_COMPARISON(TNxlMensi, TCmp::Lt)
NXL_COMPARISON(TNxlVetsiRovno, TCmp::Ge)
NXL_COMPARISON(TNxlMensiRovno, TCmp::Le)
NXL_COMPARISON(TNxlRovno, TCmp::Eq)
NXL_COMPARISON(TNxlRuzne, TCmp::Ne)
