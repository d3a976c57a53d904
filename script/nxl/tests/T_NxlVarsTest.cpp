/*
 * Evaluates single expression nodes directly, without building a program around them: property
 * access, steps to children and owners, and tool calls. Each case builds a node, and Outcome turns
 * its value or its failure into a short text that is compared with one made by Kind or Error.
 * Run-time errors are therefore seen as a class and a number and not as the messages a running
 * program would show. The cases work on mA, the first child of Tri, which the constructor fills
 * with known values.
 */
#include "NxlTestSupport.h"

#include <functional>

namespace {

using Build = std::function<TOperator *()>;

/// A node and how its evaluation ends.
struct TNodeCase
{
    const char *name;
    // A function and not a finished node, because Outcome takes ownership of what it evaluates and
    // frees it. The node also comes into being just when its case is reached.
    Build build;
    QString outcome;
};

class NxlVarsTest : public NxlTest
{
protected:
    // The values differ from what an unset property would give, so a read that returned a default
    // would be noticed. Number is left as the fixture set it, 1 for this child.
    NxlVarsTest()
    {
        mA = static_cast<TTestElement *>(mTri->GetElement(0));
        mA->SetFlag(true);
        mA->SetAmount(2.5);
        // This letter lies outside Latin-1, so a conversion through 8-bit characters would lose
        // it.
        mA->SetLetter(QChar(u'ž'));
        mA->SetLabel(QStringLiteral("x"));
        mA->SetLink(mTri);
    }

    /// "kind:value" of a node's value, or "error <class> <number>".
    static QString Outcome(TOperator *node)
    {
        // The node has to live until the text is complete: the value of a tool node points to an
        // output that the node keeps, and Shown still looks at it in the return below.
        const std::unique_ptr<TOperator> owned(node);
        TExprValue value;
        const TFailure failure = FailureOf([&] { value = owned->Compute(); });
        if (failure.cls != TFailure::None)
            return QStringLiteral("error %1 %2").arg(int(failure.cls)).arg(failure.number);
        // The kind stands in front of the value because an Integer 3 and a Float 3 are both shown
        // as "3".
        return QStringLiteral("%1:%2").arg(int(value.Typ())).arg(Shown(value));
    }
    // Kind and Error repeat the two formats of Outcome. A change to one side has to be made on the
    // other too.
    static QString Kind(TType kind, const QString &shown) { return QStringLiteral("%1:%2").arg(int(kind)).arg(shown); }
    static QString Error(TFailure::TClass cls, int number) { return QStringLiteral("error %1 %2").arg(int(cls)).arg(number); }

    static void Check(std::initializer_list<TNodeCase> cases)
    {
        for (const TNodeCase &c : cases)
            EXPECT_EQ(Outcome(c.build()), c.outcome) << c.name;
    }

    TTestElement *mA = nullptr;
    // An element that is no entity, for the cases where a pointer is not nil and still has to be
    // refused.
    TStringElement mNotEntity{QStringLiteral("text")};
};

TEST_F(NxlVarsTest, PropertyVariablesReadByThePropertysKind)
{
    const auto rt = TFailure::RunTime;
    // Error 2 means there is no element to read from, 5 an unknown name and 15 a kind of property
    // that scripts cannot read. In the last row the missing child itself is no error: it gives
    // nil, and the property read on that nil fails.
    Check({
        {"integer", [this] { return Prop(Ptr(mA), "Number"); }, Kind(TType::_Integer, "1")},
        {"name in another case", [this] { return Prop(Ptr(mA), "nUMBER"); }, Kind(TType::_Integer, "1")},
        {"Boolean", [this] { return Prop(Ptr(mA), "Flag"); }, Kind(TType::_Boolean, "TRUE")},
        {"float", [this] { return Prop(Ptr(mA), "Amount"); }, Kind(TType::_Float, "2.5")},
        {"character", [this] { return Prop(Ptr(mA), "Letter"); }, Kind(TType::_Char, u"ž"_qs)},
        {"text", [this] { return Prop(Ptr(mA), "Label"); }, Kind(TType::_String, "x")},
        {"element", [this] { return Prop(Ptr(mA), "Link"); }, Kind(TType::_Pointer, "Tri")},
        {"another enumeration", [this] { return Prop(Ptr(mA), "Colour"); }, Error(rt, 15)},
        {"a set", [this] { return Prop(Ptr(mA), "Bits"); }, Error(rt, 15)},
        {"no such property", [this] { return Prop(Ptr(mA), "Nic"); }, Error(rt, 5)},
        {"on nothing", [] { return Prop(Ptr(nullptr), "Number"); }, Error(rt, 2)},
        {"on an Integer", [] { return Prop(Int(1), "Number"); }, Error(rt, 2)},
        {"on a child that does not exist", [this] { return Prop(ChildNamed(Ptr(mTri), "zz"), "Number"); },
         Error(rt, 2)},
    });
}

TEST_F(NxlVarsTest, PropertyVariablesWriteValuesTheirPropertyTakes)
{
    const auto rt = TFailure::RunTime;
    // Values may widen but not narrow: an Integer fits a Float property, a Byte an Integer one and
    // a character a text. The reverse fails with error 3, even for Float 1 into Number or a text
    // of one character into Letter. Link takes nil, but not an element that is no entity.
    const struct
    {
        const char *property;
        Build value;
        /// The property read back, or the error.
        QString outcome;
    } cases[] = {
        {"Amount", [] { return Int(3); }, Kind(TType::_Float, "3")},
        {"Number", [] { return Byte(7); }, Kind(TType::_Integer, "7")},
        {"Number", [] { return Str("3"); }, Error(rt, 3)},
        {"Number", [] { return Flt(1); }, Error(rt, 3)},
        {"Flag", [] { return Bool(false); }, Kind(TType::_Boolean, "FALSE")},
        {"Flag", [] { return Int(0); }, Error(rt, 3)},
        {"Letter", [] { return Chr(u'ř'); }, Kind(TType::_Char, u"ř"_qs)},
        {"Letter", [] { return Str("ř"); }, Error(rt, 3)},
        {"Label", [] { return Chr(u'q'); }, Kind(TType::_String, "q")},
        {"Link", [this] { return Ptr(mModel); }, Kind(TType::_Pointer, "Model")},
        {"Link", [] { return Ptr(nullptr); }, Kind(TType::_Pointer, "nil")},
        {"Link", [this] { return Ptr(&mNotEntity); }, Error(rt, 3)},
        {"ReadOnly", [] { return Int(1); }, Error(rt, 7)},
        {"Bits", [] { return Int(1); }, Error(rt, 15)},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<TPropVariable> target(Prop(Ptr(mA), c.property));
        // The value is computed outside FailureOf, so a failure recorded below can come from
        // SetValue alone.
        const TExprValue value = Eval(c.value());
        const TFailure failure = FailureOf([&] { target->SetValue(value); });
        // The property is read back through a new node, which shows what the element really holds.
        // After a refused write the error is compared instead. The rows share one element, so a
        // row sees what the earlier ones wrote.
        const QString outcome = failure.cls == TFailure::None ? Outcome(Prop(Ptr(mA), c.property))
                                                              : Error(failure.cls, failure.number);
        EXPECT_EQ(outcome, c.outcome) << c.property << " <- " << Shown(value).toStdString();
    }
    // Any enumeration takes a Boolean as the ordinal 0 or 1.
    const std::unique_ptr<TPropVariable> colour(Prop(Ptr(mA), "Colour"));
    colour->SetValue(TExprValue::Boolean(true));
    // TRUE has the ordinal 1, which is Green. The check asks the element itself, because reading
    // this property through a node ends with error 15.
    EXPECT_EQ(mA->Colour(), TTestColour::Green);
}

TEST_F(NxlVarsTest, ElementOperatorsWalkByNameAndPosition)
{
    const auto rt = TFailure::RunTime;
    // The position is a node as well, so it is attached after the operator has been created with
    // its operand.
    const auto owner = [](TOperator *of, TOperator *position) {
        auto *op = Op1<TOwnerByNumberOperator>(of);
        op->SetPositionIndex(position);
        return op;
    };
    const auto ownerNamed = [](TOperator *of, const char *name) {
        auto *op = Op1<TOwnerOperator>(of);
        op->SetElementName(QString::fromLatin1(name));
        return op;
    };
    const QString nil = Kind(TType::_Pointer, "nil");
    // A child's name is compared without regard to case, an owner's name exactly, so "B" finds b
    // but "tri" finds no owner. Tri has the positions 0 to 2; -1 and 3 fail with class Other,
    // unlike the run-time errors. An entity that never had children gives nil even at 0, and so
    // does an owner position past the last owner.
    Check({
        {"child by name without regard to case", [this] { return ChildNamed(Ptr(mTri), "B"); },
         Kind(TType::_Pointer, "b")},
        {"a child that does not exist", [this] { return ChildNamed(Ptr(mTri), "zz"); }, nil},
        {"child by name of nothing", [] { return ChildNamed(Ptr(nullptr), "a"); }, Error(rt, 2)},
        {"child by name of an Integer", [] { return ChildNamed(Int(1), "a"); }, Error(rt, 2)},
        {"child by name of an element that is no entity", [this] { return ChildNamed(Ptr(&mNotEntity), "a"); },
         Error(rt, 14)},
        {"child 0", [this] { return ChildAt(Ptr(mTri), Int(0)); }, Kind(TType::_Pointer, "a")},
        {"child at a Byte position", [this] { return ChildAt(Ptr(mTri), Byte(2)); }, Kind(TType::_Pointer, "c")},
        {"child -1", [this] { return ChildAt(Ptr(mTri), Int(-1)); }, Error(TFailure::Other, 0)},
        {"child Count", [this] { return ChildAt(Ptr(mTri), Int(3)); }, Error(TFailure::Other, 0)},
        {"child of an entity that never had children",
         [this] { return ChildAt(ChildNamed(Ptr(mModel), "Prazdna"), Int(0)); }, nil},
        {"child at a text position", [this] { return ChildAt(Ptr(mTri), Str("0")); }, Error(rt, 3)},
        {"owner by name", [&] { return ownerNamed(Ptr(mA), "Tri"); }, Kind(TType::_Pointer, "Tri")},
        {"owner by name is exact", [&] { return ownerNamed(Ptr(mA), "tri"); }, nil},
        {"owner 0", [&] { return owner(Ptr(mA), Int(0)); }, Kind(TType::_Pointer, "Tri")},
        {"owner beyond the owners", [&] { return owner(Ptr(mA), Int(5)); }, nil},
    });
}

TEST_F(NxlVarsTest, ToolNodesRunANewToolWithItsArgumentsAndKeepItsOutput)
{
    const auto &cls = TNxlTestTool::StaticClass();
    // The output joins the label, the number and the name of the input: "x", 4 and a make "x4a".
    // Amount is given an Integer, which widens as in a property write.
    const std::unique_ptr<TToolOperator> tool(
        Tool(cls, {{"Number", Int(4)}, {"Label", Str("x")}, {"Amount", Int(2)}, {"Flag", Bool(true)}}, Ptr(mA)));
    const TExprValue first = tool->Compute();
    // The same node is computed again on purpose, to see that a second run makes a new output and
    // leaves the first one alone.
    const TExprValue second = tool->Compute();
    // These two checks must stop the test, as the casts below use the pointer.
    ASSERT_TRUE(first.Is(TType::_Pointer));
    ASSERT_NE(first.Ptr(), nullptr);
    EXPECT_EQ(static_cast<TTypeElement *>(first.Ptr())->GetAsString(), "x4a");
    // Each run's output stays reachable until the node goes.
    EXPECT_NE(first.Ptr(), second.Ptr());
    EXPECT_EQ(static_cast<TTypeElement *>(first.Ptr())->GetAsString(), "x4a");

    const auto rt = TFailure::RunTime;
    // A wrong input is error 8 and a wrong argument error 3, so the two can be told apart. Nil is
    // accepted as the input, and the tool still gives an output.
    Check({
        {"no tool class", [] { return new TToolOperator; }, Error(rt, 9)},
        {"an Integer as input", [&] { return Tool(cls, {}, Int(1)); }, Error(rt, 8)},
        {"a text for an integer", [&] { return Tool(cls, {{"Number", Str("4")}}); }, Error(rt, 3)},
        {"an Integer for a Boolean", [&] { return Tool(cls, {{"Flag", Int(1)}}); }, Error(rt, 3)},
        {"nothing as input", [&] { return Tool(cls, {{"Label", Str("y")}}, Ptr(nullptr)); },
         Kind(TType::_Pointer, "TStringElement")},
    });
}

} // namespace
