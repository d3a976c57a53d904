#pragma once

#include "framework/elements/E_ClassMeta.h"
#include "framework/elements/ElementsHandles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <cstddef>
#include <stdexcept>

// Elements and containers: the root of every framework and model object.
// An element's data are its published properties (E_ClassMeta.h). Containers
// hold references; owner links decide when a container may free a child.

class TEntity;
class TNexorMessage;
class TOldStreamReader;
class TOldStreamWriter;

/// Index outside a child list.
class EListError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

/// Errors of dotted property paths (Czech texts).
class EPathError : public std::runtime_error
{
public:
    explicit EPathError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// The framework-wide visit mark. Marks lie in -31999..-3, so they never
/// equal an element number (0 or more), "never marked" (-1) or the stored
/// files' "inline" marker (-2). A new mark differs from the previous one.
qint32 NewMark();
[[nodiscard]] qint32 CurrentMark();

class TElement
{
public:
    static const TElementClass &StaticClass();
    [[nodiscard]] virtual const TElementClass &ClassType() const;
    static void DeclareProperties(TPropertyBuilder<TElement> &p);

    TElement();
    virtual ~TElement();
    TElement(const TElement &) = delete;
    TElement &operator=(const TElement &) = delete;
    /// Storage of freed elements is kept by size for the next ones (ElementsStorage.cpp).
    static void *operator new(std::size_t size);
    static void operator delete(void *memory, std::size_t size) noexcept;

    [[nodiscard]] const QString &ClassName() const { return ClassType().ClassName(); }
    /// Whether the element is an instance of `cls` or of a descendant.
    [[nodiscard]] bool InheritsFrom(const TElementClass &cls) const { return ClassType().InheritsFrom(cls); }

    /// Identity number and visit mark: -1 after construction.
    [[nodiscard]] qint32 GetID() const { return mID; }
    void SetID(qint32 id) { mID = id; }

    [[nodiscard]] virtual qint32 GetSize() const;
    /// Size of the element and of everything below it, each shared element once.
    [[nodiscard]] qint32 GetWholeSize();
    virtual qint32 MarkAndGetSize();
    /// The stored name, or the class name for an unnamed element.
    [[nodiscard]] virtual QString GetName() const;
    virtual void SetName(const QString &value);
    [[nodiscard]] virtual bool IsNameStored() const;
    [[nodiscard]] virtual bool IsEmpty() const;
    /// A new element of the same class, named "Obálka: " + name (entities
    /// also take the children); the caller owns it.
    [[nodiscard]] virtual TElement *CreateEnvelope();

    // Owners. Only owner elements and owner entities publish their owner
    // list; every element still knows internally which containers hold it.
    [[nodiscard]] virtual TEntity *GetOwner(int index) const;
    virtual void InsertOwner(int index, TEntity *owner);
    [[nodiscard]] int GetOwnersCount() const { return KeepsOwnerList() ? int(mLinks.size()) : 0; }
    virtual void AddOwner(TEntity *owner);
    virtual void RemoveOwner(TEntity *owner);
    [[nodiscard]] virtual bool IsOwnedBy(const TEntity *owner) const;
    [[nodiscard]] virtual bool IsOwnerless() const;
    /// Whether some container holds the element, whether or not the class
    /// publishes its owners, or a field of another element owns it (TOwnedElement).
    [[nodiscard]] bool IsHeld() const { return !mLinks.isEmpty() || mFieldHolds > 0; }
    [[nodiscard]] virtual TElement *FindOwnerByClass(const TElementClass &cls) const;
    /// First owner whose name equals `name` exactly (case-sensitive).
    [[nodiscard]] virtual TElement *FindOwnerByName(const QString &name) const;
    [[nodiscard]] virtual TElement *FindAncestorByClass(const TElementClass &cls);
    [[nodiscard]] virtual TElement *FindAncestorOwnedBy(const TElementClass &cls, const TEntity *owner);
    /// Like FindAncestorOwnedBy, but the search stops at the first element of `cls`.
    [[nodiscard]] virtual TElement *FindFirstAncestorOwnedBy(const TElementClass &cls,
                                                             const TEntity *owner);
    /// Whether a container may free the element: at most one owner, or every owner releases it.
    [[nodiscard]] virtual bool CanBeFreed() const;

    // Messages (delivered by the world).
    virtual void HandleMessage(TNexorMessage &message, bool &handled);
    /// Offers the message to each owner in turn until one handles it.
    void MessageToOwners(TNexorMessage &message, bool &handled);
    void SendMessageTo(qint32 code, TElement *receiver, TElement *data);
    void PostMessageTo(qint32 code, TElement *receiver, TElement *data);
    void SendToOwners(qint32 code, TElement *data);
    void PostToOwners(qint32 code, TElement *data);
    /// Posts a TNexorTextMessage without data; a nil receiver means the main tool.
    void PostTextMessage(qint32 code, const QString &text, TElement *receiver);
    virtual void ForwardToChildren();

    // Marks.
    void MarkTree();
    virtual void MarkElement();

    // The record of the older TPF0 stream (T_OldStream.h): each class reads
    // and writes its base class's record first, then its own fields.
    /// The class name, then the ID.
    virtual void WriteToWriter(TOldStreamWriter &writer);
    /// The ID (the class name was read by the loader).
    virtual void ReadFromReader(TOldStreamReader &reader);

    // Dotted property paths such as P.FINDELEMENTBYNAME(N).Q; errors raise EPathError.
    [[nodiscard]] QString GetValueByPath(const QString &path);
    /// A path whose step ELEMENT.P lists property P of every child.
    [[nodiscard]] QStringList GetValueListByPath(const QString &path);
    [[nodiscard]] TElement *FindElementByPath(const QString &path);

    // Properties by name: the published ones here; elements whose properties
    // are not declared in their class (property bags) override all seven.
    [[nodiscard]] virtual bool HasProperty(const QString &name) const;
    [[nodiscard]] virtual QString GetPropertyAsString(const QString &name);
    virtual void SetPropertyAsString(const QString &name, const QString &value);
    /// 0 when the text is no number or reading fails.
    [[nodiscard]] virtual qint32 GetPropertyAsInteger(const QString &name);
    virtual void SetPropertyAsInteger(const QString &name, qint32 value);
    [[nodiscard]] virtual bool GetPropertyAsBoolean(const QString &name);
    virtual void SetPropertyAsBoolean(const QString &name, bool value);

protected:
    /// Whether the class publishes its owner list (owner elements and entities).
    [[nodiscard]] virtual bool KeepsOwnerList() const { return false; }
    /// The containers that hold the element, one entry per insertion.
    using TLinks = QVarLengthArray<TEntity *, 1>;
    [[nodiscard]] const TLinks &Links() const { return mLinks; }
    /// Owner look-ups of owner elements and entities.
    [[nodiscard]] TElement *FindOwnerByClassIn(const TElementClass &cls, bool throughEnvelopes) const;
    [[nodiscard]] TElement *FindOwnerByNameIn(const QString &name, bool throughEnvelopes) const;
    /// Removes the element from every container that still holds it.
    void DetachFromAllOwners();
    /// Drops the first link to `owner`.
    void RemoveLink(TEntity *owner);
    /// Tells every container that holds the element that its name changed
    /// (name setters call it, so that name indexes of sets stay in step).
    void NotifyRenamed(const QString &oldName);
    /// A name setter's work: stores `value` into the stored name `name` and
    /// tells the containers when it changed.
    void Rename(QString &name, const QString &value);

private:
    friend class TEntity;
    friend class TOwnedElement;
    friend qint32 ElementHandle(const TElement *element);

    qint32 mID = -1;
    mutable qint32 mHandle = 0;
    qint32 mFieldHolds = 0;
    // Nearly every element has one container: held in place, an element
    // costs one allocation less to make and to free.
    TLinks mLinks;
};

/// An element that a field of another element owns without listing it as a
/// child (an area's holes, a layer's interpret). While the field keeps it,
/// it counts as held, so that a container only detaches it; the field frees
/// it when it lets it go, unless a container still holds it. Freed
/// elsewhere, it reads nil.
class TOwnedElement
{
public:
    TOwnedElement() = default;
    ~TOwnedElement() { Reset(nullptr); }
    TOwnedElement(const TOwnedElement &) = delete;
    TOwnedElement &operator=(const TOwnedElement &) = delete;

    [[nodiscard]] TElement *Get() const { return mElement.Get(); }
    /// Takes `element` and lets the previous one go.
    void Reset(TElement *element);

private:
    TWeakElement mElement;
};

class TNameElement : public TElement
{
    NEXOR_CLASS(TNameElement)
public:
    TNameElement() = default;
    [[nodiscard]] qint32 GetSize() const override;
    [[nodiscard]] QString GetName() const override;
    void SetName(const QString &value) override;
    [[nodiscard]] bool IsNameStored() const override;
    /// Then the stored name.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    QString mName;
};

class TOwnerElement : public TNameElement
{
    NEXOR_CLASS(TOwnerElement)
public:
    TOwnerElement() = default;
    [[nodiscard]] TElement *FindOwnerByClass(const TElementClass &cls) const override;
    [[nodiscard]] TElement *FindOwnerByName(const QString &name) const override;

protected:
    [[nodiscard]] bool KeepsOwnerList() const override { return true; }
};

/// A named pointer to an element it neither owns nor links (tool parameters).
class TAliasElement : public TOwnerElement
{
    NEXOR_CLASS(TAliasElement)
public:
    TAliasElement() = default;
    [[nodiscard]] TElement *Target() const;
    void SetTarget(TElement *target);

private:
    TWeakElement mTarget;
};

/// The container: an ordered list of child elements.
class TEntity : public TElement
{
    NEXOR_CLASS(TEntity)
public:
    TEntity() = default;
    ~TEntity() override;

    [[nodiscard]] qint32 MarkAndGetSize() override;
    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] TElement *CreateEnvelope() override;
    void ForwardToChildren() override;
    void MarkElement() override;
    /// Then the list of the children's numbers.
    void WriteToWriter(TOldStreamWriter &writer) override;
    /// Appends the elements of the numbers read as children.
    void ReadFromReader(TOldStreamReader &reader) override;

    [[nodiscard]] virtual int GetCount();
    [[nodiscard]] virtual int GetLastIndex();
    /// Child at `index`; nil without a child list; EListError outside 0..Count-1.
    [[nodiscard]] virtual TElement *GetElement(int index);
    /// Replaces a reference without touching owner links (reordering).
    virtual void PutElement(int index, TElement *element);
    [[nodiscard]] virtual int IndexOfElement(const TElement *element) const;
    /// Frees every child that no other container holds, detaches the others.
    virtual void FreeAll();
    /// A new child of a registered class; nil when the registry lacks the class.
    virtual TElement *AddNewElement(const QString &className, const QString &name);
    /// Appends a child and links it (published NextElement); nil is ignored.
    virtual void SetNextElement(TElement *element);
    virtual void InsertElement(int index, TElement *element);
    /// Detaches a child without freeing it (published ElementToRemove).
    virtual void SetElementToRemove(TElement *element);
    virtual void RemoveElementAt(int index);
    /// Removes a child and frees it when no other container holds it (published ElementToFree).
    virtual void FreeElement(TElement *element);
    virtual void FreeElementAt(int index);
    [[nodiscard]] virtual TElement *FindElementByClass(const TElementClass &cls);
    /// First child whose name equals `name` without regard to case (unnamed children answer to their class name).
    [[nodiscard]] virtual TElement *FindElementByName(const QString &name);
    [[nodiscard]] virtual bool ReleasesChild(const TElement *child) const;
    /// Called when a child's name changed; containers that index their
    /// children by name override it. The base does nothing.
    virtual void ChildRenamed(TElement &child, const QString &oldName);

    void AddAllFrom(TElement *source);
    void AddAllFromRev(TElement *source);
    /// Sum of Count over every distinct entity below and including this one.
    [[nodiscard]] int GetWholeCount();
    [[nodiscard]] int CountOfClass(const TElementClass &cls);
    /// The child named `name`, or a new child of `cls` with that name.
    TElement *FindOrAddElement(const TElementClass &cls, const QString &name);
    /// For a child that a class also keeps in a field: frees the old one, appends the new one.
    template <class C> void ReplaceElement(C *&field, C *newElement)
    {
        TElement *old = field;
        ReplaceElementCore(old, newElement);
        field = newElement;
    }
    /// Empties the child list without freeing anything; the children's owner
    /// links to this entity go too, so none is left pointing at it.
    void ClearList();

protected:
    /// Off for views: children are then held without owner links and never freed.
    void SetLinksItems(bool value) { mLinksItems = value; }

private:
    friend class TElement;
    int CountWholeTree();
    void Attach(qsizetype index, TElement *element);
    void ReplaceElementCore(TElement *old, TElement *newElement);
    /// Undoes one owner link of `element` to this entity.
    void Unlink(TElement *element);
    /// Frees `element` when it may be freed and no other container holds it, else unlinks it.
    void Release(TElement *element);

    // Most entities hold a few children (a set, the sets of a stand): held
    // in place, a list costs no allocation to fill and none to free.
    using TItems = QVarLengthArray<TElement *, 4>;
    TItems mItems;
    bool mHasList = false;
    bool mLinksItems = true;
};

/// The children of `entity` of class C or a descendant, in order.
template <class C> [[nodiscard]] QList<C *> ChildrenOfClass(TEntity &entity)
{
    QList<C *> result;
    const int count = entity.GetCount();
    for (int i = 0; i < count; ++i) {
        TElement *child = entity.GetElement(i);
        if (child && child->InheritsFrom(C::StaticClass()))
            result.append(static_cast<C *>(child));
    }
    return result;
}

/// The `TAliases` child of an entity: named pointers to elements.
class TAliases : public TEntity
{
    NEXOR_CLASS(TAliases)
public:
    TAliases() = default;
};

/// A view over elements that others own: holds references without owner
/// links and never frees its items.
class TQuickEntity : public TEntity
{
    NEXOR_CLASS(TQuickEntity)
public:
    TQuickEntity();
    /// true empties the list; false does nothing.
    void SetClearIt(bool value);
};

/// A transparent child list inside another element: messages and owner
/// searches go on at its holder.
class TEnvelopeEntity : public TEntity
{
    NEXOR_CLASS(TEnvelopeEntity)
public:
    TEnvelopeEntity() = default;
    [[nodiscard]] TEntity *Holder() const;
    void AddOwner(TEntity *owner) override;
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    [[nodiscard]] TElement *FindOwnerByClass(const TElementClass &cls) const override;
    [[nodiscard]] TElement *FindAncestorByClass(const TElementClass &cls) override;
    [[nodiscard]] TElement *FindAncestorOwnedBy(const TElementClass &cls, const TEntity *owner) override;
    [[nodiscard]] TElement *FindFirstAncestorOwnedBy(const TElementClass &cls,
                                                     const TEntity *owner) override;

private:
    TWeakElement mHolder;
};

class TNameEntity : public TEntity
{
    NEXOR_CLASS(TNameEntity)
public:
    TNameEntity() = default;
    [[nodiscard]] qint32 GetSize() const override;
    [[nodiscard]] QString GetName() const override;
    void SetName(const QString &value) override;
    [[nodiscard]] bool IsNameStored() const override;
    /// The entity's record, then the stored name.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    QString mName;
};

/// The usual base of model classes: a named entity that publishes its owners.
class TOwnerEntity : public TNameEntity
{
    NEXOR_CLASS(TOwnerEntity)
public:
    TOwnerEntity() = default;
    [[nodiscard]] TElement *FindOwnerByClass(const TElementClass &cls) const override;
    [[nodiscard]] TElement *FindOwnerByName(const QString &name) const override;

protected:
    [[nodiscard]] bool KeepsOwnerList() const override { return true; }
};

class TStringEntity : public TOwnerEntity
{
    NEXOR_CLASS(TStringEntity)
public:
    TStringEntity() = default;
    [[nodiscard]] const QString &Value() const { return mValue; }
    void SetValue(const QString &value) { mValue = value; }

private:
    QString mValue;
};

/// The target of the alias `name` in `aliases`; nil when none.
[[nodiscard]] TElement *GetAliasTarget(TAliases &aliases, const QString &name);
void SetAliasTarget(TAliases &aliases, const QString &name, TElement *element);
/// The aliased element of `entity`, else its child named `name`.
[[nodiscard]] TElement *FindAliasedElement(TEntity &entity, const QString &name);
/// Makes `element` a child of `entity` reachable as `name`, freeing the one it replaces.
void SetAliasedElement(TEntity &entity, const QString &name, TElement *element);
