/*
 * Compiles paths, calls of declared routines and tool calls. The path compiler picks a start and
 * then wraps the tree built so far as an operand for each further step, so the last step written
 * becomes the root. A name before "(" goes to the call compiler if a routine of that name is
 * declared; otherwise it is a tool applied to the path, or to ACTIVEELEMENT when nothing stands
 * before it. Tokens read to make these choices are given back by PushBack or Rewind, because the
 * called compiler reads its construct from the first token. Arguments are compiled as expressions,
 * except for VAR parameters, which take a variable name.
 */
#include "script/nxl/T_NxlCompiler.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/utils/Conversions.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlElemOper.h"
#include "script/nxl/T_NxlVars.h"

#include <QSet>

namespace {

constexpr int Expected = 1;
constexpr int Syntax = 3;
constexpr int KindMismatch = 8;
constexpr int NoElement = 9;
constexpr int PropertyGiven = 12;
constexpr int UnknownTool = 13;
constexpr int NoProperty = 14;
constexpr int UnknownIdentifier = 15;

bool IsStep(TNxlToken token)
{
    switch (token) {
    case TNxlToken::Point:
    case TNxlToken::LeftBracket:
    case TNxlToken::ElementDivider:
    case TNxlToken::OwnerDivider:
    case TNxlToken::OwnerByNumber:
        return true;
    default:
        return false;
    }
}

/// The text between a string literal's quotes.
QString Unquoted(const QString &literal)
{
    return literal.mid(1, literal.size() - 2);
}

// One common kind is enough, since the set holds the kinds a value may have, not the one it will
// have. An empty set fails for any kinds.
bool MayBeAny(TNxlTypeSet set, std::initializer_list<TType> kinds)
{
    for (const TType kind : kinds)
        if (set & TypeBit(kind))
            return true;
    return false;
}

} // namespace

// ------------------------------------------------------------------- path

NEXOR_IMPLEMENT_CLASS(TPathCompiler, TCompiler, "T_NxlCompiler")

void TPathCompiler::DeclareProperties(TPropertyBuilder<TPathCompiler> &) {}

TOperator *TPathCompiler::ActiveElement()
{
    // Block 0 is the outermost, so this finds the program's variable from inside nested procedures
    // too.
    TBlockInfo *program = GetBlock(0);
    if (!program)
        throw TCompilerError(3, GetPreCompiler()->RealLine(), GetPreCompiler()->RealPos(), {});
    return new TNormalVariable(program->Block(), TNxlProgram::ActiveElement);
}

bool TPathCompiler::StepFollows()
{
    // This looks at one character and reads nothing, so it is a first filter: callers still read
    // the token and test it with IsStep before taking it as a step. Both dividers must hold at
    // least one character, as at(0) requires.
    const QChar c = PeekChar();
    TPreCompiler *pre = GetPreCompiler();
    return c == u'.' || c == u'[' || c == pre->ElementDivider().at(0) || c == pre->OwnerDivider().at(0);
}

TElement *TPathCompiler::CompileTree()
{
    TPreCompiler *pre = GetPreCompiler();
    QString text;
    TNxlToken token = NextToken(text);
    // The place where the first token starts, saved before further reading because Rewind may have
    // to return to it.
    const int line = pre->RealLine();
    const int column = pre->RealPos();
    std::unique_ptr<TOperator> path;
    bool ofActiveElement = false;
    switch (token) {
    case TNxlToken::Nil:
        path = std::make_unique<TNxlConst>(new TPointerElement);
        break;
    case TNxlToken::Point:
    case TNxlToken::LeftBracket:
    case TNxlToken::ElementDivider:
    case TNxlToken::OwnerDivider:
    case TNxlToken::OwnerByNumber:
        // A path that begins with a step starts from ACTIVEELEMENT. The step is rewound so that
        // the code after the switch reads it like a step after a written start: .Name equals
        // ACTIVEELEMENT.Name.
        path.reset(ActiveElement());
        Rewind(line, column);
        break;
    case TNxlToken::Identifier:
        // The "(" decides first: with it, a declared routine is called, and a variable of the same
        // name is not even looked up. Without it, the name is tried as a variable, and a routine's
        // name is not a call.
        if (PeekChar() == u'(' && IsRoutineName(text)) {
            pre->PushBack();
            path = CompileOperand(*Calls());
        } else if (TVariable *variable = PeekChar() == u'(' ? nullptr : FindVariable(text)) {
            path.reset(variable);
        } else {
            // A property of ACTIVEELEMENT, or a tool applied to it.
            path.reset(ActiveElement());
            // Step reads the name again by itself. The flag tells it that no dot stands in the
            // source.
            Rewind(line, column);
            ofActiveElement = true;
        }
        break;
    default:
        FailAtToken(Syntax);
    }
    if (ofActiveElement)
        return Step(TNxlToken::Point, std::move(path), true).release();
    if (!StepFollows())
        return path.release();
    token = NextToken(text);
    if (!IsStep(token)) {
        pre->PushBack();
        return path.release();
    }
    // Stepping needs a start that may be a pointer or whose kind is known only at run time. A dot
    // after an INTEGER variable ends here with error 9.
    if (!MayBeAny(TypeSetOf(path.get()), {TType::_Pointer, TType::_Other}))
        FailAtToken(NoElement);
    return Step(token, std::move(path), false).release();
}

std::unique_ptr<TOperator> TPathCompiler::Step(TNxlToken step, std::unique_ptr<TOperator> path, bool implicitDot)
{
    TPreCompiler *pre = GetPreCompiler();
    // At the top of each round the step token has been read and the scan stands right after it, or
    // at the name itself for an implicit dot. For x.A[2] the first round gives the property A over
    // x, the second the element by number over that.
    for (;;) {
        // The scan position before the name is read. It is compared below with where the token
        // really starts, so a blank or line break after the step, as in "x. Name", shows up as a
        // difference and gives error 1.
        const int line = pre->Line();
        const int column = pre->Pos();
        QString name;
        const TNxlToken token = NextToken(name);
        if (step == TNxlToken::LeftBracket || step == TNxlToken::OwnerByNumber) {
            // The token read above is already the start of the index, so it goes back. An index is
            // a single term: x[2 * n] compiles, while x[n + 1] stops at the plus with error 1 and
            // must be written x[(n + 1)].
            pre->PushBack();
            std::unique_ptr<TOperator> index = CompileOperand(*Terms());
            if (!MayBeAny(TypeSetOf(index.get()), {TType::_Integer, TType::_Byte}))
                FailAtToken(KindMismatch);
            QString close;
            if (NextToken(close) != TNxlToken::RightBracket)
                FailAtScan(Expected, QStringLiteral("]"));
            // The two unique_ptr types can meet in one conditional only because one class derives
            // from the other; the same holds for the walk operators below.
            auto byNumber = step == TNxlToken::LeftBracket ? std::make_unique<TElementByNumberOperator>()
                                                           : std::make_unique<TOwnerByNumberOperator>();
            byNumber->SetOperand1(path.release());
            byNumber->SetPositionIndex(index.release());
            path = std::move(byNumber);
        } else {
            // A quoted name lets a step use a name that is no identifier. An empty one is refused
            // below.
            const bool isName = token == TNxlToken::Identifier || token == TNxlToken::StringLiteral;
            if (token == TNxlToken::StringLiteral)
                name = Unquoted(name);
            // The name follows its step directly (an implicit dot stands right before it).
            const bool placed = implicitDot || (pre->RealLine() == line && pre->RealPos() == column);
            if (!isName || name.isEmpty() || !placed)
                FailAt(Expected, line, column,
                       step == TNxlToken::Point ? QStringLiteral("název property") : QStringLiteral("jméno prvku"));
            if (step == TNxlToken::Point && PeekChar() == u'(') {
                pre->PushBack();
                // The path stays owned here while the tool's arguments compile, and becomes the
                // tool's operand only after that succeeded.
                std::unique_ptr<TOperator> tool = CompileOperand(*Tools());
                tool->SetOperand1(path.release());
                path = std::move(tool);
            } else if (step == TNxlToken::Point) {
                path = std::make_unique<TPropVariable>(path.release(), name);
            } else {
                auto walk = step == TNxlToken::ElementDivider ? std::make_unique<TElementOperator>()
                                                              : std::make_unique<TOwnerOperator>();
                walk->SetOperand1(path.release());
                walk->SetElementName(name);
                path = std::move(walk);
            }
        }
        // Only the first name can lack its dot; from the next round on, the position test applies.
        implicitDot = false;
        if (!StepFollows())
            return path;
        QString text;
        step = NextToken(text);
        if (!IsStep(step)) {
            pre->PushBack();
            return path;
        }
    }
}

// ------------------------------------------------------------------ calls

NEXOR_IMPLEMENT_CLASS(TFuncCallerCompiler, TWithExprCompiler, "T_NxlCompiler")

void TFuncCallerCompiler::DeclareProperties(TPropertyBuilder<TFuncCallerCompiler> &) {}

void TFuncCallerCompiler::VarArgument(TCaller &caller, const TVarCompileInfo &parameter)
{
    QString name;
    // Just one identifier is read, because the procedure needs the variable itself and not a
    // value. Given x.A, x is taken and the dot then fails the test for "," or ")" in CompileTree.
    TVariable *found = NextToken(name) == TNxlToken::Identifier ? FindVariable(name) : nullptr;
    if (!found)
        FailAtToken(Expected, QStringLiteral("proměnnou"));
    std::unique_ptr<TVariable> variable(found);
    const TType kind = variable->GetVarType();
    bool fits = kind == parameter.mKind;
    if (parameter.mKind == TType::_Float)
        fits = kind == TType::_Float || kind == TType::_Integer;
    else if (parameter.mKind == TType::_String)
        fits = kind == TType::_String || kind == TType::_Char;
    else if (parameter.mKind == TType::_Pointer && fits) {
        // Equal kinds are not enough for pointers: the variable's class must inherit from the
        // parameter's, and a class name that is not found on either side counts as a mismatch.
        const TElementClass *mine = FindElementClass(variable->GetVarTypeName());
        const TElementClass *wanted = FindElementClass(parameter.mTypeName);
        fits = mine && wanted && mine->InheritsFrom(*wanted);
    }
    if (!fits)
        FailAtScan(KindMismatch);
    // The index is the parameter's variable in the procedure's block, not its place in the list,
    // since VAR parameters are laid out before the others.
    caller.AddVarArgument(variable.release(), parameter.mIndex);
}

void TFuncCallerCompiler::ValueArgument(TCaller &caller, const TVarCompileInfo &parameter)
{
    std::unique_ptr<TOperator> argument = CompileOperand(*Expressions());
    const TNxlTypeSet set = TypeSetOf(argument.get());
    bool fits = false;
    // Wider parameters accept narrower values: Float takes Integer and Byte, Integer takes Byte,
    // String takes Char. Other kinds must match themselves, and for a pointer the class is not
    // compared here.
    switch (parameter.mKind) {
    case TType::_Float:
        fits = MayBeAny(set, {TType::_Float, TType::_Integer, TType::_Byte});
        break;
    case TType::_String:
        fits = MayBeAny(set, {TType::_String, TType::_Char});
        break;
    case TType::_Integer:
        fits = MayBeAny(set, {TType::_Integer, TType::_Byte});
        break;
    default:
        fits = MayBeAny(set, {parameter.mKind});
        break;
    }
    // A value decided only at run time is tested then.
    if (!fits && !(set & TypeBit(TType::_Other)))
        FailAtScan(KindMismatch);
    caller.AddArgument(argument.release(), parameter.mIndex);
}

TElement *TFuncCallerCompiler::CompileTree()
{
    QString name;
    if (NextToken(name) != TNxlToken::Identifier)
        FailAtToken(Expected, QStringLiteral("identifikátor procedury"));
    TProcHeaderInfo *header = FindHeader(name);
    if (!header)
        FailAtToken(UnknownIdentifier);
    QString text;
    // The parentheses are required even for a routine without parameters.
    if (PeekChar() != u'(')
        FailAtScan(Expected, QStringLiteral("("));
    (void)NextToken(text);
    auto caller = std::make_unique<TProcCaller>();
    caller->SetProc(header->Proc());
    const QList<TVarCompileInfo *> parameters = header->Parameters();
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters[i]->mIsVar)
            VarArgument(*caller, *parameters[i]);
        else
            ValueArgument(*caller, *parameters[i]);
        // The token after the last argument is pushed back so that the test for ")" below also
        // serves an empty list. With two parameters, f(a) fails here because ")" is no comma, and
        // f(a, b, c) fails below because the second comma is no ")".
        const TNxlToken next = NextToken(text);
        if (i == parameters.size() - 1)
            GetPreCompiler()->PushBack();
        else if (next != TNxlToken::Comma)
            FailAtScan(Expected, QStringLiteral(","));
    }
    if (NextToken(text) != TNxlToken::RightParen)
        FailAtScan(Expected, QStringLiteral(")"));
    return caller.release();
}

// ------------------------------------------------------------------ tools

NEXOR_IMPLEMENT_CLASS(TToolCompiler, TWithExprCompiler, "T_NxlCompiler")

void TToolCompiler::DeclareProperties(TPropertyBuilder<TToolCompiler> &) {}

TElement *TToolCompiler::CompileTree()
{
    TPreCompiler *pre = GetPreCompiler();
    QString name;
    const TNxlToken token = NextToken(name);
    if (token == TNxlToken::StringLiteral) {
        name = Unquoted(name);
        if (name.isEmpty())
            FailAtToken(Expected, QStringLiteral("název nástoje"));
    } else if (token != TNxlToken::Identifier) {
        FailAtToken(Syntax);
    }
    // Changes the name in place, so it must run before the class lookup.
    AddClassPrefix(name);
    const TElementClass *cls = FindElementClass(name);
    // The class must also be creatable, because an instance is made below to ask for its argument
    // names.
    if (!cls || !cls->InheritsFrom(TTool::StaticClass()) || !cls->CanCreate())
        FailAtToken(UnknownTool);
    auto tool = std::make_unique<TToolOperator>();
    tool->SetToolClass(cls);
    QString text;
    if (PeekChar() != u'(')
        FailAtScan(Expected, QStringLiteral("("));
    (void)NextToken(text);
    // Empty parentheses finish the call before a sample tool is created.
    if (NextToken(text) == TNxlToken::RightParen)
        return tool.release();
    pre->PushBack();
    // Positional arguments are named by what the tool class answers.
    const std::unique_ptr<TTool> sample(static_cast<TTool *>(cls->Create()));
    // Holds property indices, so a property counts as given whether it was set by name or by
    // position. If position 0 stands for Size, (1, Size: 2) ends with error 12.
    QSet<int> given;
    // Named arguments do not advance this count: in (Size: 5, 7) the 7 still gets the name of
    // position 0.
    int positional = 0;
    for (;;) {
        QString first;
        const TNxlToken start = NextToken(first);
        const int line = pre->RealLine();
        const int column = pre->RealPos();
        if (start == TNxlToken::Colon)
            FailAtToken(Expected, QStringLiteral("název property"));
        QString property;
        QString colon;
        // An identifier followed by ":" names its property. The second token is read only after an
        // identifier, so one or two tokens may have to be undone for a positional argument such as
        // n + 1; hence the return to the saved place.
        if (start == TNxlToken::Identifier && NextToken(colon) == TNxlToken::Colon) {
            property = first;
        } else {
            Rewind(line, column);
            property = sample->GetArgumentName(positional++);
        }
        // An empty name, as the sample may answer for a position it does not know, is treated like
        // an unknown property: error 14 at the argument's start.
        const int index = property.isEmpty() ? -1 : cls->IndexOfProperty(property);
        if (index < 0)
            FailAt(NoProperty, line, column);
        if (given.contains(index))
            FailAt(PropertyGiven, line, column);
        given.insert(index);
        // Inputs are numbered one above the property index: property 0 becomes input 1.
        tool->AddInput(index + 1, CompileOperand(*Expressions()).release());
        // The loop ends with ")" or an error. After a comma another argument must follow, so (1, )
        // does not compile.
        const TNxlToken next = NextToken(text);
        if (next == TNxlToken::RightParen)
            return tool.release();
        if (next != TNxlToken::Comma)
            FailAtToken(Expected, QStringLiteral(","));
    }
}
