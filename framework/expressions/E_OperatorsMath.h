#pragma once

#include "framework/expressions/E_Operators.h"

// The computing operators, one class per keyword of the expression language.
// Operands of unfitting types give no result; nothing here raises.

/// The value rules of the computing operators, shared by every operator tree
/// (conditions and compiled programs): no result when the operands do not fit.
namespace ExprRules {
enum class TCmp { Eq, Ne, Lt, Gt, Le, Ge };
/// Integral sum, float sum, or two characters or texts joined.
[[nodiscard]] TExprValue Plus(const TExprValue &a, const TExprValue &b);
[[nodiscard]] TExprValue Minus(const TExprValue &a, const TExprValue &b);
/// Two integral operands give an Integer while the product fits in 32 bits, else a Float.
[[nodiscard]] TExprValue Krat(const TExprValue &a, const TExprValue &b);
/// No result for a zero divisor.
[[nodiscard]] TExprValue Deleno(const TExprValue &a, const TExprValue &b);
/// Truncating division of integral operands; no result for a zero divisor.
[[nodiscard]] TExprValue Mod(const TExprValue &a, const TExprValue &b);
[[nodiscard]] TExprValue Div(const TExprValue &a, const TExprValue &b);
[[nodiscard]] TExprValue UnMinus(const TExprValue &a);
[[nodiscard]] TExprValue Not(const TExprValue &a);
/// Numbers of any kinds by value (= within 1e-13, the others exact),
/// characters by code, texts by Windows-1250 code, Booleans and elements
/// only for = and <>; other pairs give no result.
[[nodiscard]] TExprValue Compare(TCmp op, const TExprValue &a, const TExprValue &b);
} // namespace ExprRules

/// One operator class: its class reference and its computation.
#define NEXOR_OPERATOR(Cls, Base)                                                                  \
    class Cls : public Base                                                                        \
    {                                                                                              \
        NEXOR_CLASS(Cls)                                                                           \
    public:                                                                                        \
        Cls() = default;                                                                           \
        [[nodiscard]] TExprValue Compute() override;                                               \
    };

/// The six comparisons.
class TCompareOperator : public TTwoPtrOperator
{
    NEXOR_CLASS(TCompareOperator)
public:
    TCompareOperator() = default;
};

NEXOR_OPERATOR(TPlusOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TMinusOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TKratOperator, TTwoPtrOperator)
/// A zero divisor gives no result, like MOD and DIV.
NEXOR_OPERATOR(TDelenoOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TModOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TDivOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TAndOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TOrOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TIsOperator, TTwoPtrOperator)
NEXOR_OPERATOR(TRovnoOperator, TCompareOperator)
NEXOR_OPERATOR(TRuzneOperator, TCompareOperator)
NEXOR_OPERATOR(TMensiOperator, TCompareOperator)
NEXOR_OPERATOR(TVetsiOperator, TCompareOperator)
NEXOR_OPERATOR(TMensiRovnoOperator, TCompareOperator)
NEXOR_OPERATOR(TVetsiRovnoOperator, TCompareOperator)

NEXOR_OPERATOR(TUnMinusOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNotOperator, TOnePtrOperator)
NEXOR_OPERATOR(TAbsValOperator, TOnePtrOperator)
NEXOR_OPERATOR(TRoundOperator, TOnePtrOperator)
NEXOR_OPERATOR(TTruncOperator, TOnePtrOperator)
NEXOR_OPERATOR(TCosOperator, TOnePtrOperator)
NEXOR_OPERATOR(TSinOperator, TOnePtrOperator)
NEXOR_OPERATOR(TArcTanOperator, TOnePtrOperator)
NEXOR_OPERATOR(TExpOperator, TOnePtrOperator)
NEXOR_OPERATOR(TFracOperator, TOnePtrOperator)
NEXOR_OPERATOR(TLnOperator, TOnePtrOperator)
NEXOR_OPERATOR(TSqrOperator, TOnePtrOperator)
NEXOR_OPERATOR(TSqrtOperator, TOnePtrOperator)
NEXOR_OPERATOR(TOddOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaBooleanOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaCharOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaByteOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaFloatOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaStringOperator, TOnePtrOperator)
NEXOR_OPERATOR(TNaIntegerOperator, TOnePtrOperator)
/// CLASS(name): the examined element's class has that name.
NEXOR_OPERATOR(TClassIsOperator, TOnePtrOperator)
/// ANCESTOR(name): the class or one of its ancestors has that name.
NEXOR_OPERATOR(TIsAncestorOperator, TOnePtrOperator)

#undef NEXOR_OPERATOR

/// CONTAINSTEXT, STARTSTEXT, ENDSTEXT without regard to case.
class TSubstrOperator : public TTwoPtrOperator
{
    NEXOR_CLASS(TSubstrOperator)
public:
    enum TMode : quint8 { Contains = 0, Starts = 1, Ends = 2 };
    TSubstrOperator() = default;
    [[nodiscard]] TMode Mode() const { return mMode; }
    void SetMode(TMode mode) { mMode = mode; }
    [[nodiscard]] TExprValue Compute() override;

private:
    TMode mMode = Contains;
};
