#pragma once

#include "framework/elements/ElementsMessages.h"

// Tools: elements that perform one operation on an input element and leave
// the result in an output element; technologies: tools made of tools.
// Tools report progress through framework messages to the main tool.

class TToolModel;

/// The container of a tool's parameter elements.
class TParameters : public TOwnerEntity
{
    NEXOR_CLASS(TParameters)
public:
    TParameters() = default;
};

/// A technology's list of child tools; messages to it go on to the technology.
class TTools : public TEnvelopeEntity
{
    NEXOR_CLASS(TTools)
public:
    TTools() = default;
};

class TToolProperties : public TOwnerElement
{
    NEXOR_CLASS(TToolProperties)
public:
    TToolProperties() = default;
};

/// The framework message codes that tools send and handle.
namespace ToolMessage {
constexpr qint32 ToolHook = 0;
constexpr qint32 FreeRequest = 1;
constexpr qint32 CloseRequest = 2;
constexpr qint32 SenderFinished = 3;
constexpr qint32 ProtocolText = 8;
constexpr qint32 ProgressBegin = 10;
constexpr qint32 ProgressPosition = 11;
constexpr qint32 ProgressMaximum = 12;
constexpr qint32 ProgressEnd = 13;
constexpr qint32 ProgressText = 14;
constexpr qint32 ActivityReport = 30;
/// A device's report (the tile count), which no program acts on.
constexpr qint32 DeviceReport = 47;
} // namespace ToolMessage

/// A progress report of a tool.
class TProgressMessage : public TNexorMessage
{
    NEXOR_CLASS(TProgressMessage)
public:
    TProgressMessage() = default;
    TProgressMessage(qint32 code, TElement *sender);

    [[nodiscard]] const QString &ProcessName() const { return mProcessName; }
    void SetProcessName(const QString &value) { mProcessName = value; }
    [[nodiscard]] qint32 MinProgress() const { return mMinProgress; }
    void SetMinProgress(qint32 value) { mMinProgress = value; }
    [[nodiscard]] qint32 MaxProgress() const { return mMaxProgress; }
    void SetMaxProgress(qint32 value) { mMaxProgress = value; }
    [[nodiscard]] qint32 Progress() const { return mProgress; }
    void SetProgress(qint32 value) { mProgress = value; }

private:
    QString mProcessName;
    qint32 mMinProgress = 0;
    qint32 mMaxProgress = 0;
    qint32 mProgress = 0;
};

class TTool : public TOwnerEntity
{
    NEXOR_CLASS(TTool)
public:
    /// The bits of the flag word.
    enum TFlag : quint32 {
        Open = 1,
        BusyFlag = 2,
        BreakFlag = 4,
        SecondBreakFlag = 8,
        InProgressFlag = 32,
        NoProgressFlag = 64,
        IdleFlag = 128,
        ZeroActivityFlag = 256,
        HighActivityFlag = 512,
    };

    TTool() = default;
    /// Ends an open progress report.
    ~TTool() override;

    [[nodiscard]] TElement *Input() const { return mInput.Get(); }
    virtual void SetInput(TElement *element);
    [[nodiscard]] TElement *Output() const { return mOutput.Get(); }
    virtual void SetOutput(TElement *element);

    /// The parameters child, created on first use.
    [[nodiscard]] virtual TParameters *GetParameters();
    /// The parameters held before go through FreeElement; the new ones are appended.
    virtual void SetParameters(TParameters *parameters);
    /// The parameter aliased or named `name`; nil when none.
    [[nodiscard]] virtual TElement *GetParameter(const QString &name);
    virtual void SetParameter(const QString &name, TElement *element);
    /// Stores the element as a parameter under its own name.
    void SetNextParameter(TElement *element);
    void AddParameterElement(TElement *element);
    void FreeParameterElement(TElement *element);

    [[nodiscard]] bool HasFlag(quint32 flag) const { return (mFlags & flag) != 0; }
    void SetFlag(quint32 flag, bool on);
    [[nodiscard]] bool IsOpen() const { return HasFlag(Open); }
    [[nodiscard]] bool Busy() const { return HasFlag(BusyFlag); }
    void SetBusy(bool value) { SetFlag(BusyFlag, value); }
    [[nodiscard]] bool Idle() const { return HasFlag(IdleFlag); }
    void SetIdle(bool value) { SetFlag(IdleFlag, value); }
    [[nodiscard]] bool InProgress() const { return HasFlag(InProgressFlag); }
    void SetInProgress(bool value) { SetFlag(InProgressFlag, value); }
    /// True when either break bit is set.
    [[nodiscard]] bool BreakWork() const { return HasFlag(BreakFlag | SecondBreakFlag); }
    /// Sets the first break bit, or clears both.
    virtual void SetBreakWork(bool value);
    [[nodiscard]] bool ZeroActivity() const { return HasFlag(ZeroActivityFlag); }
    void SetZeroActivity(bool value) { SetFlag(ZeroActivityFlag, value); }
    [[nodiscard]] bool HighActivity() const { return HasFlag(HighActivityFlag); }
    /// Clearing it while deactivated posts the activity report (code 30).
    void SetHighActivity(bool value);
    [[nodiscard]] bool NoProgress() const { return HasFlag(NoProgressFlag); }
    void SetNoProgress(bool value) { SetFlag(NoProgressFlag, value); }
    [[nodiscard]] bool DynamicTool() const { return mDynamicTool; }
    void SetDynamicTool(bool value) { mDynamicTool = value; }
    [[nodiscard]] bool Client() const { return mClient; }
    void SetClient(bool value) { mClient = value; }
    [[nodiscard]] qint32 Error() const { return mError; }
    void SetError(qint32 value) { mError = value; }

    /// The first TToolModel child; nil when none.
    [[nodiscard]] TToolModel *SelfModel();
    /// The model held before goes through FreeElement; the new one is appended.
    void SetSelfModel(TToolModel *model);

    /// Runs the tool; the base sets the open flag.
    virtual void Execute();
    [[nodiscard]] virtual bool MayClose();
    /// Sets ZeroActivity; answers whether the tool may be deactivated.
    virtual bool Deactivate();
    virtual void Reactivate();
    /// Configures the tool from SelfModel; a tool without model reports it (code 8).
    virtual void ApplyModel();
    virtual void CreateModelTools();
    virtual void FreeModelTools();
    /// Writes the current property values back into SelfModel's property models.
    virtual void UpdateModel();
    virtual void HandleMessageZero(TNexorMessage &message, bool &handled);
    /// When MayClose: clears the open flag and asks the owners to free the tool (code 1).
    virtual void CloseTool();
    virtual void HandleFreeRequest(TNexorMessage &message, bool &handled);
    virtual void HandleMessageThree(TNexorMessage &message, bool &handled);
    /// The property name of positional argument `index`; empty when none.
    [[nodiscard]] virtual QString GetArgumentName(int index);
    void SetArgument(int index, const QString &text);

    /// Codes 0 to 3 go to the hooks above, when nothing handled the message before.
    void HandleMessage(TNexorMessage &message, bool &handled) override;

    /// Progress reports to the main tool; nothing with NoProgress or outside the main thread.
    void BeginProgress(const QString &processName, qint32 min, qint32 max);
    void ReportProgress(qint32 position);
    void ReportProgressText(const QString &text);
    void EndProgress();

private:
    quint32 mFlags = 0;
    qint32 mError = 0;
    bool mDynamicTool = false;
    bool mClient = false;
    TWeakElement mInput;
    TWeakElement mOutput;
};

/// A tool with a text result.
class TResultTool : public TTool
{
    NEXOR_CLASS(TResultTool)
public:
    TResultTool() = default;
    [[nodiscard]] const QString &Result() const { return mResult; }
    void SetResult(const QString &value) { mResult = value; }

private:
    QString mResult;
};

/// A tool with a Boolean result.
class TBooleanTool : public TTool
{
    NEXOR_CLASS(TBooleanTool)
public:
    TBooleanTool() = default;
    [[nodiscard]] bool Result() const { return mResult; }
    void SetResult(bool value) { mResult = value; }

private:
    bool mResult = false;
};

/// A tool made of tools: keeps them in its TTools child, creates them from
/// tool models and frees a tool that asks to be closed.
class TTechnology : public TTool
{
    NEXOR_CLASS(TTechnology)
public:
    TTechnology() = default;

    /// The tool list, created on first use.
    [[nodiscard]] TTools *Tools();
    [[nodiscard]] int ToolCount();
    /// The tool at `index`; nil outside the list or for a child that is no tool.
    [[nodiscard]] TTool *ToolAt(int index);

    /// The tool at the active index; nil when there is none.
    [[nodiscard]] virtual TTool *GetActiveTool();
    [[nodiscard]] virtual int GetActiveIndex();
    virtual void SetActiveTool(TTool *tool);
    /// -1 when the index is negative or not below the number of tools.
    virtual void SetActiveIndex(int index);
    virtual void SetToolToAdd(TTool *tool);
    virtual void AddTool(TTool *tool);
    /// A tool of the model's class, named, configured and appended; nil
    /// (reported as code 8) when the class is unknown or no tool.
    virtual TTool *CreateToolByModel(TToolModel *model);
    virtual TElement *AddNewTool(const QString &className, const QString &name);
    virtual void InsertTool(int index, TTool *tool);
    virtual void SetToolToRemove(TTool *tool);
    virtual void FreeTool(TTool *tool);
    void SetNewToolByModel(TToolModel *model) { CreateToolByModel(model); }

    [[nodiscard]] bool MayClose() override;
    bool Deactivate() override;
    void Reactivate() override;
    void ApplyModel() override;
    void CreateModelTools() override;
    void FreeModelTools() override;
    void UpdateModel() override;
    /// Frees the sending tool from the tool list.
    void HandleFreeRequest(TNexorMessage &message, bool &handled) override;

private:
    int mActiveIndex = 0;
};

/// Runs its tools in order, each on the previous one's output.
class TSeqTechnology : public TTechnology
{
    NEXOR_CLASS(TSeqTechnology)
public:
    TSeqTechnology() = default;
    void Execute() override;
};

/// Runs the tool at SelIndex, or ElseTool when there is none.
class TSelectTechnology : public TTechnology
{
    NEXOR_CLASS(TSelectTechnology)
public:
    TSelectTechnology() = default;
    void Execute() override;
    [[nodiscard]] qint32 SelIndex() const { return mSelIndex; }
    void SetSelIndex(qint32 value) { mSelIndex = value; }
    [[nodiscard]] TTool *ElseTool() const;
    /// Stores and appends a tool; nil is ignored.
    void SetElseTool(TTool *tool);

private:
    qint32 mSelIndex = 0;
    TWeakElement mElseTool;
};
