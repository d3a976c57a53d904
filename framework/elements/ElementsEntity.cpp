/*
 * Implements the container element, an ordered list of child pointers, with two variants. Attach
 * tells a child its owner while the entity links its items; Unlink undoes that, and Release then
 * decides whether the child is freed. The size, mark and count walks compare an element's ID with
 * the current mark to skip what they have visited. The quick entity turns linking off and holds
 * bare references, while the envelope entity passes messages and ancestor searches on to its
 * holder.
 */
#include "framework/elements/Elements.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/ui/Interaction.h"

NEXOR_IMPLEMENT_CLASS(TEntity, TElement, "Elements")

void TEntity::DeclareProperties(TPropertyBuilder<TEntity> &p)
{
    p.Element<TElement>("NextElement", nullptr, &TEntity::SetNextElement).NotStored();
    p.Element<TElement>("ElementToFree", nullptr, &TEntity::FreeElement).NotStored();
    p.Element<TElement>("ElementToRemove", nullptr, &TEntity::SetElementToRemove).NotStored();
    p.Element<TElement>("AddAllFrom", nullptr, &TEntity::AddAllFrom).NotStored();
    p.Element<TElement>("AddAllFromRev", nullptr, &TEntity::AddAllFromRev).NotStored();
    p.Integer("WholeCount", &TEntity::GetWholeCount).NotStored();
    p.Integer("Count", &TEntity::GetCount).NotStored();
    p.Integer("LastIndex", &TEntity::GetLastIndex).NotStored();
}

TEntity::~TEntity()
{
    // A child freed by its container has left it already, and a set has
    // freed its own children: most entities go with nothing left to do.
    if (!Links().isEmpty())
        DetachFromAllOwners();
    if (!mItems.isEmpty())
        TEntity::FreeAll();
}

qint32 TEntity::MarkAndGetSize()
{
    qint32 size = TElement::MarkAndGetSize();
    for (TElement *child : std::as_const(mItems)) {
        if (child && child->GetID() != CurrentMark())
            size += child->MarkAndGetSize();
    }
    return size;
}

bool TEntity::IsEmpty() const
{
    return !mHasList || mItems.isEmpty();
}

TElement *TEntity::CreateEnvelope()
{
    auto *envelope = static_cast<TEntity *>(TElement::CreateEnvelope());
    for (TElement *child : std::as_const(mItems)) {
        if (!child)
            continue;
        // An ownerless child gets an envelope of its own; one with an owner goes in as it is and
        // is then shared. Null entries drop out.
        envelope->SetNextElement(child->IsOwnerless() ? child->CreateEnvelope() : child);
    }
    return envelope;
}

void TEntity::ForwardToChildren()
{
    for (TElement *child : std::as_const(mItems)) {
        if (child)
            child->ForwardToChildren();
    }
}

void TEntity::MarkElement()
{
    TElement::MarkElement();
    for (TElement *child : std::as_const(mItems)) {
        if (child && child->GetID() != CurrentMark())
            child->MarkElement();
    }
}

int TEntity::GetCount()
{
    mHasList = true;
    return int(mItems.size());
}

int TEntity::GetLastIndex()
{
    return GetCount() - 1;
}

TElement *TEntity::GetElement(int index)
{
    // Before the list is in use, whatever index gives null, but that call sets mHasList, as
    // GetCount does too: on a fresh entity GetElement(5) returns null once and throws the next
    // time.
    if (!mHasList) {
        mHasList = true;
        return nullptr;
    }
    if (index < 0 || index >= mItems.size())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Read through a const list: the writable operator checks for sharing.
    return std::as_const(mItems)[index];
}

void TEntity::PutElement(int index, TElement *element)
{
    // Index 0 of an empty list appends, otherwise the slot must exist. Only the slot changes: no
    // owner call is made for the old or the new element, and neither is freed.
    if (mItems.isEmpty() && index == 0) {
        mHasList = true;
        mItems.append(element);
        return;
    }
    if (index < 0 || index >= mItems.size())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    mItems[index] = element;
}

int TEntity::IndexOfElement(const TElement *element) const
{
    return int(mItems.indexOf(element));
}

// The element must not be null and the index must lie in 0 to size; the callers check both.
void TEntity::Attach(qsizetype index, TElement *element)
{
    mHasList = true;
    // Appending is most of it, and the list's insert goes through its
    // reallocation check every time.
    if (index == mItems.size())
        mItems.append(element);
    else
        mItems.insert(index, element);
    if (!mLinksItems)
        return;
    // Two records are made: AddOwner tells the element, and one that keeps no owner list also gets
    // the link in mLinks. Unlink has to mirror both.
    element->AddOwner(this);
    if (!element->KeepsOwnerList())
        element->mLinks.append(this);
}

void TEntity::Unlink(TElement *element)
{
    if (!mLinksItems)
        return;
    // A failing RemoveOwner is reported and not passed on, so the link below is still dropped and
    // FreeAll, which the destructor runs, goes on to the remaining children.
    try {
        element->RemoveOwner(this);
    } catch (const std::exception &error) {
        platform::ui::interaction().beep();
        ReportFailure(ClassName() + QStringLiteral(": odpojení ") + element->ClassName(), error, this);
    }
    if (!element->KeepsOwnerList())
        element->RemoveLink(this);
}

void TEntity::Release(TElement *element)
{
    // Asked while the element is still linked here; IsHeld is asked after Unlink, when this
    // entity's own hold is gone. An element in containers A and B survives its release from A, and
    // the release from B can then free it.
    const bool canFree = mLinksItems && element->CanBeFreed();
    Unlink(element);
    // An element that another container (or an owning field) still holds is
    // only detached, also when it keeps no published owner list.
    if (canFree && !element->IsHeld())
        delete element;
}

void TEntity::FreeAll()
{
    // No event processing here: a handler running in the middle could reach
    // half-freed children.
    for (qsizetype i = mItems.size() - 1; i >= 0; --i) {
        // Freeing a child can shrink this list. With 5 entries, if freeing the last leaves 3,
        // index 3 is skipped and the loop goes on at 2.
        if (i >= mItems.size())
            continue;
        TElement *child = mItems[i];
        // Cleared before the release, so code run by the child's destructor finds null here and
        // not a dying child.
        mItems[i] = nullptr;
        if (child)
            Release(child);
    }
    // Not clear(): it goes through the list's reallocation check.
    mItems.remove(0, mItems.size());
}

TElement *TEntity::AddNewElement(const QString &className, const QString &name)
{
    const TElementClass *cls = FindElementClass(className);
    if (!cls || !cls->CanCreate())
        return nullptr;
    TElement *element = cls->Create();
    element->SetName(name);
    SetNextElement(element);
    return element;
}

void TEntity::SetNextElement(TElement *element)
{
    if (element)
        Attach(mItems.size(), element);
}

void TEntity::InsertElement(int index, TElement *element)
{
    if (!element)
        return;
    // Without a list only index 0 inserts, and other indexes are ignored. Once there is a list, 3
    // children accept index 3 as an append, while 4 throws.
    if (!mHasList) {
        if (index == 0)
            Attach(0, element);
        return;
    }
    if (index < 0 || index > mItems.size())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    Attach(index, element);
}

void TEntity::SetElementToRemove(TElement *element)
{
    if (!element)
        return;
    const qsizetype index = mItems.indexOf(element);
    if (index < 0)
        return;
    Unlink(element);
    mItems.remove(index);
}

void TEntity::RemoveElementAt(int index)
{
    if (index < 0 || index >= mItems.size())
        return;
    TElement *element = mItems[index];
    mItems.remove(index);
    if (element)
        Unlink(element);
}

void TEntity::FreeElement(TElement *element)
{
    if (!element)
        return;
    const qsizetype index = mItems.indexOf(element);
    // Only a child is freed: a foreign element is not this entity's to free.
    if (index < 0)
        return;
    // The entry goes before Release, because the element may be deleted there.
    mItems.remove(index);
    Release(element);
}

void TEntity::FreeElementAt(int index)
{
    if (index < 0 || index >= mItems.size())
        return;
    TElement *element = mItems[index];
    mItems.remove(index);
    if (element)
        Release(element);
}

TElement *TEntity::FindElementByClass(const TElementClass &cls)
{
    for (TElement *child : std::as_const(mItems)) {
        if (child && child->InheritsFrom(cls))
            return child;
    }
    return nullptr;
}

TElement *TEntity::FindElementByName(const QString &name)
{
    for (TElement *child : std::as_const(mItems)) {
        if (ElementHasName(child, name))
            return child;
    }
    return nullptr;
}

bool TEntity::ReleasesChild(const TElement *) const
{
    return false;
}

void TEntity::ChildRenamed(TElement &, const QString &) {}

void TEntity::AddAllFrom(TElement *source)
{
    if (!source || !source->InheritsFrom(TEntity::StaticClass()))
        return;
    // Works on a copy, because the source may be this very entity: [a, b] then becomes [a, b, a,
    // b] and the loop ends. The source keeps its children.
    const TItems items = static_cast<TEntity *>(source)->mItems;
    for (TElement *child : items)
        SetNextElement(child);
}

void TEntity::AddAllFromRev(TElement *source)
{
    if (!source || !source->InheritsFrom(TEntity::StaticClass()))
        return;
    const TItems items = static_cast<TEntity *>(source)->mItems;
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        SetNextElement(*it);
}

int TEntity::GetWholeCount()
{
    // The new mark makes the IDs left by earlier walks count as unvisited.
    NewMark();
    return CountWholeTree();
}

int TEntity::CountWholeTree()
{
    // Marked before going down, so a cycle back to this entity stops here.
    SetID(CurrentMark());
    int sum = 0;
    for (TElement *child : std::as_const(mItems)) {
        if (!child || child->GetID() == CurrentMark())
            continue;
        if (child->InheritsFrom(TEntity::StaticClass()))
            sum += static_cast<TEntity *>(child)->CountWholeTree();
        else
            child->SetID(CurrentMark());
    }
    // Entries are counted, not distinct elements, and the root itself is left out. A root holding
    // A and B, which both hold the same leaf x, gives 2 + 1 + 1 = 4.
    return sum + GetCount();
}

int TEntity::CountOfClass(const TElementClass &cls)
{
    int count = 0;
    for (TElement *child : std::as_const(mItems)) {
        if (child && child->InheritsFrom(cls))
            ++count;
    }
    return count;
}

TElement *TEntity::FindOrAddElement(const TElementClass &cls, const QString &name)
{
    // The name alone decides: a child found is returned whatever its class, and cls matters only
    // for a new one.
    if (TElement *found = FindElementByName(name))
        return found;
    TElement *element = cls.Create();
    element->SetName(name);
    SetNextElement(element);
    return element;
}

void TEntity::ReplaceElementCore(TElement *old, TElement *newElement)
{
    if (old && old == newElement)
        return; // freeing it first would append a freed element
    // The new element goes to the end of the list, not to the old one's place. Without an old one
    // it is added only if not listed yet.
    if (old) {
        FreeElement(old);
        SetNextElement(newElement);
    } else if (newElement && IndexOfElement(newElement) < 0) {
        SetNextElement(newElement);
    }
}

void TEntity::ClearList()
{
    // The references go without freeing; their owner links go too, so no
    // element is left pointing at a container that no longer holds it.
    const TItems items = std::exchange(mItems, {});
    for (TElement *child : items) {
        if (child)
            Unlink(child);
    }
}

// ------------------------------------------------------------- quick entity

NEXOR_IMPLEMENT_CLASS(TQuickEntity, TEntity, "Elements")

void TQuickEntity::DeclareProperties(TPropertyBuilder<TQuickEntity> &p)
{
    p.Boolean("ClearIt", nullptr, &TQuickEntity::SetClearIt).NotStored();
}

TQuickEntity::TQuickEntity()
{
    // Has to be set before the first child comes: Attach then makes no owner link, Unlink does
    // nothing and Release never deletes, so this list does not free its elements.
    SetLinksItems(false);
}

void TQuickEntity::SetClearIt(bool value)
{
    if (value)
        ClearList();
}

// ---------------------------------------------------------- envelope entity

NEXOR_IMPLEMENT_CLASS(TEnvelopeEntity, TEntity, "Elements")

void TEnvelopeEntity::DeclareProperties(TPropertyBuilder<TEnvelopeEntity> &) {}

TEntity *TEnvelopeEntity::Holder() const
{
    return static_cast<TEntity *>(mHolder.Get());
}

void TEnvelopeEntity::AddOwner(TEntity *owner)
{
    mHolder = owner;
}

void TEnvelopeEntity::HandleMessage(TNexorMessage &message, bool &handled)
{
    if (TEntity *holder = Holder()) {
        message.SetReceiver(holder);
        holder->HandleMessage(message, handled);
    }
}

// Looks one step up at most, at the holder itself; FindAncestorByClass goes on climbing from
// there.
TElement *TEnvelopeEntity::FindOwnerByClass(const TElementClass &cls) const
{
    if (InheritsFrom(cls))
        return const_cast<TEnvelopeEntity *>(this);
    TEntity *holder = Holder();
    return holder && holder->InheritsFrom(cls) ? holder : nullptr;
}

TElement *TEnvelopeEntity::FindAncestorByClass(const TElementClass &cls)
{
    if (InheritsFrom(cls))
        return this;
    TEntity *holder = Holder();
    return holder ? holder->FindAncestorByClass(cls) : nullptr;
}

TElement *TEnvelopeEntity::FindAncestorOwnedBy(const TElementClass &cls, const TEntity *owner)
{
    // A class match ends the search here: with the wrong owner the result is null and no holder is
    // asked.
    if (InheritsFrom(cls))
        return IsOwnedBy(owner) ? this : nullptr;
    TEntity *holder = Holder();
    return holder ? holder->FindAncestorOwnedBy(cls, owner) : nullptr;
}

TElement *TEnvelopeEntity::FindFirstAncestorOwnedBy(const TElementClass &cls, const TEntity *owner)
{
    return FindAncestorOwnedBy(cls, owner);
}
