#include "script/T_cmdln.h"

#include "script/T_cmdlnFlow.h"
#include "script/T_cmdlnPaths.h"
#include "script/T_cmdlnPropertyInfo.h"
#include "script/T_cmdlnVars.h"

// Pre-processing of a loaded line: comments, and the control words that open,
// switch and close blocks. A block's status says whether its lines run; the
// lines of a block being defined as a script function are collected into it.

namespace {

using Type = TFlowInfoType;
using Status = TFlowInfoStatus;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0);
}

/// The word that starts at `pos` after blanks; `pos` moves past it. With
/// `control` the word also stops at "(", "." and "=", else only at ".".
QString ReadWord(const QString &line, int &pos, bool control)
{
    const int n = int(line.size());
    while (pos < n && IsBlank(line.at(pos)))
        ++pos;
    const int start = pos;
    while (pos < n) {
        const QChar c = line.at(pos);
        if (IsBlank(c) || c == u'.' || (control && (c == u'(' || c == u'=')))
            break;
        ++pos;
    }
    return line.mid(start, pos - start);
}

enum class TWord { None, Function, If, Else, For, While, Repeat, End, Until, Exit, Break, Continue };

TWord ControlWord(const QString &upper)
{
    static const std::pair<const char *, TWord> words[] = {
        {"FUNCTION", TWord::Function}, {"IF", TWord::If},         {"ELSE", TWord::Else},
        {"FOR", TWord::For},           {"WHILE", TWord::While},   {"REPEAT", TWord::Repeat},
        {"END", TWord::End},           {"UNTIL", TWord::Until},   {"EXIT", TWord::Exit},
        {"BREAK", TWord::Break},       {"CONTINUE", TWord::Continue},
    };
    for (const auto &[text, word] : words)
        if (upper == QLatin1String(text))
            return word;
    return TWord::None;
}

} // namespace

bool TCommandLine::PreProcess(QString &line, int &index)
{
    ++index;
    if (const qsizetype comment = line.indexOf(QLatin1String("//")); comment >= 0)
        line.truncate(comment);
    int wordEnd = 0;
    const QString word = ReadWord(line, wordEnd, false);
    if (word.isEmpty() || word.startsWith(u';'))
        return false;
    if (word.startsWith(u'*')) {
        mCommentBlock = !mCommentBlock;
        return false;
    }
    if (mCommentBlock)
        return false;

    const TWord control = ControlWord(word.toUpper());
    switch (control) {
    case TWord::Function:
        DefineFunction(line, wordEnd);
        return false;
    case TWord::If:
        OpenIf(line, wordEnd);
        return false;
    case TWord::Else: {
        TFlowInfo *block = LastFlowInfo();
        if (!block || block->FlowType() != Type::fi_IF)
            ControlError(QStringLiteral("Chyba Syntaxe, chybí IF") + Location());
        else if (block->Status() == Status::fi_Shadow)
            Collect(block, line);
        else if (block->Status() == Status::fi_IF_RUN)
            block->SetStatus(Status::fi_ELSE_SKIP);
        else if (block->Status() == Status::fi_IF_SKIP)
            block->SetStatus(Status::fi_ELSE_RUN);
        return false;
    }
    case TWord::For:
        OpenFor(line, wordEnd, index);
        return false;
    case TWord::While:
        if (!OpenShadowBlock(int(Type::fi_While), line)) {
            const QString condition = line.mid(wordEnd).trimmed();
            const bool holds = Condition(condition);
            TFlowInfo *block = PushBlock(int(Type::fi_While), int(holds ? Status::fi_FOR_RUN : Status::fi_Shadow));
            block->SetCondition(condition);
            block->SetReturnLine(index);
        }
        return false;
    case TWord::Repeat:
        if (!OpenShadowBlock(int(Type::fi_Repeat), line))
            PushBlock(int(Type::fi_Repeat), int(Status::fi_FOR_RUN))->SetReturnLine(index);
        return false;
    case TWord::End:
        CloseBlock(line, index);
        return false;
    case TWord::Until:
        CloseRepeat(line, wordEnd, index);
        return false;
    case TWord::Exit:
        if (TFlowInfo *block = LastFlowInfo(); block && block->IsSkipping())
            Collect(block, line);
        else
            SetBreakWork(true);
        return false;
    case TWord::Break:
    case TWord::Continue:
        LeaveLoop(line, control == TWord::Continue);
        return false;
    case TWord::None:
        break;
    }
    if (TFlowInfo *block = LastFlowInfo(); block && block->IsSkipping()) {
        Collect(block, line);
        return false;
    }
    return true;
}

void TCommandLine::ControlError(const QString &text)
{
    Report(0, text);
    SetBreakWork(true);
}

QString TCommandLine::Location() const
{
    return QStringLiteral("\r\n%1 ř.č.%2\r\n%3").arg(mFileName).arg(mLineIndex).arg(mLine);
}

TFlowInfo *TCommandLine::PushBlock(int type, int status)
{
    auto *block = new TFlowInfo(Type(type), Status(status));
    FlowInfos()->SetNextElement(block);
    return block;
}

void TCommandLine::PopBlock()
{
    TOwnerEntity *blocks = FlowInfos();
    if (blocks->GetCount() > 0)
        blocks->FreeElementAt(blocks->GetLastIndex());
}

bool TCommandLine::OpenShadowBlock(int type, const QString &line)
{
    TFlowInfo *outer = LastFlowInfo();
    if (!outer || !outer->IsSkipping())
        return false;
    TFlowInfo *block = PushBlock(type, int(Status::fi_Shadow));
    block->SetCollectedFunction(outer->CollectedFunction());
    Collect(block, line);
    return true;
}

void TCommandLine::Collect(TFlowInfo *block, const QString &line)
{
    if (TCommandLine *function = block->CollectedFunction())
        function->SetNextLine(line);
}

void TCommandLine::DefineFunction(const QString &line, int wordEnd)
{
    if (OpenShadowBlock(int(Type::fi_Function), line))
        return;
    int pos = wordEnd;
    const QString name = ReadWord(line, pos, true);
    if (Functions()->FindElementByName(name)) {
        ControlError(QStringLiteral("Duplikované jméno funkce ") + Location());
        return;
    }
    auto *function = new TCommandLine;
    function->SetName(name);
    function->SetLocVar(true);
    Confine(function);
    Functions()->SetNextElement(function);
    mActualFunction = function;

    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : line.indexOf(u')', open + 1);
    if (close < 0) {
        ControlError(QStringLiteral("Function Závorky - Chybí nebo špatné pořadí ") + Location());
        return;
    }
    for (const QString &part : line.mid(open + 1, close - open - 1).replace(u';', u',').split(u',')) {
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0)
            continue;
        const QString parameter = part.left(colon).trimmed();
        const QString typeWord = part.mid(colon + 1).trimmed();
        const TVariableType type = VariableTypeOf(typeWord);
        if (type.typ == TType::_Other) {
            ControlError(QStringLiteral("Proměnná - neznámý typ: %1 %2").arg(typeWord, Location()));
            return;
        }
        TElement *existing = function->LocalVars()->FindElementByName(parameter);
        if (existing && static_cast<TTypeElement *>(existing)->GetTyp() != type.typ) {
            ControlError(QStringLiteral("Proměnná - redeklarace jiného typu: ") + part);
            return;
        }
        if (!existing)
            function->AddVariable(CreateVariable(type), parameter);
    }
    PushBlock(int(Type::fi_Function), int(Status::fi_Shadow))->SetCollectedFunction(function);
}

void TCommandLine::OpenIf(const QString &line, int wordEnd)
{
    if (OpenShadowBlock(int(Type::fi_IF), line))
        return;
    const qsizetype then = line.indexOf(QLatin1String("THEN"), wordEnd, Qt::CaseInsensitive);
    if (then < 0) {
        ControlError(QStringLiteral("Chyba Syntaxe, chybí THEN") + Location());
        return;
    }
    const bool holds = Condition(line.mid(wordEnd, then - wordEnd).trimmed());
    PushBlock(int(Type::fi_IF), int(holds ? Status::fi_IF_RUN : Status::fi_IF_SKIP));
}

void TCommandLine::OpenFor(const QString &line, int wordEnd, int nextLine)
{
    if (OpenShadowBlock(int(Type::fi_FOR), line))
        return;
    int pos = wordEnd;
    const QString name = ReadWord(line, pos, true);
    if (name.isEmpty()) {
        ControlError(QStringLiteral("Cyklus FOR, chybí proměnná") + Location());
        return;
    }
    const QString direction = ReadWord(line, pos, true).toUpper();
    if (direction != u"IN" && direction != u"OUT") {
        ControlError(QStringLiteral("Cyklus FOR, chybí IN|OUT") + Location());
        return;
    }
    const bool in = direction == u"IN";
    const QString expression = line.mid(pos).trimmed();

    // A path that ends in a name, a literal or a value variable gives a
    // handle as text; otherwise the path's element is taken.
    TPropertyInfo path;
    EvaluatePath(expression, path);
    const bool byText = path.Named || path.Literal
                        || (path.Variable && !(path.Var && path.Var->GetTyp() == TType::_Pointer));
    TElement *target = byText ? ElementOfHandleText(ValueText(path)) : path.Element;

    TEntity *collection = nullptr;
    if (in) {
        if (target && target->InheritsFrom(TEntity::StaticClass()))
            collection = static_cast<TEntity *>(target);
        else
            ControlError(QStringLiteral("Cyklus FOR,\"%1\" není entita %2").arg(expression, Location()));
    } else if (!target) {
        ControlError(QStringLiteral("Cyklus FOR,\"%1\" not Assigned %2").arg(expression, Location()));
    }

    bool shadow = false;
    TTypeElement *variable = FindVariable(name);
    if (variable && variable->GetTyp() != TType::_Pointer) {
        ControlError(QStringLiteral("Cyklus FOR, redeklarace proměnné \"%1\" jiného typu [%2] %3")
                         .arg(name, variable->GetTypeAsString(), Location()));
        shadow = true;
    } else if (!variable) {
        variable = CreateVariable({TType::_Pointer, &TElement::StaticClass()});
        AddVariable(variable, name);
    }

    TElement *first = nullptr;
    if (in && collection && collection->GetCount() > 0)
        first = collection->GetElement(0);
    else if (!in && target && target->GetOwnersCount() > 0)
        first = target->GetOwner(0);
    shadow = shadow || !first;
    if (!shadow)
        variable->SetAsPointer(first);

    TFlowInfo *block = PushBlock(int(Type::fi_FOR), int(shadow ? Status::fi_Shadow : Status::fi_FOR_RUN));
    block->SetIn(in);
    block->SetCollection(collection);
    block->SetElement(in ? nullptr : target);
    block->SetLoopVariable(variable);
    block->SetLoopIndex(0);
    block->SetReturnLine(nextLine);
}

void TCommandLine::NextForIteration(TFlowInfo &block, int &index)
{
    const int next = block.LoopIndex() + 1;
    block.SetLoopIndex(next);
    TElement *item = nullptr;
    if (block.In()) {
        if (TEntity *collection = block.Collection(); collection && next <= collection->GetLastIndex())
            item = collection->GetElement(next);
    } else if (TElement *element = block.Element(); element && next < element->GetOwnersCount()) {
        item = element->GetOwner(next);
    }
    if (!item) {
        PopBlock();
        return;
    }
    if (TElement *variable = block.LoopVariable())
        static_cast<TTypeElement *>(variable)->SetAsPointer(item);
    index = block.ReturnLine();
}

void TCommandLine::CloseBlock(const QString &line, int &index)
{
    TFlowInfo *block = LastFlowInfo();
    if (!block) {
        ControlError(QStringLiteral("Chyba Syntaxe, chybí [IF,FOR,WHILE,Function] ") + Location());
        return;
    }
    if (block->Status() == Status::fi_Shadow) {
        // The END of the definition itself is not part of the function.
        TOwnerEntity *blocks = FlowInfos();
        const int below = blocks->GetLastIndex() - 1;
        const auto *outer = below >= 0 ? static_cast<TFlowInfo *>(blocks->GetElement(below)) : nullptr;
        const bool definition = block->FlowType() == Type::fi_Function
                                && (!outer || outer->CollectedFunction() != block->CollectedFunction());
        if (!definition)
            Collect(block, line);
        PopBlock();
        return;
    }
    switch (block->FlowType()) {
    case Type::fi_FOR:
        block->SetStatus(Status::fi_FOR_RUN);
        NextForIteration(*block, index);
        break;
    case Type::fi_While:
        block->SetStatus(Status::fi_FOR_RUN);
        if (Condition(block->Condition()))
            index = block->ReturnLine();
        else
            PopBlock();
        break;
    case Type::fi_Repeat:
        break;
    default:
        PopBlock();
        break;
    }
}

void TCommandLine::CloseRepeat(const QString &line, int wordEnd, int &index)
{
    TFlowInfo *block = LastFlowInfo();
    if (!block || block->FlowType() != Type::fi_Repeat) {
        ControlError(QStringLiteral("Chyba Syntaxe, chybí REPEAT ") + Location());
        return;
    }
    if (block->Status() == Status::fi_Shadow) {
        Collect(block, line);
        PopBlock();
        return;
    }
    block->SetStatus(Status::fi_FOR_RUN);
    if (Condition(line.mid(wordEnd).trimmed()))
        PopBlock();
    else
        index = block->ReturnLine();
}

void TCommandLine::LeaveLoop(const QString &line, bool continueLoop)
{
    const QString missing = QStringLiteral("Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] ") + Location();
    TFlowInfo *innermost = LastFlowInfo();
    if (!innermost) {
        ControlError(missing);
        return;
    }
    if (innermost->IsSkipping()) {
        Collect(innermost, line);
        return;
    }
    TOwnerEntity *blocks = FlowInfos();
    int loop = blocks->GetLastIndex();
    while (loop >= 0 && !static_cast<TFlowInfo *>(blocks->GetElement(loop))->IsLoop())
        --loop;
    if (loop < 0) {
        ControlError(missing);
        return;
    }
    for (int i = blocks->GetLastIndex(); i > loop; --i)
        static_cast<TFlowInfo *>(blocks->GetElement(i))->SetStatus(Status::fi_Shadow);
    static_cast<TFlowInfo *>(blocks->GetElement(loop))
        ->SetStatus(continueLoop ? Status::fi_FOR_Continue : Status::fi_Shadow);
}
