#include "script/T_cmdln.h"

#include "framework/utils/AppPaths.h"
#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_ConditionCache.h"
#include "framework/system/E_Files.h"
#include "framework/elements/Worlds.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Interaction.h"
#include "script/ScriptError.h"
#include "script/T_cmdlnFlow.h"
#include "script/T_cmdlnSorted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// Pending window events run at most this often during a plain run: after
/// every line they would cost more than the lines themselves.
constexpr qint64 EventIntervalMs = 40;

/// The deepest chain of script functions and script runs calling one
/// another. A level takes about 5 KiB of stack under the address sanitizer,
/// less in a release build: the whole chain stays within 1 MiB, well inside
/// the stack of the main thread or of a worker thread.
constexpr int MaxCallDepth = 200;

/// A run flag that a failing run still clears.
class TRunFlag
{
public:
    explicit TRunFlag(bool &flag) : mFlag(flag) { mFlag = true; }
    ~TRunFlag() { mFlag = false; }
    TRunFlag(const TRunFlag &) = delete;
    TRunFlag &operator=(const TRunFlag &) = delete;

private:
    bool &mFlag;
};

/// A child container of the interpreter, created on first use.
template <class C> C *OwnChild(TEntity &holder, TWeakElement &slot, const char *name)
{
    if (TElement *held = slot.Get())
        return static_cast<C *>(held);
    auto *created = new C;
    created->SetName(QString::fromLatin1(name));
    holder.SetNextElement(created);
    slot = created;
    return created;
}

/// Shares another interpreter's container; the own one is freed.
void ShareChild(TEntity &holder, TWeakElement &slot, TElement *value)
{
    TElement *old = slot.Get();
    if (old == value)
        return;
    if (old && old->IsOwnedBy(&holder))
        holder.FreeElement(old);
    slot = value;
}

bool HasDotDot(const QString &path)
{
    for (const QString &part : QString(path).replace(u'\\', u'/').split(u'/'))
        if (part == u"..")
            return true;
    return false;
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TElementVar, TPointerElement, "T_cmdln")

void TElementVar::DeclareProperties(TPropertyBuilder<TElementVar> &) {}

NEXOR_IMPLEMENT_CLASS(TCommandLine, TTool, "T_cmdln")

void TCommandLine::DeclareProperties(TPropertyBuilder<TCommandLine> &p)
{
    using C = TCommandLine;
    p.String("Line", &C::Line, &C::SetLine);
    p.String("NextLine", nullptr, &C::SetNextLine).NotStored();
    p.String("ActualDirectory", &C::ActualDirectory, &C::SetActualDirectory);
    p.String("FileName", &C::FileName, &C::SetFileName);
    p.Element<TOwnerEntity>("Vars", &C::Vars, &C::SetVars).NotStored();
    p.Element<TOwnerEntity>("LocalVars", &C::LocalVars).NotStored();
    p.Boolean("LocVar", &C::LocVar, &C::SetLocVar);
    p.Element<TOwnerEntity>("Functions", &C::Functions, &C::SetFunctions).NotStored();
    p.Element<TOwnerEntity>("FlowInfos", &C::FlowInfos).NotStored();
    p.Element<TTypeElement>("ActualVar", &C::ActualVar).NotStored();
    p.Element<TCommandLine>("ActualFunction", &C::ActualFunction).NotStored();
    p.Element<TFlowInfo>("LastFlowInfo", &C::LastFlowInfo).NotStored();
    p.Boolean("ByDDE", &C::ByDDE, &C::SetByDDE);
    p.Boolean("SmartMode", &C::SmartMode, &C::SetSmartMode);
    p.Integer("Iteration", &C::Iteration).NotStored();
    p.Element<TOwnerEntity>("IterationCopies", &C::IterationCopies).NotStored();
    p.Element<TCommandLine>("LastIterationCopy", &C::LastIterationCopy).NotStored();
}

TCommandLine::TCommandLine() : mAktivniPrvek(TheWorld()), mConditions(std::make_unique<TConditionCache>()) {}

TCommandLine::~TCommandLine() = default;

void TCommandLine::SetActualDirectory(const QString &value)
{
    mActualDirectory = value;
    AddTrailingBackslash(mActualDirectory);
}

void TCommandLine::SetFileName(const QString &value)
{
    mFileName = value;
    mLine.clear();
    mRadky.clear();
}

TOwnerEntity *TCommandLine::Vars()
{
    return OwnChild<TSortedEntity>(*this, mVars, "VAR:");
}

void TCommandLine::SetVars(TOwnerEntity *value)
{
    ShareChild(*this, mVars, value);
}

TOwnerEntity *TCommandLine::LocalVars()
{
    return OwnChild<TOwnerEntity>(*this, mLocalVars, "LOCVAR:");
}

TOwnerEntity *TCommandLine::Functions()
{
    return OwnChild<TSortedEntity>(*this, mFunctions, "FUNC:");
}

void TCommandLine::SetFunctions(TOwnerEntity *value)
{
    ShareChild(*this, mFunctions, value);
}

TOwnerEntity *TCommandLine::FlowInfos()
{
    return OwnChild<TOwnerEntity>(*this, mFlowInfos, "Flow_Infos");
}

TTypeElement *TCommandLine::ActualVar() const
{
    return static_cast<TTypeElement *>(mActualVar.Get());
}

TCommandLine *TCommandLine::ActualFunction() const
{
    return static_cast<TCommandLine *>(mActualFunction.Get());
}

TFlowInfo *TCommandLine::LastFlowInfo()
{
    TOwnerEntity *blocks = FlowInfos();
    const int count = blocks->GetCount();
    return count > 0 ? static_cast<TFlowInfo *>(blocks->GetElement(count - 1)) : nullptr;
}

TOwnerEntity *TCommandLine::IterationCopies()
{
    return OwnChild<TOwnerEntity>(*this, mIterationCopies, "ICopies");
}

TCommandLine *TCommandLine::LastIterationCopy()
{
    TOwnerEntity *copies = IterationCopies();
    if (mIteration <= 0 || copies->GetCount() == 0)
        return this;
    return static_cast<TCommandLine *>(copies->GetElement(copies->GetLastIndex()));
}

TElement *TCommandLine::AktivniPrvek() const
{
    // A freed active element falls back to the world, so that a script can
    // still name a new one.
    if (mAktivniPrvek.IsExpired())
        return TheWorld();
    return mAktivniPrvek.Get();
}

void TCommandLine::NastavAktivniPrvek(TElement *element)
{
    mAktivniPrvek = element;
}

QString TCommandLine::PrvniVystup() const
{
    return mVystup.value(0);
}

QString TCommandLine::GetArgumentName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("FileName");
    case 1: return QStringLiteral("ActualDirectory");
    default: return {};
    }
}

void TCommandLine::SetInput(TElement *element)
{
    TTool::SetInput(element);
    if (element)
        NastavAktivniPrvek(element);
}

bool TCommandLine::MayClose()
{
    return !mRunning && !(mSmartMode && Busy()) && TTool::MayClose();
}

void TCommandLine::HandleMessage(TNexorMessage &message, bool &handled)
{
    TTool::HandleMessage(message, handled);
    if (!handled && message.Message() == ScriptMessage::NextLine) {
        handled = true;
        RunNextLine();
    }
}

// ------------------------------------------------------------------- runs

void TCommandLine::Execute()
{
    // A second start while a run is going (a script running its own
    // interpreter, a window event during a run) is refused.
    if (mRunning || (mSmartMode && Busy())) {
        Report(2, QStringLiteral("Skript %1 už běží.").arg(mFileName));
        return;
    }
    TTool::Execute();
    const TRunFlag running(mRunning);
    const TUntrustedScope untrusted(mRestricted || InUntrustedScope());
    mVystup.clear();
    mLineIndex = 0;
    const bool singleLine = !mLine.isEmpty();
    try {
        if (singleLine) {
            RunStatement(mLine);
            return;
        }
        if (mRadky.isEmpty() && !mFileName.isEmpty() && !LoadFile())
            return;
        RunLoadedLines();
    } catch (const std::exception &error) {
        // Endless recursion ends the whole chain of runs; the run that
        // started the chain reports it, once.
        const bool passOn = mCallDepth > 0 && dynamic_cast<const ECallDepthError *>(&error);
        if (!passOn)
            ReportRunError(error);
        if (!singleLine) {
            // The failed line must not become the single line of the next run.
            mLine.clear();
            mLineIndex = 0;
        }
        if (passOn)
            throw;
    }
}

bool TCommandLine::LoadFile()
{
    const QString path = ScriptPath(mActualDirectory + mFileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        Report(1, QStringLiteral("Skriptový soubor %1 nenalezen !").arg(path));
        return false;
    }
    mRadky = SplitLines(platform::text::decode(platform::text::Cp1250, file.readAll()));
    return true;
}

void TCommandLine::RunLoadedLines()
{
    if (mSmartMode) {
        SetBusy(true);
        mLineIndex = 0;
        PostMessageTo(ScriptMessage::NextLine, this, nullptr);
        return;
    }
    FlowInfos()->FreeAll();
    mCommentBlock = false;
    mSinceEvents.start();
    int index = 0;
    while (index < mRadky.size()) {
        mLineIndex = index;
        mLine = mRadky.at(index);
        if (mLine.isEmpty()) {
            ++index;
            continue;
        }
        QString statement = mLine;
        if (PreProcess(statement, index))
            RunStatement(statement);
        if (BreakWork()) {
            SetBreakWork(false);
            break;
        }
        YieldToEvents();
    }
    mLineIndex = 0;
    mLine.clear();
}

void TCommandLine::RunNextLine()
{
    if (!Busy())
        return;
    while (mLineIndex < mRadky.size() && mRadky.at(mLineIndex).isEmpty())
        ++mLineIndex;
    if (BreakWork()) {
        SetBreakWork(false);
        mLineIndex = int(mRadky.size());
    }
    if (mLineIndex >= mRadky.size()) {
        mLineIndex = 0;
        mLine.clear();
        SetBusy(false);
        PostMessageTo(ToolMessage::SenderFinished, nullptr, nullptr);
        return;
    }
    mLine = mRadky.at(mLineIndex);
    const TUntrustedScope untrusted(mRestricted || InUntrustedScope());
    try {
        RunStatement(mLine);
        ++mLineIndex;
    } catch (const std::exception &error) {
        ReportRunError(error);
        mLineIndex = int(mRadky.size());
    }
    PostMessageTo(ScriptMessage::NextLine, this, nullptr);
}

void TCommandLine::RunNested(TTool &tool)
{
    if (!tool.InheritsFrom(TCommandLine::StaticClass())) {
        tool.Execute();
        return;
    }
    auto &nested = static_cast<TCommandLine &>(tool);
    if (mCallDepth >= MaxCallDepth)
        throw ECallDepthError(
            QStringLiteral("Příliš hluboké vnoření volání funkcí a skriptů (nejvýše %1 úrovní)").arg(MaxCallDepth));
    // The depth holds for this run only: the interpreter may be run again
    // later from outside a script.
    const TWeakElement alive(&nested);
    const int depth = nested.mCallDepth;
    const auto back = qScopeGuard([&] {
        if (alive.Get())
            nested.mCallDepth = depth;
    });
    nested.mCallDepth = mCallDepth + 1;
    nested.Execute();
}

void TCommandLine::YieldToEvents()
{
    if (mSinceEvents.elapsed() < EventIntervalMs)
        return;
    // Window events, as the user's answers in Report, are no part of a
    // restricted run.
    const TUntrustedScope trusted(false);
    platform::ui::interaction().processEvents();
    mSinceEvents.start();
}

// --------------------------------------------------------------- reports

void TCommandLine::Report(int code, const QString &text)
{
    if (mByDDE) {
        mVystup.append(QStringLiteral("ERROR %1: %2").arg(code).arg(text));
        return;
    }
    const TUntrustedScope trusted(false);
    platform::ui::interaction().message(text);
}

void TCommandLine::ReportRunError(const std::exception &error)
{
    Report(2, QStringLiteral("Soubor %1, řádek.č.%2:\r\n\"%3\"\r\r\nChyba: %4")
                  .arg(mFileName)
                  .arg(mLineIndex + 1)
                  .arg(mLine, QString::fromUtf8(error.what())));
}

// -------------------------------------------------------- restricted mode

void TCommandLine::Restrict(const QStringList &allowedFolders)
{
    mRestricted = true;
    mAllowedFolders = allowedFolders;
}

void TCommandLine::Confine(TElement *element) const
{
    if (mRestricted && element && element->InheritsFrom(TCommandLine::StaticClass()))
        static_cast<TCommandLine *>(element)->Restrict(mAllowedFolders);
}

void TCommandLine::CheckClass(const TElementClass &cls) const
{
    if (mRestricted && !IsClassUsableUntrusted(cls))
        throw UntrustedClassUse(cls);
}

QString TCommandLine::ScriptPath(const QString &fileName) const
{
    const QString path = FileNameOnDisk(fileName);
    if (!mRestricted)
        return path;
    // The real path, links followed: a file inside an allowed folder, never
    // one reached through ".." or a link that leads out.
    const QFileInfo info(path);
    const QString real = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    if (!HasDotDot(fileName)) {
        for (const QString &folder : mAllowedFolders) {
            const QString root = QFileInfo(folder).canonicalFilePath();
            if (!root.isEmpty() && real.startsWith(root + u'/'))
                return path;
        }
    }
    throw EScriptError(QStringLiteral("Skript z datové složky nesmí otevřít soubor %1").arg(fileName));
}
