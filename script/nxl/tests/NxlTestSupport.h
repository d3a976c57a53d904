#pragma once

#include "framework/tests/TestElements.h"
#include "framework/tests/TestWorld.h"
#include "framework/tools/Tools.h"
#include "platform/text/tests/TextPrinting.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlElemOper.h"
#include "script/nxl/T_NxlLines.h"
#include "script/nxl/T_NxlVars.h"

#include <memory>
#include <ostream>

// Run-time trees built by hand, as the compiler will build them.

// Constants.
inline TNxlConst *Int(qint32 value)
{
    return new TNxlConst(new TIntegerElement(value));
}
inline TNxlConst *Flt(double value)
{
    return new TNxlConst(new TFloatElement(value));
}
inline TNxlConst *Str(const QString &value)
{
    return new TNxlConst(new TStringElement(value));
}
inline TNxlConst *Chr(char16_t value)
{
    return new TNxlConst(new TCharElement(QChar(value)));
}
inline TNxlConst *Bool(bool value)
{
    return new TNxlConst(new TBooleanElement(value));
}
inline TNxlConst *Byte(quint8 value)
{
    return new TNxlConst(new TByteElement(value));
}
inline TNxlConst *Ptr(TElement *value)
{
    return new TNxlConst(new TPointerElement(value));
}

template <class Op> Op *Op1(TOperator *a)
{
    auto *op = new Op;
    op->SetOperand1(a);
    return op;
}
template <class Op> Op *Op2(TOperator *a, TOperator *b)
{
    auto *op = new Op;
    op->SetOperand1(a);
    op->SetOperand2(b);
    return op;
}

/// Child `name` of the element `of` gives.
inline TElementOperator *ChildNamed(TOperator *of, const QString &name)
{
    auto *op = Op1<TElementOperator>(of);
    op->SetElementName(name);
    return op;
}
/// Child at the position `position` gives.
inline TElementByNumberOperator *ChildAt(TOperator *of, TOperator *position)
{
    auto *op = Op1<TElementByNumberOperator>(of);
    op->SetPositionIndex(position);
    return op;
}
inline TPropVariable *Prop(TOperator *of, const QString &name)
{
    return new TPropVariable(of, name);
}
inline TAssignLine *Set(TVariable *target, TOperator *value)
{
    return new TAssignLine(target, value);
}
inline TForLine *For(TVariable *variable, TOperator *start, TOperator *end, bool up, TNxlLine *body)
{
    auto *line = new TForLine;
    line->SetVariable(variable);
    line->SetStart(start);
    line->SetEnd(end);
    line->SetUp(up);
    line->SetBody(body);
    return line;
}
template <class Line> Line *At(Line *line, int lineNumber, int column)
{
    line->SetPlace(lineNumber, column);
    return line;
}

/// Declares the next variable of the block; gives its index.
int Declare(TNxlBlock &block, TType kind, const QString &typeName = {});

/// The failure an evaluation or a run ended with.
struct TFailure
{
    enum TClass { None, Lang, RunTime, Fault, Other };
    TClass cls = None;
    int number = 0;
    QString message;
    int line = -1;
    int column = -1;
};
/// A value as the tests write it: TRUE/FALSE, numbers, texts, "nil" or an element's name.
[[nodiscard]] QString Shown(const TExprValue &value);

/// Runs `action` and tells how it failed.
template <class F> TFailure FailureOf(F action)
{
    try {
        action();
    } catch (const TRunTimeError &e) {
        return {TFailure::RunTime, e.Number(), e.Message(), e.Line(), e.Column()};
    } catch (const ENxlFault &e) {
        return {TFailure::Fault, e.Number(), e.Message(), e.Line(), e.Column()};
    } catch (const TLangError &e) {
        return {TFailure::Lang, e.Number(), e.Message(), e.Line(), e.Column()};
    } catch (const std::exception &e) {
        return {TFailure::Other, 0, QString::fromUtf8(e.what())};
    }
    return {};
}

/// A tool with a property of each kind a program writes; its output is a
/// new text: Label, then Number, then the input's name.
class TNxlTestTool : public TTool
{
    NEXOR_CLASS(TNxlTestTool)
public:
    TNxlTestTool() = default;
    qint32 mNumber = 0;
    double mAmount = 0;
    QString mLabel;
    bool mFlag = false;
    void Execute() override;
    /// 0: "Number", 1: "Label".
    [[nodiscard]] QString GetArgumentName(int index) override;
};

/// A tool that stands for one that writes files: trusted code only.
class TNxlTestFileTool : public TTool
{
    NEXOR_CLASS(TNxlTestFileTool)
public:
    TNxlTestFileTool() = default;
    void Execute() override;
    static int runs;
};

/// Asks the program it is given to stop (the user's break), or with Again
/// to run once more.
class TNxlTestBreakTool : public TTool
{
    NEXOR_CLASS(TNxlTestBreakTool)
public:
    TNxlTestBreakTool() = default;
    TNxlProgram *mProgram = nullptr;
    bool mAgain = false;
    void Execute() override;
};

/// A tool node of class C with the arguments (property name, value).
TToolOperator *Tool(const TElementClass &cls, std::initializer_list<std::pair<const char *, TOperator *>> arguments,
                    TOperator *input = nullptr);
/// A call of `proc` with the arguments (operator, callee's variable index).
TProcCaller *Call(TNxlProc *proc, std::initializer_list<std::pair<TOperator *, int>> arguments = {});

/// A world with a small model: Model with Tri (a, b, c: TTestElement,
/// Number 1..3) and Prazdna (empty); a program "test.nxl" whose stack
/// every block and procedure of the test shares.
class NxlTest : public WorldTest
{
protected:
    NxlTest();
    ~NxlTest() override;

    /// A fresh program "test.nxl" in place of the one before.
    void NewProgram();
    /// The values of the program's own variables (after WORLD, MAINTOOL and
    /// ACTIVEELEMENT) after the run, joined by ",".
    [[nodiscard]] QString Globals() const;
    /// The messages the run showed, joined by "|", forgotten afterwards.
    QString TakeMessages();
    /// A procedure (or function) on the program's stack, kept in its sub-procedures.
    template <class P> P *NewProc()
    {
        auto *proc = new P;
        proc->SetStack(mProgram->GetStack());
        mProgram->SubProcs()->SetNextElement(proc);
        return proc;
    }
    /// A block on the program's stack.
    TNxlBlock *NewBlock(TNxlBlock *block = new TNxlBlock);
    /// Declares a program variable; gives its index.
    int Global(TType kind, const QString &typeName = {});
    /// A node for program variable `index`.
    [[nodiscard]] TNormalVariable *V(int index) const;
    /// A block on the program's stack holding `lines`.
    TNxlBlock *Block(std::initializer_list<TNxlLine *> lines, TNxlBlock *block = new TNxlBlock);
    /// Runs the program; how the run failed.
    TFailure Run();
    /// The value of program variable `index` after the run.
    [[nodiscard]] TExprValue Value(int index) const;
    /// The value of a node evaluated on its own; the node is freed.
    static TExprValue Eval(TOperator *node);

    TOwnerEntity *mModel = nullptr;
    TOwnerEntity *mTri = nullptr;
    std::unique_ptr<TNxlProgram> mProgram;
    int mMessagesTaken = 0;
};
