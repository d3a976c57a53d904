/*
 * Builds nxl programs node by node, without the compiler, runs them on the fixture's world and
 * compares what they leave behind. Variables are declared first, in the program with Global or in
 * a procedure with Declare, because the indexes these return are what the nodes and the argument
 * lists refer to. Statements are then added and Run executes them. A test reads the result from
 * Globals, the texts from TakeMessages and the way the run ended from TFailure. Ordinary run-time
 * errors come out as a message with failure class None, while a Fault ends the whole run and is
 * returned by Run.
 */
#include "NxlTestSupport.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/Worlds.h"

namespace {

class NxlProgTest : public NxlTest
{
protected:
    /// A node for variable `index` of `block`.
    static TNormalVariable *L(TNxlBlock *block, int index) { return new TNormalVariable(block, index); }
};

// With i = 0, 1, 2 the procedure adds 0, 10 and 20 to the children's numbers 1, 2 and 3, which
// gives 1, 12 and 23. The product needs both parameters and the local to live in the same call.
TEST_F(NxlProgTest, ALoopOverChildrenCallsAProcedureWithALocalVariable)
{
    // PROCEDURE Nastav(p: TELEMENT; k: INTEGER); VAR d: INTEGER;
    // BEGIN d := k * 10; p.Number := p.Number + d END;
    // FOR i := 0 TO 2 DO Nastav(Model\Tri[i], i)
    auto *nastav = NewProc<TNxlProc>();
    const int p = Declare(*nastav, TType::_Pointer, "TELEMENT");
    const int k = Declare(*nastav, TType::_Integer);
    // d comes after the parameters and has no pair in the call's argument list, which is what
    // makes it a local variable.
    const int d = Declare(*nastav, TType::_Integer);
    nastav->AddLine(Set(L(nastav, d), Op2<TNxlKrat>(L(nastav, k), Int(10))));
    nastav->AddLine(Set(Prop(L(nastav, p), "Number"), Op2<TNxlPlus>(Prop(L(nastav, p), "Number"), L(nastav, d))));
    const int i = Global(TType::_Integer);
    // Each pair in the call holds an argument and the index of the callee's variable it fills, so
    // p gets the child at position i and k gets i itself. The flag true makes the loop count
    // upwards.
    mProgram->AddLine(For(V(i), Int(0), Int(2), true,
                          new TExprLine(Call(nastav, {{ChildAt(ChildNamed(Ptr(mModel), "Tri"), V(i)), p}, {V(i), k}}))));
    const TFailure failure = Run();
    ASSERT_EQ(failure.cls, TFailure::None) << failure.message.toStdString();
    EXPECT_EQ(TakeMessages(), "");
    QStringList numbers;
    for (TTestElement *child : ChildrenOfClass<TTestElement>(*mTri))
        numbers.append(QString::number(child->Number()));
    EXPECT_EQ(numbers.join(u','), "1,12,23");
    // The loop variable keeps the last value it ran with, 2, and is not moved past the end.
    EXPECT_EQ(Globals(), "2");
}

TEST_F(NxlProgTest, AFunctionLaysOutVarParametersResultAndValueParameters)
{
    // FUNCTION F(A: INTEGER; VAR B: FLOAT): INTEGER; B=0, RESULT=1, A=2.
    // BEGIN B := B + A; seen := x; RESULT := A * 2 END;
    // x := 1.5; y := F(3, x)
    const int x = Global(TType::_Float), y = Global(TType::_Integer), seen = Global(TType::_Float);
    auto *f = NewProc<TNxlFunc>();
    // One VAR parameter takes slot 0 and pushes the result to slot 1. Functions without VAR
    // parameters, such as fact further down, skip this call and keep their result in slot 0. The
    // order of the Declare calls below has to match.
    f->SetCalls(1);
    Declare(*f, TType::_Float);
    Declare(*f, TType::_Integer);
    Declare(*f, TType::_Integer);
    // Slot 0 stands for the caller's variable, so it is reached through TCalledVariable for
    // reading and writing, while the result and A are plain variables of the call.
    auto *b = new TCalledVariable(f, 0);
    f->AddLine(Set(b, Op2<TNxlPlus>(new TCalledVariable(f, 0), L(f, 2))));
    // The caller's variable changes at once, while the callee still runs.
    f->AddLine(Set(V(seen), V(x)));
    f->AddLine(Set(L(f, 1), Op2<TNxlKrat>(L(f, 2), Int(2))));
    mProgram->AddLine(Set(V(x), Flt(1.5)));
    // The value 3 goes to slot 2, where A was declared. The VAR argument is added separately,
    // since x is handed over as a variable and not as a computed value.
    auto *call = Call(f, {{Int(3), 2}});
    call->AddVarArgument(V(x), 0);
    mProgram->AddLine(Set(V(y), call));
    ASSERT_EQ(Run().cls, TFailure::None);
    // x becomes 1.5 + 3 = 4.5, y is 3 * 2 = 6, and seen holds 4.5, copied from x before the
    // function returned.
    EXPECT_EQ(Globals(), "4.5,6,4.5");
    // The call's type comes from the result slot 1, not from slot 0, which is a Float.
    EXPECT_EQ(TypeSetOf(call), TypeBit(TType::_Integer));
}

TEST_F(NxlProgTest, AFunctionThatNeverSetsItsResultGivesTheInitialValue)
{
    for (const auto &[kind, shown] : {std::pair{TType::_Integer, "0"}, std::pair{TType::_String, ""},
                                      std::pair{TType::_Boolean, "FALSE"}, std::pair{TType::_Pointer, "nil"}}) {
        // A new program for each kind, otherwise Globals would also list the variables of the
        // earlier rounds.
        NewProgram();
        const int r = Global(kind);
        auto *f = NewProc<TNxlFunc>();
        Declare(*f, kind);
        mProgram->AddLine(Set(V(r), Call(f)));
        ASSERT_EQ(Run().cls, TFailure::None) << shown;
        EXPECT_EQ(Globals(), shown);
    }
}

// An Integer may fill a Float parameter, a text may not fill an Integer one. The Boolean set in
// the procedure's body tells whether the call got that far.
TEST_F(NxlProgTest, ValueParametersTakeAssignableKindsOnly)
{
    // PROCEDURE P(a: FLOAT); BEGIN g := a; ran := TRUE END
    const int g = Global(TType::_Float), ran = Global(TType::_Boolean);
    auto *proc = NewProc<TNxlProc>();
    Declare(*proc, TType::_Float);
    proc->AddLine(Set(V(g), L(proc, 0)));
    proc->AddLine(Set(V(ran), Bool(true)));
    mProgram->AddLine(new TExprLine(Call(proc, {{Int(3), 0}})));
    ASSERT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(Globals(), "3,TRUE");
    // A Float 3 and an Integer 3 are both shown as "3", so the kind needs a check of its own.
    EXPECT_EQ(Value(g).Typ(), TType::_Float);

    NewProgram();
    const int ran2 = Global(TType::_Boolean);
    auto *integer = NewProc<TNxlProc>();
    Declare(*integer, TType::_Integer);
    integer->AddLine(Set(V(ran2), Bool(true)));
    // At gives the statement the position 2:5, which the expected message repeats.
    mProgram->AddLine(At(new TExprLine(Call(integer, {{Str("7"), 0}})), 2, 5));
    ASSERT_EQ(Run().cls, TFailure::None);
    // The variable is still FALSE, so the mismatch stops the call before the body starts.
    EXPECT_EQ(Globals(), "FALSE");
    EXPECT_EQ(TakeMessages(), u"Typová neshoda\ntest.nxl, řádek 2, sloupec 5"_qs);
}

TEST_F(NxlProgTest, PredefinedVariablesReferenceTheWorldAndItsMainTool)
{
    const int tool = Global(TType::_Pointer, "TTOOL");
    mProgram->AddLine(Set(V(TNxlProgram::ActiveElement), Ptr(mModel)));
    // A pointer variable with a class accepts nil. The model in the next statement is refused
    // because it is not a TTOOL, and the single message at 3:1 shows that the nil assignment
    // passed.
    mProgram->AddLine(Set(V(tool), Ptr(nullptr)));
    mProgram->AddLine(At(Set(V(tool), Ptr(mModel)), 3, 1));
    ASSERT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(Value(TNxlProgram::World).Ptr(), mWorld.get());
    EXPECT_EQ(Value(TNxlProgram::MainTool).Ptr(), mMainTool);
    EXPECT_EQ(Value(TNxlProgram::ActiveElement).Ptr(), mModel);
    EXPECT_EQ(TakeMessages(), u"Typová neshoda\ntest.nxl, řádek 3, sloupec 1"_qs);
    // Every run starts again at the world.
    mProgram->GetLines()->FreeAll();
    // No statement is left to set ActiveElement, so the world found there was put in by the start
    // of the run and replaces the model of the first one.
    ASSERT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(Value(TNxlProgram::ActiveElement).Ptr(), mWorld.get());
}

// Computes 5 * 4 * 3 * 2 * 1 = 120 with five calls open at once, each needing its own n and
// RESULT. The index n names a slot of the callee, so the inner and the outer call pass it alike.
TEST_F(NxlProgTest, ARecursiveFunctionKeepsItsVariablesPerCall)
{
    // FUNCTION fact(n: INTEGER): INTEGER;
    // BEGIN IF n <= 1 THEN RESULT := 1 ELSE RESULT := n * fact(n - 1) END
    auto *fact = NewProc<TNxlFunc>();
    Declare(*fact, TType::_Integer);
    const int n = Declare(*fact, TType::_Integer);
    fact->AddLine(new TIfLine(Op2<TNxlMensiRovno>(L(fact, n), Int(1)), Set(L(fact, 0), Int(1)),
                              Set(L(fact, 0), Op2<TNxlKrat>(L(fact, n),
                                                            Call(fact, {{Op2<TNxlMinus>(L(fact, n), Int(1)), n}})))));
    const int r = Global(TType::_Integer);
    mProgram->AddLine(Set(V(r), Call(fact, {{Int(5), n}})));
    ASSERT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(Globals(), "120");
}

// The depth error is a Fault, so the TRY around each inner call does not swallow it and the
// assignment to k is not reached. The stack must be back at depth 0 afterwards, although the calls
// were cut short.
TEST_F(NxlProgTest, EndlessRecursionAndDeepNestingEndWithADepthError)
{
    // PROCEDURE P; BEGIN TRY P END END; P; k := 1
    const int k = Global(TType::_Integer);
    auto *p = NewProc<TNxlProc>();
    Declare(*p, TType::_String);
    p->AddLine(Block({new TExprLine(Call(p))}, new TProtectBlock));
    mProgram->AddLine(At(new TExprLine(Call(p)), 1, 1));
    mProgram->AddLine(Set(V(k), Int(1)));
    const TFailure failure = Run();
    EXPECT_EQ(failure.cls, TFailure::Fault);
    EXPECT_EQ(failure.message, u"Příliš hluboké vnoření bloků a volání procedur (nejvýše 200 úrovní)"_qs);
    EXPECT_EQ(Globals(), "0");
    EXPECT_EQ(mProgram->GetStack()->Depth(), 0);

    for (const auto &[depth, fails] : {std::pair{TNxlStack::MaxDepth, false}, std::pair{TNxlStack::MaxDepth + 1, true}}) {
        NewProgram();
        // The empty block is the first level and the loop wraps it depth - 1 times: for depth 3,
        // two wraps give three nested blocks. Exactly MaxDepth blocks still run, one more fails.
        TNxlBlock *inner = Block({});
        for (int level = 1; level < depth; ++level)
            inner = Block({inner});
        mProgram->AddLine(inner);
        EXPECT_EQ(Run().cls, fails ? TFailure::Fault : TFailure::None) << depth;
    }
}

// q fails on its IF because a is an Integer, after its two variables are already on the stack. A
// hundred failed calls inside TRY stay silent, and the last one outside TRY still works as usual
// and shows a single message.
TEST_F(NxlProgTest, AFailedProcedureLeavesNoValuesOnTheStack)
{
    // PROCEDURE Q; VAR a, b: INTEGER; BEGIN a := 1; IF a THEN END;
    // FOR i := 1 TO 100 DO TRY Q END; Q
    auto *q = NewProc<TNxlProc>();
    Declare(*q, TType::_Integer);
    Declare(*q, TType::_Integer);
    q->AddLine(Set(L(q, 0), Int(1)));
    q->AddLine(At(new TIfLine(L(q, 0), nullptr), 9, 4));
    const int i = Global(TType::_Integer);
    mProgram->AddLine(For(V(i), Int(1), Int(100), true, Block({new TExprLine(Call(q))}, new TProtectBlock)));
    // The message names 9:4, the IF inside q, and not this call at 11:1, so the innermost position
    // wins.
    mProgram->AddLine(At(new TExprLine(Call(q)), 11, 1));
    ASSERT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(Globals(), "100");
    EXPECT_EQ(TakeMessages(), u"Není boolean\ntest.nxl, řádek 9, sloupec 4"_qs);
}

TEST_F(NxlProgTest, ABreakEndsAnEndlessLoopQuietly)
{
    // WHILE TRUE DO BEGIN k := k + 1; IF k = 1000 THEN break END
    const int k = Global(TType::_Integer);
    // The tool gets the running program as an argument and asks it to stop once k reaches 1000.
    auto *stop = new TIfLine(Op2<TNxlRovno>(V(k), Int(1000)),
                             new TExprLine(Tool(TNxlTestBreakTool::StaticClass(), {{"Program", Ptr(mProgram.get())}})));
    mProgram->AddLine(new TWhileLine(Bool(true), Block({Set(V(k), Op2<TNxlPlus>(V(k), Int(1))), stop})));
    EXPECT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(TakeMessages(), "");
    // At least 1000 rather than exactly, because rounds may still pass between the request and the
    // stop.
    EXPECT_GE(Value(k).Int(), 1000);
    EXPECT_FALSE(mProgram->Running());
}

TEST_F(NxlProgTest, ASecondStartWhileTheProgramRunsIsRefused)
{
    const int k = Global(TType::_Integer);
    mProgram->AddLine(new TExprLine(
        Tool(TNxlTestBreakTool::StaticClass(), {{"Program", Ptr(mProgram.get())}, {"Again", Bool(true)}})));
    mProgram->AddLine(Set(V(k), Op2<TNxlPlus>(V(k), Int(1))));
    // The refused second start only leaves a message. The outer run goes on to its next statement,
    // which is why k ends as 1.
    EXPECT_EQ(Run().cls, TFailure::None);
    EXPECT_EQ(TakeMessages(), u"Program test.nxl už běží."_qs);
    EXPECT_EQ(Globals(), "1");
    EXPECT_FALSE(mProgram->Running());
}

TEST_F(NxlProgTest, ARestrictedRunRefusesToolsOfTrustedCodeOnly)
{
    // The unrestricted round comes first and shows that the tool does run here, so the count of 0
    // in the second round is due to the refusal. The counter is static and has to be reset in both
    // rounds.
    for (const bool restricted : {false, true}) {
        NewProgram();
        TNxlTestFileTool::runs = 0;
        if (restricted)
            mProgram->Restrict();
        mProgram->AddLine(
            Block({At(new TExprLine(Tool(TNxlTestFileTool::StaticClass(), {})), 5, 3)}, new TProtectBlock));
        const TFailure failure = Run();
        if (!restricted) {
            EXPECT_EQ(failure.cls, TFailure::None);
            EXPECT_EQ(TNxlTestFileTool::runs, 1);
            continue;
        }
        // The refusal is a Fault, which passes through the surrounding TRY and carries the
        // position 5:3 of the statement.
        EXPECT_EQ(failure.cls, TFailure::Fault);
        EXPECT_EQ(failure.message, u"Skript z datové složky nesmí použít třídu TNxlTestFileTool"_qs);
        EXPECT_EQ(failure.line, 5);
        EXPECT_EQ(failure.column, 3);
        EXPECT_EQ(TNxlTestFileTool::runs, 0);
    }
    // The restricted run ended with a fault, and its scope must still have been left, or code run
    // later on would fall under it.
    EXPECT_FALSE(InUntrustedScope());
}

} // namespace
