#pragma once

#include "script/nxl/T_NxlOper.h"

#include <QElapsedTimer>

#include <vector>

// The executable skeleton of a compiled program: lines, blocks with their
// variables on the program's one value stack, procedures and functions with
// their parameters, their calls, and the program with its run. A block's
// variables are addressed by index from the block's base, the stack
// position of its variable 0 in the activation that runs; every activation
// keeps its own base, so procedures may call themselves.

class TNxlStack;
class TVariable;

/// The descriptor of one declared variable (variables are addressed by index).
class TVarInfo : public TElement
{
    NEXOR_CLASS(TVarInfo)
public:
    TVarInfo() = default;
    [[nodiscard]] TType VarType() const { return mVarType; }
    void SetVarType(TType value) { mVarType = value; }
    /// For a Pointer variable, the class it may reference ("TELEMENT").
    [[nodiscard]] const QString &TypeName() const { return mTypeName; }
    /// Cut to 30 characters.
    void SetTypeName(const QString &value);

private:
    TType mVarType = TType::_Other;
    QString mTypeName;
};

/// The value stack of one program, and what its run needs all the way
/// down: the nesting depth, the break request and the events of the windows.
class TNxlStack : public TOwnerEntity
{
    NEXOR_CLASS(TNxlStack)
public:
    /// Blocks and procedure calls nested deeper than this end the run.
    static constexpr int MaxDepth = 200;

    TNxlStack() = default;
    [[nodiscard]] TTypeElement *Slot(int position);
    void Push(TTypeElement *value);
    /// Puts `value` at `position` in place of the element there, which is freed.
    void Replace(int position, TTypeElement *value);
    /// Frees every element from `count` on.
    void Truncate(int count);

    /// One level deeper (a block or a call); ENxlFault beyond MaxDepth.
    void Enter();
    void Leave() { --mDepth; }
    [[nodiscard]] int Depth() const { return mDepth; }
    /// A run begins: no break request, the clock of the events starts.
    void BeginRun();
    /// Asks the run to end at its next look at the events.
    void RequestBreak() { mBreak = true; }
    /// Called once per line and loop turn: every few tens of milliseconds
    /// the windows' events run (they may ask for a break), and a break
    /// request ends the run (ENxlBreak).
    void Pulse();

private:
    int mDepth = 0;
    unsigned mTurns = 0;
    bool mBreak = false;
    QElapsedTimer mSinceEvents;
};

/// The base of every executable node. The compiler gives each line its
/// place in the script; a failure leaving the line carries that place
/// unless a line inside it gave its own.
class TNxlLine : public TOwnerEntity
{
    NEXOR_CLASS(TNxlLine)
public:
    TNxlLine() = default;
    [[nodiscard]] qint32 Line() const { return mLine; }
    void SetLine(qint32 value) { mLine = value; }
    [[nodiscard]] qint32 Column() const { return mColumn; }
    void SetColumn(qint32 value) { mColumn = value; }
    void SetPlace(qint32 line, qint32 column);

    /// Runs the line on the program's stack. A failure of the platform
    /// below it leaves as ENxlFault with its text, so that every failure
    /// carries its place.
    void Perform(TNxlStack &stack);

protected:
    /// The line's own work; nothing in the base.
    virtual void ExecuteLine(TNxlStack &stack);
    /// Keeps `part` as a child in `field`, freeing the one held before.
    template <class C> void SetPart(C *&field, C *part)
    {
        if (part != field)
            ReplaceElement(field, part);
    }

private:
    qint32 mLine = -1;
    qint32 mColumn = -1;
};

/// A statement block with variables of its own.
class TNxlBlock : public TNxlLine
{
    NEXOR_CLASS(TNxlBlock)
public:
    /// Variable indices are bytes.
    static constexpr int MaxVariables = 256;

    TNxlBlock() = default;

    /// The stack, created on first use ("STACK" + the block's name); the
    /// compiler gives every block of a program the program's stack.
    [[nodiscard]] TNxlStack *GetStack();
    void SetStack(TNxlStack *stack);
    /// The lines in execution order ("Program Lines", created on first use).
    [[nodiscard]] TNameEntity *GetLines();
    void SetLines(TNameEntity *lines);
    /// Line i; nil outside the lines or for an empty position.
    [[nodiscard]] TNxlLine *GetLine(int index);
    /// Replaces line i (at or beyond the end: appends).
    void PutLine(int index, TNxlLine *line);
    /// Appends a line; nil is ignored.
    void AddLine(TNxlLine *line);
    /// The variable descriptors in index order ("VarInfo", created on first use).
    [[nodiscard]] TNameEntity *GetVarInfos();
    void SetVarInfos(TNameEntity *infos);
    [[nodiscard]] int VarCount();
    /// _Other for an index without descriptor.
    [[nodiscard]] TType GetVarType(int index);
    /// Declares the variable, with descriptors for the indices below it;
    /// std::out_of_range beyond MaxVariables.
    void SetVarType(int index, TType kind);
    [[nodiscard]] QString GetVarTypeName(int index);
    void SetVarTypeName(int index, const QString &text);

    /// The stack position of variable 0 in the activation that runs.
    [[nodiscard]] int Base() const { return mBase; }
    /// The stack element at an absolute position.
    [[nodiscard]] TTypeElement *GetVariable(int position);
    /// Inside the stack the element there takes the value by its own kind;
    /// at or beyond the end the value is appended.
    void SetVariable(int position, const TExprValue &value);

    /// Enters the block (its variables with their initial values), runs
    /// the lines and leaves it; the stack is back as before also when a
    /// line fails.
    void ExecuteLine(TNxlStack &stack) override;

protected:
    /// The activation of one run of a block: it sets the base, pushes the
    /// initial values (or, for a procedure, what the caller bound) and
    /// gives back the stack and the previous base when it ends.
    class TFrame
    {
    public:
        TFrame(TNxlBlock &block, TNxlStack &stack);
        ~TFrame();
        TFrame(const TFrame &) = delete;
        TFrame &operator=(const TFrame &) = delete;

    private:
        TNxlBlock &mBlock;
        TNxlStack &mStack;
        int mOuterBase;
    };
    /// Pushes the initial value of variable `index` (nothing for _Other).
    void PushInitial(TNxlStack &stack, int index);
    /// Runs the lines in order.
    void RunLines(TNxlStack &stack);
    void SetBase(int base) { mBase = base; }

private:
    TVarInfo *Info(int index);

    TNxlStack *mStack = nullptr;
    TNameEntity *mLines = nullptr;
    TNameEntity *mVarInfos = nullptr;
    int mBase = 0;
};

/// Whether a value of kind `value` may be stored into a variable declared
/// of kind `declared`.
[[nodiscard]] bool IsAssignable(TType declared, TType value);
/// `slot` takes `value` by its own kind.
void StoreValue(TTypeElement &slot, const TExprValue &value);

/// One argument of a call: its operator and the callee's variable index that
/// receives it. A VAR argument's operator is a constant Pointer to the
/// caller's variable node.
class TParametr : public TEntity
{
    NEXOR_CLASS(TParametr)
public:
    TParametr() = default;
    TParametr(TOperator *argument, int varIndex);
    [[nodiscard]] TOperator *Argument() const { return mArgument; }
    void SetArgument(TOperator *argument);
    [[nodiscard]] qint32 VarIndex() const { return mVarIndex; }
    void SetVarIndex(qint32 value) { mVarIndex = value; }
    /// A VAR argument: keeps the caller's variable node as a child and
    /// makes the argument a constant Pointer to it.
    void SetVarArgument(TVariable *variable);

private:
    TOperator *mArgument = nullptr;
    TVariable *mVariable = nullptr;
    qint32 mVarIndex = 0;
};

/// A procedure. Its variables: the VAR parameters (indices 0 to Calls-1),
/// for a function RESULT (index Calls), the value parameters, the locals.
class TNxlProc : public TNxlBlock
{
    NEXOR_CLASS(TNxlProc)
public:
    TNxlProc() = default;
    /// The compiled procedures and functions ("Podprocedury", created on first use).
    [[nodiscard]] TNameEntity *SubProcs();
    [[nodiscard]] qint32 Calls() const { return mCalls; }
    void SetCalls(qint32 value) { mCalls = value; }

    /// Runs one call with the caller's argument list (nil: none): the
    /// arguments are evaluated in the caller's activation, a value parameter
    /// of an unassignable kind is error 3 before any line runs.
    void Call(TEntity *arguments);
    /// Without arguments.
    void ExecuteLine(TNxlStack &stack) override;
    /// The result of the last call, handed over once; none for a procedure.
    [[nodiscard]] virtual TExprValue TakeResult();

protected:
    /// What the finished activation leaves behind before it is left (a
    /// function keeps RESULT); nothing for a procedure.
    virtual void Finish(TNxlStack &stack);

private:
    struct TBound;
    void Activate(TNxlStack &stack, const std::vector<TBound> &bound);
    [[nodiscard]] std::vector<TBound> Bind(TEntity *arguments);

    TNameEntity *mSubProcs = nullptr;
    qint32 mCalls = 0;
};

/// A function: a procedure with a result.
class TNxlFunc : public TNxlProc
{
    NEXOR_CLASS(TNxlFunc)
public:
    TNxlFunc() = default;
    [[nodiscard]] TExprValue TakeResult() override;

protected:
    void Finish(TNxlStack &stack) override;

private:
    TExprValue mResult;
};

/// The root: a procedure whose variables 0, 1 and 2 are WORLD, MAINTOOL and
/// ACTIVEELEMENT. Its variables stay on the stack after the run until the
/// program is freed.
class TNxlProgram : public TNxlProc
{
    NEXOR_CLASS(TNxlProgram)
public:
    static constexpr int World = 0;
    static constexpr int MainTool = 1;
    static constexpr int ActiveElement = 2;

    TNxlProgram();

    /// The script's name for messages.
    [[nodiscard]] const QString &ScriptName() const { return mScriptName; }
    void SetScriptName(const QString &value) { mScriptName = value; }
    [[nodiscard]] bool Running() const { return mRunning; }
    /// Ends the running program at its next look at the windows' events
    /// (the user's break: the run ends quietly).
    void Break() { GetStack()->RequestBreak(); }
    /// Restricted mode for scripts from data folders: the run reaches
    /// classes and properties as untrusted code (no class registered as
    /// trusted-only, no trusted-only property). It cannot be switched off.
    void Restrict() { mRestricted = true; }
    [[nodiscard]] bool Restricted() const { return mRestricted; }

    /// Runs the program: a run-time error is shown (ShowRunError) and the
    /// run ends normally; every other failure leaves with its place. A
    /// second start while it runs is refused.
    void Run();
    /// The last run ended in a run-time error (shown by ShowRunError).
    [[nodiscard]] bool RunFailed() const { return mRunFailed; }
    void ExecuteLine(TNxlStack &stack) override;
    /// The message and, when known, the script, line and column.
    [[nodiscard]] QString RunErrorText(const class TLangError &error) const;
    virtual void ShowRunError(const class TLangError &error);

private:
    QString mScriptName;
    bool mRunning = false;
    bool mRestricted = false;
    bool mRunFailed = false;
};

/// The base of call nodes: the argument list ("Parametry", created on first use).
class TCaller : public TNxlOperator
{
    NEXOR_CLASS(TCaller)
public:
    TCaller() = default;
    [[nodiscard]] TNameEntity *GetArguments();
    /// Appends an argument for the callee's variable `varIndex`.
    void AddArgument(TOperator *argument, int varIndex);
    /// Appends a VAR argument: the caller's variable for the callee's `varIndex`.
    void AddVarArgument(TVariable *variable, int varIndex);

private:
    TNameEntity *mArguments = nullptr;
};

/// A call of a procedure or function. The callee is referenced, not owned:
/// the program's sub-procedure list owns it, and a procedure may call itself.
class TProcCaller : public TCaller
{
    NEXOR_CLASS(TProcCaller)
public:
    TProcCaller() = default;
    [[nodiscard]] TNxlProc *GetProc() const;
    void SetProc(TNxlProc *proc);
    /// Runs the call; the function's result, none after a procedure.
    [[nodiscard]] TExprValue Compute() override;
    /// The kind of the callee's RESULT for a function; empty for a procedure.
    [[nodiscard]] TNxlTypeSet TypeSet() const override;

private:
    TWeakElement mProc;
};
