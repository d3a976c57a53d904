/*
 * Walks a tree of elements and adds those that satisfy a compiled condition to an output entity.
 * StartRecursion prepares the output and compiles the condition text; during the walk QGoInside
 * decides whether to descend, and ProcessElement tests an element and selects it. The subclasses
 * share the compiled tree and differ in how far they descend and when they stop. Registration at
 * the end also covers the grouper classes.
 */
#include "framework/expressions/T_Select.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"
#include "framework/expressions/T_Groupper.h"

NEXOR_IMPLEMENT_CLASS(TSelector, TRecursor, "T_Select")

void TSelector::DeclareProperties(TPropertyBuilder<TSelector> &p)
{
    p.String("Condition", &TSelector::Condition, &TSelector::SetCondition);
}

TCondCreator *TSelector::ConditionCreator()
{
    const QString name = QStringLiteral("Condition Creator");
    TTools *tools = Tools();
    // Both the name and the class must match; an element of another class under this name is not
    // used, and a new creator is added instead.
    if (TElement *found = tools->FindElementByName(name); found && found->InheritsFrom(TCondCreator::StaticClass()))
        return static_cast<TCondCreator *>(found);
    auto *creator = new TCondCreator;
    creator->SetName(name);
    AddTool(creator);
    return creator;
}

void TSelector::StartRecursion()
{
    TRecursor::StartRecursion();
    // An output that is already set is kept, so this run adds to it. It is prepared before the
    // condition is checked and therefore exists even when the check below raises.
    if (!Output()) {
        auto *output = new TOwnerEntity;
        output->SetName(QStringLiteral("Selected elements"));
        SetNextElement(output);
        SetOutput(output);
    }
    if (mCondition.trimmed().isEmpty())
        throw SyntaxExcept(QStringLiteral("Ocekavam indentifikator"), 1);
    TCondCreator *creator = ConditionCreator();
    creator->SetCommand(mCondition);
    creator->Execute();
    auto *tree = static_cast<TCondition *>(creator->Output());
    // The old tree is freed only after the new text has compiled. If Execute raises, mTree still
    // points to the tree of the previous run.
    if (mTree)
        FreeParameterElement(mTree);
    mTree = tree;
    AddParameterElement(tree);
}

bool TSelector::BeforeElement(TElement *)
{
    return true;
}

bool TSelector::AfterElement(TElement *)
{
    return false;
}

bool TSelector::Satisfies(TElement *element)
{
    if (!mTree)
        return false;
    // Variable 0 is the element that the property names in the condition refer to, so it is set
    // anew before each evaluation.
    mTree->SetVar(0, element);
    return mTree->Evaluate();
}

void TSelector::Select(TElement *element)
{
    // With an output that is not an entity, the element is dropped silently.
    if (TElement *output = Output(); output && output->InheritsFrom(TEntity::StaticClass()))
        static_cast<TEntity *>(output)->SetNextElement(element);
}

bool TSelector::HasOwner(const TElement *element)
{
    return element->GetOwnersCount() > 0;
}

NEXOR_IMPLEMENT_CLASS(TAllSelector, TSelector, "T_Select")

void TAllSelector::DeclareProperties(TPropertyBuilder<TAllSelector> &) {}

bool TAllSelector::QGoInside(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

void TAllSelector::ProcessElement(TElement *element)
{
    // Only elements some container already holds: the result never becomes
    // the sole owner of the caller's input, which freeing it would free.
    if (HasOwner(element) && Satisfies(element))
        Select(element);
}

NEXOR_IMPLEMENT_CLASS(TFirstSelector, TSelector, "T_Select")

void TFirstSelector::DeclareProperties(TPropertyBuilder<TFirstSelector> &) {}

void TFirstSelector::StartRecursion()
{
    TSelector::StartRecursion();
    mFound = false;
}

bool TFirstSelector::QGoInside(TElement *element)
{
    return !mFound && element && element->InheritsFrom(TEntity::StaticClass());
}

// Clears the flag after the children are done. Otherwise a match on the last child would still be
// set when the walk returns to this level.
void TFirstSelector::GoInside(TElement *element)
{
    TSelector::GoInside(element);
    mFound = false;
}

void TFirstSelector::ProcessElement(TElement *element)
{
    // Overwrites the flag for each element, so a match closes the way to its own children but not
    // to its siblings.
    mFound = HasOwner(element) && Satisfies(element);
    if (mFound)
        Select(element);
}

NEXOR_IMPLEMENT_CLASS(TAbsFirstSelector, TSelector, "T_Select")

void TAbsFirstSelector::DeclareProperties(TPropertyBuilder<TAbsFirstSelector> &) {}

void TAbsFirstSelector::StartRecursion()
{
    TSelector::StartRecursion();
    mFound = false;
}

bool TAbsFirstSelector::QGoInside(TElement *element)
{
    return !mFound && element && element->InheritsFrom(TEntity::StaticClass());
}

void TAbsFirstSelector::ProcessElement(TElement *element)
{
    // The flag stays set until the next StartRecursion. QGoInside stops further descent, and this
    // test stops the siblings that the walk still visits.
    if (!mFound && HasOwner(element) && Satisfies(element)) {
        mFound = true;
        Select(element);
    }
}

NEXOR_IMPLEMENT_CLASS(TLevelSelector, TSelector, "T_Select")

void TLevelSelector::DeclareProperties(TPropertyBuilder<TLevelSelector> &p)
{
    p.Integer("Maxlevel", &TLevelSelector::Maxlevel, &TLevelSelector::SetMaxlevel);
    p.Boolean("OnlyLevel", &TLevelSelector::OnlyLevel, &TLevelSelector::SetOnlyLevel);
}

bool TLevelSelector::QGoInside(TElement *element)
{
    // The limit is compared before descending: with Maxlevel 2 the input at level 1 is entered,
    // and its children at level 2 are tested but not entered.
    return Level() < mMaxlevel && element && element->InheritsFrom(TEntity::StaticClass());
}

bool TLevelSelector::BeforeElement(TElement *)
{
    // With OnlyLevel, the levels above Maxlevel are passed through untested, since QGoInside does
    // not depend on this answer.
    return !mOnlyLevel || Level() == mMaxlevel;
}

void TLevelSelector::ProcessElement(TElement *element)
{
    if (HasOwner(element) && Satisfies(element))
        Select(element);
}

void RegisterSelectorClasses()
{
    for (const TElementClass *cls :
         {&TAllSelector::StaticClass(), &TFirstSelector::StaticClass(), &TAbsFirstSelector::StaticClass(),
          &TLevelSelector::StaticClass(), &TPropsAndClass::StaticClass(), &TGroupper::StaticClass()})
        RegisterElementClass(*cls);
}
