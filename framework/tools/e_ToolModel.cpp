/*
 * Extends an element model with a shortcut, a dynamic flag and a named list of child tool models,
 * and publishes them as properties. Adding a tool goes through the accessor that creates the list,
 * while LastTool leaves a missing list missing.
 */
#include "framework/tools/e_ToolModel.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsSubLists.h"

namespace {

const QString ToolsName = QStringLiteral("TOOLS");

} // namespace

NEXOR_IMPLEMENT_CLASS(TToolModel, TElementModel, "e_ToolModel")

void TToolModel::DeclareProperties(TPropertyBuilder<TToolModel> &p)
{
    using M = TToolModel;
    p.Boolean("DynamicTool", &M::DynamicTool, &M::SetDynamicTool);
    p.String("ShortCut", &M::ShortCut, &M::SetShortCut);
    p.Element<TOwnerEntity>("ModelTools", &M::ModelTools).NotStored();
    p.Boolean("NoModelTools", &M::NoModelTools).NotStored();
    p.Element<TToolModel>("LastTool", &M::LastTool).NotStored();
    p.String("NewToolName", nullptr, &M::SetNewToolName).NotStored();
}

TOwnerEntity *TToolModel::ModelTools()
{
    return SubList<TOwnerEntity>(*this, ToolsName);
}

bool TToolModel::NoModelTools()
{
    return SubListIsEmpty<TOwnerEntity>(*this, ToolsName);
}

// Searches from the end and passes over entries that are not tool models, so the answer need not
// be the list's last element.
TToolModel *TToolModel::LastTool()
{
    TOwnerEntity *tools = FindSubList<TOwnerEntity>(*this, ToolsName);
    if (!tools)
        return nullptr;
    for (int i = tools->GetCount() - 1; i >= 0; --i) {
        TElement *item = tools->GetElement(i);
        if (item && item->InheritsFrom(TToolModel::StaticClass()))
            return static_cast<TToolModel *>(item);
    }
    return nullptr;
}

void TToolModel::SetNewToolName(const QString &name)
{
    auto *model = new TToolModel;
    // Named first, so the model enters the list with its name.
    model->SetName(name);
    ModelTools()->SetNextElement(model);
}
