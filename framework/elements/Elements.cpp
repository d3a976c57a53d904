/*
 * Gives elements their identity, names, owner links, messages and access to properties by name. An
 * element keeps a link back to the containers that hold it, and detaching, renaming and owner
 * searches travel along these links, while KeepsOwnerList decides whether callers see them. Tree
 * walks share one global mark: NewMark must come first, then the walk writes the mark into mID,
 * which replaces an identity number kept there. The functions at the end give children of an
 * entity a second name through weak pointers kept in its TAliases child.
 */
#include "framework/elements/Elements.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace {

// Framework-wide, as the tree walks of every subsystem share it.
qint32 gCurrentMark = -3;

constexpr qint32 LowestMark = -31999;
constexpr qint32 HighestMark = -3;

} // namespace

qint32 NewMark()
{
    // Stepping through the range instead of drawing at random: a new mark then
    // differs from the last 31,996 marks, not only from the previous one.
    gCurrentMark = gCurrentMark <= LowestMark ? HighestMark : gCurrentMark - 1;
    // The counter starts at -3, so the first call returns -4. After -31999 comes -3 again.
    return gCurrentMark;
}

qint32 CurrentMark()
{
    return gCurrentMark;
}

// ---------------------------------------------------------------- TElement

const TElementClass &TElement::StaticClass()
{
    // Built on first use, so classes that refer to this one during static initialization find it
    // ready. The null argument marks the root, which has no base class.
    static const TElementClass cls("TElement", nullptr, int(sizeof(TElement)),
                                   NexorFactory<TElement>(), &NexorDeclare<TElement>, "Elements");
    return cls;
}

const TElementClass &TElement::ClassType() const
{
    return StaticClass();
}

void TElement::DeclareProperties(TPropertyBuilder<TElement> &p)
{
    p.Integer("ID", &TElement::GetID, &TElement::SetID).NotStored().Default(-1);
    // Stored on a condition, because GetName falls back to the class name and that fallback must
    // not be saved as a real name.
    p.String("Name", &TElement::GetName, &TElement::SetName).StoredWhen(&TElement::IsNameStored);
    p.Integer("OwnersCount", &TElement::GetOwnersCount).NotStored();
    p.Integer("Size", &TElement::GetSize).NotStored();
    p.Integer("WholeSize", &TElement::GetWholeSize).NotStored();
}

TElement::TElement() = default;

TElement::~TElement()
{
    // The derived parts are already destroyed here, so virtual calls on this element reach the
    // versions of TElement.
    if (!mLinks.isEmpty())
        DetachFromAllOwners();
    // 0 is the initial value and means there is no handle to give back.
    if (mHandle != 0)
        ReleaseElementHandle(mHandle);
}

void TElement::Rename(QString &name, const QString &value)
{
    // An unchanged name ends here, so containers are not asked to update for nothing.
    if (name == value)
        return;
    // A new element is named before any container holds it: nobody to tell.
    if (mLinks.isEmpty()) {
        name = value;
        return;
    }
    // Must be read before the assignment, since `name` is usually the field GetName reads. GetName
    // is used because an unnamed element was known by its class name: naming an unnamed
    // TAliasElement reports "TAliasElement" as the old name.
    const QString oldName = GetName();
    name = value;
    NotifyRenamed(oldName);
}

void TElement::NotifyRenamed(const QString &oldName)
{
    // A copy: a container's reaction must not disturb this walk.
    const TLinks owners = mLinks;
    for (qsizetype i = 0; i < owners.size(); ++i) {
        // A container that holds the element twice has two links but is told once: for links A, B,
        // A the third is skipped, as A is first found at 0.
        if (owners.indexOf(owners[i]) == i)
            owners[i]->ChildRenamed(*this, oldName);
    }
}

void TElement::DetachFromAllOwners()
{
    while (!mLinks.isEmpty()) {
        // Read anew in each round, because the owner's removal changes mLinks.
        TEntity *owner = mLinks.last();
        const qsizetype before = mLinks.size();
        // Through the owner's own removal, so that a set can keep its indexes.
        owner->SetElementToRemove(this);
        // Ensures progress: if the owner's removal left the link in place, the loop would
        // otherwise never end. This can happen during destruction, where KeepsOwnerList answers
        // false and RemoveOwner does nothing. Link and child entry are then taken out together,
        // one of each.
        if (mLinks.size() == before) {
            mLinks.removeLast();
            owner->mItems.removeOne(this);
        }
    }
}

qint32 TElement::GetSize() const
{
    return ClassType().InstanceSize();
}

qint32 TElement::GetWholeSize()
{
    // The fresh mark comes before the walk, so that elements marked by an earlier walk do not pass
    // for visited ones.
    NewMark();
    return MarkAndGetSize();
}

qint32 TElement::MarkAndGetSize()
{
    mID = gCurrentMark;
    return GetSize();
}

QString TElement::GetName() const
{
    return ClassName();
}

// A plain element has no place for a name, so the call is ignored.
void TElement::SetName(const QString &) {}

bool TElement::IsNameStored() const
{
    return false;
}

bool TElement::IsEmpty() const
{
    return true;
}

TElement *TElement::CreateEnvelope()
{
    TElement *envelope = ClassType().Create();
    // For a class that keeps no name this has no effect, and the envelope answers with its class
    // name.
    envelope->SetName(QStringLiteral("Obálka: ") + GetName());
    return envelope;
}

TEntity *TElement::GetOwner(int index) const
{
    // An index out of range gives nil, not an exception as in TEntity::GetElement, so callers
    // check the result.
    if (!KeepsOwnerList() || index < 0 || index >= mLinks.size())
        return nullptr;
    return mLinks[index];
}

void TElement::InsertOwner(int index, TEntity *owner)
{
    if (!KeepsOwnerList() || !owner)
        return;
    // An index outside the list is moved to the nearest end: with two links, 9 inserts at 2 and -1
    // at 0.
    mLinks.insert(std::clamp<qsizetype>(index, 0, mLinks.size()), owner);
}

void TElement::AddOwner(TEntity *owner)
{
    if (KeepsOwnerList() && owner)
        mLinks.append(owner);
}

void TElement::RemoveOwner(TEntity *owner)
{
    if (KeepsOwnerList())
        RemoveLink(owner);
}

void TElement::RemoveLink(TEntity *owner)
{
    // Nearly every element has one container: its link goes without a
    // search and a shift of the rest.
    if (mLinks.size() == 1 && mLinks.front() == owner)
        mLinks.removeLast();
    else
        mLinks.removeOne(owner);
}

bool TElement::IsOwnedBy(const TEntity *owner) const
{
    return KeepsOwnerList() && mLinks.contains(owner);
}

bool TElement::IsOwnerless() const
{
    // Also true for a held element whose class does not publish its owners. Ask IsHeld to learn
    // whether a container holds it.
    return GetOwnersCount() <= 0;
}

TElement *TElement::FindOwnerByClass(const TElementClass &) const
{
    return nullptr;
}

TElement *TElement::FindOwnerByName(const QString &) const
{
    return nullptr;
}

TElement *TElement::FindOwnerByClassIn(const TElementClass &cls, bool throughEnvelopes) const
{
    for (TEntity *owner : mLinks) {
        TElement *candidate = owner;
        // Looks one level up, at direct owners. With throughEnvelopes an envelope is replaced by
        // its holder, so the envelope itself is never the result, and one without a holder is
        // passed over.
        if (throughEnvelopes && owner->InheritsFrom(TEnvelopeEntity::StaticClass()))
            candidate = static_cast<TEnvelopeEntity *>(owner)->Holder();
        if (candidate && candidate->InheritsFrom(cls))
            return candidate;
    }
    return nullptr;
}

TElement *TElement::FindOwnerByNameIn(const QString &name, bool throughEnvelopes) const
{
    for (TEntity *owner : mLinks) {
        TElement *candidate = owner;
        if (throughEnvelopes && owner->InheritsFrom(TEnvelopeEntity::StaticClass()))
            candidate = static_cast<TEnvelopeEntity *>(owner)->Holder();
        if (candidate && candidate->GetName() == name)
            return candidate;
    }
    return nullptr;
}

TElement *TElement::FindAncestorByClass(const TElementClass &cls)
{
    // The element itself counts as the first candidate. After that the first owner's whole line is
    // searched before the second owner is tried. Visited elements are not marked, so the search
    // relies on owner links without cycles.
    if (InheritsFrom(cls))
        return this;
    for (int i = 0; i < GetOwnersCount(); ++i) {
        if (TEntity *owner = GetOwner(i)) {
            if (TElement *found = owner->FindAncestorByClass(cls))
                return found;
        }
    }
    return nullptr;
}

TElement *TElement::FindAncestorOwnedBy(const TElementClass &cls, const TEntity *owner)
{
    // An element of the right class under another owner does not end the search, which goes on
    // above it.
    if (InheritsFrom(cls) && IsOwnedBy(owner))
        return this;
    for (int i = 0; i < GetOwnersCount(); ++i) {
        if (TEntity *o = GetOwner(i)) {
            if (TElement *found = o->FindAncestorOwnedBy(cls, owner))
                return found;
        }
    }
    return nullptr;
}

TElement *TElement::FindFirstAncestorOwnedBy(const TElementClass &cls, const TEntity *owner)
{
    // Ends this branch alone: a nil result sends the caller's loop on to its next owner, where a
    // match may still be found.
    if (InheritsFrom(cls))
        return IsOwnedBy(owner) ? this : nullptr;
    for (int i = 0; i < GetOwnersCount(); ++i) {
        if (TEntity *o = GetOwner(i)) {
            if (TElement *found = o->FindFirstAncestorOwnedBy(cls, owner))
                return found;
        }
    }
    return nullptr;
}

bool TElement::CanBeFreed() const
{
    // No more owners than links: one link at most answers without asking
    // whether the class publishes its owners.
    if (mLinks.size() <= 1)
        return true;
    const int count = GetOwnersCount();
    // A class that does not publish its owners reports 0 and passes here, however many links it
    // has.
    if (count <= 1)
        return true;
    for (int i = 0; i < count; ++i) {
        const TEntity *owner = GetOwner(i);
        // One owner that does not release the child is enough to keep it.
        if (owner && !owner->ReleasesChild(this))
            return false;
    }
    return true;
}

void TElement::HandleMessage(TNexorMessage &, bool &) {}

void TElement::MessageToOwners(TNexorMessage &message, bool &handled)
{
    if (!IsOwnerless()) {
        // Owners are asked in link order, and the first to set `handled` ends the round.
        for (int i = 0; i < GetOwnersCount() && !handled; ++i) {
            TEntity *owner = GetOwner(i);
            if (!owner)
                continue;
            try {
                owner->HandleMessage(message, handled);
            } catch (const std::exception &) {
                // An owner that throws does not stop the delivery: the user sees the message
                // number, and the next owner gets its turn.
                platform::ui::interaction().error(QString::number(message.Message()));
            }
        }
    }
    // Set even when there is no owner or none took the message, so the search ends here. The
    // caller cannot tell from it whether somebody acted.
    handled = true;
}

void TElement::SendMessageTo(qint32 code, TElement *receiver, TElement *data)
{
    (new TNexorMessage(code, this, receiver, data))->Send();
}

void TElement::PostMessageTo(qint32 code, TElement *receiver, TElement *data)
{
    (new TNexorMessage(code, this, receiver, data))->Post();
}

void TElement::SendToOwners(qint32 code, TElement *data)
{
    // The count is read again in each round, since handling a message may change the owners. A
    // class that does not publish its owners sends nothing.
    for (int i = 0; i < GetOwnersCount(); ++i)
        SendMessageTo(code, GetOwner(i), data);
}

void TElement::PostToOwners(qint32 code, TElement *data)
{
    for (int i = 0; i < GetOwnersCount(); ++i)
        PostMessageTo(code, GetOwner(i), data);
}

void TElement::PostTextMessage(qint32 code, const QString &text, TElement *receiver)
{
    (new TNexorTextMessage(code, this, receiver, text))->Post();
}

void TElement::ForwardToChildren() {}

void TElement::MarkTree()
{
    // Must precede MarkElement, which writes the current mark and does not take a new one.
    NewMark();
    MarkElement();
}

void TElement::MarkElement()
{
    mID = gCurrentMark;
}

void TOwnedElement::Reset(TElement *element)
{
    // Reads nil when the element was freed elsewhere. The steps for the previous element are then
    // skipped, as there is no count left to lower.
    TElement *previous = mElement.Get();
    if (previous == element)
        return;
    // The new one is held first: freeing the old one must not reach it.
    if (element)
        ++element->mFieldHolds;
    // Assigned before the delete, so code that runs while the old element is destroyed already
    // finds the new one in the field.
    mElement = element;
    if (previous) {
        --previous->mFieldHolds;
        // After the count drops, a container link or another field may still hold the element.
        // With one field hold and one container the count goes from 1 to 0, but the link remains
        // and the element lives on.
        if (!previous->IsHeld())
            delete previous;
    }
}

bool TElement::HasProperty(const QString &name) const
{
    return IndexOfPropName(this, name) >= 0;
}

QString TElement::GetPropertyAsString(const QString &name)
{
    return GetPropValueByName(this, name);
}

void TElement::SetPropertyAsString(const QString &name, const QString &value)
{
    SetPropValueByName(this, name, value);
}

qint32 TElement::GetPropertyAsInteger(const QString &name)
{
    try {
        // Goes through the virtual text getter, so a class that overrides just that one, like
        // TStringListElement, also gets its integers and booleans from there.
        return StrToIntOrZero(GetPropertyAsString(name));
    } catch (const std::exception &error) {
        // The failure is reported and then reads as 0. The boolean getter and the setters have no
        // such catch and let exceptions through.
        ReportFailure(ClassName() + u'.' + name, error, this);
        return 0;
    }
}

void TElement::SetPropertyAsInteger(const QString &name, qint32 value)
{
    SetPropertyAsString(name, QString::number(value));
}

bool TElement::GetPropertyAsBoolean(const QString &name)
{
    return TextToBool(GetPropertyAsString(name));
}

void TElement::SetPropertyAsBoolean(const QString &name, bool value)
{
    SetPropertyAsString(name, BoolToText(value));
}

// ------------------------------------------------------- named and owner elements

NEXOR_IMPLEMENT_CLASS(TNameElement, TElement, "Elements")

void TNameElement::DeclareProperties(TPropertyBuilder<TNameElement> &) {}

qint32 TNameElement::GetSize() const
{
    // A name of 5 characters adds 6, and an empty one still adds 1.
    return TElement::GetSize() + qint32(mName.size()) + 1;
}

QString TNameElement::GetName() const
{
    return mName.isEmpty() ? ClassName() : mName;
}

void TNameElement::SetName(const QString &value)
{
    // Passes through Rename so that containers hear of the change. Assigning mName directly would
    // leave their name indexes on the old name.
    Rename(mName, value);
}

bool TNameElement::IsNameStored() const
{
    return !mName.isEmpty();
}

NEXOR_IMPLEMENT_CLASS(TOwnerElement, TNameElement, "Elements")

void TOwnerElement::DeclareProperties(TPropertyBuilder<TOwnerElement> &) {}

TElement *TOwnerElement::FindOwnerByClass(const TElementClass &cls) const
{
    // An envelope counts as an owner in its own right here, whereas TOwnerEntity looks through it
    // to the holder.
    return FindOwnerByClassIn(cls, false);
}

TElement *TOwnerElement::FindOwnerByName(const QString &name) const
{
    return FindOwnerByNameIn(name, false);
}

NEXOR_IMPLEMENT_CLASS(TAliasElement, TOwnerElement, "Elements")

void TAliasElement::DeclareProperties(TPropertyBuilder<TAliasElement> &) {}

TElement *TAliasElement::Target() const
{
    return mTarget.Get();
}

void TAliasElement::SetTarget(TElement *target)
{
    // Neither links nor holds are touched, so an alias does not keep its target alive.
    mTarget = target;
}

// ------------------------------------------------------------------ entities

NEXOR_IMPLEMENT_CLASS(TNameEntity, TEntity, "Elements")

void TNameEntity::DeclareProperties(TPropertyBuilder<TNameEntity> &) {}

qint32 TNameEntity::GetSize() const
{
    // Unlike TNameElement, an unnamed entity adds nothing.
    return TEntity::GetSize() + (mName.isEmpty() ? 0 : qint32(mName.size()) + 1);
}

QString TNameEntity::GetName() const
{
    return mName.isEmpty() ? ClassName() : mName;
}

void TNameEntity::SetName(const QString &value)
{
    Rename(mName, value);
}

bool TNameEntity::IsNameStored() const
{
    return !mName.isEmpty();
}

NEXOR_IMPLEMENT_CLASS(TOwnerEntity, TNameEntity, "Elements")

void TOwnerEntity::DeclareProperties(TPropertyBuilder<TOwnerEntity> &) {}

TElement *TOwnerEntity::FindOwnerByClass(const TElementClass &cls) const
{
    // Children of an envelope thus find the element around it as if they were its direct children.
    return FindOwnerByClassIn(cls, true);
}

TElement *TOwnerEntity::FindOwnerByName(const QString &name) const
{
    return FindOwnerByNameIn(name, true);
}

NEXOR_IMPLEMENT_CLASS(TStringEntity, TOwnerEntity, "Elements")

void TStringEntity::DeclareProperties(TPropertyBuilder<TStringEntity> &p)
{
    p.String("Value", &TStringEntity::Value, &TStringEntity::SetValue);
}

NEXOR_IMPLEMENT_CLASS(TAliases, TEntity, "Elements")

void TAliases::DeclareProperties(TPropertyBuilder<TAliases> &) {}

TElement *GetAliasTarget(TAliases &aliases, const QString &name)
{
    TElement *alias = aliases.FindElementByName(name);
    // The name may belong to a child that is no alias. That gives nil, as does an alias whose
    // target is gone.
    if (!alias || !alias->InheritsFrom(TAliasElement::StaticClass()))
        return nullptr;
    return static_cast<TAliasElement *>(alias)->Target();
}

void SetAliasTarget(TAliases &aliases, const QString &name, TElement *element)
{
    // A nil element does not clear the alias: it keeps the target it has.
    if (!element)
        return;
    TElement *found = aliases.FindElementByName(name);
    TAliasElement *alias = nullptr;
    if (found && found->InheritsFrom(TAliasElement::StaticClass())) {
        alias = static_cast<TAliasElement *>(found);
    } else {
        alias = new TAliasElement;
        // Named before it is appended, so the container receives it under its final name and no
        // rename notice is needed.
        alias->SetName(name);
        aliases.SetNextElement(alias);
    }
    alias->SetTarget(element);
}

TElement *FindAliasedElement(TEntity &entity, const QString &name)
{
    TElement *aliases = entity.FindElementByClass(TAliases::StaticClass());
    TElement *target = aliases ? GetAliasTarget(*static_cast<TAliases *>(aliases), name) : nullptr;
    // The alias goes first, so it can hide a child of the same name. The child is used when there
    // is no alias or its target no longer exists.
    return target ? target : entity.FindElementByName(name);
}

void SetAliasedElement(TEntity &entity, const QString &name, TElement *element)
{
    auto *aliases = static_cast<TAliases *>(entity.FindElementByClass(TAliases::StaticClass()));
    // The alias list is made on first use, so entities without aliases do not carry one.
    if (!aliases) {
        aliases = new TAliases;
        entity.SetNextElement(aliases);
    }
    if (TElement *old = GetAliasTarget(*aliases, name))
        entity.FreeElement(old);
    // A nil element has no effect here or in SetNextElement, so such a call just lets the old
    // target go from the entity.
    SetAliasTarget(*aliases, name, element);
    entity.SetNextElement(element);
}
