/*
 * Compiles procedures, functions and the whole program by recursive descent, building the run-time
 * objects while tokens are read. A routine enters the list of headers before its parameters are
 * read, and a block info is then pushed so that its body resolves names against it. Parameters
 * fill the header, the layout step turns them into numbered variables, and nested routines and the
 * body follow in that order. The program compiler reuses these last two steps after its own
 * heading. A failed check does not return to its caller, so cleanup rests on scope guards and
 * owners.
 */
#include "script/nxl/T_NxlCompiler.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"

#include <QScopeGuard>

namespace {

constexpr int Expected = 1;
constexpr int UnknownType = 10;
constexpr int TooManyParameters = 18;
constexpr int NameUsed = 21;

// Kept in upper case because parameter names are upper-cased before they are compared with it.
const QString ResultName = QStringLiteral("RESULT");

} // namespace

// ------------------------------------------------------------ declaration

NEXOR_IMPLEMENT_CLASS(TFuncDeclarationCompiler, TWithExprCompiler, "T_NxlCompiler")

void TFuncDeclarationCompiler::DeclareProperties(TPropertyBuilder<TFuncDeclarationCompiler> &) {}

void TFuncDeclarationCompiler::ReadType(TType &kind, QString &typeName)
{
    QString text;
    const TNxlToken token = NextToken(text);
    bool unknownClass = false;
    if (!TypeOfWord(token, text, kind, typeName, unknownClass)) {
        // An identifier that names no class gets its own error; another kind of token counts as a
        // missing type. The first call does not return, so the second is not reached after it.
        if (unknownClass)
            FailAtToken(UnknownType);
        FailAtToken(Expected, QStringLiteral("identifikátor typu"));
    }
}

// Reads an optional list such as (VAR a, b: INTEGER; c: FLOAT) and adds its entries to the header
// in source order. Missing parentheses and an empty pair both leave the header as it was.
void TFuncDeclarationCompiler::Parameters(TProcHeaderInfo &header)
{
    QString text;
    if (NextToken(text) != TNxlToken::LeftParen) {
        GetPreCompiler()->PushBack();
        return;
    }
    if (NextToken(text) == TNxlToken::RightParen)
        return;
    GetPreCompiler()->PushBack();
    for (;;) {
        // VAR covers the names up to the next colon, so in (VAR a, b: INTEGER; c: FLOAT) a and b
        // are by reference and c is not.
        const bool byReference = NextToken(text) == TNxlToken::Var;
        if (!byReference)
            GetPreCompiler()->PushBack();
        QList<TVarCompileInfo *> group;
        for (;;) {
            if (NextToken(text) != TNxlToken::Identifier)
                FailAtToken(Expected, QStringLiteral("identifikátor proměnné"));
            // Upper-casing makes a and A the same name, so (a: INTEGER; A: FLOAT) fails with
            // NameUsed.
            const QString upper = text.toUpper();
            for (const TVarCompileInfo *before : header.Parameters())
                if (before->mName == upper)
                    FailAtToken(NameUsed);
            // In a function the loop above already finds RESULT in the header; this test refuses
            // it in procedures too.
            if (upper == ResultName)
                FailAtToken(NameUsed);
            auto *parameter = new TVarCompileInfo;
            parameter->mName = upper;
            parameter->mIsVar = byReference;
            // Added before its type is known, so that a repeated name in the same group is found
            // and a later failure leaves the entry with the header.
            header.AddParameter(parameter);
            group.append(parameter);
            const TNxlToken separator = NextToken(text);
            if (separator == TNxlToken::Colon)
                break;
            if (separator != TNxlToken::Comma)
                FailAtToken(Expected, QStringLiteral(":"));
        }
        TType kind = TType::_Other;
        QString typeName;
        ReadType(kind, typeName);
        for (TVarCompileInfo *parameter : group) {
            parameter->mKind = kind;
            parameter->mTypeName = typeName;
        }
        const TNxlToken next = NextToken(text);
        if (next == TNxlToken::RightParen)
            return;
        // After a semicolon another group must follow, so (a: INTEGER;) fails on the missing
        // identifier.
        if (next != TNxlToken::Semicolon)
            FailAtToken(Expected, QStringLiteral(")"));
    }
}

// Numbers the parameters as variables, VAR ones first, keeping source order within both groups.
// P(a: INTEGER; VAR b: FLOAT; c: CHAR) gives b 0, a 1 and c 2, with a VAR count of 1. The run-time
// types, the names in the block info and mIndex must agree on these numbers.
void TFuncDeclarationCompiler::LayOut(TProcHeaderInfo &header, TNxlProc &proc, TProcInfo &info)
{
    QList<TVarCompileInfo *> ordered;
    const QList<TVarCompileInfo *> parameters = header.Parameters();
    for (const bool byReference : {true, false})
        for (TVarCompileInfo *parameter : parameters)
            if (parameter->mIsVar == byReference)
                ordered.append(parameter);
    // RESULT is counted too, so a function can have one parameter fewer than a procedure.
    if (ordered.size() > TBlockInfo::MaxNames)
        FailAtScan(TooManyParameters);
    int varCalls = 0;
    for (int index = 0; index < ordered.size(); ++index) {
        TVarCompileInfo &parameter = *ordered[index];
        parameter.mIndex = index;
        proc.SetVarType(index, parameter.mKind);
        proc.SetVarTypeName(index, parameter.mTypeName);
        info.AddName(parameter.mName);
        varCalls += parameter.mIsVar ? 1 : 0;
    }
    proc.SetCalls(varCalls);
    info.SetVarCalls(varCalls);
}

void TFuncDeclarationCompiler::NestedDeclarations(TNxlProc &owner)
{
    QString text;
    for (;;) {
        const TNxlToken token = NextToken(text);
        GetPreCompiler()->PushBack();
        if (token != TNxlToken::Procedure && token != TNxlToken::Function)
            return;
        // CompileTree reads the keyword itself, which is why it was put back, and stops after the
        // routine's END. The semicolon behind that END is read here.
        owner.SubProcs()->SetNextElement(Declarations()->CompileTree());
        if (NextToken(text) != TNxlToken::Semicolon)
            FailAtScan(Expected, QStringLiteral(";"));
    }
}

void TFuncDeclarationCompiler::Body(TNxlBlock &block)
{
    Expect(TNxlToken::Begin, QStringLiteral("BEGIN"));
    StatementsUntil(*Commands(), TNxlToken::End, block);
}

TElement *TFuncDeclarationCompiler::CompileTree()
{
    QString text;
    const TNxlToken kind = NextToken(text);
    if (kind != TNxlToken::Procedure && kind != TNxlToken::Function)
        FailAtToken(Expected, QStringLiteral("PROCEDURE nebo FUNCTION"));
    const bool isFunction = kind == TNxlToken::Function;
    QString name;
    if (NextToken(name) != TNxlToken::Identifier)
        FailAtToken(Expected, isFunction ? QStringLiteral("jmeno funkce") : QStringLiteral("jmeno procedury"));
    if (IsRoutineName(name))
        FailAtScan(NameUsed);
    // The routine shares the stack of the block around it, so it cannot be built without one.
    TBlockInfo *enclosing = CurrentBlock();
    if (!enclosing || !enclosing->Block())
        FailAtToken(3);
    // The header owns the procedure until its caller keeps it; from here
    // on the name can be called, also from its own body.
    TNxlProc *proc = isFunction ? new TNxlFunc : new TNxlProc;
    proc->SetName(name);
    proc->SetStack(enclosing->Block()->GetStack());
    TProcHeaderInfo *header = isFunction ? new TFuncHeaderInfo(name, proc) : new TProcHeaderInfo(name, proc);
    TOwnerEntity *headers = GetProcHeaders();
    headers->SetNextElement(header);
    // Taken after this routine's own header is in, so the loop at the end spares it. If the count
    // is 3 here and 5 after the body, indices 4 and 3 are freed.
    const int headerCount = headers->GetCount();
    TVarCompileInfo *result = nullptr;
    if (isFunction) {
        result = new TVarCompileInfo;
        result->mName = ResultName;
        // RESULT goes in ahead of the declared parameters: in F(a: INTEGER) it becomes variable 0
        // and a becomes 1. The parameter keeps that number when RESULT later leaves the header.
        header->AddParameter(result);
    }
    auto *info = new TProcInfo(proc, 0);
    PushBlock(info);
    // Closes the block on failure as well as on return.
    const auto leave = qScopeGuard([this] { EndBlock(); });
    Parameters(*header);
    if (isFunction) {
        Expect(TNxlToken::Colon, QStringLiteral(":"));
        auto &function = static_cast<TFuncHeaderInfo &>(*header);
        ReadType(function.mResultKind, function.mResultTypeName);
        // The result type comes after the parameter list, so RESULT's entry is completed here,
        // before LayOut copies its type into the procedure.
        result->mKind = function.mResultKind;
        result->mTypeName = function.mResultTypeName;
    }
    Expect(TNxlToken::Semicolon, QStringLiteral(";"));
    LayOut(*header, *proc, *info);
    // Callers see only the parameters; RESULT stays a variable of the body.
    if (result)
        header->FreeElement(result);
    NestedDeclarations(*proc);
    Body(*proc);
    // Nested procedures are callable only inside the one that declares them.
    while (headers->GetCount() > headerCount)
        headers->FreeElementAt(headers->GetCount() - 1);
    return proc;
}

// ---------------------------------------------------------------- program

NEXOR_IMPLEMENT_CLASS(TProgramCompiler, TFuncDeclarationCompiler, "T_NxlCompiler")

void TProgramCompiler::DeclareProperties(TPropertyBuilder<TProgramCompiler> &) {}

TElement *TProgramCompiler::CompileTree()
{
    // Entries left from an earlier compile would otherwise mix with the names of this one.
    GetBlocks()->FreeAll();
    GetProcHeaders()->FreeAll();
    TPreCompiler *pre = GetPreCompiler();
    QString text;
    if (NextToken(text) != TNxlToken::Program)
        FailAtScan(Expected, KeywordText(TNxlToken::Program));
    // Taken right after PROGRAM, so a missing name is reported there and not at the token found in
    // its place.
    const int line = pre->Line();
    const int column = pre->Pos();
    auto program = std::make_unique<TNxlProgram>();
    if (NextToken(text) != TNxlToken::Identifier)
        FailAt(Expected, line, column, QStringLiteral("jméno programu"));
    program->SetName(text);
    pre->BeginProgress(QStringLiteral("Compiling: ") + text, 0, int(pre->GetSourceLines().size()));
    Expect(TNxlToken::Semicolon, QStringLiteral(";"));
    auto *info = new TProcInfo(program.get(), 0, TBlockInfo::ProgramKind);
    // Entered before any statement is compiled, so variables declared in the program's own block
    // are numbered after these.
    for (const char *name : {"WORLD", "MAINTOOL", "ACTIVEELEMENT"})
        info->AddName(QString::fromLatin1(name));
    PushBlock(info);
    // Declared after program, so on failure the block that refers to the program is closed before
    // the program is freed.
    const auto leave = qScopeGuard([this] { EndBlock(); });
    NestedDeclarations(*program);
    Body(*program);
    if (PeekChar() != u'.')
        FailAtScan(Expected, QStringLiteral("."));
    (void)NextToken(text);
    if (NextToken(text) != TNxlToken::EndOfText)
        FailAtToken(Expected, QStringLiteral("konec souboru"));
    return program.release();
}
