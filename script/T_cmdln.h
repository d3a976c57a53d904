#pragma once

#include "framework/elements/E_type.h"
#include "framework/tools/Tools.h"

#include <QElapsedTimer>
#include <QStringList>

#include <memory>

// The line interpreter of the NXL script language: it runs cursor rules,
// macros and the lines of the script dialog against the element world, one
// line at a time. A line is a control word (FUNCTION, IF, ELSE, FOR, WHILE,
// REPEAT, END, UNTIL, EXIT, BREAK, CONTINUE) or a statement: an assignment
// "left = right" or a path whose value is output. Control words and runs are
// in T_cmdlnControl.cpp, statements and paths in T_cmdlnPaths.cpp, calls in
// T_cmdlnCalls.cpp.

class TConditionCache;
class TFlowInfo;
struct TPropertyInfo;

/// The framework messages of the interpreter.
namespace ScriptMessage {
/// Runs the next line of a message-driven (smart mode) run.
constexpr qint32 NextLine = 23;
} // namespace ScriptMessage

/// An element variable of a script: a reference that also keeps the class
/// named in its declaration (aClassName).
class TElementVar : public TPointerElement
{
    NEXOR_CLASS(TElementVar)
public:
    TElementVar() = default;
};

class TCommandLine : public TTool
{
    NEXOR_CLASS(TCommandLine)
public:
    /// The active element is the world; Iteration is -1.
    TCommandLine();
    ~TCommandLine() override;

    /// A single line run instead of the loaded lines; also the line being run.
    [[nodiscard]] const QString &Line() const { return mLine; }
    void SetLine(const QString &value) { mLine = value; }
    /// Appends a line to the loaded lines.
    void SetNextLine(const QString &value) { mRadky.append(value); }
    /// The folder put in front of FileName; a trailing separator is added.
    [[nodiscard]] const QString &ActualDirectory() const { return mActualDirectory; }
    void SetActualDirectory(const QString &value);
    /// The script file, read when the tool runs; writing clears Line and the loaded lines.
    [[nodiscard]] const QString &FileName() const { return mFileName; }
    void SetFileName(const QString &value);

    /// Global variables: a TSortedEntity "VAR:", created on first use as a
    /// child. Writing shares another interpreter's (the own one is freed).
    [[nodiscard]] TOwnerEntity *Vars();
    void SetVars(TOwnerEntity *value);
    /// Local variables in declaration order ("LOCVAR:", created on first use).
    [[nodiscard]] TOwnerEntity *LocalVars();
    /// Whether declarations go to LocalVars (script functions).
    [[nodiscard]] bool LocVar() const { return mLocVar; }
    void SetLocVar(bool value) { mLocVar = value; }
    /// Script functions: a TSortedEntity "FUNC:", created on first use; writing shares.
    [[nodiscard]] TOwnerEntity *Functions();
    void SetFunctions(TOwnerEntity *value);
    /// The stack of open blocks ("Flow_Infos").
    [[nodiscard]] TOwnerEntity *FlowInfos();
    [[nodiscard]] TTypeElement *ActualVar() const;
    [[nodiscard]] TCommandLine *ActualFunction() const;
    /// The innermost open block; nil when none is open.
    [[nodiscard]] TFlowInfo *LastFlowInfo();
    /// Errors go into the output ("ERROR <code>: <text>") instead of message boxes.
    [[nodiscard]] bool ByDDE() const { return mByDDE; }
    void SetByDDE(bool value) { mByDDE = value; }
    /// The loaded lines run one per posted message NextLine.
    [[nodiscard]] bool SmartMode() const { return mSmartMode; }
    void SetSmartMode(bool value) { mSmartMode = value; }
    /// Call depth of a script function; -1 when it is not running.
    [[nodiscard]] qint32 Iteration() const { return mIteration; }
    /// Copies of a script function for nested calls ("ICopies").
    [[nodiscard]] TOwnerEntity *IterationCopies();
    /// The copy that runs the current call: the function itself at depth 0 or less.
    [[nodiscard]] TCommandLine *LastIterationCopy();

    /// The start of every path: the world at creation.
    [[nodiscard]] TElement *AktivniPrvek() const;
    void NastavAktivniPrvek(TElement *element);
    /// The loaded lines.
    [[nodiscard]] QStringList &Radky() { return mRadky; }
    /// The output lines of the last statement.
    [[nodiscard]] const QStringList &Vystup() const { return mVystup; }
    /// The first output line; empty when there is none.
    [[nodiscard]] QString PrvniVystup() const;

    /// Runs Line, else the loaded lines, else the file ActualDirectory + FileName.
    void Execute() override;
    /// Smart mode: runs the next non-empty loaded line and posts NextLine
    /// again; after the last line posts code 3 to the main tool.
    virtual void RunNextLine();
    /// Code NextLine that the tool left unhandled runs RunNextLine.
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    /// 0: "FileName", 1: "ActualDirectory".
    [[nodiscard]] QString GetArgumentName(int index) override;
    /// A given input also becomes the active element.
    void SetInput(TElement *element) override;
    /// Not while a run is going.
    [[nodiscard]] bool MayClose() override;

    /// Restricted mode for scripts from data folders (cursor rules, macros):
    /// classes registered as trusted-only cannot be created, run or called,
    /// CALL and INCLUDE open only files inside `allowedFolders` (the program
    /// folder and the management-set folder), and the run and everything it
    /// runs reach properties in an untrusted scope (TUntrustedScope:
    /// trusted-only properties refused, instances of trusted-only classes
    /// read-only). Every interpreter the run starts or creates inherits it;
    /// it cannot be switched off.
    void Restrict(const QStringList &allowedFolders);
    [[nodiscard]] bool Restricted() const { return mRestricted; }

private:
    // Runs (T_cmdln.cpp).
    void RunLoadedLines();
    /// Reads the script file; false (reported with code 1) when it is missing.
    bool LoadFile();
    /// Lets pending window events run, at most every few tens of milliseconds.
    void YieldToEvents();
    /// With ByDDE an output line "ERROR <code>: <text>", else a message box.
    void Report(int code, const QString &text);
    /// A run error (code 2) with the file, the line number and the line.
    void ReportRunError(const std::exception &error);
    /// Hands the restricted mode on to an interpreter the run starts or creates.
    void Confine(TElement *element) const;
    /// Raises when a restricted run may not use the class.
    void CheckClass(const TElementClass &cls) const;
    /// Runs a tool the script started (DOIT, a tool call, a script
    /// function, CALL, INCLUDE); an interpreter among them runs one call
    /// level deeper than this run, and beyond MaxCallDepth the chain ends.
    void RunNested(TTool &tool);
    /// The real path of a script file; raises when a restricted run may not open it.
    [[nodiscard]] QString ScriptPath(const QString &fileName) const;

    // Control words (T_cmdlnControl.cpp).
    /// Advances `index` past the line, or jumps; true when the line is to be
    /// run as a statement. Removes a "//" comment from `line`.
    bool PreProcess(QString &line, int &index);
    /// Reports a control-word error (code 0) and ends the run after the line.
    void ControlError(const QString &text);
    [[nodiscard]] QString Location() const;
    TFlowInfo *PushBlock(int type, int status);
    void PopBlock();
    /// Inside a skipping block a new block is a shadow that collects its line.
    bool OpenShadowBlock(int type, const QString &line);
    void Collect(TFlowInfo *block, const QString &line);
    void DefineFunction(const QString &line, int wordEnd);
    void OpenIf(const QString &line, int wordEnd);
    void OpenFor(const QString &line, int wordEnd, int nextLine);
    void CloseBlock(const QString &line, int &index);
    void CloseRepeat(const QString &line, int wordEnd, int &index);
    void LeaveLoop(const QString &line, bool continueLoop);
    void NextForIteration(TFlowInfo &block, int &index);

    // Variables and conditions (T_cmdlnVars.cpp).
    /// The variable of that name (LocalVars first when LocVar); becomes ActualVar.
    TTypeElement *FindVariable(const QString &name);
    /// Names the variable in upper case and adds it to LocalVars or Vars; becomes ActualVar.
    void AddVariable(TTypeElement *variable, const QString &name);
    /// The condition of IF, WHILE and UNTIL on the active element.
    [[nodiscard]] bool Condition(const QString &text);

    // Statements, paths and calls (T_cmdlnPaths.cpp, T_cmdlnCalls.cpp).
    void RunStatement(const QString &line);
    void Assign(const QString &line, bool activeElement, TPropertyInfo &left, const TPropertyInfo &right);
    void EvaluatePath(const QString &text, TPropertyInfo &result);
    /// The value of a "{...}" path: the expression's result as text, "0" when there is none.
    [[nodiscard]] QString Expression(const QString &text);
    /// WORLD and ACTIVEELEMENT as the first token of a path; false for other tokens.
    bool StartElement(const QString &token, TPropertyInfo &result) const;
    /// A token before ".".
    void Step(const QString &token, bool first, TPropertyInfo &result);
    /// The token at the end of the path.
    void EndOfPath(const QString &token, bool first, TPropertyInfo &result);
    /// "name:TYPE".
    void Declare(const QString &name, const QString &typeWord, TPropertyInfo &result);
    [[nodiscard]] QString ValueText(const TPropertyInfo &result);
    void Output(const TPropertyInfo &result);
    /// Runs the call word; gives the position after the call's ")".
    int Call(const QString &word, const QString &text, int open, TPropertyInfo &result);
    void CallFunction(TCommandLine &function, const QStringList &arguments, TPropertyInfo &result);
    void CallTool(const TElementClass &cls, const QStringList &arguments, TPropertyInfo &result);
    /// Sets named arguments on this interpreter; positional ones go to `positional`.
    template <class F> void PassArguments(const QStringList &arguments, F positional);
    void RunScriptFile(const QString &fileName, bool shareVariables);
    /// Raises unless FREE or FREEALL may free `element`: never the world,
    /// a running interpreter or an element that holds this one.
    void CheckFreeable(TElement *element, int position);
    /// The copy of this script function for depth Iteration.
    TCommandLine *AddIterationCopy();

    QString mLine;
    QString mActualDirectory;
    QString mFileName;
    QStringList mRadky;
    QStringList mVystup;
    TWeakElement mAktivniPrvek;
    TWeakElement mVars;
    TWeakElement mLocalVars;
    TWeakElement mFunctions;
    TWeakElement mFlowInfos;
    TWeakElement mIterationCopies;
    TWeakElement mActualVar;
    TWeakElement mActualFunction;
    bool mLocVar = false;
    bool mByDDE = false;
    bool mSmartMode = false;
    bool mCommentBlock = false;
    bool mRunning = false;
    qint32 mIteration = -1;
    int mLineIndex = 0;
    /// How many runs of scripts called this run: 0 unless a script started it.
    int mCallDepth = 0;
    bool mRestricted = false;
    QStringList mAllowedFolders;
    QElapsedTimer mSinceEvents;
    std::unique_ptr<TConditionCache> mConditions;
    /// What the cached conditions saw of the variable containers.
    struct TVariablesSeen
    {
        qint32 vars = 0, varsCount = -1, varsChanges = -1, localVars = 0, localCount = -1;
        bool operator==(const TVariablesSeen &) const = default;
    } mVariablesSeen;
};
