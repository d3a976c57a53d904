#pragma once

#include "script/nxl/T_NxlProg.h"
#include "script/nxl/T_PreCompiler.h"

#include <memory>

// The compiler of NXL programs: one tool class per grammar rule, calling each
// other recursively over one shared precompiler, one stack of open blocks and
// one list of declared procedures and functions. Each compiler builds one
// construct from the precompiler's position into a run-time tree that its
// caller takes over; the first error ends the compilation and every
// compiler frees the part it was building. Here: the shared base, the
// compile-time records, expressions, paths, calls and tool calls.

class TVariable;
class TNxlLine;
class TCommandCompiler;
class TFuncDeclarationCompiler;
class TTermCompiler;
class TExpressionCompiler;
class TFuncCallerCompiler;
class TToolCompiler;
class TPathCompiler;

/// One open block: the run-time block and the names of its variables
/// (upper case, entry i naming variable i).
class TBlockInfo : public TOwnerEntity
{
    NEXOR_CLASS(TBlockInfo)
public:
    /// At most this many variables in one block.
    static constexpr int MaxNames = 50;
    static constexpr quint8 ProgramKind = 3;

    TBlockInfo() = default;
    TBlockInfo(TNxlBlock *block, quint8 kind);
    [[nodiscard]] quint8 Kind() const { return mKind; }
    [[nodiscard]] TNxlBlock *Block() const;
    [[nodiscard]] const QStringList &Names() const { return mNames; }
    /// Appends the next variable's name (cut to 30 characters, upper case).
    void AddName(const QString &name);
    /// The index of the last variable of that name; -1 when none.
    [[nodiscard]] int IndexOfName(const QString &upperName) const;
    /// The number of VAR parameters (a procedure's block); 0 otherwise.
    [[nodiscard]] virtual int VarCalls() const { return 0; }

private:
    quint8 mKind = 0;
    TWeakElement mBlock;
    QStringList mNames;
};

/// The block of a procedure or function.
class TProcInfo : public TBlockInfo
{
    NEXOR_CLASS(TProcInfo)
public:
    TProcInfo() = default;
    TProcInfo(TNxlProc *proc, int varCalls, quint8 kind = 0);
    [[nodiscard]] int VarCalls() const override { return mVarCalls; }
    void SetVarCalls(int value) { mVarCalls = value; }

private:
    int mVarCalls = 0;
};

/// One declared parameter.
class TVarCompileInfo : public TElement
{
    NEXOR_CLASS(TVarCompileInfo)
public:
    TVarCompileInfo() = default;
    QString mName;
    bool mIsVar = false;
    qint32 mIndex = 0;
    TType mKind = TType::_Other;
    QString mTypeName;
};

/// A declared procedure: its upper-case name, its run-time procedure
/// (element 0) and one TVarCompileInfo per parameter (elements 1 and on).
class TProcHeaderInfo : public TEntity
{
    NEXOR_CLASS(TProcHeaderInfo)
public:
    TProcHeaderInfo() = default;
    TProcHeaderInfo(const QString &name, TNxlProc *proc);
    [[nodiscard]] const QString &UpperName() const { return mName; }
    [[nodiscard]] TNxlProc *Proc();
    [[nodiscard]] QList<TVarCompileInfo *> Parameters();
    void AddParameter(TVarCompileInfo *parameter) { SetNextElement(parameter); }

private:
    QString mName;
};

/// A declared function: adds the result's kind and type name.
class TFuncHeaderInfo : public TProcHeaderInfo
{
    NEXOR_CLASS(TFuncHeaderInfo)
public:
    TFuncHeaderInfo() = default;
    using TProcHeaderInfo::TProcHeaderInfo;
    TType mResultKind = TType::_Other;
    QString mResultTypeName;
};

/// The base of the compilers: the shared precompiler, block stack and
/// procedure header list, each created on first use and handed on to
/// every sub-compiler.
class TCompiler : public TTechnology
{
    NEXOR_CLASS(TCompiler)
public:
    /// Rules nested deeper than this (parentheses, statements) end the
    /// compilation with error 3 instead of exhausting the stack.
    static constexpr int MaxNesting = 1000;

    TCompiler() = default;

    [[nodiscard]] TOwnerEntity *GetProcHeaders();
    void SetProcHeaders(TOwnerEntity *headers);
    [[nodiscard]] TOwnerEntity *GetBlocks();
    void SetBlocks(TOwnerEntity *blocks);
    [[nodiscard]] TPreCompiler *GetPreCompiler();
    void SetPreCompiler(TPreCompiler *preCompiler);

    /// The innermost open block; nil when none is open.
    [[nodiscard]] TBlockInfo *CurrentBlock();
    void PushBlock(TBlockInfo *block);
    /// Block `index`, 0 the outermost (the program's); nil outside.
    [[nodiscard]] TBlockInfo *GetBlock(int index);
    /// Pops and frees the innermost block info.
    void EndBlock();

    TNxlToken NextToken(QString &text) { return GetPreCompiler()->ReadToken(text); }
    [[nodiscard]] QChar PeekChar() { return GetPreCompiler()->PeekChar(); }
    /// The header of a declared procedure or function, the last declared of that name.
    [[nodiscard]] TProcHeaderInfo *FindHeader(const QString &name);
    [[nodiscard]] bool IsRoutineName(const QString &name) { return FindHeader(name) != nullptr; }
    [[nodiscard]] bool IsProcedureName(const QString &name);
    /// A new node for the variable of that name in the innermost block
    /// that has one; nil when none has.
    [[nodiscard]] TVariable *FindVariable(const QString &name);

    /// Compiles one construct and leaves its tree in Output for the caller to take over.
    void Execute() override;
    /// Compiles one construct; the caller owns the tree.
    [[nodiscard]] virtual TElement *CompileTree() = 0;

protected:
    /// A sub-compiler, created on first use as a tool of this one that
    /// shares its precompiler, blocks and headers.
    template <class C> C *Sub(C *&field)
    {
        if (!field) {
            if (mNesting >= MaxNesting)
                FailAtToken(3);
            field = new C;
            AddTool(field);
            static_cast<TCompiler *>(field)->Share(*this);
        }
        return field;
    }
    /// Error `code` at the last token read.
    [[noreturn]] void FailAtToken(int code, const QString &detail = {});
    /// Error `code` at the scan position, just after the last token read.
    [[noreturn]] void FailAtScan(int code, const QString &detail = {});
    [[noreturn]] void FailAt(int code, int line, int column, const QString &detail = {});
    /// Reads a token again from where it began.
    void Rewind(int line, int column);
    /// Statements each followed by ";" until `end`, which is read; each
    /// is added to `block`.
    void StatementsUntil(TCommandCompiler &commands, TNxlToken end, TNxlBlock &block);
    /// Reads `token`; error 1 with `detail` at the token else.
    void Expect(TNxlToken token, const QString &detail);

private:
    void Share(TCompiler &from);

    TOwnerEntity *mProcHeaders = nullptr;
    TOwnerEntity *mBlocks = nullptr;
    TPreCompiler *mPreCompiler = nullptr;
    int mNesting = 0;
};

/// An expression compiler's typed result: the caller owns the tree.
template <class Compiler> std::unique_ptr<TOperator> CompileOperand(Compiler &compiler)
{
    return std::unique_ptr<TOperator>(static_cast<TOperator *>(compiler.CompileTree()));
}

/// A factor: NOT factor, a path, a constant or a parenthesised expression.
class TFactorCompiler : public TCompiler
{
    NEXOR_CLASS(TFactorCompiler)
public:
    TFactorCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TExpressionCompiler *Expressions() { return Sub(mExpressions); }
    [[nodiscard]] TPathCompiler *Paths() { return Sub(mPaths); }

private:
    [[nodiscard]] TOperator *Constant(TNxlToken token, const QString &text);

    TExpressionCompiler *mExpressions = nullptr;
    TPathCompiler *mPaths = nullptr;
    /// The factor after NOT.
    TFactorCompiler *mNegated = nullptr;
};

/// Factors joined by AND, MOD, DIV, * and /.
class TTermCompiler : public TCompiler
{
    NEXOR_CLASS(TTermCompiler)
public:
    TTermCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TFactorCompiler *Factors() { return Sub(mFactors); }

private:
    TFactorCompiler *mFactors = nullptr;
};

/// An optional sign, then terms joined by OR, + and -.
class TSimpleExpCompiler : public TCompiler
{
    NEXOR_CLASS(TSimpleExpCompiler)
public:
    TSimpleExpCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TTermCompiler *Terms() { return Sub(mTerms); }

private:
    TTermCompiler *mTerms = nullptr;
};

/// A simple expression, or one comparison of two.
class TExpressionCompiler : public TCompiler
{
    NEXOR_CLASS(TExpressionCompiler)
public:
    TExpressionCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TSimpleExpCompiler *SimpleExpressions() { return Sub(mSimple); }

private:
    TSimpleExpCompiler *mSimple = nullptr;
};

/// The base of compilers that need an expression compiler.
class TWithExprCompiler : public TCompiler
{
    NEXOR_CLASS(TWithExprCompiler)
public:
    TWithExprCompiler() = default;
    [[nodiscard]] TExpressionCompiler *Expressions() { return Sub(mExpressions); }

private:
    TExpressionCompiler *mExpressions = nullptr;
};

/// name(arguments) of a declared procedure or function.
class TFuncCallerCompiler : public TWithExprCompiler
{
    NEXOR_CLASS(TFuncCallerCompiler)
public:
    TFuncCallerCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;

private:
    void VarArgument(TCaller &caller, const TVarCompileInfo &parameter);
    void ValueArgument(TCaller &caller, const TVarCompileInfo &parameter);
};

/// tool(arguments) of a registered tool class.
class TToolCompiler : public TWithExprCompiler
{
    NEXOR_CLASS(TToolCompiler)
public:
    TToolCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
};

/// A path: a start (NIL, a call, a variable, or ACTIVEELEMENT) and steps.
class TPathCompiler : public TCompiler
{
    NEXOR_CLASS(TPathCompiler)
public:
    TPathCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TToolCompiler *Tools() { return Sub(mTools); }
    [[nodiscard]] TFuncCallerCompiler *Calls() { return Sub(mCalls); }
    [[nodiscard]] TTermCompiler *Terms() { return Sub(mTerms); }

private:
    /// ACTIVEELEMENT: variable 2 of the program's block.
    [[nodiscard]] TOperator *ActiveElement();
    [[nodiscard]] bool StepFollows();
    /// The steps from `step` on over `path`, which it takes over; with
    /// `implicitDot` the name stands where a dot would be.
    [[nodiscard]] std::unique_ptr<TOperator> Step(TNxlToken step, std::unique_ptr<TOperator> path, bool implicitDot);

    TToolCompiler *mTools = nullptr;
    TFuncCallerCompiler *mCalls = nullptr;
    TTermCompiler *mTerms = nullptr;
};

/// The kind and type name a type word declares: INTEGER, FLOAT, CHAR,
/// BOOLEAN, STRING, or a registered class name (made one with a leading T);
/// false for any other token. `unknownClass` tells an identifier that names
/// no registered class.
bool TypeOfWord(TNxlToken token, const QString &text, TType &kind, QString &typeName, bool &unknownClass);

/// The base of the structured statements: adds a statement compiler.
class TLineCompiler : public TWithExprCompiler
{
    NEXOR_CLASS(TLineCompiler)
public:
    TLineCompiler() = default;
    [[nodiscard]] TCommandCompiler *Commands() { return Sub(mCommands); }

protected:
    /// One statement; nil for the empty statement.
    [[nodiscard]] std::unique_ptr<TNxlLine> Statement();
    /// Statements each followed by ";" until `end`, which is read.
    void StatementsUntil(TNxlToken end, TNxlBlock &block) { TCompiler::StatementsUntil(*Commands(), end, block); }
    /// A condition: its type set must hold Boolean.
    [[nodiscard]] std::unique_ptr<TOperator> Condition();

private:
    TCommandCompiler *mCommands = nullptr;
};

#define NXL_STATEMENT_COMPILER(Cls)                                                                \
    class Cls : public TLineCompiler                                                               \
    {                                                                                              \
        NEXOR_CLASS(Cls)                                                                           \
    public:                                                                                        \
        Cls() = default;                                                                           \
        [[nodiscard]] TElement *CompileTree() override;                                            \
    };

NXL_STATEMENT_COMPILER(TBeginCompiler)
NXL_STATEMENT_COMPILER(TIfCompiler)
NXL_STATEMENT_COMPILER(TForCompiler)
NXL_STATEMENT_COMPILER(TWhileCompiler)
NXL_STATEMENT_COMPILER(TRepeatCompiler)
NXL_STATEMENT_COMPILER(TCaseCompiler)
NXL_STATEMENT_COMPILER(TTryCompiler)

#undef NXL_STATEMENT_COMPILER

/// Assignments, variable declarations and calls as statements.
class TOtherCompiler : public TWithExprCompiler
{
    NEXOR_CLASS(TOtherCompiler)
public:
    TOtherCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TTermCompiler *Terms() { return Sub(mTerms); }
    [[nodiscard]] TFuncCallerCompiler *Calls() { return Sub(mCalls); }

private:
    /// Names from `name` (at `line`, `column`) on, ":" and the type.
    [[nodiscard]] TElement *Declaration(QString name, int line, int column);
    /// `target` := an expression, after the ":=" just read: error 8 when the kinds do not fit.
    [[nodiscard]] TElement *Assignment(std::unique_ptr<TVariable> target);

    TTermCompiler *mTerms = nullptr;
    TFuncCallerCompiler *mCalls = nullptr;
};

/// One statement of any kind; nil for the empty statement.
class TCommandCompiler : public TCompiler
{
    NEXOR_CLASS(TCommandCompiler)
public:
    TCommandCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;

private:
    TBeginCompiler *mBegin = nullptr;
    TIfCompiler *mIf = nullptr;
    TForCompiler *mFor = nullptr;
    TWhileCompiler *mWhile = nullptr;
    TRepeatCompiler *mRepeat = nullptr;
    TCaseCompiler *mCase = nullptr;
    TTryCompiler *mTry = nullptr;
    TOtherCompiler *mOther = nullptr;
};

/// A PROCEDURE or FUNCTION declaration with its parameters, nested
/// declarations and body.
class TFuncDeclarationCompiler : public TWithExprCompiler
{
    NEXOR_CLASS(TFuncDeclarationCompiler)
public:
    TFuncDeclarationCompiler() = default;
    [[nodiscard]] TElement *CompileTree() override;
    [[nodiscard]] TCommandCompiler *Commands() { return Sub(mCommands); }
    [[nodiscard]] TFuncDeclarationCompiler *Declarations() { return Sub(mDeclarations); }

protected:
    /// Declarations each followed by ";" while PROCEDURE or FUNCTION comes,
    /// kept in `owner`'s sub-procedures.
    void NestedDeclarations(TNxlProc &owner);
    /// BEGIN, statements each followed by ";", END.
    void Body(TNxlBlock &block);

private:
    void Parameters(TProcHeaderInfo &header);
    /// Gives the parameters their variable indices: VAR ones first, then
    /// RESULT and the value parameters.
    void LayOut(TProcHeaderInfo &header, TNxlProc &proc, TProcInfo &info);
    /// The type after a parameter list or ":"; error 10 or 1 ("identifikátor typu").
    void ReadType(TType &kind, QString &typeName);

    TCommandCompiler *mCommands = nullptr;
    TFuncDeclarationCompiler *mDeclarations = nullptr;
};

/// A whole script text into a TNxlProgram.
class TProgramCompiler : public TFuncDeclarationCompiler
{
    NEXOR_CLASS(TProgramCompiler)
public:
    TProgramCompiler() = default;
    void SetSourceLines(const QStringList &lines) { GetPreCompiler()->SetSourceLines(lines); }
    [[nodiscard]] const QStringList &GetSourceLines() { return GetPreCompiler()->GetSourceLines(); }
    [[nodiscard]] TElement *CompileTree() override;
};
