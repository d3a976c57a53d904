/*
 * Compiles statements: a dispatcher looks at the first token, passes the statement to the compiler
 * for it and stamps the result with its source place. Structured statements call the dispatcher
 * again for their bodies, so nesting in the source becomes recursion here. The semicolon after a
 * statement is left for StatementsUntil, which requires it. Statements that begin with a name are
 * told apart by what follows the name, and declarations among them change the current block. Types
 * are checked as sets of possible kinds, so a check asks whether a kind is possible.
 */
#include "script/nxl/T_NxlCompiler.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/utils/Conversions.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlElemOper.h"
#include "script/nxl/T_NxlLines.h"
#include "script/nxl/T_NxlVars.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Expected and UnknownType are also defined, with the same values, in the declaration compiler;
// the two must stay in step.
constexpr int Expected = 1;
constexpr int Syntax = 3;
constexpr int TooManyVariables = 5;
constexpr int NotOrdinal = 6;
constexpr int NotSelectable = 7;
constexpr int KindMismatch = 8;
constexpr int UnknownType = 10;
constexpr int VariableExists = 11;
constexpr int UnexpectedEnd = 17;

bool Holds(TNxlTypeSet set, TType kind)
{
    return (set & TypeBit(kind)) != 0;
}

/// Whether a source of these kinds may be assigned to a target of those.
bool Compatible(TNxlTypeSet target, TNxlTypeSet source)
{
    // Besides a shared kind, the rules below allow widening in one direction: an integral source
    // into FLOAT, a byte into INTEGER, a CHAR into STRING. A source that can only be FLOAT is
    // refused for an INTEGER target.
    return (target & source) != 0
           || (Holds(target, TType::_Float) && (source & IntegralTypes))
           || (Holds(target, TType::_Integer) && Holds(source, TType::_Byte))
           || (Holds(target, TType::_String) && Holds(source, TType::_Char));
}

// Takes ownership of the compiled tree at once. The cast is unchecked, so this fits only compilers
// whose trees are TNxlLine objects; a null tree gives an empty pointer.
template <class C> std::unique_ptr<TNxlLine> LineOf(C &compiler)
{
    return std::unique_ptr<TNxlLine>(static_cast<TNxlLine *>(compiler.CompileTree()));
}

} // namespace

// Turns a type word into a kind and a type name, for variables and routine headings alike. On
// false, unknownClass separates an identifier that names no class from a token that cannot be a
// type, and kind and typeName are left untouched.
bool TypeOfWord(TNxlToken token, const QString &text, TType &kind, QString &typeName, bool &unknownClass)
{
    unknownClass = false;
    static const std::pair<TNxlToken, TType> words[] = {
        {TNxlToken::Integer, TType::_Integer}, {TNxlToken::Float, TType::_Float},
        {TNxlToken::Char, TType::_Char},       {TNxlToken::Boolean, TType::_Boolean},
        {TNxlToken::String, TType::_String}};
    for (const auto &[word, wordKind] : words) {
        if (token == word) {
            kind = wordKind;
            typeName = KeywordText(word);
            return true;
        }
    }
    if (token != TNxlToken::Identifier)
        return false;
    // The lookup uses the upper-case name with the class prefix, so a script can leave the prefix
    // out.
    QString name = text.toUpper();
    AddClassPrefix(name);
    if (!FindElementClass(name)) {
        unknownClass = true;
        return false;
    }
    // The kind is the same whatever the class; typeName is what tells classes apart.
    kind = TType::_Pointer;
    typeName = name;
    return true;
}

// Compiles statements into block and consumes the end token. The last statement needs its
// semicolon too: BEGIN x := 1; END passes and BEGIN x := 1 END fails.
void TCompiler::StatementsUntil(TCommandCompiler &commands, TNxlToken end, TNxlBlock &block)
{
    QString text;
    // The end of the text is not tested here; the command compiler fails on it, which stops the
    // loop.
    while (NextToken(text) != end) {
        GetPreCompiler()->PushBack();
        // An empty statement or a declaration without a start value arrives here as null.
        block.AddLine(LineOf(commands).release());
        if (NextToken(text) != TNxlToken::Semicolon)
            FailAtToken(Expected, QStringLiteral(";"));
    }
}

// ------------------------------------------------------- statement choice

NEXOR_IMPLEMENT_CLASS(TCommandCompiler, TCompiler, "T_NxlCompiler")

void TCommandCompiler::DeclareProperties(TPropertyBuilder<TCommandCompiler> &) {}

TElement *TCommandCompiler::CompileTree()
{
    QString text;
    const TNxlToken token = NextToken(text);
    TPreCompiler *pre = GetPreCompiler();
    // The place is read while the token is current, before it is put back for the chosen compiler
    // to read again.
    const int line = pre->RealLine();
    const int column = pre->RealPos();
    pre->PushBack();
    std::unique_ptr<TNxlLine> statement;
    switch (token) {
    case TNxlToken::Begin:
        statement = LineOf(*Sub(mBegin));
        break;
    case TNxlToken::If:
        statement = LineOf(*Sub(mIf));
        break;
    case TNxlToken::Case:
        statement = LineOf(*Sub(mCase));
        break;
    case TNxlToken::While:
        statement = LineOf(*Sub(mWhile));
        break;
    case TNxlToken::Repeat:
        statement = LineOf(*Sub(mRepeat));
        break;
    case TNxlToken::For:
        statement = LineOf(*Sub(mFor));
        break;
    case TNxlToken::Try:
        statement = LineOf(*Sub(mTry));
        break;
    case TNxlToken::Semicolon:
        // The semicolon of an empty statement stays put back, so whoever asked for the statement
        // finds it next.
        return nullptr;
    case TNxlToken::EndOfText:
        pre->ClearPushBack();
        FailAtToken(UnexpectedEnd);
    default:
        // Assignments, declarations and calls have no keyword, so they land here together with
        // stray tokens, which that compiler rejects.
        statement = LineOf(*Sub(mOther));
        break;
    }
    // A run-time failure names the statement's place.
    if (statement)
        statement->SetPlace(line, column);
    return statement.release();
}

// ------------------------------------------------------------ structured

NEXOR_IMPLEMENT_CLASS(TLineCompiler, TWithExprCompiler, "T_NxlCompiler")

void TLineCompiler::DeclareProperties(TPropertyBuilder<TLineCompiler> &) {}

std::unique_ptr<TNxlLine> TLineCompiler::Statement()
{
    return LineOf(*Commands());
}

// Compiles an expression that can yield a boolean. The type set has to contain boolean, not equal
// it, so an operand with several possible kinds passes as well.
std::unique_ptr<TOperator> TLineCompiler::Condition()
{
    std::unique_ptr<TOperator> condition = CompileOperand(*Expressions());
    if (!Holds(TypeSetOf(condition.get()), TType::_Boolean))
        FailAtToken(Expected, QStringLiteral("logický výraz"));
    return condition;
}

#define NXL_IMPLEMENT_STATEMENT(Cls)                                                               \
    NEXOR_IMPLEMENT_CLASS(Cls, TLineCompiler, "T_NxlCompiler")                                     \
    void Cls::DeclareProperties(TPropertyBuilder<Cls> &) {}

NXL_IMPLEMENT_STATEMENT(TBeginCompiler)

TElement *TBeginCompiler::CompileTree()
{
    Expect(TNxlToken::Begin, QStringLiteral("BEGIN"));
    TBlockInfo *enclosing = CurrentBlock();
    if (!enclosing || !enclosing->Block())
        FailAtToken(Syntax);
    auto block = std::make_unique<TNxlBlock>();
    block->SetStack(enclosing->Block()->GetStack());
    // From here until EndBlock, declarations go into this block. The guard is created after block,
    // so on failure it runs before the block is freed.
    PushBlock(new TBlockInfo(block.get(), 0));
    const auto leave = qScopeGuard([this] { EndBlock(); });
    StatementsUntil(TNxlToken::End, *block);
    return block.release();
}

NXL_IMPLEMENT_STATEMENT(TIfCompiler)

TElement *TIfCompiler::CompileTree()
{
    Expect(TNxlToken::If, QStringLiteral("IF"));
    std::unique_ptr<TOperator> condition = Condition();
    Expect(TNxlToken::Then, QStringLiteral("THEN"));
    std::unique_ptr<TNxlLine> thenLine = Statement();
    std::unique_ptr<TNxlLine> elseLine;
    QString text;
    // ELSE follows the THEN statement with no semicolon between them. In IF a THEN IF b THEN x :=
    // 1 ELSE x := 2; the inner IF reads the ELSE first, so it belongs to b.
    const TNxlToken token = NextToken(text);
    if (token == TNxlToken::Else)
        elseLine = Statement();
    else if (token == TNxlToken::Semicolon)
        GetPreCompiler()->PushBack();
    else
        FailAtToken(Expected, QStringLiteral("ELSE"));
    return new TIfLine(condition.release(), thenLine.release(), elseLine.release());
}

NXL_IMPLEMENT_STATEMENT(TForCompiler)

TElement *TForCompiler::CompileTree()
{
    Expect(TNxlToken::For, QStringLiteral("FOR"));
    QString name;
    // A token that is no identifier and a name that is no variable end in the same error.
    TVariable *found = NextToken(name) == TNxlToken::Identifier ? FindVariable(name) : nullptr;
    if (!found)
        FailAtToken(Expected, QStringLiteral("proměnnou"));
    auto line = std::make_unique<TForLine>();
    line->SetVariable(found);
    const TType kind = found->GetVarType();
    if (kind != TType::_Char && kind != TType::_Integer)
        FailAtToken(NotOrdinal);
    Expect(TNxlToken::Assign, QStringLiteral(":="));
    // Both bounds pass through the same check, which applies no widening: a bound that can only be
    // a byte fails for an INTEGER variable, although an assignment would accept it.
    const auto bound = [&] {
        std::unique_ptr<TOperator> value = CompileOperand(*Expressions());
        if (!Holds(TypeSetOf(value.get()), kind))
            FailAtToken(KindMismatch);
        return value;
    };
    line->SetStart(bound().release());
    QString text;
    const TNxlToken direction = NextToken(text);
    if (direction != TNxlToken::To && direction != TNxlToken::Downto)
        FailAtToken(Expected, QStringLiteral("TO(DOWNTO)"));
    line->SetUp(direction == TNxlToken::To);
    line->SetEnd(bound().release());
    Expect(TNxlToken::Do, QStringLiteral("DO"));
    // The body may be null, as in FOR i := 1 TO 3 DO ; with its empty statement.
    line->SetBody(Statement().release());
    return line.release();
}

NXL_IMPLEMENT_STATEMENT(TWhileCompiler)

TElement *TWhileCompiler::CompileTree()
{
    Expect(TNxlToken::While, QStringLiteral("WHILE"));
    std::unique_ptr<TOperator> condition = Condition();
    Expect(TNxlToken::Do, QStringLiteral("DO"));
    return new TWhileLine(condition.release(), Statement().release());
}

NXL_IMPLEMENT_STATEMENT(TRepeatCompiler)

TElement *TRepeatCompiler::CompileTree()
{
    Expect(TNxlToken::Repeat, QStringLiteral("REPEAT"));
    // The line is itself the block that collects the statements. No block info is pushed, so a
    // variable declared between REPEAT and UNTIL goes into the enclosing block and the condition
    // can name it.
    auto line = std::make_unique<TRepeatline>();
    StatementsUntil(TNxlToken::Until, *line);
    line->SetCondition(Condition().release());
    return line.release();
}

NXL_IMPLEMENT_STATEMENT(TTryCompiler)

TElement *TTryCompiler::CompileTree()
{
    Expect(TNxlToken::Try, QStringLiteral("TRY"));
    // As with REPEAT, no block info is pushed, so declarations inside go into the enclosing block.
    auto block = std::make_unique<TProtectBlock>();
    StatementsUntil(TNxlToken::End, *block);
    return block.release();
}

NXL_IMPLEMENT_STATEMENT(TCaseCompiler)

TElement *TCaseCompiler::CompileTree()
{
    Expect(TNxlToken::Case, QStringLiteral("CASE"));
    auto line = std::make_unique<TCaseLine>();
    std::unique_ptr<TOperator> selector = CompileOperand(*Expressions());
    // One of the five kinds has to be possible; a selector that can only be a pointer fails.
    const TNxlTypeSet set = TypeSetOf(selector.get());
    if (!Holds(set, TType::_Char) && !Holds(set, TType::_Integer) && !Holds(set, TType::_Boolean)
        && !Holds(set, TType::_String) && !Holds(set, TType::_Float))
        FailAtToken(NotSelectable);
    line->SetSelector(selector.release());
    Expect(TNxlToken::Of, QStringLiteral("OF"));
    QString text;
    TNxlToken token = NextToken(text);
    for (int i = 0;; ++i) {
        // Integer labels are rounded and clamped to 32 bits, so 3000000000 would become
        // 2147483647. String labels lose their first and last character, the quotes, so a literal
        // of 4 characters gives a label of 2.
        TTypeElement *label = nullptr;
        if (token == TNxlToken::True || token == TNxlToken::False)
            label = new TBooleanElement(token == TNxlToken::True);
        else if (token == TNxlToken::IntegerLiteral)
            label = new TIntegerElement(qint32(std::clamp(std::round(text.toDouble()), -2147483648.0, 2147483647.0)));
        else if (token == TNxlToken::RealLiteral)
            label = new TFloatElement(text.toDouble());
        else if (token == TNxlToken::StringLiteral)
            label = new TStringElement(text.mid(1, text.size() - 2));
        else
            FailAtToken(Expected, QStringLiteral("konstantu"));
        line->SetLabel(i, label);
        // One label per branch: a comma after the first label fails here.
        Expect(TNxlToken::Colon, QStringLiteral(":"));
        std::unique_ptr<TNxlLine> branch = Statement();
        // An empty branch keeps the branches beside their labels.
        line->SetBranch(i, branch ? branch.release() : new TNxlLine);
        // This token decides how to go on: END closes the list, ELSE brings a last branch, and
        // another token is tried as the next label at the top of the loop.
        token = NextToken(text);
        if (token == TNxlToken::End)
            break;
        if (token == TNxlToken::Else) {
            line->SetElseLine(Statement().release());
            break;
        }
    }
    return line.release();
}

// ------------------------------------------ assignments, declarations, calls

NEXOR_IMPLEMENT_CLASS(TOtherCompiler, TWithExprCompiler, "T_NxlCompiler")

void TOtherCompiler::DeclareProperties(TPropertyBuilder<TOtherCompiler> &) {}

// Tries a procedure call first, then a declaration, and otherwise compiles a term that has to turn
// out to be an assignment target or something callable.
TElement *TOtherCompiler::CompileTree()
{
    TPreCompiler *pre = GetPreCompiler();
    QString text;
    const TNxlToken token = NextToken(text);
    const int line = pre->RealLine();
    const int column = pre->RealPos();
    // The bracket is looked at as a character and not read, so the name is still the last token
    // and can be put back.
    if (token == TNxlToken::Identifier && PeekChar() == u'(' && IsProcedureName(text)) {
        pre->PushBack();
        return new TExprLine(CompileOperand(*Calls()).release());
    }
    if (token == TNxlToken::Identifier) {
        QString separator;
        const TNxlToken next = NextToken(separator);
        // The second token gives a declaration away, as in x, y: FLOAT or x: FLOAT. The := is a
        // token of its own, so x := 1 does not match.
        if (next == TNxlToken::Comma || next == TNxlToken::Colon) {
            pre->PushBack();
            return Declaration(text, line, column);
        }
    }
    // Up to two tokens have been read by now, so the source is set back to the start of the
    // statement instead of putting back the last token.
    Rewind(line, column);
    std::unique_ptr<TOperator> term = CompileOperand(*Terms());
    if (term->InheritsFrom(TVariable::StaticClass())) {
        Expect(TNxlToken::Assign, QStringLiteral(":="));
        return Assignment(std::unique_ptr<TVariable>(static_cast<TVariable *>(term.release())));
    }
    // Tools and calls may stand alone, with their value assigned to nothing. Other terms fall
    // through to a syntax error at the start of the statement.
    if (term->InheritsFrom(TToolOperator::StaticClass()) || term->InheritsFrom(TCaller::StaticClass()))
        return new TExprLine(term.release());
    FailAt(Syntax, line, column);
}

TElement *TOtherCompiler::Assignment(std::unique_ptr<TVariable> target)
{
    TPreCompiler *pre = GetPreCompiler();
    // Saved before the source is compiled, so a mismatch points to where the right side begins and
    // not to where it ends.
    const int line = pre->Line();
    const int column = pre->Pos();
    std::unique_ptr<TOperator> source = CompileOperand(*Expressions());
    if (!Compatible(TypeSetOf(target.get()), TypeSetOf(source.get())))
        FailAt(KindMismatch, line, column);
    return new TAssignLine(target.release(), source.release());
}

// Enters the listed names in the current block and gives them one type. The arguments describe the
// first name and are overwritten for later ones. A single name with a start value yields an
// assignment; otherwise the result is null, as there is nothing to run.
TElement *TOtherCompiler::Declaration(QString name, int line, int column)
{
    TBlockInfo *block = CurrentBlock();
    if (!block || !block->Block())
        FailAt(Syntax, line, column);
    TNxlBlock &runtime = *block->Block();
    QList<int> declared;
    QString text;
    for (;;) {
        // The separator is read before the name is checked, which is why the duplicate error uses
        // the saved place of the name.
        const TNxlToken separator = NextToken(text);
        if (block->IndexOfName(name.toUpper()) >= 0)
            FailAt(VariableExists, line, column);
        if (block->Names().size() >= TBlockInfo::MaxNames)
            FailAtToken(TooManyVariables);
        // The count of names so far becomes the index: with 3 names present, a, b: INTEGER gives a
        // 3 and b 4. Names and run-time types must therefore be added in step.
        const int index = int(block->Names().size());
        // A placeholder until the type is read after the colon; declared remembers which indices
        // wait for it.
        runtime.SetVarType(index, TType::_Other);
        block->AddName(name);
        declared.append(index);
        if (separator == TNxlToken::Colon)
            break;
        if (separator != TNxlToken::Comma)
            FailAtToken(Expected, QStringLiteral(":"));
        if (NextToken(name) != TNxlToken::Identifier)
            FailAtToken(Expected, QStringLiteral("název proměnné"));
        line = GetPreCompiler()->RealLine();
        column = GetPreCompiler()->RealPos();
    }
    TType kind = TType::_Other;
    QString typeName;
    bool unknownClass = false;
    const TNxlToken word = NextToken(text);
    if (!TypeOfWord(word, text, kind, typeName, unknownClass))
        FailAtToken(unknownClass ? UnknownType : Syntax);
    for (const int index : declared) {
        runtime.SetVarType(index, kind);
        runtime.SetVarTypeName(index, typeName);
    }
    // A start value is looked for after a single name, as in n: INTEGER := 5. After a, b: INTEGER
    // a := stays unread and fails where the semicolon is expected.
    if (declared.size() == 1) {
        if (NextToken(text) == TNxlToken::Assign)
            return Assignment(std::make_unique<TNormalVariable>(&runtime, declared.first()));
        GetPreCompiler()->PushBack();
    }
    return nullptr;
}
