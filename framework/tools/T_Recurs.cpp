#include "framework/tools/T_Recurs.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

void RunHookTool(TTool *tool, TElement *element)
{
    if (!tool)
        return;
    CheckUntrustedRun(*tool);
    tool->SetInput(element);
    tool->Execute();
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TRecursor, TTechnology, "T_Recurs")

void TRecursor::DeclareProperties(TPropertyBuilder<TRecursor> &p)
{
    p.Boolean("NotInside", &TRecursor::NotInside, &TRecursor::SetNotInside);
    p.Integer("Level", &TRecursor::Level, &TRecursor::SetLevel);
}

void TRecursor::Execute()
{
    mLevel = 1;
    TElement *input = Input();
    if (!input)
        return;
    StartRecursion();
    VisitElement(input);
}

void TRecursor::VisitElement(TElement *element)
{
    // The element may be freed by a hook: later steps see nil then.
    const TWeakElement watch(element);
    if (BeforeElement(element))
        ProcessElement(element);
    if (watch.Get() && QGoInside(element))
        GoInside(element);
    if (watch.Get() && AfterElement(element))
        ProcessElement(element);
}

void TRecursor::GoInside(TElement *element)
{
    if (mNotInside || !element || !element->InheritsFrom(TEntity::StaticClass()))
        return;
    auto *entity = static_cast<TEntity *>(element);
    const TWeakElement watch(entity);
    ++mLevel;
    const int count = entity->GetCount();
    for (int i = 0; i < count && watch.Get(); ++i) {
        // The list may shrink during the walk: indexes past its end are skipped.
        TElement *child = i < entity->GetCount() ? entity->GetElement(i) : nullptr;
        if (child)
            VisitElement(child);
    }
    --mLevel;
}

bool TRecursor::QGoInside(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

bool TRecursor::BeforeElement(TElement *)
{
    return false;
}

bool TRecursor::AfterElement(TElement *)
{
    return false;
}

void TRecursor::ProcessElement(TElement *) {}

void TRecursor::StartRecursion() {}

NEXOR_IMPLEMENT_CLASS(TRecursorWithTools, TRecursor, "T_Recurs")

void TRecursorWithTools::DeclareProperties(TPropertyBuilder<TRecursorWithTools> &p)
{
    using R = TRecursorWithTools;
    p.Element<TTool>("BeforeTool", &R::BeforeTool, &R::SetBeforeTool);
    p.Element<TTool>("AfterTool", &R::AfterTool, &R::SetAfterTool);
    p.Element<TTool>("QGoInsideTool", &R::QGoInsideTool, &R::SetQGoInsideTool);
}

bool TRecursorWithTools::QGoInside(TElement *element)
{
    if (!element || !element->InheritsFrom(TEntity::StaticClass()))
        return true;
    TTool *tool = QGoInsideTool();
    if (!tool)
        return true;
    RunHookTool(tool, element);
    return tool->Output() != nullptr;
}

bool TRecursorWithTools::BeforeElement(TElement *element)
{
    RunHookTool(BeforeTool(), element);
    return false;
}

bool TRecursorWithTools::AfterElement(TElement *element)
{
    RunHookTool(AfterTool(), element);
    return false;
}
