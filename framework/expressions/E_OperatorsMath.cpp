/*
 * Computes the values of the expression operators. Each Compute pulls its operands' values up
 * through Value1, Value2 or Values and hands them to a rule in ExprRules or to a local helper,
 * which picks the result type from the operand types. An operand that gives no result or does not
 * fit usually makes the whole operator give no result, so the gap travels up the tree as an empty
 * value. The class name tests also read the examined element from the variable list. No state is
 * kept between evaluations except the mode of TSubstrOperator.
 */
#include "framework/expressions/E_OperatorsMath.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <memory>

// Registers a class that publishes no properties. An operator with a property of its own, such as
// TSubstrOperator, uses NEXOR_IMPLEMENT_CLASS and writes its own DeclareProperties.
#define NEXOR_IMPLEMENT_OPERATOR(Cls, Base)                                                        \
    NEXOR_IMPLEMENT_CLASS(Cls, Base, "E_Operators")                                                \
    void Cls::DeclareProperties(TPropertyBuilder<Cls> &) {}

NEXOR_IMPLEMENT_OPERATOR(TCompareOperator, TTwoPtrOperator)

namespace {

using V = TExprValue;

// Keeps the low 32 bits, so integer arithmetic wraps around: 2147483647 + 1 arrives as 2147483648
// and leaves as -2147483648. Callers must compute in 64 bits first, because signed overflow in 32
// bits is undefined.
qint32 Wrap(qint64 value)
{
    return qint32(quint32(quint64(value)));
}

/// The float result of a function; an infinite or undefined one is no result.
V FiniteFloat(double value)
{
    // Covers overflow, as in the exponential of 1000, and the NaN by which LN and SQRT report an
    // argument outside their domain.
    return std::isfinite(value) ? V::Float(value) : V();
}

/// A numeric operand through a float function.
V FloatFunction(const V &value, double (*f)(double))
{
    return value.IsNumeric() ? FiniteFloat(f(value.Num())) : V();
}

/// ROUND and TRUNC: Byte and Integer stay, a Float becomes a whole number.
V ToWhole(const V &value, double (*f)(double))
{
    // Integral values return before any use of double, so they keep their type as well as their
    // value.
    if (value.IsIntegral())
        return value;
    if (value.Is(TType::_Float) && std::isfinite(value.Num()))
        return V::WholeNumber(f(value.Num()));
    return {};
}

/// A conversion through the value elements, which define every conversion.
template <class R> V Converted(const V &value, R (TTypeElement::*get)() const, V (*make)(R))
{
    // The temporary element is freed on return. It is used without a null check, so callers first
    // filter the types with InTypes.
    const std::unique_ptr<TTypeElement> element(value.CreateElement());
    return make((element.get()->*get)());
}

bool InTypes(const V &value, std::initializer_list<TType> types)
{
    if (!value.Exists())
        return false;
    for (const TType t : types)
        if (value.Typ() == t)
            return true;
    return false;
}

/// Windows-1250 code of a character, the order texts compare in.
int CodeOf(QChar c)
{
    // Codes below 128 are the same in Unicode and Windows-1250, so only the other characters need
    // an element for the conversion.
    if (c.unicode() < 128)
        return c.unicode();
    TCharElement element(c);
    return element.GetAsByte();
}

/// Byte-wise order of two texts in Windows-1250.
int CompareTexts(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            // Two different characters can map to the same code. Their Unicode values then decide,
            // so different texts never compare as 0.
            const int d = CodeOf(a[i]) - CodeOf(b[i]);
            if (d != 0)
                return d;
            return a[i].unicode() - b[i].unicode();
        }
    }
    // Reached when the common part is equal; the shorter text comes first, so "ab" against "abc"
    // gives -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

using ExprRules::TCmp;

// Turns a three-way result (negative, 0, positive) into the answer for one comparison. Only the
// sign counts, so callers may pass plain differences of codes.
bool Ordered(TCmp op, int sign)
{
    switch (op) {
    case TCmp::Eq:
        return sign == 0;
    case TCmp::Ne:
        return sign != 0;
    case TCmp::Lt:
        return sign < 0;
    case TCmp::Gt:
        return sign > 0;
    case TCmp::Le:
        return sign <= 0;
    case TCmp::Ge:
        return sign >= 0;
    }
    return false;
}

} // namespace

TExprValue ExprRules::Compare(TCmp op, const TExprValue &a, const TExprValue &b)
{
    if (!a.Exists() || !b.Exists())
        return {};
    // Numbers are handled before the type check below, so a Byte 3 and a Float 3.0 can be compared
    // although their types differ.
    if (a.IsNumeric() && b.IsNumeric()) {
        const double x = a.Num();
        const double y = b.Num();
        // The tolerance absorbs rounding in float sums: 0.1 + 0.2 differs from 0.3 by about
        // 5.6e-17 and counts as equal.
        if (op == TCmp::Eq)
            return V::Boolean(std::fabs(x - y) < 1e-13);
        if (op == TCmp::Ne)
            return V::Boolean(x != y);
        return V::Boolean(Ordered(op, x < y ? -1 : (x > y ? 1 : 0)));
    }
    // From here on both types must be identical; a _Char against a _String gives no result, even
    // for equality.
    if (a.Typ() != b.Typ())
        return {};
    const bool equality = op == TCmp::Eq || op == TCmp::Ne;
    switch (a.Typ()) {
    case TType::_Boolean:
        // The 1 stands only for "different"; it carries no order, which is why the ordering
        // comparisons are turned away here.
        return equality ? V::Boolean(Ordered(op, a.Bool() == b.Bool() ? 0 : 1)) : V();
    case TType::_Char:
        return V::Boolean(Ordered(op, a.Int() - b.Int()));
    case TType::_String:
        if (equality)
            return V::Boolean(Ordered(op, a.Text() == b.Text() ? 0 : 1));
        return V::Boolean(Ordered(op, CompareTexts(a.Text(), b.Text())));
    case TType::_Pointer:
        // Elements have no order.
        return equality ? V::Boolean(Ordered(op, a.Ptr() == b.Ptr() ? 0 : 1)) : V();
    default:
        return {};
    }
}

namespace {

/// Whether the class or (with `ancestors`) one of its ancestors is named `name`.
bool ClassNamed(const TElementClass *cls, const QString &name, bool ancestors)
{
    // Without `ancestors` the step sets cls to null, so the loop ends after the class itself.
    for (; cls; cls = ancestors ? cls->Parent() : nullptr)
        if (QString::compare(cls->ClassName(), name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

NEXOR_IMPLEMENT_OPERATOR(TPlusOperator, TTwoPtrOperator)

TExprValue TPlusOperator::Compute()
{
    V a, b;
    // Values vouches only for the left operand. A right one without result is passed on and turned
    // away by the type tests of the rule.
    return Values(a, b) ? ExprRules::Plus(a, b) : V();
}

TExprValue ExprRules::Plus(const TExprValue &a, const TExprValue &b)
{
    // Must come before the numeric test, which integral values pass too and which would make the
    // sum a Float. Two Bytes give an Integer, so 200 + 100 is 300 and does not wrap at 256.
    if (a.IsIntegral() && b.IsIntegral())
        return V::Integer(Wrap(qint64(a.Int()) + b.Int()));
    if (a.IsNumeric() && b.IsNumeric())
        return V::Float(a.Num() + b.Num());
    if (a.IsText() && b.IsText())
        return V::String(a.AsText() + b.AsText());
    return {};
}

NEXOR_IMPLEMENT_OPERATOR(TMinusOperator, TTwoPtrOperator)

TExprValue TMinusOperator::Compute()
{
    V a, b;
    return Values(a, b) ? ExprRules::Minus(a, b) : V();
}

TExprValue ExprRules::Minus(const TExprValue &a, const TExprValue &b)
{
    // The result is an Integer for Bytes as well, so Byte 3 minus Byte 5 gives -2.
    if (a.IsIntegral() && b.IsIntegral())
        return V::Integer(Wrap(qint64(a.Int()) - b.Int()));
    if (a.IsNumeric() && b.IsNumeric())
        return V::Float(a.Num() - b.Num());
    return {};
}

NEXOR_IMPLEMENT_OPERATOR(TKratOperator, TTwoPtrOperator)

TExprValue TKratOperator::Compute()
{
    V a, b;
    return Values(a, b) ? ExprRules::Krat(a, b) : V();
}

TExprValue ExprRules::Krat(const TExprValue &a, const TExprValue &b)
{
    if (!a.IsNumeric() || !b.IsNumeric())
        return {};
    const double product = a.Num() * b.Num();
    // The product is formed in double, where any value within this limit is exact. 46340 * 46340 =
    // 2147395600 stays an Integer, while 50000 * 50000 = 2500000000 becomes a Float. The limit is
    // on the magnitude, so -2147483648 becomes a Float too.
    if (a.IsIntegral() && b.IsIntegral() && std::fabs(product) <= 2147483647.0)
        return V::Integer(qint32(product));
    return V::Float(product);
}

NEXOR_IMPLEMENT_OPERATOR(TDelenoOperator, TTwoPtrOperator)

TExprValue TDelenoOperator::Compute()
{
    V a, b;
    return Values(a, b) ? ExprRules::Deleno(a, b) : V();
}

TExprValue ExprRules::Deleno(const TExprValue &a, const TExprValue &b)
{
    if (!a.IsNumeric() || !b.IsNumeric() || b.Num() == 0.0)
        return {};
    // The quotient is a Float even when it is whole: 6 by 3 gives 2.0. Div is the rule that yields
    // an Integer.
    return V::Float(a.Num() / b.Num());
}

NEXOR_IMPLEMENT_OPERATOR(TModOperator, TTwoPtrOperator)

TExprValue TModOperator::Compute()
{
    V a, b;
    return Values(a, b) ? ExprRules::Mod(a, b) : V();
}

TExprValue ExprRules::Mod(const TExprValue &a, const TExprValue &b)
{
    if (!a.IsIntegral() || !b.IsIntegral() || b.Int() == 0)
        return {};
    // The remainder takes the sign of the dividend: -7 and 3 give -1. The 64-bit step matters for
    // -2147483648 and -1, whose 32-bit quotient would overflow; here the remainder is 0.
    return V::Integer(qint32(qint64(a.Int()) % b.Int()));
}

NEXOR_IMPLEMENT_OPERATOR(TDivOperator, TTwoPtrOperator)

TExprValue TDivOperator::Compute()
{
    V a, b;
    return Values(a, b) ? ExprRules::Div(a, b) : V();
}

TExprValue ExprRules::Div(const TExprValue &a, const TExprValue &b)
{
    if (!a.IsIntegral() || !b.IsIntegral() || b.Int() == 0)
        return {};
    // Rounds toward zero, so -7 by 2 gives -3. The quotient of -2147483648 and -1 does not fit in
    // 32 bits and wraps back to -2147483648.
    return V::Integer(Wrap(qint64(a.Int()) / b.Int()));
}

NEXOR_IMPLEMENT_OPERATOR(TAndOperator, TTwoPtrOperator)

TExprValue TAndOperator::Compute()
{
    const V a = Value1();
    if (!a.Is(TType::_Boolean))
        return {};
    // A false left side settles the result, and the right operand is not evaluated. Conditions can
    // therefore guard their right side with the left one.
    if (!a.Bool())
        return V::Boolean(false);
    const V b = Value2();
    // After a true left side the right value is the result, but only as a _Boolean; another type
    // gives no result.
    return b.Is(TType::_Boolean) ? b : V();
}

NEXOR_IMPLEMENT_OPERATOR(TOrOperator, TTwoPtrOperator)

TExprValue TOrOperator::Compute()
{
    const V a = Value1();
    if (!a.Is(TType::_Boolean))
        return {};
    // Mirror of TAndOperator: a true left side settles the result without evaluating the right
    // operand.
    if (a.Bool())
        return V::Boolean(true);
    const V b = Value2();
    return b.Is(TType::_Boolean) ? b : V();
}

NEXOR_IMPLEMENT_OPERATOR(TIsOperator, TTwoPtrOperator)

TExprValue TIsOperator::Compute()
{
    const V a = Value1();
    // A nil element has no class to ask, so it gives no result rather than false.
    if (!a.Is(TType::_Pointer) || !a.Ptr())
        return {};
    const V b = Value2();
    if (!b.Is(TType::_String))
        return {};
    return V::Boolean(ClassNamed(&a.Ptr()->ClassType(), b.Text(), true));
}

// The right operand is evaluated only when the left gave a value; Compare itself rejects a missing
// right value.
#define NEXOR_COMPARISON(Cls, Op)                                                                  \
    NEXOR_IMPLEMENT_OPERATOR(Cls, TCompareOperator)                                                \
    TExprValue Cls::Compute()                                                                      \
    {                                                                                              \
        const V a = Value1();                                                                      \
        return a.Exists() ? ExprRules::Compare(Op, a, Value2()) : V();                                        \
    }

NEXOR_COMPARISON(TRovnoOperator, TCmp::Eq)
NEXOR_COMPARISON(TRuzneOperator, TCmp::Ne)
NEXOR_COMPARISON(TMensiOperator, TCmp::Lt)
NEXOR_COMPARISON(TVetsiOperator, TCmp::Gt)
NEXOR_COMPARISON(TMensiRovnoOperator, TCmp::Le)
NEXOR_COMPARISON(TVetsiRovnoOperator, TCmp::Ge)

NEXOR_IMPLEMENT_OPERATOR(TUnMinusOperator, TOnePtrOperator)

TExprValue TUnMinusOperator::Compute()
{
    return ExprRules::UnMinus(Value1());
}

TExprValue ExprRules::UnMinus(const TExprValue &a)
{
    // A Byte becomes an Integer here, since the negated value may not fit a Byte. Negating
    // -2147483648 wraps back to the same number.
    if (a.IsIntegral())
        return V::Integer(Wrap(-qint64(a.Int())));
    if (a.Is(TType::_Float))
        return V::Float(-a.Num());
    return {};
}

NEXOR_IMPLEMENT_OPERATOR(TNotOperator, TOnePtrOperator)

TExprValue TNotOperator::Compute()
{
    return ExprRules::Not(Value1());
}

TExprValue ExprRules::Not(const TExprValue &a)
{
    return a.Is(TType::_Boolean) ? V::Boolean(!a.Bool()) : V();
}

NEXOR_IMPLEMENT_OPERATOR(TAbsValOperator, TOnePtrOperator)

TExprValue TAbsValOperator::Compute()
{
    const V a = Value1();
    // Bytes are never negative and keep their type, unlike under TUnMinusOperator.
    if (a.Is(TType::_Byte))
        return a;
    // Widened before std::abs, because the magnitude of -2147483648 does not fit in 32 bits; Wrap
    // turns it back into -2147483648.
    if (a.Is(TType::_Integer))
        return V::Integer(Wrap(std::abs(qint64(a.Int()))));
    if (a.Is(TType::_Float))
        return V::Float(std::fabs(a.Num()));
    return {};
}

NEXOR_IMPLEMENT_OPERATOR(TRoundOperator, TOnePtrOperator)

TExprValue TRoundOperator::Compute()
{
    return ToWhole(Value1(), &platform::text::roundHalfEven);
}

NEXOR_IMPLEMENT_OPERATOR(TTruncOperator, TOnePtrOperator)

TExprValue TTruncOperator::Compute()
{
    // Cuts toward zero, so -2.7 gives -2.
    return ToWhole(Value1(), [](double x) { return std::trunc(x); });
}

// F has to convert to a plain function pointer. The lambdas below must therefore capture nothing;
// they also pick the double overload of the std functions.
#define NEXOR_FLOAT_FUNCTION(Cls, F)                                                               \
    NEXOR_IMPLEMENT_OPERATOR(Cls, TOnePtrOperator)                                                 \
    TExprValue Cls::Compute() { return FloatFunction(Value1(), F); }

NEXOR_FLOAT_FUNCTION(TCosOperator, [](double x) { return std::cos(x); })
NEXOR_FLOAT_FUNCTION(TSinOperator, [](double x) { return std::sin(x); })
NEXOR_FLOAT_FUNCTION(TArcTanOperator, [](double x) { return std::atan(x); })
NEXOR_FLOAT_FUNCTION(TExpOperator, [](double x) { return std::exp(x); })
NEXOR_FLOAT_FUNCTION(TFracOperator, [](double x) { return x - std::trunc(x); })
NEXOR_FLOAT_FUNCTION(TSqrOperator, [](double x) { return x * x; })
NEXOR_FLOAT_FUNCTION(TLnOperator, [](double x) { return x > 0 ? std::log(x) : std::nan(""); })
NEXOR_FLOAT_FUNCTION(TSqrtOperator, [](double x) { return x >= 0 ? std::sqrt(x) : std::nan(""); })

NEXOR_IMPLEMENT_OPERATOR(TOddOperator, TOnePtrOperator)

TExprValue TOddOperator::Compute()
{
    const V a = Value1();
    // Testing the lowest bit also works for negative numbers, where a remainder would be -1: -3 is
    // odd.
    return a.IsIntegral() ? V::Boolean((a.Int() & 1) != 0) : V();
}

NEXOR_IMPLEMENT_OPERATOR(TNaBooleanOperator, TOnePtrOperator)

TExprValue TNaBooleanOperator::Compute()
{
    const V a = Value1();
    if (!InTypes(a, {TType::_Boolean, TType::_Byte, TType::_Integer}))
        return {};
    return V::Boolean(a.Int() != 0);
}

NEXOR_IMPLEMENT_OPERATOR(TNaCharOperator, TOnePtrOperator)

TExprValue TNaCharOperator::Compute()
{
    const V a = Value1();
    if (!InTypes(a, {TType::_Char, TType::_Byte}))
        return {};
    // An Integer is not accepted, only a Byte or a _Char, so the code is already within 0 to 255.
    return V::Char(quint8(a.Int()));
}

NEXOR_IMPLEMENT_OPERATOR(TNaByteOperator, TOnePtrOperator)

TExprValue TNaByteOperator::Compute()
{
    const V a = Value1();
    if (!InTypes(a, {TType::_Boolean, TType::_Char, TType::_Byte, TType::_Integer}))
        return {};
    // Keeps the low 8 bits instead of refusing larger numbers: 300 gives 44 and -1 gives 255.
    return V::Byte(quint8(a.Int() & 0xFF));
}

NEXOR_IMPLEMENT_OPERATOR(TNaIntegerOperator, TOnePtrOperator)

TExprValue TNaIntegerOperator::Compute()
{
    const V a = Value1();
    // A _Boolean is not accepted here, although TNaByteOperator takes one.
    if (!InTypes(a, {TType::_Char, TType::_Byte, TType::_Float, TType::_String, TType::_Integer}))
        return {};
    return Converted(a, &TTypeElement::GetAsInteger, &V::Integer);
}

NEXOR_IMPLEMENT_OPERATOR(TNaFloatOperator, TOnePtrOperator)

TExprValue TNaFloatOperator::Compute()
{
    const V a = Value1();
    return a.IsNumeric() ? V::Float(a.Num()) : V();
}

NEXOR_IMPLEMENT_OPERATOR(TNaStringOperator, TOnePtrOperator)

TExprValue TNaStringOperator::Compute()
{
    const V a = Value1();
    // A missing value becomes an empty text, not "no result", so a text joined around it still
    // gets a value.
    if (!a.Exists() || a.Typ() == TType::_Pointer || a.Typ() == TType::_Other)
        return V::String(QString());
    if (a.Is(TType::_String))
        return a;
    return V::String(std::unique_ptr<TTypeElement>(a.CreateElement())->GetAsString());
}

#define NEXOR_CLASS_TEST(Cls, Ancestors)                                                           \
    NEXOR_IMPLEMENT_OPERATOR(Cls, TOnePtrOperator)                                                 \
    TExprValue Cls::Compute()                                                                      \
    {                                                                                              \
        const V name = Value1();                                                                   \
        const TElement *element = Examined();                                                      \
        if (!element || !name.IsText())                                                            \
            return {};                                                                             \
        return V::Boolean(ClassNamed(&element->ClassType(), name.AsText(), Ancestors));            \
    }

// With class B derived from A, an element of class B fails the first test for "A" and passes the
// second. The second also accepts "B", since the walk starts at the class itself.
NEXOR_CLASS_TEST(TClassIsOperator, false)
NEXOR_CLASS_TEST(TIsAncestorOperator, true)

NEXOR_IMPLEMENT_CLASS(TSubstrOperator, TTwoPtrOperator, "E_Operators")

void TSubstrOperator::DeclareProperties(TPropertyBuilder<TSubstrOperator> &p)
{
    // Clamped before the cast, so a number outside the range still selects a valid mode: 7 becomes
    // Ends and -1 becomes Contains.
    p.Integer("Mode", [](TSubstrOperator &o) { return qint32(o.Mode()); },
              [](TSubstrOperator &o, qint32 v) { o.SetMode(TMode(std::clamp(v, 0, 2))); });
}

TExprValue TSubstrOperator::Compute()
{
    const V a = Value1();
    if (!a.Is(TType::_String))
        return {};
    const V b = Value2();
    if (!b.Is(TType::_String))
        return {};
    // Decided here because Qt finds an empty text in every text; an empty search text is thus not
    // contained, yet it starts and ends every text.
    if (b.Text().isEmpty())
        return V::Boolean(mMode != Contains);
    switch (mMode) {
    case Contains:
        return V::Boolean(a.Text().contains(b.Text(), Qt::CaseInsensitive));
    case Starts:
        return V::Boolean(a.Text().startsWith(b.Text(), Qt::CaseInsensitive));
    case Ends:
        return V::Boolean(a.Text().endsWith(b.Text(), Qt::CaseInsensitive));
    }
    return {};
}
