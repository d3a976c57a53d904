/*
 * Checks what expressions and conditions give when evaluated on elements: values with their types,
 * missing results, short-circuiting, variables and the condition cache. The fixture builds one
 * probe element with known properties, a link and a child. Eval compiles a text, binds the element
 * as variable 0 and turns the result into text through Show, while Holds does the same for a
 * condition and returns a bool. The parameterized suites feed text and value pairs through Eval;
 * the single tests cover behaviour that needs several evaluations or their own containers.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestElements.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_ConditionCache.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"
#include "framework/elements/FrameworkClasses.h"

#include <memory>

namespace {

/// Counts the reads of its property Probe (always 1).
class TProbeElement : public TTestElement
{
    NEXOR_CLASS(TProbeElement)
public:
    TProbeElement() = default;
    // Mutable so that a read can be counted through a const element as well.
    mutable int reads = 0;
};

NEXOR_IMPLEMENT_CLASS(TProbeElement, TTestElement, "ExpressionEvalTest")

void TProbeElement::DeclareProperties(TPropertyBuilder<TProbeElement> &p)
{
    // The comma operator counts the read first and then yields 1, so Probe = 1 holds whenever it
    // is really evaluated.
    p.Integer("Probe", [](TProbeElement &e) { return ++e.reads, 1; });
}

// Puts the type in front of the value, so a case fails when the number is right but the type is
// not: 7 DIV 2 must give int:3, not float:3.
QString Show(const TExprValue &v)
{
    // Tested before the type, so a missing result reads the same whatever type it carries.
    if (v.IsNone())
        return QStringLiteral("none");
    switch (v.Typ()) {
    case TType::_Boolean: return v.Bool() ? QStringLiteral("true") : QStringLiteral("false");
    case TType::_Integer: return QStringLiteral("int:%1").arg(v.Int());
    case TType::_Byte: return QStringLiteral("byte:%1").arg(v.Int());
    // Twelve digits keep 4294967296 written out in full, where the default six would switch to an
    // exponent, and still hide the last-bit noise of binary fractions.
    case TType::_Float: return QStringLiteral("float:") + QString::number(v.Num(), 'g', 12);
    case TType::_String: return QStringLiteral("str:") + v.Text();
    case TType::_Char: return QStringLiteral("char:%1").arg(v.Int());
    case TType::_Pointer: return QStringLiteral("ptr");
    case TType::_Other: return QStringLiteral("other");
    }
    return {};
}

class Evaluation : public ::testing::Test
{
protected:
    Evaluation()
    {
        // Comes first because the texts refer to classes by name. The fixture is built anew for
        // each test, so this call is repeated within one process.
        RegisterFrameworkClasses();
        mElement = new TProbeElement;
        mHolder.SetNextElement(mElement);
        mElement->SetNumber(41);
        mElement->SetAmount(1.25);
        // Letters outside ASCII let the text operators prove that they ignore case for those as
        // well.
        mElement->SetLabel(QStringLiteral("Žluťoučký kůň"));
        mElement->SetLetter(QLatin1Char('x'));
        mElement->SetLink(&mTarget);
        mTarget.SetName(QStringLiteral("cil"));
        auto *kid = new TTestElement;
        kid->SetName(QStringLiteral("Kid"));
        kid->SetNumber(5);
        mElement->SetNextElement(kid);
    }

    QString Eval(const QString &text)
    {
        TExpressionCreator creator;
        creator.SetCommand(text);
        creator.Execute();
        // The caller owns the compiled tree. It is declared after the creator and so is destroyed
        // before it.
        std::unique_ptr<TOperator> root(static_cast<TOperator *>(creator.Output()));
        // Must precede Compute; TreeWithoutVariableRaises shows the EListError that follows
        // otherwise.
        root->SetVar(0, mElement);
        return Show(root->Compute());
    }

    bool Holds(const QString &text)
    {
        std::unique_ptr<TCondition> condition(CompileCondition(text));
        condition->SetVar(0, mElement);
        return condition->Evaluate();
    }

    TOwnerEntity mHolder;
    TOwnerEntity mTarget;
    // Held by mHolder, so the tests must not delete it.
    TProbeElement *mElement = nullptr;
};

struct EvalCase
{
    const char *text;
    const char *value;
};

class EvaluationCases : public Evaluation, public ::testing::WithParamInterface<EvalCase>
{
};

TEST_P(EvaluationCases, GiveTheValueOrNoResult)
{
    const EvalCase &c = GetParam();
    // The literals are UTF-8, and some hold accented letters that another decoding would garble.
    EXPECT_EQ(Eval(QString::fromUtf8(c.text)), QString::fromUtf8(c.value)) << c.text;
}

// Integer division and MOD truncate toward zero, so -7 MOD 2 is -1, and division by zero has no
// value. Integer addition wraps at 32 bits, while the product 65536 * 65536 becomes a float. ROUND
// takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The operators = and <> follow
// separate rules, as 0.1 + 0.2 against 0.3 is true for both. A false left side decides AND alone,
// so (1 = 2) AND 1 is false, but 1 AND (1 = 1) has no value.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, EvaluationCases,
    ::testing::Values(EvalCase{"7 / 2", "float:3.5"}, EvalCase{"7 DIV 2", "int:3"}, EvalCase{"-7 MOD 2", "int:-1"},
                      EvalCase{"7 MOD 0", "none"}, EvalCase{"7 DIV 0", "none"}, EvalCase{"7 / 0", "none"},
                      EvalCase{"-2147483648 DIV -1", "int:-2147483648"},
                      EvalCase{"65536 * 65536", "float:4294967296"}, EvalCase{"2147483647 + 1", "int:-2147483648"},
                      EvalCase{"4294967296 > 2147483647", "true"}, EvalCase{"2 - -3", "int:5"},
                      EvalCase{"'A' + 'B'", "str:AB"}, EvalCase{"'A' + 1", "none"}, EvalCase{"1 + 0.5", "float:1.5"},
                      EvalCase{"0.1 + 0.2 = 0.3", "true"}, EvalCase{"0.1 + 0.2 <> 0.3", "true"},
                      EvalCase{"ROUND(2.5)", "int:2"}, EvalCase{"ROUND(3.5)", "int:4"},
                      EvalCase{"ROUND(-2.5)", "int:-2"}, EvalCase{"TRUNC(-2.7)", "int:-2"},
                      EvalCase{"LN(0)", "none"}, EvalCase{"SQRT(-1)", "none"},
                      EvalCase{"SQRT(6.25)", "float:2.5"}, EvalCase{"ABS(-3)", "int:3"}, EvalCase{"FRAC(-2.5)", "float:-0.5"},
                      EvalCase{"ODD(3)", "true"}, EvalCase{"NOT (1 = 1)", "false"}, EvalCase{"NOT 1", "none"},
                      EvalCase{"1 AND (1 = 1)", "none"}, EvalCase{"(1 = 2) AND 1", "false"}));

// Conversions to a smaller type cut off what does not fit: TOBYTE(258) is 258 - 256 = 2, and
// TOINTEGER(2.9) drops the fraction. NIL becomes an empty text, not a missing value, while a text
// that is no boolean has none.
INSTANTIATE_TEST_SUITE_P(
    Conversions, EvaluationCases,
    ::testing::Values(EvalCase{"TOSTRING(NIL)", "str:"}, EvalCase{"TOSTRING(5)", "str:5"},
                      EvalCase{"TOSTRING(1 = 1)", "str:true"}, EvalCase{"TOINTEGER('12')", "int:12"},
                      EvalCase{"TOINTEGER(2.9)", "int:2"}, EvalCase{"TOBOOLEAN(2)", "true"},
                      EvalCase{"TOBOOLEAN('a')", "none"}, EvalCase{"TOBYTE(258)", "byte:2"},
                      EvalCase{"TOSTRING(TOCHAR(TOBYTE(65)))", "str:A"}, EvalCase{"TOFLOAT(2)", "float:2"},
                      EvalCase{"TOCHAR(TOBYTE(66)) > TOCHAR(TOBYTE(65))", "true"}));

// Equality respects case, but CONTAINSTEXT, STARTSTEXT and ENDSTEXT ignore it. An empty text
// starts every label yet is contained in none. Ordering does not follow Unicode code points, by
// which Ł (U+0141) would come after ą (U+0105). Numbers are not turned into text for a search, and
// booleans and NIL have no order.
INSTANTIATE_TEST_SUITE_P(
    Texts, EvaluationCases,
    ::testing::Values(EvalCase{"'b' > 'a'", "true"}, EvalCase{"'a' = 'A'", "false"},
                      EvalCase{"'Ł' < 'ą'", "true"}, EvalCase{"'ab' < 'abc'", "true"},
                      EvalCase{"Label CONTAINSTEXT 'ŽLUŤ'", "true"}, EvalCase{"Label STARTSTEXT 'žluť'", "true"},
                      EvalCase{"Label ENDSTEXT 'KŮŇ'", "true"}, EvalCase{"Label CONTAINSTEXT ''", "false"},
                      EvalCase{"Label STARTSTEXT ''", "true"}, EvalCase{"Number CONTAINSTEXT '4'", "none"},
                      EvalCase{"NIL = NIL", "true"}, EvalCase{"NIL < NIL", "none"}, EvalCase{"(1=1) < (1=2)", "none"}));

// A path may go through a link or through a child's name: Kid.Number * 2 is 5 * 2 = 10. CLASS
// wants the exact class, while ANCESTOR also accepts a base class. Names in both ANCESTOR and
// EXISTSPROP match without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Properties, EvaluationCases,
    ::testing::Values(EvalCase{"Number + 1", "int:42"}, EvalCase{"Amount * 2", "float:2.5"},
                      EvalCase{"Flag", "false"}, EvalCase{"Letter = 'x'", "true"}, EvalCase{"Colour", "none"},
                      EvalCase{"Missing", "none"}, EvalCase{"Link IS 'TEntity'", "true"},
                      EvalCase{"Link IS 'TTestElement'", "false"}, EvalCase{"Link.Name", "str:cil"},
                      EvalCase{"Kid.Number * 2", "int:10"}, EvalCase{"Nowhere.Number", "none"},
                      EvalCase{"CLASS(TProbeElement)", "true"}, EvalCase{"CLASS(TTestElement)", "false"},
                      EvalCase{"ANCESTOR(ttestelement)", "true"}, EvalCase{"EXISTSPROP(amount)", "true"},
                      EvalCase{"EXISTSPROP(Nic)", "false"}, EvalCase{"EXISTSPROP()", "false"}));

TEST_F(Evaluation, ConditionsWithoutValueAreFalse)
{
    EXPECT_TRUE(Holds(QStringLiteral("Number = 41 AND Amount > 1")));
    EXPECT_FALSE(Holds(QStringLiteral("Missing = 1")));
    EXPECT_FALSE(Holds(QStringLiteral("LN(0) > 1")));
    EXPECT_FALSE(Holds(QStringLiteral("Number / 0 > 1")));
    // The value 41 is a number, not a boolean, and a condition does not convert it.
    EXPECT_FALSE(Holds(QStringLiteral("Number")));
    // A syntax error is raised at compile time and must not pass for an unsatisfied condition.
    EXPECT_THROW((void)Holds(QStringLiteral("Number = = 1")), SyntaxExcept);
}

TEST_F(Evaluation, AndAndOrSkipTheRightSide)
{
    struct Case
    {
        const char *text;
        bool result;
        int reads;
    };
    // The number of reads shows whether the right side ran. In the last case the left side has no
    // value, and that too ends AND without a read.
    for (const Case &c : {Case{"1 = 2 AND Probe = 1", false, 0}, Case{"1 = 1 OR Probe = 1", true, 0},
                          Case{"1 = 1 AND Probe = 1", true, 1}, Case{"Missing AND Probe = 1", false, 0}}) {
        // The counter lives in the element and would otherwise add up over the cases.
        mElement->reads = 0;
        EXPECT_EQ(Holds(QString::fromUtf8(c.text)), c.result) << c.text;
        EXPECT_EQ(mElement->reads, c.reads) << c.text;
    }
}

TEST_F(Evaluation, PropertyTextsBecomeNumbersOrTexts)
{
    // A list item read as a property: not a published property of the list.
    TStringListElement list;
    list.AddNameValue(QStringLiteral("A"), QStringLiteral("12"));
    // The decimal comma is accepted in property texts, so this reads as 1.5.
    list.AddNameValue(QStringLiteral("B"), QStringLiteral("1,5"));
    // This is 2 to the power 33, too large for a 32-bit integer, so a float is expected.
    list.AddNameValue(QStringLiteral("C"), QStringLiteral("8589934592"));
    list.AddNameValue(QStringLiteral("D"), QStringLiteral("text"));
    struct Case
    {
        const char *text;
        const char *value;
    };
    for (const Case &c : {Case{"A", "int:12"}, Case{"B", "float:1.5"}, Case{"C", "float:8589934592"},
                          Case{"D", "str:text"}, Case{"E", "none"}}) {
        TExpressionCreator creator;
        creator.SetCommand(QString::fromUtf8(c.text));
        creator.Execute();
        std::unique_ptr<TOperator> root(static_cast<TOperator *>(creator.Output()));
        root->SetVar(0, &list);
        EXPECT_EQ(Show(root->Compute()), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST_F(Evaluation, OneTreeServesElementsOfSeveralClasses)
{
    std::unique_ptr<TCondition> condition(CompileCondition(QStringLiteral("Number = 5")));
    TTestElement plain;
    plain.SetNumber(5);
    TOwnerEntity other;
    // The second round returns to classes seen before, which would expose a tree that still used
    // the property lookup of the previously bound class.
    for (int round = 0; round < 2; ++round) {
        condition->SetVar(0, mElement);
        EXPECT_FALSE(condition->Evaluate());
        condition->SetVar(0, &plain);
        EXPECT_TRUE(condition->Evaluate());
        condition->SetVar(0, &other);
        EXPECT_FALSE(condition->Evaluate());
    }
}

TEST_F(Evaluation, PathsStartAtVariables)
{
    TOwnerEntity globals;
    auto *pointer = new TPointerElement(&mTarget);
    pointer->SetName(QStringLiteral("Cil"));
    globals.SetNextElement(pointer);
    // The variable is named Cil, so the spelling cil also checks that variables are found without
    // regard to case. The globals are declared before the condition and outlive it.
    std::unique_ptr<TCondition> condition(CompileCondition(QStringLiteral("cil.Name = 'cil' AND Cil.Nic = NIL"), &globals));
    condition->SetVar(0, mElement);
    // Nic is no property of the target: no value, so the condition is false.
    EXPECT_FALSE(condition->Evaluate());
    std::unique_ptr<TCondition> named(CompileCondition(QStringLiteral("cil.Name = 'cil'"), &globals));
    named->SetVar(0, mElement);
    EXPECT_TRUE(named->Evaluate());
    // The compiled tree follows the pointer at each evaluation, so redirecting it changes the
    // result without compiling again.
    pointer->SetAsPointer(mElement);
    EXPECT_FALSE(named->Evaluate());
}

TEST_F(Evaluation, TreeWithoutVariableRaises)
{
    TExpressionCreator creator;
    creator.SetCommand(QStringLiteral("Number"));
    creator.Execute();
    std::unique_ptr<TOperator> root(static_cast<TOperator *>(creator.Output()));
    // Variable 0 was not set, and evaluation raises instead of returning a missing value.
    EXPECT_THROW((void)root->Compute(), EListError);
}

TEST_F(Evaluation, CacheCompilesEachTextOnce)
{
    TConditionCache cache(2);
    TCondition &first = cache.Get(QStringLiteral("Number = 41"));
    // Comparing addresses proves that the second call returned the stored tree and did not compile
    // an equal one.
    EXPECT_EQ(&cache.Get(QStringLiteral("Number = 41")), &first);
    EXPECT_TRUE(cache.Holds(QStringLiteral("Number = 41"), mElement));
    EXPECT_FALSE(cache.Holds(QStringLiteral("Number = 40"), mElement));
    // An empty text counts as satisfied and takes no place in the cache, as the count below shows.
    EXPECT_TRUE(cache.Holds(QString(), mElement));
    // A faulty text raises every time and is never counted as satisfied.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW((void)cache.Holds(QStringLiteral("Number ="), mElement), SyntaxExcept);
    // The two valid texts, Number = 41 and Number = 40, fill the capacity of 2; the faulty one
    // left no entry.
    EXPECT_EQ(cache.Count(), 2);
    (void)cache.Get(QStringLiteral("Amount > 0"));
    // A third text does not push out a single entry: the full cache is emptied first, leaving just
    // the new one. The reference first must not be used after this point.
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(Evaluation, CacheBoundToVariablesSeesThem)
{
    TOwnerEntity vars;
    auto *limit = new TIntegerElement(QStringLiteral("LIMIT"), 40);
    vars.SetNextElement(limit);
    TConditionCache cache;
    cache.SetVariables(&vars, nullptr);
    // The number 41 exceeds the limit of 40; once the limit is raised to 41, the same comparison
    // fails.
    EXPECT_TRUE(cache.Holds(QStringLiteral("Number > Limit"), mElement));
    // The compiled condition reads the variable's value at each evaluation.
    limit->SetAsInteger(41);
    EXPECT_FALSE(cache.Holds(QStringLiteral("Number > Limit"), mElement));
    // Other containers start afresh; the same ones keep the trees.
    cache.SetVariables(&vars, nullptr);
    EXPECT_EQ(cache.Count(), 1);
    TOwnerEntity other;
    cache.SetVariables(&other, nullptr);
    // Trees compiled against the old container are dropped, since their variables belong to it.
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace
