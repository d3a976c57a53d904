/*
 * Evaluates single operator nodes without a program line around them. Tables of build functions
 * give the nodes, and the tests check the kind and value of the result, the error that an
 * unsuitable operand raises, and the set of kinds a node may give, which is found without
 * evaluating it. Eval frees the node it is given, so each build function makes a new tree; the
 * tests that do not use Eval hold their node in a unique_ptr.
 */
#include "NxlTestSupport.h"

#include <functional>

namespace {

using Build = std::function<TOperator *()>;

/// A node that fails the test when it is evaluated: 'a' + 1.
TOperator *MustNotRun()
{
    // Adding a number to a character raises error 3, so evaluating this node by mistake shows up
    // as a failure. It stands as the second operand where the first already decides: FALSE and X,
    // TRUE or X.
    return Op2<TNxlPlus>(Chr(u'a'), Int(1));
}

class NxlOperTest : public NxlTest
{
};

TEST_F(NxlOperTest, OperatorsComputeByTheRulesOfTheirKinds)
{
    TElement *a = mTri->GetElement(0);
    // Division cuts toward zero: -7 div 2 is -3 and -7 mod 2 is -1, so that -3 * 2 - 1 gives -7
    // again. A product stays Integer while it fits 32 bits, as 46340 * 46340 = 2147395600 does,
    // and becomes Float beyond, as 65536 * 65536 does. Byte 200 + 100 is 300, since the sum is an
    // Integer.
    const struct
    {
        const char *name;
        Build build;
        // Checked apart from the value, because Shown writes Integer 3 and Float 3 alike.
        TType kind;
        QString value;
    } cases[] = {
        {"7 div 2", [] { return Op2<TNxlDiv>(Int(7), Int(2)); }, TType::_Integer, "3"},
        {"-7 div 2", [] { return Op2<TNxlDiv>(Op1<TNxlUnMinus>(Int(7)), Int(2)); }, TType::_Integer, "-3"},
        {"-7 mod 2", [] { return Op2<TNxlMod>(Int(-7), Int(2)); }, TType::_Integer, "-1"},
        {"7 / 2", [] { return Op2<TNxlDeleno>(Int(7), Int(2)); }, TType::_Float, "3.5"},
        {"65536 * 65536", [] { return Op2<TNxlKrat>(Int(65536), Int(65536)); }, TType::_Float, "4294967296"},
        {"46340 * 46340", [] { return Op2<TNxlKrat>(Int(46340), Int(46340)); }, TType::_Integer, "2147395600"},
        {"2 * 1.5", [] { return Op2<TNxlKrat>(Int(2), Flt(1.5)); }, TType::_Float, "3"},
        {"byte + integer", [] { return Op2<TNxlPlus>(Byte(200), Int(100)); }, TType::_Integer, "300"},
        {"1 + 0.5", [] { return Op2<TNxlPlus>(Int(1), Flt(0.5)); }, TType::_Float, "1.5"},
        {"'a' + 'b'", [] { return Op2<TNxlPlus>(Chr(u'a'), Chr(u'b')); }, TType::_String, "ab"},
        {"'a' + 'bc'", [] { return Op2<TNxlPlus>(Chr(u'a'), Str("bc")); }, TType::_String, "abc"},
        {"5 - 7", [] { return Op2<TNxlMinus>(Int(5), Int(7)); }, TType::_Integer, "-2"},
        {"- byte", [] { return Op1<TNxlUnMinus>(Byte(5)); }, TType::_Integer, "-5"},
        {"- 2.5", [] { return Op1<TNxlUnMinus>(Flt(2.5)); }, TType::_Float, "-2.5"},
        {"not TRUE", [] { return Op1<TNxlNot>(Bool(true)); }, TType::_Boolean, "FALSE"},
        {"0.1 + 0.2 = 0.3", [] { return Op2<TNxlRovno>(Op2<TNxlPlus>(Flt(0.1), Flt(0.2)), Flt(0.3)); },
         TType::_Boolean, "TRUE"},
        {"0.1 + 0.2 <> 0.3", [] { return Op2<TNxlRuzne>(Op2<TNxlPlus>(Flt(0.1), Flt(0.2)), Flt(0.3)); },
         TType::_Boolean, "TRUE"},
        {"'abc' < 'abd'", [] { return Op2<TNxlMensi>(Str("abc"), Str("abd")); }, TType::_Boolean, "TRUE"},
        {"'B' < 'a'", [] { return Op2<TNxlMensi>(Str("B"), Str("a")); }, TType::_Boolean, "TRUE"},
        {"'b' >= 'a' (chars)", [] { return Op2<TNxlVetsiRovno>(Chr(u'b'), Chr(u'a')); }, TType::_Boolean, "TRUE"},
        {"TRUE = TRUE", [] { return Op2<TNxlRovno>(Bool(true), Bool(true)); }, TType::_Boolean, "TRUE"},
        {"TRUE <> FALSE", [] { return Op2<TNxlRuzne>(Bool(true), Bool(false)); }, TType::_Boolean, "TRUE"},
        {"2 < 2.5", [] { return Op2<TNxlMensi>(Int(2), Flt(2.5)); }, TType::_Boolean, "TRUE"},
        {"3 <= 3", [] { return Op2<TNxlMensiRovno>(Int(3), Byte(3)); }, TType::_Boolean, "TRUE"},
        {"3 > 3", [] { return Op2<TNxlVetsi>(Int(3), Int(3)); }, TType::_Boolean, "FALSE"},
        {"same element", [a] { return Op2<TNxlRovno>(Ptr(a), Ptr(a)); }, TType::_Boolean, "TRUE"},
        {"element <> nothing", [a] { return Op2<TNxlRuzne>(Ptr(a), Ptr(nullptr)); }, TType::_Boolean, "TRUE"},
        {"FALSE and X", [] { return Op2<TNxlAnd>(Bool(false), MustNotRun()); }, TType::_Boolean, "FALSE"},
        {"TRUE or X", [] { return Op2<TNxlOr>(Bool(true), MustNotRun()); }, TType::_Boolean, "TRUE"},
        {"TRUE and FALSE", [] { return Op2<TNxlAnd>(Bool(true), Bool(false)); }, TType::_Boolean, "FALSE"},
        {"FALSE or TRUE", [] { return Op2<TNxlOr>(Bool(false), Bool(true)); }, TType::_Boolean, "TRUE"},
    };
    // Both = and <> give TRUE for 0.1 + 0.2 and 0.3, so neither may be replaced by the negation of
    // the other. Texts are ordered by character code: 'B' (66) comes before 'a' (97), which a
    // comparison ignoring case would turn round.
    for (const auto &c : cases) {
        TExprValue value;
        const TFailure failure = FailureOf([&] { value = Eval(c.build()); });
        // Ends the whole test on a failure, since value would then still be the default one and
        // the checks below would say nothing.
        ASSERT_EQ(failure.cls, TFailure::None) << c.name << ": " << failure.message.toStdString();
        EXPECT_EQ(value.Typ(), c.kind) << c.name;
        EXPECT_EQ(Shown(value), c.value) << c.name;
    }
}

TEST_F(NxlOperTest, OperatorsRaiseTheirOwnErrorsThatProtectedBlocksLetPass)
{
    auto *procedure = NewProc<TNxlProc>();
    // A procedure, unlike a function, leaves no value, so a call of it serves as an operand that
    // is present but empty. It raises error 12, the same as an operand that was not set.
    const auto call = [procedure] {
        auto *caller = new TProcCaller;
        caller->SetProc(procedure);
        return caller;
    };
    TElement *a = mTri->GetElement(0);
    // Division by zero has two forms: div and mod raise language error 3, while / raises a fault
    // with number 0. For the logical operators the second operand is checked as well when the
    // first does not decide, as in TRUE and 1.
    const struct
    {
        const char *name;
        Build build;
        TFailure::TClass cls;
        int number;
    } cases[] = {
        {"'a' + 1", [] { return Op2<TNxlPlus>(Chr(u'a'), Int(1)); }, TFailure::Lang, 3},
        {"TRUE < FALSE", [] { return Op2<TNxlMensi>(Bool(true), Bool(false)); }, TFailure::Lang, 3},
        {"5 mod 0", [] { return Op2<TNxlMod>(Int(5), Int(0)); }, TFailure::Lang, 3},
        {"5 div 0", [] { return Op2<TNxlDiv>(Int(5), Int(0)); }, TFailure::Lang, 3},
        {"5 / 0", [] { return Op2<TNxlDeleno>(Int(5), Int(0)); }, TFailure::Fault, 0},
        {"5 / 0.0", [] { return Op2<TNxlDeleno>(Flt(5), Flt(0)); }, TFailure::Fault, 0},
        {"1 < '1'", [] { return Op2<TNxlMensi>(Int(1), Str("1")); }, TFailure::Lang, 3},
        {"1 = '1'", [] { return Op2<TNxlRovno>(Int(1), Str("1")); }, TFailure::Lang, 3},
        {"elements have no order", [a] { return Op2<TNxlMensi>(Ptr(a), Ptr(a)); }, TFailure::Lang, 3},
        {"not 1", [] { return Op1<TNxlNot>(Int(1)); }, TFailure::Lang, 3},
        {"- 'a'", [] { return Op1<TNxlUnMinus>(Str("a")); }, TFailure::Lang, 3},
        {"1 and TRUE", [] { return Op2<TNxlAnd>(Int(1), Bool(true)); }, TFailure::Lang, 3},
        {"TRUE and 1", [] { return Op2<TNxlAnd>(Bool(true), Int(1)); }, TFailure::Lang, 3},
        {"FALSE or 'x'", [] { return Op2<TNxlOr>(Bool(false), Str("x")); }, TFailure::Lang, 3},
        {"missing operand", [] { return Op1<TNxlPlus>(Int(1)); }, TFailure::Lang, 12},
        {"operand without value", [call] { return Op2<TNxlPlus>(call(), Int(1)); }, TFailure::Lang, 12},
        {"not without operand", [] { return new TNxlNot; }, TFailure::Lang, 12},
    };
    for (const auto &c : cases) {
        const TFailure failure = FailureOf([&] { (void)Eval(c.build()); });
        EXPECT_EQ(failure.cls, c.cls) << c.name;
        EXPECT_EQ(failure.number, c.number) << c.name;
        // Only language errors take their text from the table of messages by number. The fault has
        // number 0, so its text is checked separately below.
        if (c.cls == TFailure::Lang) {
            EXPECT_EQ(failure.message, RunTimeMessage(c.number)) << c.name;
        }
    }
    EXPECT_EQ(FailureOf([] { (void)Eval(Op2<TNxlDeleno>(Int(5), Int(0))); }).message, u"Dělení nulou"_qs);
}

TEST_F(NxlOperTest, ExecuteLeavesANewValueElementInOutput)
{
    // Held here because Eval, which would free the node, also hides the output element this test
    // is about.
    const std::unique_ptr<TNxlOperator> sum(Op2<TNxlPlus>(Int(2), Int(3)));
    sum->Execute();
    const auto *output = static_cast<TTypeElement *>(sum->Output());
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetTyp(), TType::_Integer);
    EXPECT_EQ(output->GetAsInteger(), 5);
    // The output stays with the node until this call, so the element must not be used afterwards.
    sum->FreeResult();
    EXPECT_EQ(sum->Output(), nullptr);
}

TEST_F(NxlOperTest, TypeSetsTellWhichKindsANodeMayGive)
{
    // The first variable declared in a function is its result, so declaring it Float is what makes
    // a call of the function give the Float set. The procedure declares none, and its call gives
    // the empty set.
    auto *function = NewProc<TNxlFunc>();
    Declare(*function, TType::_Float);
    auto *procedure = NewProc<TNxlProc>();
    const auto call = [](TNxlProc *proc) {
        auto *caller = new TProcCaller;
        caller->SetProc(proc);
        return caller;
    };
    const TNxlTypeSet boolean = TypeBit(TType::_Boolean);
    const TNxlTypeSet integer = TypeBit(TType::_Integer);
    const TNxlTypeSet floating = TypeBit(TType::_Float);
    const TNxlTypeSet string = TypeBit(TType::_String);
    // A set can hold more than one kind when the values decide: int * int may overflow into Float,
    // and a property's kind is not known beforehand. An empty set does not always mean that
    // evaluation fails: bool = bool has the set 0 here, yet TRUE = TRUE evaluates to TRUE in the
    // first test.
    const struct
    {
        const char *name;
        Build build;
        TNxlTypeSet set;
    } cases[] = {
        {"constant", [] { return Chr(u'x'); }, TypeBit(TType::_Char)},
        {"int + int", [] { return Op2<TNxlPlus>(Int(1), Byte(2)); }, integer},
        {"int + float", [] { return Op2<TNxlPlus>(Int(1), Flt(2)); }, floating},
        {"char + string", [] { return Op2<TNxlPlus>(Chr(u'a'), Str("b")); }, string},
        {"int + string", [] { return Op2<TNxlPlus>(Int(1), Str("b")); }, 0},
        {"float - int", [] { return Op2<TNxlMinus>(Flt(1), Int(2)); }, floating},
        {"string - string", [] { return Op2<TNxlMinus>(Str("a"), Str("b")); }, 0},
        {"int * int", [] { return Op2<TNxlKrat>(Int(1), Int(2)); }, TNxlTypeSet(integer | floating)},
        {"int * float", [] { return Op2<TNxlKrat>(Int(1), Flt(2)); }, floating},
        {"int / int", [] { return Op2<TNxlDeleno>(Int(1), Int(2)); }, floating},
        {"int div float", [] { return Op2<TNxlDiv>(Int(1), Flt(2)); }, 0},
        {"int mod byte", [] { return Op2<TNxlMod>(Int(1), Byte(2)); }, integer},
        {"- byte", [] { return Op1<TNxlUnMinus>(Byte(1)); }, integer},
        {"- float", [] { return Op1<TNxlUnMinus>(Flt(1)); }, floating},
        {"not int", [] { return Op1<TNxlNot>(Int(1)); }, 0},
        {"int < float", [] { return Op2<TNxlMensi>(Int(1), Flt(2)); }, boolean},
        {"char = char", [] { return Op2<TNxlRovno>(Chr(u'a'), Chr(u'b')); }, boolean},
        {"char = string", [] { return Op2<TNxlRovno>(Chr(u'a'), Str("b")); }, 0},
        {"bool = bool", [] { return Op2<TNxlRovno>(Bool(true), Bool(true)); }, 0},
        {"bool and int", [] { return Op2<TNxlAnd>(Bool(true), Int(1)); }, 0},
        {"bool or bool", [] { return Op2<TNxlOr>(Bool(true), Bool(false)); }, boolean},
        {"property + int", [] { return Op2<TNxlPlus>(Prop(Ptr(nullptr), "Number"), Int(1)); },
         TNxlTypeSet(integer | floating)},
        {"element by name", [] { return ChildNamed(Ptr(nullptr), "a"); }, TypeBit(TType::_Pointer)},
        {"function call", [&] { return call(function); }, floating},
        {"procedure call", [&] { return call(procedure); }, 0},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<TOperator> node(c.build());
        // The property and element cases have a null pointer as their base, so the set has to come
        // from the shape of the tree and not from an element.
        EXPECT_EQ(TypeSetOf(node.get()), c.set) << c.name;
    }
}

} // namespace
