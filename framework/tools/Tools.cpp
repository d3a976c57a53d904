#include "framework/tools/Tools.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/tools/e_ToolModel.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool OnMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

/// Applies every link of a property model's "LINKS" list, in order.
void ApplyLinksOf(TPropertyModel &model)
{
    if (model.NoLinks())
        return;
    TOwnerEntity *links = model.Links();
    for (int i = 0; i < links->GetCount(); ++i) {
        TElement *link = links->GetElement(i);
        if (link && link->InheritsFrom(TModelLink::StaticClass()))
            ApplyModelLink(*static_cast<TModelLink *>(link));
    }
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TParameters, TOwnerEntity, "Tools")

void TParameters::DeclareProperties(TPropertyBuilder<TParameters> &) {}

NEXOR_IMPLEMENT_CLASS(TTools, TEnvelopeEntity, "Tools")

void TTools::DeclareProperties(TPropertyBuilder<TTools> &) {}

NEXOR_IMPLEMENT_CLASS(TToolProperties, TOwnerElement, "Tools")

void TToolProperties::DeclareProperties(TPropertyBuilder<TToolProperties> &) {}

// ----------------------------------------------------------- TProgressMessage

NEXOR_IMPLEMENT_CLASS(TProgressMessage, TNexorMessage, "Tools")

void TProgressMessage::DeclareProperties(TPropertyBuilder<TProgressMessage> &p)
{
    using M = TProgressMessage;
    p.String("ProcessName", &M::ProcessName, &M::SetProcessName);
    p.Integer("MinProgress", &M::MinProgress, &M::SetMinProgress);
    p.Integer("MaxProgress", &M::MaxProgress, &M::SetMaxProgress);
    p.Integer("Progress", &M::Progress, &M::SetProgress);
}

TProgressMessage::TProgressMessage(qint32 code, TElement *sender)
    : TNexorMessage(code, sender, nullptr, nullptr)
{
}

// ---------------------------------------------------------------------- TTool

NEXOR_IMPLEMENT_CLASS(TTool, TOwnerEntity, "Tools")

void TTool::DeclareProperties(TPropertyBuilder<TTool> &p)
{
    p.Element<TElement>("Input", &TTool::Input, &TTool::SetInput).NotStored();
    p.Element<TElement>("Output", &TTool::Output, &TTool::SetOutput).NotStored();
    p.Boolean("Busy", &TTool::Busy, &TTool::SetBusy).NotStored();
    p.Boolean("Idle", &TTool::Idle, &TTool::SetIdle).NotStored();
    p.Boolean("InProgress", &TTool::InProgress, &TTool::SetInProgress).NotStored();
    p.Boolean("BreakWork", &TTool::BreakWork, &TTool::SetBreakWork).NotStored();
    p.Boolean("ZeroActivity", &TTool::ZeroActivity, &TTool::SetZeroActivity);
    p.Boolean("HighActivity", &TTool::HighActivity, &TTool::SetHighActivity);
    p.Boolean("DynamicTool", &TTool::DynamicTool, &TTool::SetDynamicTool);
    p.Boolean("NoProgress", &TTool::NoProgress, &TTool::SetNoProgress);
    p.Boolean("Client", &TTool::Client, &TTool::SetClient);
    p.Element<TToolModel>("SelfModel", &TTool::SelfModel, &TTool::SetSelfModel).NotStored();
    p.Integer("Error", &TTool::Error, &TTool::SetError).NotStored();
    p.Element<TElement>("NextParameter", nullptr, &TTool::SetNextParameter).NotStored();
}

TTool::~TTool()
{
    // No event processing here: a handler could reach the half-destroyed tool.
    if (InProgress()) {
        (new TNexorMessage(ToolMessage::ProgressEnd, this, nullptr, nullptr))->Post();
        SetInProgress(false);
    }
}

void TTool::SetInput(TElement *element)
{
    mInput = element;
}

void TTool::SetOutput(TElement *element)
{
    mOutput = element;
}

TParameters *TTool::GetParameters()
{
    if (TElement *found = FindElementByClass(TParameters::StaticClass()))
        return static_cast<TParameters *>(found);
    auto *parameters = new TParameters;
    SetNextElement(parameters);
    return parameters;
}

void TTool::SetParameters(TParameters *parameters)
{
    TElement *old = FindElementByClass(TParameters::StaticClass());
    if (old == parameters)
        return;
    FreeElement(old);
    SetNextElement(parameters);
}

TElement *TTool::GetParameter(const QString &name)
{
    return FindAliasedElement(*GetParameters(), name);
}

void TTool::SetParameter(const QString &name, TElement *element)
{
    SetAliasedElement(*GetParameters(), name, element);
}

void TTool::SetNextParameter(TElement *element)
{
    if (element)
        SetParameter(element->GetName(), element);
}

void TTool::AddParameterElement(TElement *element)
{
    GetParameters()->SetNextElement(element);
}

void TTool::FreeParameterElement(TElement *element)
{
    GetParameters()->FreeElement(element);
}

void TTool::SetFlag(quint32 flag, bool on)
{
    mFlags = on ? (mFlags | flag) : (mFlags & ~flag);
}

void TTool::SetBreakWork(bool value)
{
    if (value)
        SetFlag(BreakFlag, true);
    else
        SetFlag(BreakFlag | SecondBreakFlag, false);
}

void TTool::SetHighActivity(bool value)
{
    SetFlag(HighActivityFlag, value);
    if (!value && ZeroActivity())
        PostMessageTo(ToolMessage::ActivityReport, nullptr, nullptr);
}

TToolModel *TTool::SelfModel()
{
    TElement *model = FindElementByClass(TToolModel::StaticClass());
    return static_cast<TToolModel *>(model);
}

void TTool::SetSelfModel(TToolModel *model)
{
    TToolModel *old = SelfModel();
    if (old == model)
        return;
    FreeElement(old);
    SetNextElement(model);
}

void TTool::Execute()
{
    SetFlag(Open, true);
}

bool TTool::MayClose()
{
    return true;
}

bool TTool::Deactivate()
{
    SetZeroActivity(true);
    return !HighActivity();
}

void TTool::Reactivate()
{
    SetZeroActivity(false);
}

void TTool::ApplyModel()
{
    TToolModel *model = SelfModel();
    if (!model) {
        PostTextMessage(ToolMessage::ProtocolText,
                        QStringLiteral("Tool: ") + GetName() + QStringLiteral(" class: ") + ClassName()
                            + QStringLiteral(" Has no model!"),
                        nullptr);
        return;
    }
    mDynamicTool = model->DynamicTool();
    if (!model->NoModelProperties()) {
        TModelProperties *properties = model->ModelProperties();
        for (int i = 0; i < properties->GetCount(); ++i) {
            TElement *item = properties->GetElement(i);
            if (!item || !item->InheritsFrom(TPropertyModel::StaticClass()))
                continue;
            auto *property = static_cast<TPropertyModel *>(item);
            if (!property->LinkOnly())
                SetPropertyAsString(property->GetName(), property->Value());
            ApplyLinksOf(*property);
        }
    }
    ApplyLinksOf(*model);
}

void TTool::CreateModelTools() {}

void TTool::FreeModelTools() {}

void TTool::UpdateModel()
{
    TToolModel *model = SelfModel();
    if (!model || model->NoModelProperties())
        return;
    TModelProperties *properties = model->ModelProperties();
    for (int i = 0; i < properties->GetCount(); ++i) {
        TElement *item = properties->GetElement(i);
        if (item && item->InheritsFrom(TPropertyModel::StaticClass()))
            static_cast<TPropertyModel *>(item)->SetValue(GetPropertyAsString(item->GetName()));
    }
}

void TTool::HandleMessageZero(TNexorMessage &, bool &) {}

void TTool::CloseTool()
{
    if (!MayClose())
        return;
    SetFlag(Open, false);
    PostToOwners(ToolMessage::FreeRequest, nullptr);
}

void TTool::HandleFreeRequest(TNexorMessage &, bool &) {}

void TTool::HandleMessageThree(TNexorMessage &, bool &) {}

QString TTool::GetArgumentName(int)
{
    return {};
}

void TTool::SetArgument(int index, const QString &text)
{
    const QString name = GetArgumentName(index);
    if (!name.isEmpty())
        SetPropertyAsString(name, text);
}

void TTool::HandleMessage(TNexorMessage &message, bool &handled)
{
    handled = false;
    TOwnerEntity::HandleMessage(message, handled);
    if (handled)
        return;
    switch (message.Message()) {
    case ToolMessage::ToolHook:
        HandleMessageZero(message, handled);
        break;
    case ToolMessage::FreeRequest:
        HandleFreeRequest(message, handled);
        break;
    case ToolMessage::CloseRequest:
        CloseTool();
        break;
    case ToolMessage::SenderFinished:
        HandleMessageThree(message, handled);
        break;
    default:
        break;
    }
}

void TTool::BeginProgress(const QString &processName, qint32 min, qint32 max)
{
    if (NoProgress() || !OnMainThread())
        return;
    auto *message = new TProgressMessage(ToolMessage::ProgressBegin, this);
    message->SetProcessName(processName);
    message->SetMinProgress(min);
    message->SetMaxProgress(max);
    message->Post();
    SetInProgress(true);
    platform::ui::interaction().processEvents();
}

void TTool::ReportProgress(qint32 position)
{
    if (!InProgress())
        return;
    auto *message = new TProgressMessage(ToolMessage::ProgressPosition, this);
    message->SetProgress(position);
    message->Post();
}

void TTool::ReportProgressText(const QString &text)
{
    if (InProgress())
        PostTextMessage(ToolMessage::ProgressText, text, nullptr);
}

void TTool::EndProgress()
{
    if (!InProgress())
        return;
    PostMessageTo(ToolMessage::ProgressEnd, nullptr, nullptr);
    SetInProgress(false);
    platform::ui::interaction().processEvents();
}

// ------------------------------------------------------ result tools

NEXOR_IMPLEMENT_CLASS(TResultTool, TTool, "Tools")

void TResultTool::DeclareProperties(TPropertyBuilder<TResultTool> &p)
{
    p.String("Result", &TResultTool::Result, &TResultTool::SetResult).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TBooleanTool, TTool, "Tools")

void TBooleanTool::DeclareProperties(TPropertyBuilder<TBooleanTool> &p)
{
    p.Boolean("Result", &TBooleanTool::Result, &TBooleanTool::SetResult).NotStored();
}
