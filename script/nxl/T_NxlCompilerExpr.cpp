/*
 * Builds operator trees from expressions by recursive descent, with one compiler for a level of
 * precedence: comparisons ask for simple expressions, those for terms, and terms for factors. A
 * factor closes the circle by calling the expression compiler for parentheses, and hands names and
 * path starts to the path compiler. The joining levels read one token past their operand and push
 * it back when it is no operator of theirs, so the level above sees it next. Unfinished trees stay
 * in unique_ptr and are released on return, so an error thrown halfway frees them.
 */
#include "script/nxl/T_NxlCompiler.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"

#include <cmath>

namespace {

constexpr int Expected = 1;
constexpr int Syntax = 3;
constexpr int KindMismatch = 8;

/// A new operator of class Op over the two operands, which it takes over.
template <class Op> std::unique_ptr<TOperator> Joined(std::unique_ptr<TOperator> a, std::unique_ptr<TOperator> b)
{
    // The operator is allocated before the operands are released, so if that allocation throws,
    // both operands are still owned and get freed.
    auto op = std::make_unique<Op>();
    op->SetOperand1(a.release());
    op->SetOperand2(b.release());
    return op;
}

using TJoin = std::unique_ptr<TOperator> (*)(std::unique_ptr<TOperator>, std::unique_ptr<TOperator>);

/// The operator a token joins two operands with at one level; nil for a token of another level.
TJoin JoinOf(TNxlToken token, std::initializer_list<std::pair<TNxlToken, TJoin>> level)
{
    for (const auto &[t, join] : level)
        if (t == token)
            return join;
    return nullptr;
}

} // namespace

// ----------------------------------------------------------------- factor

NEXOR_IMPLEMENT_CLASS(TFactorCompiler, TCompiler, "T_NxlCompiler")

void TFactorCompiler::DeclareProperties(TPropertyBuilder<TFactorCompiler> &) {}

TOperator *TFactorCompiler::Constant(TNxlToken token, const QString &text)
{
    switch (token) {
    case TNxlToken::True:
    case TNxlToken::False:
        return new TNxlConst(new TBooleanElement(token == TNxlToken::True));
    case TNxlToken::RealLiteral: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Qt also clears ok on overflow, where it returns infinity, so such a literal becomes 0.0
        // here instead of an infinite constant.
        return new TNxlConst(new TFloatElement(ok ? value : 0.0));
    }
    case TNxlToken::IntegerLiteral: {
        // Read as a double so that a literal too large for 32 bits can still be tested before it
        // is narrowed: 2147483647 passes, 2147483648 throws.
        const double value = std::round(text.toDouble());
        // Written as a negated range test so that a NaN would be refused as well.
        if (!(value >= -2147483648.0 && value <= 2147483647.0)) {
            ENxlFault range(QStringLiteral("Číslo %1 je mimo rozsah celých čísel").arg(text));
            range.SetPlace(GetPreCompiler()->RealLine(), GetPreCompiler()->RealPos());
            throw range;
        }
        return new TNxlConst(new TIntegerElement(qint32(value)));
    }
    default: {
        // String literals arrive here with their quotes, which are cut off first.
        const QString inner = text.mid(1, text.size() - 2);
        // In single quotes, at most one character makes a Char constant: 'a' and the empty '' are
        // Char, while 'ab' is a String. With any other opening quote even one character stays a
        // String.
        if (text.startsWith(u'\'') && inner.size() <= 1) {
            auto *character = new TCharElement;
            character->SetAsString(inner);
            return new TNxlConst(character);
        }
        return new TNxlConst(new TStringElement(inner));
    }
    }
}

TElement *TFactorCompiler::CompileTree()
{
    QString text;
    const TNxlToken token = NextToken(text);
    switch (token) {
    case TNxlToken::Not: {
        auto op = std::make_unique<TNxlNot>();
        // NOT takes just the next factor, so NOT a AND b means (NOT a) AND b. The inner factor
        // compiler must be made on demand, since a factor compiler that built its own inner one at
        // once would never finish.
        op->SetOperand1(CompileOperand(*Sub(mNegated)).release());
        if (!op->HasAnyType())
            FailAtScan(KindMismatch);
        return op.release();
    }
    case TNxlToken::Nil:
    case TNxlToken::Point:
    case TNxlToken::LeftBracket:
    case TNxlToken::ElementDivider:
    case TNxlToken::OwnerDivider:
    case TNxlToken::Identifier:
        // The path compiler reads its start token itself, so the token goes back first.
        GetPreCompiler()->PushBack();
        return Paths()->CompileTree();
    case TNxlToken::LeftParen: {
        // Parentheses leave no node; grouping lives in the shape of the tree. (1 + 2) * 3 becomes
        // a product whose first operand is the sum.
        std::unique_ptr<TOperator> inner = CompileOperand(*Expressions());
        if (NextToken(text) != TNxlToken::RightParen)
            FailAtScan(Expected, QStringLiteral(")"));
        return inner.release();
    }
    case TNxlToken::True:
    case TNxlToken::False:
    case TNxlToken::RealLiteral:
    case TNxlToken::IntegerLiteral:
    case TNxlToken::StringLiteral:
        return Constant(token, text);
    default:
        FailAtToken(Syntax);
    }
}

// ------------------------------------------------------------------- term

NEXOR_IMPLEMENT_CLASS(TTermCompiler, TCompiler, "T_NxlCompiler")

void TTermCompiler::DeclareProperties(TPropertyBuilder<TTermCompiler> &) {}

TElement *TTermCompiler::CompileTree()
{
    std::unique_ptr<TOperator> result = CompileOperand(*Factors());
    // Wrapping the result so far as the first operand makes the operators group to the left: 8 / 4
    // / 2 is (8 / 4) / 2, which is 1, not 8 / (4 / 2), which is 4.
    for (;;) {
        QString text;
        // AND stands on the level of * and so binds tighter than a comparison: a = 1 AND b starts
        // as a = (1 AND b), and comparisons joined by AND need parentheses.
        const TJoin join = JoinOf(NextToken(text), {{TNxlToken::And, &Joined<TNxlAnd>},
                                                    {TNxlToken::Mod, &Joined<TNxlMod>},
                                                    {TNxlToken::Div, &Joined<TNxlDiv>},
                                                    {TNxlToken::Star, &Joined<TNxlKrat>},
                                                    {TNxlToken::Slash, &Joined<TNxlDeleno>}});
        if (!join) {
            GetPreCompiler()->PushBack();
            return result.release();
        }
        result = join(std::move(result), CompileOperand(*Factors()));
        // An empty type set means that no result kind is possible. Testing after each join reports
        // the error close to the operator that caused it.
        if (!TypeSetOf(result.get()))
            FailAtScan(KindMismatch);
    }
}

// ------------------------------------------------------ simple expression

NEXOR_IMPLEMENT_CLASS(TSimpleExpCompiler, TCompiler, "T_NxlCompiler")

void TSimpleExpCompiler::DeclareProperties(TPropertyBuilder<TSimpleExpCompiler> &) {}

TElement *TSimpleExpCompiler::CompileTree()
{
    QString text;
    // An optional sign is accepted only at the start of a simple expression. A minus token where a
    // factor must begin ends in error 3, so a negative second factor is written 2 * (-3). A
    // leading plus adds no node.
    const TNxlToken sign = NextToken(text);
    if (sign != TNxlToken::Plus && sign != TNxlToken::Minus)
        GetPreCompiler()->PushBack();
    std::unique_ptr<TOperator> result = CompileOperand(*Terms());
    // The sign belongs to the first term, as in arithmetic: -2 + 3 is 1.
    if (sign == TNxlToken::Minus) {
        // The whole first term is already built, so -2 * 3 is the negation of 2 * 3.
        auto minus = std::make_unique<TNxlUnMinus>();
        minus->SetOperand1(result.release());
        result = std::move(minus);
        if (!TypeSetOf(result.get()))
            FailAtScan(KindMismatch);
    }
    for (;;) {
        const TJoin join = JoinOf(NextToken(text), {{TNxlToken::Or, &Joined<TNxlOr>},
                                                    {TNxlToken::Plus, &Joined<TNxlPlus>},
                                                    {TNxlToken::Minus, &Joined<TNxlMinus>}});
        if (!join) {
            GetPreCompiler()->PushBack();
            return result.release();
        }
        result = join(std::move(result), CompileOperand(*Terms()));
        if (!TypeSetOf(result.get()))
            FailAtScan(KindMismatch);
    }
}

// ------------------------------------------------------------- expression

NEXOR_IMPLEMENT_CLASS(TExpressionCompiler, TCompiler, "T_NxlCompiler")

void TExpressionCompiler::DeclareProperties(TPropertyBuilder<TExpressionCompiler> &) {}

TElement *TExpressionCompiler::CompileTree()
{
    std::unique_ptr<TOperator> result = CompileOperand(*SimpleExpressions());
    QString text;
    // There is no loop here, so comparisons do not chain: in (a < b < c) the second < is left
    // unread and the factor compiler fails with error 1 for the missing ")".
    const TJoin join = JoinOf(NextToken(text), {{TNxlToken::Equal, &Joined<TNxlRovno>},
                                                {TNxlToken::Less, &Joined<TNxlMensi>},
                                                {TNxlToken::Greater, &Joined<TNxlVetsi>},
                                                {TNxlToken::LessEqual, &Joined<TNxlMensiRovno>},
                                                {TNxlToken::GreaterEqual, &Joined<TNxlVetsiRovno>},
                                                {TNxlToken::NotEqual, &Joined<TNxlRuzne>}});
    if (!join) {
        GetPreCompiler()->PushBack();
        return result.release();
    }
    result = join(std::move(result), CompileOperand(*SimpleExpressions()));
    if (!TypeSetOf(result.get()))
        FailAtScan(KindMismatch);
    return result.release();
}

NEXOR_IMPLEMENT_CLASS(TWithExprCompiler, TCompiler, "T_NxlCompiler")

void TWithExprCompiler::DeclareProperties(TPropertyBuilder<TWithExprCompiler> &) {}
