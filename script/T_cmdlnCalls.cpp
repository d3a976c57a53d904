#include "script/T_cmdln.h"

#include "framework/utils/AppPaths.h"
#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/utils/TokenScanner.h"
#include "framework/elements/Worlds.h"
#include "script/ScriptError.h"
#include "script/T_cmdlnPaths.h"
#include "script/T_cmdlnPropertyInfo.h"

#include <QScopeGuard>

// Calls in paths: built-in words (CLOSE, FREE, FREEALL, DOIT, FINDELEMENTBY...,
// CREATE..., CALL, INCLUDE), script functions and registered tool classes.

namespace {

enum class TWord {
    Close,
    Free,
    FreeAll,
    DoIt,
    FindByName,
    FindByClass,
    Create,
    CreateElement,
    CreateTool,
    Call,
    Include,
    Other
};

TWord CallWord(const QString &upper)
{
    static const std::pair<const char *, TWord> words[] = {
        {"CLOSE", TWord::Close},
        {"FREE", TWord::Free},
        {"FREEALL", TWord::FreeAll},
        {"DOIT", TWord::DoIt},
        {"FINDELEMENTBYNAME", TWord::FindByName},
        {"FINDELEMENTBYCLASS", TWord::FindByClass},
        {"CREATE", TWord::Create},
        {"CREATEELEMENT", TWord::CreateElement},
        {"CREATETOOL", TWord::CreateTool},
        {"CALL", TWord::Call},
        {"INCLUDE", TWord::Include},
    };
    for (const auto &[text, word] : words)
        if (upper == QLatin1String(text))
            return word;
    return TWord::Other;
}

/// Whether `c` belongs to a quoted part ("..." or '...'); `quote` is the
/// quote character open before it, updated.
bool Quoted(QChar c, QChar &quote)
{
    if (!quote.isNull()) {
        if (c == quote)
            quote = QChar();
        return true;
    }
    if (c == u'"' || c == u'\'') {
        quote = c;
        return true;
    }
    return false;
}

/// The index of the ")" that closes the call whose arguments start at
/// `start` (0-based); quoted parts are skipped. -1 when there is none.
int ClosingBracket(const QString &text, int start)
{
    int depth = 1;
    QChar quote;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (Quoted(c, quote))
            continue;
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

/// The arguments as written: the text cut at "(", ")" and "," outside
/// quotes, each piece trimmed, empty pieces dropped.
QStringList SplitArguments(QStringView text)
{
    QStringList arguments;
    QChar quote;
    qsizetype start = 0;
    const auto piece = [&](qsizetype end) {
        const QString argument = text.mid(start, end - start).trimmed().toString();
        if (!argument.isEmpty())
            arguments.append(argument);
        start = end + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!Quoted(c, quote) && (c == u'(' || c == u')' || c == u','))
            piece(i);
    }
    piece(text.size());
    return arguments;
}

[[noreturn]] void NotA(const char *kind, int position)
{
    throw EScriptError(QStringLiteral("Objekt na pozici %1 není %2").arg(position).arg(QLatin1String(kind)));
}

TEntity &RequireEntity(TElement *element, int position)
{
    if (!IsEntity(element))
        NotA("Entita", position);
    return *static_cast<TEntity *>(element);
}

/// The registered class of the name, with "T" put in front when missing.
const TElementClass &ClassNamed(QString name)
{
    return GetElementClass(AddClassPrefix(name));
}

/// The registered tool class of the name ("T" put in front); nil when none.
const TElementClass *ToolClassNamed(QString name)
{
    const TElementClass *cls = FindElementClass(AddClassPrefix(name));
    return cls && cls->CanCreate() && cls->InheritsFrom(TTool::StaticClass()) ? cls : nullptr;
}

/// Frees an element that a call made and ran, unless something freed it meanwhile.
class TTemporary
{
public:
    explicit TTemporary(TElement *element) : mElement(element) {}
    ~TTemporary() { delete mElement.Get(); }
    TTemporary(const TTemporary &) = delete;
    TTemporary &operator=(const TTemporary &) = delete;

private:
    TWeakElement mElement;
};

} // namespace

int TCommandLine::Call(const QString &word, const QString &text, int open, TPropertyInfo &result)
{
    // `open` is the 1-based position after "(": the bracket itself stands at open - 1.
    const int position = open - 1;
    const int close = ClosingBracket(text, open - 1);
    if (close < 0)
        throw EScriptError(QStringLiteral("Syntaktická chyba - na pozici %1 očekávám \")\"").arg(text.size() + 1));
    const QStringList arguments = SplitArguments(QStringView(text).mid(open - 1, close - (open - 1)));
    const QString first = arguments.value(0);
    const QString second = arguments.size() > 1 ? arguments.at(1) : first;
    const QString upper = word.toUpper();
    TElement *current = result.Element;

    const TWord callWord = CallWord(upper);
    switch (callWord) {
    case TWord::Close:
        if (DEDEDirar *world = TheWorld())
            PostMessageTo(ToolMessage::CloseRequest, world->GetMainTool(), nullptr);
        break;
    case TWord::Free:
        CheckFreeable(current, position);
        delete current;
        result.Element = nullptr;
        break;
    case TWord::FreeAll: {
        TEntity &entity = RequireEntity(current, position);
        CheckFreeable(current, position);
        entity.FreeAll();
        break;
    }
    case TWord::DoIt: {
        if (!current || !current->InheritsFrom(TTool::StaticClass()))
            NotA("Tool", position);
        CheckClass(current->ClassType());
        Confine(current);
        auto *tool = static_cast<TTool *>(current);
        tool->SetNoProgress(NoProgress());
        const TWeakElement alive(tool);
        RunNested(*tool);
        result.Element = alive.Get();
        break;
    }
    case TWord::FindByName:
        result.Element = RequireEntity(current, position).FindElementByName(first);
        break;
    case TWord::FindByClass: {
        TEntity &entity = RequireEntity(current, position);
        result.Element = entity.FindElementByClass(ClassNamed(first));
        break;
    }
    case TWord::Create: {
        const TElementClass &cls = ClassNamed(first);
        CheckClass(cls);
        if (!cls.CanCreate())
            throw EScriptError(QStringLiteral("Třídu %1 nelze vytvořit").arg(cls.ClassName()));
        TElement *created = cls.Create();
        created->SetName(second);
        Confine(created);
        result.Element = created;
        break;
    }
    case TWord::CreateElement: {
        const TElementClass &cls = ClassNamed(first);
        CheckClass(cls);
        Confine(RequireEntity(current, position).AddNewElement(cls.ClassName(), second));
        break;
    }
    case TWord::CreateTool: {
        const TElementClass &cls = ClassNamed(first);
        CheckClass(cls);
        if (!current || !current->InheritsFrom(TTechnology::StaticClass()))
            NotA("Technology", position);
        Confine(static_cast<TTechnology *>(current)->AddNewTool(cls.ClassName(), second));
        break;
    }
    case TWord::Call:
    case TWord::Include: {
        // The script may free the element the path stands on.
        const TWeakElement alive(current);
        if (callWord == TWord::Call) {
            RunScriptFile(ExpandAppPath(first), false);
        } else {
            TPropertyInfo path;
            EvaluatePath(first, path);
            RunScriptFile(ExpandAppPath(ValueText(path)), true);
        }
        result.Element = alive.Get();
        break;
    }
    case TWord::Other:
        if (TElement *function = Functions()->FindElementByName(word);
            function && function->InheritsFrom(TCommandLine::StaticClass())) {
            mActualFunction = function;
            CallFunction(*static_cast<TCommandLine *>(function), arguments, result);
        } else if (const TElementClass *cls = ToolClassNamed(word)) {
            CallTool(*cls, arguments, result);
        } else {
            throw EScriptError(QStringLiteral("chybná funkce: ") + upper);
        }
        break;
    }

    // After ")" the path ends or goes on with ".".
    QString ignored;
    int next = close + 2;
    QChar delimiter;
    ScanToken(text, PathDelimiters, close + 2, ignored, next, delimiter);
    if (delimiter.isNull())
        return -1;
    if (delimiter != u'.')
        throw EScriptError(QStringLiteral("Syntaktická chyba - na pozici %1 očekávám \".\"").arg(next - 1));
    return next;
}

void TCommandLine::CheckFreeable(TElement *element, int position)
{
    bool refused = element == TheWorld();
    if (element && element->InheritsFrom(TCommandLine::StaticClass()))
        refused = refused || static_cast<TCommandLine *>(element)->mRunning;
    // Up the owner lists from this interpreter: freeing a holder frees it too.
    QList<TElement *> holders{this};
    for (qsizetype i = 0; i < holders.size() && !refused; ++i) {
        refused = holders.at(i) == element;
        for (int k = 0; k < holders.at(i)->GetOwnersCount(); ++k)
            if (TElement *owner = holders.at(i)->GetOwner(k); owner && !holders.contains(owner))
                holders.append(owner);
    }
    if (refused)
        throw EScriptError(QStringLiteral("Objekt na pozici %1 nelze uvolnit").arg(position));
    // Compiled conditions may hold the variables about to go.
    mVariablesSeen = {};
}

template <class F> void TCommandLine::PassArguments(const QStringList &arguments, F positional)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype colon = argument.indexOf(u':');
        const bool quoted = argument.startsWith(u'"') || argument.startsWith(u'\'');
        if (!quoted && colon >= 0) {
            const QString value = argument.mid(colon + 1);
            if (value.startsWith(u':')) {
                positional(i, argument);
            } else {
                // A named argument sets the calling interpreter's own property.
                TPropertyInfo path;
                EvaluatePath(value.trimmed(), path);
                SetPropertyAsString(argument.left(colon).trimmed(), ValueText(path));
            }
            continue;
        }
        TPropertyInfo path;
        EvaluatePath(argument, path);
        positional(i, path.OnlyElement() ? QString::number(ElementHandle(path.Element)) : ValueText(path));
    }
}

void TCommandLine::CallFunction(TCommandLine &function, const QStringList &arguments, TPropertyInfo &result)
{
    const TWeakElement alive(&function);
    ++function.mIteration;
    TCommandLine *runner = function.mIteration >= 1 ? function.AddIterationCopy() : &function;
    const auto back = qScopeGuard([&] {
        if (!alive.Get())
            return;
        if (function.mIteration >= 1) {
            TOwnerEntity *copies = function.IterationCopies();
            if (copies->GetCount() > 0)
                copies->FreeElementAt(copies->GetLastIndex());
        }
        --function.mIteration;
    });
    runner->SetVars(Vars());
    runner->SetFunctions(Functions());
    Confine(runner);
    runner->SetNoProgress(NoProgress());
    runner->SetInput(result.Element ? result.Element : AktivniPrvek());
    PassArguments(arguments, [runner](int i, const QString &text) {
        TOwnerEntity *locals = runner->LocalVars();
        if (i < locals->GetCount())
            static_cast<TTypeElement *>(locals->GetElement(i))->SetAsString(text);
    });
    const TWeakElement runnerAlive(runner);
    RunNested(*runner);
    result.Element = nullptr;
    result.Literal = true;
    result.Text = runnerAlive.Get() ? runner->PrvniVystup() : QString();
}

TCommandLine *TCommandLine::AddIterationCopy()
{
    auto *copy = new TCommandLine;
    copy->SetName(GetName());
    copy->mRadky = mRadky;
    copy->mLocVar = mLocVar;
    Confine(copy);
    TOwnerEntity *locals = LocalVars();
    for (int i = 0; i < locals->GetCount(); ++i)
        copy->LocalVars()->SetNextElement(CloneElement(*locals->GetElement(i)));
    IterationCopies()->SetNextElement(copy);
    return copy;
}

void TCommandLine::CallTool(const TElementClass &cls, const QStringList &arguments, TPropertyInfo &result)
{
    CheckClass(cls);
    auto *tool = static_cast<TTool *>(cls.Create());
    TWeakElement output;
    bool hasResult = false;
    QString resultText;
    {
        const TTemporary temporary(tool);
        Confine(tool);
        tool->SetNoProgress(NoProgress());
        tool->SetInput(result.Element ? result.Element : AktivniPrvek());
        PassArguments(arguments, [tool](int i, const QString &text) { tool->SetArgument(i, text); });
        const TWeakElement alive(tool);
        RunNested(*tool);
        if (alive.Get()) {
            // The output may be the tool's own child: it is looked at again after the tool is freed.
            output = tool->Output();
            hasResult = tool->InheritsFrom(TResultTool::StaticClass());
            if (hasResult)
                resultText = static_cast<TResultTool *>(tool)->Result();
        }
    }
    result.Element = output.Get();
    if (hasResult) {
        result.Literal = true;
        result.Text = resultText;
    }
}

void TCommandLine::RunScriptFile(const QString &fileName, bool shareVariables)
{
    // A refused file ends the calling run, not only the called one.
    (void)ScriptPath(fileName);
    auto *called = new TCommandLine;
    const TTemporary temporary(called);
    called->SetFileName(fileName);
    called->NastavAktivniPrvek(AktivniPrvek());
    Confine(called);
    if (shareVariables) {
        called->SetVars(Vars());
        called->SetFunctions(Functions());
    }
    RunNested(*called);
}
