/*
 * Chooses the interpret for an element from a tree of nodes: class nodes hold lists of narrower
 * class nodes and of nodes for single elements, and FindInterpret descends to the node that fits
 * most closely. The script is the root of the tree and keeps one top list per pass; the selected
 * pass supplies the list it works on. Its properties act as commands on a current node, so one
 * must be created or found before the Actual properties can change it. Commands leave their
 * outcome in mError.
 */
#include "framework/devices/T_InterpretScript.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/T_Interpret.h"
#include "platform/ui/Interaction.h"

#include <mutex>

// ---------------------------------------------------------------- TISInstance

NEXOR_IMPLEMENT_CLASS(TISInstance, TOwnerEntity, "T_InterpretScript")

void TISInstance::DeclareProperties(TPropertyBuilder<TISInstance> &p)
{
    using T = TISInstance;
    p.Element<TInterpret>("Interpret", &T::GetInterpret, &T::SetInterpret);
    p.Element<TElement>("Element", &T::Element, &T::SetElement);
}

void TISInstance::SetElement(TElement *element)
{
    mElement = element;
    RefreshName();
}

TInterpret *TISInstance::GetInterpret() const
{
    return static_cast<TInterpret *>(mInterpret.Get());
}

void TISInstance::SetInterpret(TInterpret *interpret)
{
    TInterpret *previous = GetInterpret();
    // Assigning the interpret already held must not free it, so only the name is refreshed then.
    // Otherwise the previous one is freed, which means a node owns its interpret and a replaced
    // pointer must not be used again.
    if (previous != interpret) {
        if (previous)
            FreeElement(previous);
        mInterpret = interpret;
        // The interpret may already be among the children; adding it again would list it twice.
        if (interpret && IndexOfElement(interpret) < 0)
            SetNextElement(interpret);
    }
    RefreshName();
}

bool TISInstance::Matches(TElement *element)
{
    // Compares identity, not content. The null test keeps a node without an element from matching
    // a null argument.
    return element && element == Element();
}

bool TISInstance::MatchesClass(const TElementClass *cls)
{
    const TElement *element = Element();
    // Accepts the exact class only, whereas the class node's override also accepts descendants.
    return cls && element && cls == &element->ClassType();
}

TInterpret *TISInstance::FindInterpret(TElement *element)
{
    return Matches(element) ? GetInterpret() : nullptr;
}

void TISInstance::AttachDevice(TDevice *device)
{
    if (TInterpret *interpret = GetInterpret())
        interpret->AttachDevice(device);
}

void TISInstance::DetachDevice()
{
    if (TInterpret *interpret = GetInterpret())
        interpret->DetachDevice();
}

QString TISInstance::InterpretName() const
{
    const TInterpret *interpret = GetInterpret();
    return interpret ? interpret->GetName() : QString();
}

void TISInstance::RefreshName()
{
    QString name;
    if (const TElement *element = Element())
        name = element->GetName() + QLatin1Char('(') + element->ClassName() + QStringLiteral("):");
    // An element named Road of class TLine with an interpret named Pen gives "Road(TLine):Pen".
    // With neither element nor interpret the text is empty and the node keeps its former name.
    name += InterpretName();
    if (!name.isEmpty())
        SetName(name);
}

NEXOR_IMPLEMENT_CLASS(TISInstances, TOwnerEntity, "T_InterpretScript")

void TISInstances::DeclareProperties(TPropertyBuilder<TISInstances> &) {}

// ------------------------------------------------------------------- TISClass

NEXOR_IMPLEMENT_CLASS(TISClass, TISInstance, "T_InterpretScript")

void TISClass::DeclareProperties(TPropertyBuilder<TISClass> &p)
{
    using T = TISClass;
    // Both of these insert the assigned node into the tree, at a place that depends on its element
    // or class, and cannot be read back.
    p.Element<TISInstance>("NextInstance", nullptr, &T::SetNextInstance).NotStored();
    p.Element<TISInstance>("NextClass", nullptr, &T::SetNextClass).NotStored();
    p.String("ElementClassName", &T::ElementClassName, &T::SetElementClassName);
}

namespace {

bool IsClassNode(const TElement *element)
{
    return element && element->InheritsFrom(TISClass::StaticClass());
}

/// Exactly a TISClass: the searches do not go into a script.
bool IsPlainClassNode(const TElement *element)
{
    return element && &element->ClassType() == &TISClass::StaticClass();
}

/// The nodes of a list, in order.
QList<TISInstance *> NodesOf(TISInstances *list)
{
    return list ? ChildrenOfClass<TISInstance>(*list) : QList<TISInstance *>();
}

/// Takes the node off every list that holds it.
void TakeOffLists(TISInstance &node)
{
    while (node.GetOwnersCount() > 0) {
        TEntity *owner = node.GetOwner(0);
        const int before = node.GetOwnersCount();
        owner->SetElementToRemove(&node);
        // If the owner's removal left the count unchanged, the link is dropped from the node's
        // side; otherwise the loop would meet the same first owner forever.
        if (node.GetOwnersCount() == before)
            node.RemoveOwner(owner);
    }
}

} // namespace

void TISClass::SetElementClass(const TElementClass *cls)
{
    mClass = cls;
    RefreshName();
}

QString TISClass::ElementClassName() const
{
    return mClass ? mClass->ClassName() : QString();
}

void TISClass::SetElementClassName(const QString &name)
{
    SetElementClass(FindElementClass(name));
}

TISInstances *TISClass::ExistingInstances() const
{
    if (auto *list = static_cast<TISInstances *>(mInstances.Get()))
        return list;
    // A node read from a stored file finds its list among its children.
    auto *self = const_cast<TISClass *>(this);
    auto *list = static_cast<TISInstances *>(self->FindElementByClass(TISInstances::StaticClass()));
    // Remembers the list so that later calls skip the search; this is why a const method casts its
    // constness away.
    self->mInstances = list;
    return list;
}

TISInstances *TISClass::GetInstances()
{
    if (TISInstances *list = ExistingInstances())
        return list;
    auto *list = new TISInstances;
    // As a child, the list is owned by the node; mInstances only remembers where it is.
    SetNextElement(list);
    mInstances = list;
    return list;
}

bool TISClass::IsLeaf()
{
    // Uses ExistingInstances, so that asking does not create an empty list as GetInstances would.
    TISInstances *list = ExistingInstances();
    return !list || list->GetCount() == 0;
}

bool TISClass::Matches(TElement *element)
{
    return element && mClass && element->InheritsFrom(*mClass);
}

bool TISClass::MatchesClass(const TElementClass *cls)
{
    return cls && mClass && cls->InheritsFrom(*mClass);
}

TInterpret *TISClass::FindInterpret(TElement *element)
{
    if (!Matches(element))
        return nullptr;
    // With no finer nodes to try, an exact match can answer at once.
    if (&element->ClassType() == mClass && IsLeaf())
        return GetInterpret();
    // The first matching node decides, even when it has no interpret: the result is then null and
    // this node's own interpret is not tried. For a TLine node holding a node for element A, A
    // gets the inner interpret and any other TLine gets the one of the TLine node.
    for (TISInstance *node : NodesOf(ExistingInstances())) {
        if (node->Matches(element))
            return node->FindInterpret(element);
    }
    return GetInterpret();
}

void TISClass::AttachDevice(TDevice *device)
{
    TISInstance::AttachDevice(device);
    if (IsLeaf())
        return;
    for (TISInstance *node : NodesOf(ExistingInstances())) {
        // A failure in one node is shown to the user, and the remaining nodes still get the
        // device.
        try {
            node->AttachDevice(device);
        } catch (const std::exception &error) {
            platform::ui::interaction().error(QString::fromStdString(error.what()));
        }
    }
}

void TISClass::DetachDevice()
{
    TISInstance::DetachDevice();
    for (TISInstance *node : NodesOf(ExistingInstances()))
        node->DetachDevice();
}

void TISClass::RefreshName()
{
    QString name;
    if (mClass)
        name = QLatin1Char('(') + mClass->ClassName() + QStringLiteral("):");
    name += InterpretName();
    if (!name.isEmpty())
        SetName(name);
}

void TISClass::SetNextInstance(TISInstance *node)
{
    if (!node)
        return;
    TISInstances *list = GetInstances();
    TElement *element = node->Element();
    const QList<TISInstance *> nodes = NodesOf(list);
    // Every matching class node is offered the node, last one first, but the first to place it
    // gives it an owner, so the others leave it alone. With TShape holding TLine, a new line
    // element passes through TShape and lands in the list of TLine.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (IsClassNode(*it) && (*it)->Matches(element))
            static_cast<TISClass *>(*it)->SetNextInstance(node);
    }
    // An owner means that a deeper class node has taken it. The caller must therefore pass a node
    // that is on no list, or it will not be added.
    if (node->GetOwnersCount() == 0)
        list->SetNextElement(node);
}

void TISClass::InsertClass(TISClass *node)
{
    if (!node)
        return;
    TISInstances *list = GetInstances();
    const TElementClass *cls = node->ElementClass();
    // The loop works on a copy of the list, since it moves nodes out of the list itself.
    const QList<TISInstance *> nodes = NodesOf(list);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TISInstance *other = *it;
        if (other == node)
            continue;
        const bool classNode = IsClassNode(other);
        if (classNode ? node->MatchesClass(static_cast<TISClass *>(other)->ElementClass())
                      : node->Matches(other->Element())) {
            // A descendant class or an element of the class: it goes below the new node.
            list->SetElementToRemove(other);
            // Added only after leaving the old list, so the moved node has one owner. If the list
            // holds TLine and TShape is inserted, TLine ends up below TShape.
            node->GetInstances()->SetNextElement(other);
        } else if (classNode && cls && other->MatchesClass(cls)) {
            // The other node stands for an ancestor class, so the new node is placed somewhere
            // beneath it and gains an owner there.
            static_cast<TISClass *>(other)->InsertClass(node);
        }
    }
    if (node->GetOwnersCount() == 0)
        list->SetNextElement(node);
}

void TISClass::SetNextClass(TISInstance *node)
{
    // Nodes for single elements, and null, are ignored here; NextInstance takes the former.
    if (IsClassNode(node))
        InsertClass(static_cast<TISClass *>(node));
}

// ----------------------------------------------------------- TInterpretScript

NEXOR_IMPLEMENT_CLASS(TInterpretScript, TISClass, "T_InterpretScript")

void TInterpretScript::DeclareProperties(TPropertyBuilder<TInterpretScript> &p)
{
    using T = TInterpretScript;
    // The pass lists are the script's children: the count and the current
    // pass travel with them, not as values a stored file would apply again.
    p.Integer("PassesCount", &T::PassesCount, &T::SetPassesCount).NotStored();
    p.Integer("Pass", &T::Pass, &T::SetPass).NotStored();
    p.Element<TISInstance>("ActualItem", &T::ActualItem).NotStored();
    p.Element<TElement>("NewElement", nullptr, &T::SetNewElement).NotStored();
    p.String("NewClassName", nullptr, &T::SetNewClassName).NotStored();
    p.Element<TElement>("FindElement", nullptr, &T::SetFindElement).NotStored();
    p.String("FindClassName", nullptr, &T::SetFindClassName).NotStored();
    p.String("FindInterpretName", nullptr, &T::SetFindInterpretName).NotStored();
    p.Element<TElement>("ActualElement", &T::ActualElement, &T::SetActualElement).NotStored();
    p.String("ActualClassName", &T::ActualClassName, &T::SetActualClassName).NotStored();
    p.Element<TInterpret>("ActualInterpret", &T::ActualInterpret, &T::SetActualInterpret).NotStored();
    p.String("ActualInterpretName", &T::ActualInterpretName, &T::SetActualInterpretName).NotStored();
    p.Boolean("DeleteActualItem", nullptr, &T::SetDeleteActualItem).NotStored();
    p.Boolean("IsError", &T::IsError).NotStored();
    p.Integer("Error", &T::Error, &T::SetError).NotStored();
    p.Boolean("NoRect", &T::NoRect, &T::SetNoRect);
}

TInterpretScript::TInterpretScript()
{
    // The root stands for TElement, so any element matches it and the script's own interpret
    // serves as the last fallback in FindInterpret.
    SetElementClass(&TElement::StaticClass());
}

void TInterpretScript::RefreshName()
{
    // A fixed name replaces the one built from class and interpret, so changing either does not
    // rename the script.
    SetName(QStringLiteral("Interpret Script"));
}

QList<TISInstances *> TInterpretScript::PassLists()
{
    return ChildrenOfClass<TISInstances>(*this);
}

qint32 TInterpretScript::PassesCount()
{
    return qint32(PassLists().size());
}

void TInterpretScript::SetPassesCount(qint32 count)
{
    QList<TISInstances *> lists = PassLists();
    if (count < 0 || count == lists.size())
        return;
    // Numbering continues from the existing count: going from 1 to 3 passes adds "Pass 1" and
    // "Pass 2".
    for (qint32 i = qint32(lists.size()); i < count; ++i) {
        auto *list = new TISInstances;
        list->SetName(QStringLiteral("Pass %1").arg(i));
        SetNextElement(list);
    }
    // Shrinks from the end, so earlier passes keep their positions: going from 3 to 1 frees the
    // lists at 2 and then 1.
    while (lists.size() > count)
        FreeElement(lists.takeLast());
}

void TInterpretScript::SetPass(qint32 pass)
{
    mError = NoError;
    // Ensures that at least one list exists, so falling back to pass 0 below is valid.
    if (PassesCount() == 0)
        SetPassesCount(1);
    const QList<TISInstances *> lists = PassLists();
    // With two lists, asking for pass 5 records PassOutOfRange and selects pass 0 instead of
    // keeping the former pass.
    if (pass < 0 || pass >= lists.size()) {
        mError = PassOutOfRange;
        pass = 0;
    }
    mPass = pass;
    mPassList = lists.at(pass);
}

TISInstances *TInterpretScript::ExistingInstances() const
{
    if (auto *list = static_cast<TISInstances *>(mPassList.Get()))
        return list;
    // The pass list was freed, or the script was read from a stored file.
    const QList<TISInstances *> lists = const_cast<TInterpretScript *>(this)->PassLists();
    // The remembered number selects the list again; null is returned when that pass does not
    // exist.
    return mPass >= 0 && mPass < lists.size() ? lists.at(mPass) : nullptr;
}

TISInstances *TInterpretScript::GetInstances()
{
    if (TISInstances *list = ExistingInstances())
        return list;
    // SetPass clears mError, so the outcome of the command in progress is kept and put back.
    const qint32 error = mError;
    SetPass(0);
    mError = error;
    return ExistingInstances();
}

TISInstance *TInterpretScript::ActualItem() const
{
    auto *node = static_cast<TISInstance *>(mActualItem.Get());
    // The script itself stands for "no current node". The reference is weak, so a current node
    // that was freed also reads as the script, and callers compare with this instead of testing
    // for null.
    return node ? node : const_cast<TInterpretScript *>(this);
}

void TInterpretScript::SetActualItem(TISInstance *node)
{
    mActualItem = node == this ? nullptr : node;
}

bool TInterpretScript::HasActualNode()
{
    if (ActualItem() != this)
        return true;
    // Sets the error only on failure and never clears an earlier one; setters reset mError before
    // calling this.
    mError = NoCurrentNode;
    return false;
}

void TInterpretScript::GiveInterpret(TISInstance &node, TInterpret *interpret)
{
    node.SetInterpret(interpret);
    // The interpret takes the script's NoRect value as it is when the interpret is given.
    if (interpret)
        interpret->SetNoRect(mNoRect);
}

void TInterpretScript::SetNewElement(TElement *element)
{
    // Returns before mError is reset, so null changes neither the error nor the current node.
    if (!element)
        return;
    mError = NoError;
    auto *node = new TISInstance;
    node->SetElement(element);
    SetActualItem(node);
    SetNextInstance(node);
}

void TInterpretScript::SetNewClassName(const QString &name)
{
    mError = NoError;
    if (name.isEmpty())
        return;
    const TElementClass *cls = FindElementClass(name);
    // An unknown name leaves the tree and the current node as they were.
    if (!cls) {
        mError = UnknownClass;
        return;
    }
    auto *node = new TISClass;
    node->SetElementClass(cls);
    SetActualItem(node);
    InsertClass(node);
}

namespace {

/// The element node of exactly that element; a match in a later class
/// node's subtree overrides one in an earlier one's.
TISInstance *SearchElement(TISClass &from, TElement *element)
{
    // Tested first because GetInstances would otherwise create a list during a mere search.
    if (from.IsLeaf())
        return nullptr;
    TISInstance *found = nullptr;
    for (TISInstance *node : NodesOf(from.GetInstances())) {
        if (IsPlainClassNode(node)) {
            // Only class nodes that accept the element are entered, since insertion places an
            // element node beneath matching classes.
            if (node->Matches(element)) {
                if (TISInstance *inner = SearchElement(*static_cast<TISClass *>(node), element))
                    found = inner;
            }
        } else if (!IsClassNode(node) && node->Element() == element) {
            // An element node in this very list ends the search at once, ahead of a match already
            // found in a subtree.
            return node;
        }
    }
    return found;
}

/// The node of exactly that class, else the deepest node of an ancestor class.
TISClass *SearchClass(TISClass &from, const TElementClass &cls)
{
    if (from.ElementClass() == &cls || from.IsLeaf())
        return &from;
    for (TISInstance *node : NodesOf(from.GetInstances())) {
        // Follows the first class node that fits and does not try later ones. With TShape holding
        // TLine, looking for a descendant of TLine that has no node of its own gives the TLine
        // node.
        if (IsPlainClassNode(node) && node->MatchesClass(&cls))
            return SearchClass(*static_cast<TISClass *>(node), cls);
    }
    return &from;
}

/// The first node, depth first, whose interpret has that name (any case).
TISInstance *SearchInterpretName(TISClass &from, const QString &name)
{
    if (from.IsLeaf())
        return nullptr;
    for (TISInstance *node : NodesOf(from.GetInstances())) {
        const TInterpret *interpret = node->GetInterpret();
        // A node is tested before its subtree, so an outer node wins over an inner one with the
        // same interpret name. The starting node's own interpret is not tested.
        if (interpret && interpret->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
        if (IsPlainClassNode(node)) {
            if (TISInstance *inner = SearchInterpretName(*static_cast<TISClass *>(node), name))
                return inner;
        }
    }
    return nullptr;
}

} // namespace

void TInterpretScript::SetFindElement(TElement *element)
{
    mError = NoError;
    TISInstance *node = SearchElement(*this, element);
    if (!node)
        mError = NotFound;
    // A failed search passes null, which leaves no current node; the previous one is not kept.
    SetActualItem(node);
}

void TInterpretScript::SetFindClassName(const QString &name)
{
    mError = NoError;
    const TElementClass *cls = FindElementClass(name);
    if (!cls) {
        mError = UnknownClass;
        SetActualItem(nullptr);
        return;
    }
    TISClass *node = SearchClass(*this, *cls);
    // Reaching only the root counts as not found, whereas a node of an ancestor class counts as a
    // hit without an error. Callers who need the exact class must check ActualClassName.
    if (node == this)
        mError = NotFound;
    SetActualItem(node);
}

void TInterpretScript::SetFindInterpretName(const QString &name)
{
    mError = NoError;
    TISInstance *node = SearchInterpretName(*this, name);
    if (!node)
        mError = NotFound;
    SetActualItem(node);
}

TElement *TInterpretScript::ActualElement()
{
    return HasActualNode() ? ActualItem()->Element() : nullptr;
}

void TInterpretScript::SetActualElement(TElement *element)
{
    mError = NoError;
    if (!element) {
        mError = NilElement;
        return;
    }
    TISInstance *node = ActualItem();
    // Only a plain element node can take an element, so a class node is refused with the same
    // error as no node at all.
    if (node == this || &node->ClassType() != &TISInstance::StaticClass()) {
        mError = NoCurrentNode;
        return;
    }
    node->SetElement(element);
    // The node's place depends on its element, so it is inserted afresh. It must leave its lists
    // first, because SetNextInstance adds only a node without owners.
    TakeOffLists(*node);
    SetNextInstance(node);
}

QString TInterpretScript::ActualClassName()
{
    if (!HasActualNode())
        return QString();
    TISInstance *node = ActualItem();
    // A current node for a single element reads as "NIL", while an empty string means that there
    // is no current node.
    return IsClassNode(node) ? static_cast<TISClass *>(node)->ElementClassName() : QStringLiteral("NIL");
}

void TInterpretScript::SetActualClassName(const QString &name)
{
    mError = NoError;
    TISInstance *node = ActualItem();
    // Refuses element nodes, and the script itself, whose class must stay as the constructor set
    // it.
    if (node == this || !IsPlainClassNode(node)) {
        mError = NoCurrentNode;
        return;
    }
    const TElementClass *cls = FindElementClass(name);
    if (!cls) {
        mError = UnknownClass;
        return;
    }
    auto *classNode = static_cast<TISClass *>(node);
    classNode->SetElementClass(cls);
    // InsertClass adds only a node without owners, so the old position has to be given up before
    // the new one is sought.
    TakeOffLists(*classNode);
    InsertClass(classNode);
}

TInterpret *TInterpretScript::ActualInterpret()
{
    return HasActualNode() ? ActualItem()->GetInterpret() : nullptr;
}

void TInterpretScript::SetActualInterpret(TInterpret *interpret)
{
    mError = NoError;
    if (HasActualNode())
        GiveInterpret(*ActualItem(), interpret);
}

QString TInterpretScript::ActualInterpretName()
{
    if (!HasActualNode())
        return QString();
    const TInterpret *interpret = ActualItem()->GetInterpret();
    if (!interpret) {
        // Tells a node without an interpret apart from one whose interpret has an empty name.
        mError = NoInterpret;
        return QString();
    }
    return interpret->GetName();
}

void TInterpretScript::SetActualInterpretName(const QString &name)
{
    mError = NoError;
    if (!HasActualNode())
        return;
    TInterpret *interpret = nullptr;
    const TElementClass *cls = FindElementClass(name);
    // The inheritance test makes the cast valid. A name that fails any of the tests still reaches
    // GiveInterpret with null, so the node's previous interpret is freed as well as the error
    // being set.
    if (cls && cls->CanCreate() && cls->InheritsFrom(TInterpret::StaticClass())) {
        // If this throws, the node still has its previous interpret, because replacement comes
        // last.
        CheckUntrustedCreate(*cls);
        interpret = static_cast<TInterpret *>(cls->Create());
    } else {
        mError = UnknownClass;
    }
    GiveInterpret(*ActualItem(), interpret);
}

void TInterpretScript::SetDeleteActualItem(bool)
{
    // The assigned value is ignored: false deletes the current node just as true does.
    TISInstance *node = ActualItem();
    if (node == this)
        return;
    // Must precede the delete, so that no list keeps a pointer to the freed node.
    TakeOffLists(*node);
    delete node;
    SetActualItem(nullptr);
    // Set after a successful deletion too, since no node is current any more.
    mError = NoCurrentNode;
}

void RegisterInterpretScriptClasses()
{
    static std::once_flag registered;
    // Repeated or concurrent calls register the classes once only.
    std::call_once(registered, [] {
        for (const TElementClass *cls :
             {&TISInstance::StaticClass(), &TISClass::StaticClass(), &TInterpretScript::StaticClass()})
            RegisterElementClass(*cls);
    });
}
