/*
 * Groups tools so that they run as one tool. The children sit in a TTools child, and the loops
 * reach them through ToolCount and ToolAt, which do not create that list. Tools are added directly
 * or built from models: ApplyModel leads to CreateModelTools and on to CreateToolByModel, which
 * calls ApplyModel on the new tool, so nested technologies build their own tools in turn.
 * TSeqTechnology hands each output on as the next input, while TSelectTechnology runs one chosen
 * tool.
 */
#include "framework/tools/Tools.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/tools/e_ToolModel.h"

// ---------------------------------------------------------------- TTechnology

NEXOR_IMPLEMENT_CLASS(TTechnology, TTool, "Tools")

void TTechnology::DeclareProperties(TPropertyBuilder<TTechnology> &p)
{
    using T = TTechnology;
    p.Element<TTool>("ActiveTool", &T::GetActiveTool, &T::SetActiveTool).NotStored();
    // This property and the three below have no getter: assigning an element to one runs the add,
    // create, free or remove.
    p.Element<TTool>("ToolToAdd", nullptr, &T::SetToolToAdd).NotStored();
    p.Element<TToolModel>("NewToolByModel", nullptr, &T::SetNewToolByModel).NotStored();
    p.Element<TTool>("ToolToFree", nullptr, &T::FreeTool).NotStored();
    p.Element<TTool>("ToolToRemove", nullptr, &T::SetToolToRemove).NotStored();
}

TTools *TTechnology::Tools()
{
    if (TElement *found = FindElementByClass(TTools::StaticClass()))
        return static_cast<TTools *>(found);
    auto *tools = new TTools;
    SetNextElement(tools);
    return tools;
}

int TTechnology::ToolCount()
{
    // Searches directly because Tools() would add an empty list merely to count it.
    TElement *tools = FindElementByClass(TTools::StaticClass());
    return tools ? static_cast<TTools *>(tools)->GetCount() : 0;
}

TTool *TTechnology::ToolAt(int index)
{
    if (index < 0 || index >= ToolCount())
        return nullptr;
    TElement *tool = Tools()->GetElement(index);
    return tool && tool->InheritsFrom(TTool::StaticClass()) ? static_cast<TTool *>(tool) : nullptr;
}

TTool *TTechnology::GetActiveTool()
{
    // The active tool is kept as a position and looked up on each call, so after a change to the
    // list the same index may mean another tool.
    return ToolAt(mActiveIndex);
}

int TTechnology::GetActiveIndex()
{
    return mActiveIndex;
}

void TTechnology::SetActiveTool(TTool *tool)
{
    // The count is tested first so that an empty technology gets no list here; -1 means no active
    // tool.
    SetActiveIndex(tool && ToolCount() > 0 ? Tools()->IndexOfElement(tool) : -1);
}

void TTechnology::SetActiveIndex(int index)
{
    mActiveIndex = index >= 0 && index < ToolCount() ? index : -1;
}

void TTechnology::SetToolToAdd(TTool *tool)
{
    AddTool(tool);
}

void TTechnology::AddTool(TTool *tool)
{
    Tools()->SetNextElement(tool);
}

TTool *TTechnology::CreateToolByModel(TToolModel *model)
{
    if (!model || model->ElementClassName().isEmpty())
        return nullptr;
    const QString className = model->ElementClassName();
    const TElementClass *cls = FindElementClass(className);
    if (!cls || !cls->CanCreate()) {
        PostTextMessage(ToolMessage::ProtocolText, QStringLiteral("Unknown class: ") + className, nullptr);
        return nullptr;
    }
    if (!cls->InheritsFrom(TTool::StaticClass())) {
        PostTextMessage(ToolMessage::ProtocolText, QStringLiteral("Class: ") + className + QStringLiteral(" is not a Tool"),
                        nullptr);
        return nullptr;
    }
    auto *tool = static_cast<TTool *>(cls->Create());
    tool->SetName(model->GetName());
    AddTool(tool);
    // The model can name a property of this technology that is to refer to the new tool; it is
    // passed as a handle.
    if (!model->AttachToPropertyName().isEmpty())
        SetPropertyAsInteger(model->AttachToPropertyName(), ElementHandle(tool));
    // Must precede ApplyModel, which configures the tool from SelfModel.
    tool->SetSelfModel(model);
    tool->ApplyModel();
    return tool;
}

TElement *TTechnology::AddNewTool(const QString &className, const QString &name)
{
    return Tools()->AddNewElement(className, name);
}

void TTechnology::InsertTool(int index, TTool *tool)
{
    Tools()->InsertElement(index, tool);
}

void TTechnology::SetToolToRemove(TTool *tool)
{
    Tools()->SetElementToRemove(tool);
}

void TTechnology::FreeTool(TTool *tool)
{
    Tools()->FreeElement(tool);
}

bool TTechnology::MayClose()
{
    for (int i = 0; i < ToolCount(); ++i) {
        TTool *tool = ToolAt(i);
        if (tool && !tool->MayClose())
            return false;
    }
    return true;
}

bool TTechnology::Deactivate()
{
    bool all = TTool::Deactivate();
    for (int i = 0; i < ToolCount(); ++i) {
        // The call stands left of && so that each tool is deactivated even after an earlier one
        // has answered false.
        if (TTool *tool = ToolAt(i))
            all = tool->Deactivate() && all;
    }
    return all;
}

void TTechnology::Reactivate()
{
    TTool::Reactivate();
    for (int i = 0; i < ToolCount(); ++i) {
        if (TTool *tool = ToolAt(i))
            tool->Reactivate();
    }
}

void TTechnology::ApplyModel()
{
    TTool::ApplyModel();
    // A dynamic technology gets no tools from its model at this point.
    if (!DynamicTool())
        CreateModelTools();
}

void TTechnology::CreateModelTools()
{
    TToolModel *model = SelfModel();
    if (!model || model->NoModelTools())
        return;
    TOwnerEntity *models = model->ModelTools();
    for (int i = 0; i < models->GetCount(); ++i) {
        TElement *item = models->GetElement(i);
        if (item && item->InheritsFrom(TToolModel::StaticClass()))
            CreateToolByModel(static_cast<TToolModel *>(item));
    }
}

void TTechnology::FreeModelTools()
{
    // Must come first: the values to be written back live in the tools that FreeAll removes.
    UpdateModel();
    if (ToolCount() > 0)
        Tools()->FreeAll();
}

void TTechnology::UpdateModel()
{
    TTool::UpdateModel();
    for (int i = 0; i < ToolCount(); ++i) {
        if (TTool *tool = ToolAt(i))
            tool->UpdateModel();
    }
}

void TTechnology::HandleFreeRequest(TNexorMessage &message, bool &handled)
{
    TElement *sender = message.Sender();
    if (sender && sender->InheritsFrom(TTool::StaticClass()))
        FreeTool(static_cast<TTool *>(sender));
    // Set even when the sender is no tool, so the request ends at this technology.
    handled = true;
}

// ------------------------------------------------------------- TSeqTechnology

NEXOR_IMPLEMENT_CLASS(TSeqTechnology, TTechnology, "Tools")

void TSeqTechnology::DeclareProperties(TPropertyBuilder<TSeqTechnology> &) {}

void TSeqTechnology::Execute()
{
    SetFlag(Open, true);
    if (GetCount() == 0)
        return;
    const int count = ToolCount();
    for (int i = 0; i < count; ++i) {
        // Makes GetActiveTool answer the running step; after the run the last index stays active.
        SetActiveIndex(i);
        TTool *tool = ToolAt(i);
        if (!tool)
            continue;
        CheckUntrustedRun(*tool);
        // All steps share one parameter set.
        tool->SetParameters(GetParameters());
        tool->SetInput(Input());
        tool->Execute();
        SetOutput(tool->Output());
        // The technology's own input carries the chain. With input X and two tools giving Y and
        // then Z, the second tool receives Y, and Input and Output both end as Z, so set Input
        // again before another run.
        SetInput(Output());
    }
}

// ---------------------------------------------------------- TSelectTechnology

NEXOR_IMPLEMENT_CLASS(TSelectTechnology, TTechnology, "Tools")

void TSelectTechnology::DeclareProperties(TPropertyBuilder<TSelectTechnology> &p)
{
    using T = TSelectTechnology;
    p.Integer("SelIndex", &T::SelIndex, &T::SetSelIndex);
    p.Element<TTool>("ElseTool", &T::ElseTool, &T::SetElseTool);
}

TTool *TSelectTechnology::ElseTool() const
{
    return static_cast<TTool *>(mElseTool.Get());
}

void TSelectTechnology::SetElseTool(TTool *tool)
{
    if (!tool)
        return;
    mElseTool = tool;
    // Appended to the technology itself and not to Tools(), so ToolCount, ToolAt and the loops
    // over them do not include it.
    SetNextElement(tool);
}

void TSelectTechnology::Execute()
{
    // With three tools, a SelIndex of 3 or -1 finds nothing and falls back to ElseTool. Without
    // that too, Output keeps its old value.
    TTool *chosen = ToolAt(mSelIndex);
    if (!chosen)
        chosen = ElseTool();
    if (!chosen)
        return;
    CheckUntrustedRun(*chosen);
    chosen->SetInput(Input());
    chosen->Execute();
    SetOutput(chosen->Output());
}
