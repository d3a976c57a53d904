/*
 * Parses expression texts and checks the shape of the operator trees, the syntax errors and the
 * computed values. The two table tests go through Parse; the shape cases then pass the tree to
 * Describe, which flattens it into one string, so a case is just a pair of texts. An error case
 * needs a SyntaxExcept with the exact message and position. The later tests drive the creator by
 * SetCommand, Execute and Output instead, take over the finished tree and evaluate it with
 * variables that may change after parsing.
 */
#include <gtest/gtest.h>

#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_OperatorsMath.h"
#include "framework/elements/FrameworkClasses.h"

#include <memory>

namespace {

/// The tree in a short form: Or(And(A B) C); constants as type:value.
QString Describe(const TOperator *op)
{
    // A missing tree prints as "-", so a parse that yields nothing fails as a text mismatch
    // instead of a null access.
    if (!op)
        return QStringLiteral("-");
    // Property reads and constants are leaves and must be caught before the generic part below,
    // which would print their class name instead of the name or value.
    if (op->InheritsFrom(TReadPropOperator::StaticClass()))
        return static_cast<const TReadPropOperator *>(op)->PropName();
    if (op->InheritsFrom(TConstOperator::StaticClass())) {
        const TExprValue v = TExprValue::FromElement(static_cast<const TConstOperator *>(op)->Value());
        switch (v.Typ()) {
        case TType::_Integer: return QStringLiteral("int:%1").arg(v.Int());
        // Twelve significant digits keep 4294967296 in plain notation; the default of six would
        // print it with an exponent.
        case TType::_Float: return QStringLiteral("float:") + QString::number(v.Num(), 'g', 12);
        case TType::_String: return QStringLiteral("str:%1").arg(v.Text());
        case TType::_Pointer: return QStringLiteral("nil");
        default: return QStringLiteral("?");
        }
    }
    QString name = op->ClassName();
    // Cuts the leading letter and the trailing "Operator": "TOrOperator" has 11 characters, so
    // mid(1, 11 - 1 - 8) leaves "Or".
    name = name.mid(1, name.size() - 1 - int(qstrlen("Operator")));
    QStringList parts;
    // Null operands are skipped, so a unary operator prints with a single part, as in Not(A).
    for (const TOperator *operand : {op->GetOperand1(), op->GetOperand2()})
        if (operand)
            parts.append(Describe(operand));
    return name + QLatin1Char('(') + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The tree belongs to the caller and outlives the local creator. A syntax error leaves here as a
// SyntaxExcept, which the error cases rely on.
std::unique_ptr<TOperator> Parse(const QString &text, TEntity *vars = nullptr, TEntity *localVars = nullptr)
{
    TExpressionCreator creator;
    creator.SetVars(vars);
    creator.SetLocalVars(localVars);
    return std::unique_ptr<TOperator>(creator.ParseExpression(text));
}

struct ShapeCase
{
    const char *text;
    const char *tree;
};

class ParserShapes : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(ParserShapes, SplitsAtTheLoosestLastOperator)
{
    const ShapeCase &c = GetParam();
    EXPECT_EQ(Describe(Parse(QString::fromUtf8(c.text)).get()), QString::fromUtf8(c.tree)) << c.text;
}

// The expected trees fix the grouping rules. AND and OR share one level and group from the left,
// so "A OR B AND C" is And(Or(A B) C). MOD binds looser than + and *, while NOT binds tighter than
// a comparison. Some cases pin lenient behaviour: an unclosed string is accepted, text after a
// closing parenthesis is dropped as in "(A) B", and a whole number too large for 32 bits becomes a
// float.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParserShapes,
    ::testing::Values(ShapeCase{"A AND B OR C", "Or(And(A B) C)"}, ShapeCase{"A OR B AND C", "And(Or(A B) C)"},
                      ShapeCase{"X MOD 2 = 0", "Rovno(Mod(X int:2) int:0)"},
                      ShapeCase{"X + 1 MOD 2", "Mod(Plus(X int:1) int:2)"},
                      ShapeCase{"a * b MOD c", "Mod(Krat(a b) c)"}, ShapeCase{"a - b - c", "Minus(Minus(a b) c)"},
                      ShapeCase{"2 - -3", "Minus(int:2 int:-3)"}, ShapeCase{"A * -B", "Krat(A UnMinus(B))"},
                      ShapeCase{"1.0", "int:1"}, ShapeCase{"1.5", "float:1.5"},
                      ShapeCase{"4294967296", "float:4294967296"}, ShapeCase{"'abc", "str:abc"},
                      ShapeCase{"'a(b' = X", "Rovno(str:a(b X)"}, ShapeCase{"CLASS(TPorost)", "ClassIs(str:TPorost)"},
                      ShapeCase{"ANCESTOR(x y)", "IsAncestor(str:x y)"}, ShapeCase{"(A) B", "A"},
                      ShapeCase{"ORDER", "ORDER"}, ShapeCase{"ISLAND", "ISLAND"}, ShapeCase{"A IS 'T'", "Is(A str:T)"},
                      ShapeCase{"X<=1 OR X<>2", "Or(MensiRovno(X int:1) Ruzne(X int:2))"},
                      ShapeCase{"NOT A = B", "Rovno(Not(A) B)"}, ShapeCase{"NOT (A = B)", "Not(Rovno(A B))"}, ShapeCase{"Name CONTAINSTEXT 'x'", "Substr(Name str:x)"},
                      ShapeCase{"ROUND(A / 2)", "Round(Deleno(A int:2))"}, ShapeCase{"+ A", "A"},
                      ShapeCase{"Link.Name = NIL", "Rovno(Link.Name nil)"},
                      ShapeCase{"a - b + (c) - -d", "Minus(Plus(Minus(a b) c) UnMinus(d))"},
                      ShapeCase{"A < B = C <> D", "Ruzne(Rovno(Mensi(A B) C) D)"},
                      ShapeCase{"A OR B AND NOT C OR D", "Or(And(Or(A B) Not(C)) D)"}));

struct ErrorCase
{
    const char *text;
    const char *message;
    // Counted from 1. When something is missing at the end, it is one past the text: "A <" has
    // three characters and reports 4.
    int position;
};

class ParserErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ParserErrors, RaiseTheMessageAtThePosition)
{
    const ErrorCase &c = GetParam();
    try {
        (void)Parse(QString::fromUtf8(c.text));
        // FAIL returns from the test body, so a text that parses without an error cannot pass
        // unnoticed.
        FAIL() << "no error for " << c.text;
    } catch (const SyntaxExcept &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(e.Position(), c.position) << c.text;
    }
}

// Besides the message, the cases fix which of several errors is reported. In "# + 1 +" the missing
// last operand at 8 wins over the bad character at 1, but in "# + ) + 1" the last operator has its
// operand, so the leftmost error is raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParserErrors,
    ::testing::Values(ErrorCase{"1.2.3", "Chybna hodnota", 1}, ErrorCase{"ROUND (X)", "Ocekavam: (", 6},
                      ErrorCase{"CLASS", "Ocekavam: (", 6}, ErrorCase{"A <", "Ocekavam vyraz", 4},
                      ErrorCase{"= A", "Ocekavam vyraz", 1}, ErrorCase{"", "Ocekavam vyraz", 1},
                      ErrorCase{"   ", "Ocekavam vyraz", 1}, ErrorCase{"#", "Nesmyslny znak", 1},
                      ErrorCase{"A = (B + #)", "Nesmyslny znak", 10}, ErrorCase{"(A", "Ocekavam: )", 3},
                      ErrorCase{"'a' b", "Chyba v syntaxi", 4}, ErrorCase{"A B", "Chyba v syntaxi", 2},
                      ErrorCase{"12 x", "Chyba v sytaxi", 3}, ErrorCase{"+'a'", "Vyraz nema smysl", 2},
                      ErrorCase{"-", "Ocekavam vyraz", 2}, ErrorCase{"NOT", "Ocekavam vyraz", 4},
                      ErrorCase{"SQRT(4) x", "Chyba v syntaxi", 8}, ErrorCase{"X = ž", "Nesmyslny znak", 5},
                      // In a chain the last operator is checked first, the operands then from the left.
                      ErrorCase{"AND a AND", "Ocekavam vyraz", 10}, ErrorCase{"A AND AND B", "Ocekavam vyraz", 6},
                      ErrorCase{"# + 1 +", "Ocekavam vyraz", 8}, ErrorCase{"# + ) + 1", "Nesmyslny znak", 1}));

TEST(ParserQuotedClassName, IsASyntaxError)
{
    EXPECT_THROW((void)Parse(QStringLiteral("CLASS('TPorost')")), SyntaxExcept);
}

// The global X is 1 and the local x is 2, so a product of 20 proves both that the local one is
// preferred and that names match regardless of case.
TEST(ParserVariables, LocalVariableWinsAndIsShared)
{
    RegisterFrameworkClasses();
    TOwnerEntity globals;
    TOwnerEntity locals;
    globals.SetNextElement(new TIntegerElement(QStringLiteral("X"), 1));
    auto *local = new TIntegerElement(QStringLiteral("x"), 2);
    locals.SetNextElement(local);

    TExpressionCreator creator;
    creator.SetVars(&globals);
    creator.SetLocalVars(&locals);
    creator.SetCommand(QStringLiteral("X * 10"));
    creator.Execute();
    // The test takes ownership of the tree. Being declared after the variables, it is destroyed
    // before them, so it does not outlive the elements it reads.
    std::unique_ptr<TOperator> root(static_cast<TOperator *>(creator.Output()));
    ASSERT_TRUE(root);
    root->SetVar(0, nullptr);
    EXPECT_EQ(root->Compute().Int(), 20);
    // The tree sees the variable's value of the moment it is evaluated.
    local->SetAsInteger(3);
    // Execute leaves its result in Output as an element, unlike Compute, which returns a value;
    // FreeResult then clears Output back to null.
    root->Execute();
    ASSERT_TRUE(root->Output());
    EXPECT_EQ(static_cast<TTypeElement *>(root->Output())->GetAsInteger(), 30);
    root->FreeResult();
    EXPECT_EQ(root->Output(), nullptr);
}

// The two entry points differ on an empty text: the plain creator gives a null output, while
// CompileCondition still returns an object, which evaluates to false.
TEST(ParserCreators, EmptyCommandGivesNoTreeOrAFalseCondition)
{
    TExpressionCreator expression;
    expression.Execute();
    EXPECT_EQ(expression.Output(), nullptr);

    std::unique_ptr<TCondition> condition(CompileCondition(QString()));
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->GetName(), QStringLiteral("Condition"));
    condition->SetVar(0, nullptr);
    EXPECT_FALSE(condition->Evaluate());
}

} // namespace
