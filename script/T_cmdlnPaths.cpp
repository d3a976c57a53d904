#include "script/T_cmdln.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"
#include "framework/utils/TokenScanner.h"
#include "framework/elements/Worlds.h"
#include "script/ScriptError.h"
#include "script/T_cmdlnPaths.h"
#include "script/T_cmdlnPropertyInfo.h"
#include "script/T_cmdlnVars.h"

// Statements: "left = right" or a path whose value is output. A path starts
// at the active element, a variable, the world or the interpreter, steps
// through class-typed properties, handles and named children, may call
// words, script functions and tools, and ends in a name, a literal or an
// element.

namespace {

constexpr CharSet Quotes("\"'");

bool SameWord(const QString &token, const char *word)
{
    return token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

/// The right side of an assignment: an element by reference, or values.
struct TRightSide
{
    bool byReference = false;
    TElement *element = nullptr;
    bool list = false;
    QStringList values;
};

/// Sets the property of `target` named `name` from the right side.
void SetProperty(TElement *target, const QString &name, const TRightSide &right)
{
    if (right.byReference) {
        SetObjectPropByName(target, name, right.element);
    } else if (right.list) {
        auto *strings = new TStringListElement(right.values);
        // The list lives on only where the property keeps it.
        if (!SetObjectPropByName(target, name, strings) || !strings->IsHeld())
            delete strings;
    } else {
        target->SetPropertyAsString(name, right.values.value(0));
    }
}

} // namespace

bool IsEntity(const TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

TElement *ElementOfHandleText(const QString &text)
{
    return ElementFromHandle(ParseInteger(text).value_or(0));
}

QString NamedValue(TElement *element, const QString &name)
{
    if (name.startsWith(u'$'))
        return element->GetPropertyAsString(name.mid(1));
    const QString value = element->GetPropertyAsString(name);
    if (value.isEmpty() && IsEntity(element))
        return QString::number(ElementHandle(static_cast<TEntity *>(element)->FindElementByName(name)));
    return value;
}

void TCommandLine::RunStatement(const QString &line)
{
    mVystup.clear();
    QString leftText;
    QString rightText;
    const bool assignment = SplitAssignmentText(line, leftText, rightText, Quotes);
    leftText = TrimText(leftText);
    TPropertyInfo left;
    const bool activeElement = SameWord(leftText, "ACTIVEELEMENT");
    if (activeElement) {
        if (!assignment) {
            Report(3, QStringLiteral("Chyba .. nastavení aktivního elementu: ") + line);
            return;
        }
    } else {
        EvaluatePath(leftText, left);
    }
    if (!assignment) {
        Output(left);
        return;
    }
    // The right side may run scripts and tools that free what the left reached.
    const TWeakElement leftElement(left.Element);
    const TWeakElement leftVar(left.Var);
    TPropertyInfo right;
    EvaluatePath(rightText, right);
    left.Element = leftElement.Get();
    left.Var = static_cast<TTypeElement *>(leftVar.Get());
    Assign(line, activeElement, left, right);
}

void TCommandLine::Assign(const QString &line, bool activeElement, TPropertyInfo &left, const TPropertyInfo &right)
{
    TRightSide value;
    if (right.Variable && right.Var && right.Var->GetTyp() == TType::_Pointer) {
        value.byReference = true;
        value.element = right.Var->GetAsPointer();
    } else if (right.Named || right.Literal || right.Variable) {
        Output(right);
        value.list = right.List;
        value.values = right.List ? mVystup : QStringList{mVystup.value(0)};
    } else {
        value.byReference = true;
        value.element = right.Element;
    }

    if (activeElement) {
        if (value.list) {
            Report(4, QStringLiteral("Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo ELEMENT "
                                     "nahraďte názvem property): ")
                          + line);
        } else if (right.Named || right.Literal) {
            TElement *found = GetObjectPropByName(right.Element, right.Text);
            if (!found && IsEntity(right.Element))
                found = static_cast<TEntity *>(right.Element)->FindElementByName(right.Text);
            if (found)
                NastavAktivniPrvek(found);
            else
                Report(5, QStringLiteral("Chyba .. Nemohu nalézt objekt ") + right.Text);
        } else {
            NastavAktivniPrvek(value.byReference ? value.element : right.Element);
        }
        return;
    }

    if (left.List) {
        if (!IsEntity(left.Element)) {
            Report(7, QStringLiteral("Chyba .. Základ seznamu na levé straně není entita (nebo je objekt poškozen) : ")
                          + line);
            return;
        }
        auto *entity = static_cast<TEntity *>(left.Element);
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement *child = entity->GetElement(i))
                SetProperty(child, left.Text, value);
        return;
    }

    if (left.Variable && left.Var) {
        if (value.byReference) {
            if (left.Var->GetTyp() == TType::_Pointer)
                left.Var->SetAsPointer(value.element);
            else
                Report(8, QStringLiteral("Proměnná na levé straně není element: ") + line);
            return;
        }
        try {
            left.Var->SetAsString(value.values.join(QStringLiteral("\r\n")));
        } catch (const std::exception &) {
            Report(8, QStringLiteral("Chyba .. výsledek na pravé straně výrazu: ") + line);
        }
        return;
    }

    if (!left.Element || !left.Named) {
        Report(9, QStringLiteral("Chyba .. Chybný objekt nebo properta na levé straně výrazu : ") + line);
        return;
    }
    SetProperty(left.Element, left.Text, value);
}

void TCommandLine::EvaluatePath(const QString &text, TPropertyInfo &result)
{
    result = TPropertyInfo();
    result.Element = AktivniPrvek();
    if (text.size() > 1 && text.front() == u'{') {
        result.Literal = true;
        result.Text = Expression(text);
        return;
    }
    int pos = 1;
    bool first = true;
    bool done = false;
    while (!done && result.Element) {
        QString token;
        int next = pos;
        QChar delimiter;
        // Tokens lose tabs too, so that indented lines read as others do.
        ScanTokenRaw(text, PathDelimiters, pos, token, next, delimiter);
        token = TrimText(token);
        switch (delimiter.unicode()) {
        case 0:
            EndOfPath(token, first, result);
            done = true;
            break;
        case '"':
        case '\'': {
            // The literal runs to the same quote; a token before it is ignored.
            const qsizetype close = text.indexOf(delimiter, next - 1);
            const QString literal = text.mid(next - 1, close < 0 ? -1 : close - (next - 1));
            result.Literal = true;
            result.Text = delimiter == u'"' ? literal : literal.trimmed();
            done = true;
            break;
        }
        case '(':
            pos = Call(token, text, next, result);
            done = pos < 0;
            break;
        case '.':
            Step(token, first, result);
            pos = next;
            break;
        case ':': {
            const QString rest = text.mid(next - 1);
            Declare(token, rest.left(rest.indexOf(u';')), result);
            done = true;
            break;
        }
        default: // ")" or ",": nothing to do
            pos = next;
            break;
        }
        first = false;
    }
}

QString TCommandLine::Expression(const QString &text)
{
    const qsizetype close = text.indexOf(u'}');
    TExpressionCreator creator;
    creator.SetCommand(close < 0 ? text.mid(1) : text.mid(1, close - 1));
    creator.SetVars(Vars());
    creator.SetLocalVars(LocalVars());
    try {
        creator.Execute();
    } catch (const SyntaxExcept &) {
        return QStringLiteral("0");
    }
    const std::unique_ptr<TOperator> tree(static_cast<TOperator *>(creator.Output()));
    if (!tree)
        return QStringLiteral("0");
    tree->SetVar(0, AktivniPrvek());
    tree->Execute();
    const TElement *value = tree->Output();
    const QString result = value && value->InheritsFrom(TTypeElement::StaticClass())
                               ? static_cast<const TTypeElement *>(value)->GetAsString()
                               : QStringLiteral("0");
    tree->FreeResult();
    return result;
}

bool TCommandLine::StartElement(const QString &token, TPropertyInfo &result) const
{
    if (SameWord(token, "WORLD"))
        result.Element = TheWorld();
    else if (SameWord(token, "ACTIVEELEMENT"))
        result.Element = AktivniPrvek();
    else
        return false;
    return true;
}

void TCommandLine::Step(const QString &token, bool first, TPropertyInfo &result)
{
    if (SameWord(token, "ELEMENT")) {
        result.List = true;
        return;
    }
    if (first) {
        if (StartElement(token, result))
            return;
        if (SameWord(token, "SELF")) {
            result.Element = this;
            return;
        }
        if (TTypeElement *variable = FindVariable(token)) {
            result.Element = variable->GetTyp() == TType::_Pointer ? variable->GetAsPointer() : variable;
            return;
        }
    }
    TElement *current = result.Element;
    if (TElement *held = GetObjectPropByName(current, token)) {
        result.Element = held;
    } else if (TElement *byHandle = ElementOfHandleText(current->GetPropertyAsString(token))) {
        result.Element = byHandle;
    } else if (TElement *child = IsEntity(current) ? static_cast<TEntity *>(current)->FindElementByName(token) : nullptr) {
        result.Element = child;
    } else {
        throw EScriptError(QStringLiteral("Nemohu nalézt element ") + token);
    }
}

void TCommandLine::EndOfPath(const QString &token, bool first, TPropertyInfo &result)
{
    // A line of the single word VAR heads a list of declarations.
    if (SameWord(token, "VAR"))
        return;
    if (first) {
        if (StartElement(token, result))
            return;
        if (TTypeElement *variable = FindVariable(token)) {
            result.Variable = true;
            result.Var = variable;
            if (variable->GetTyp() == TType::_Pointer)
                result.Element = variable->GetAsPointer();
            return;
        }
    }
    result.Named = true;
    result.Text = token;
}

void TCommandLine::Declare(const QString &name, const QString &typeWord, TPropertyInfo &result)
{
    const QString word = typeWord.trimmed();
    const TVariableType type = VariableTypeOf(word);
    if (type.typ == TType::_Other)
        throw EScriptError(QStringLiteral("Chybná definice proměnné- Neznámý typ: ") + word);
    TTypeElement *variable = FindVariable(name);
    if (variable && variable->GetTyp() != type.typ)
        throw EScriptError(QStringLiteral("Chybná definice proměnné redeklarace jiného typu: ") + word);
    if (!variable) {
        variable = CreateVariable(type);
        AddVariable(variable, name);
    }
    result.Variable = true;
    result.Var = variable;
    if (type.typ == TType::_Pointer)
        result.Element = variable->GetAsPointer();
}

QString TCommandLine::ValueText(const TPropertyInfo &result)
{
    if (result.Variable)
        return result.Var ? result.Var->GetAsString() : QString();
    if (result.Literal)
        return result.Text;
    if (result.Element && result.Named)
        return NamedValue(result.Element, result.Text);
    return {};
}

void TCommandLine::Output(const TPropertyInfo &result)
{
    if (!result.List || !IsEntity(result.Element)) {
        mVystup.append(ValueText(result));
        return;
    }
    // One line per child; "A|B" lists several properties joined by blanks.
    auto *entity = static_cast<TEntity *>(result.Element);
    const QStringList names = result.Text.split(u'|');
    for (int i = 0; i < entity->GetCount(); ++i) {
        TElement *child = entity->GetElement(i);
        if (!child)
            continue;
        QStringList values;
        for (const QString &name : names)
            values.append(NamedValue(child, name));
        mVystup.append(values.join(u' '));
    }
}
