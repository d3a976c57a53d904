/*
 * Sorts elements into a tree of group entities named after the values of chosen properties, one
 * input per Execute. Execute settles the default group class, makes sure Output is an entity that
 * can serve as the root, and lets FindOrCreateGroup go down one level for each property list of
 * the criterion. The entity reached last, a group or its socket, receives the assignments and
 * then, unless DoItEmpty is set, the input. Groups are looked up by name below Output, so a later
 * run finds what earlier ones made. Without an input or a criterion, a run makes no group.
 */
#include "framework/expressions/T_Groupper.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_Class.h"
#include "framework/geometry/E_Rect.h"
#include "framework/elements/ElementsMessages.h"

#include <QSet>

NEXOR_IMPLEMENT_CLASS(TPropsAndClass, TPropertyList, "T_Groupper")

void TPropsAndClass::DeclareProperties(TPropertyBuilder<TPropsAndClass> &p)
{
    using P = TPropsAndClass;
    p.String("OwnerClassName", &P::OwnerClassName, &P::SetOwnerClassName);
    p.String("SocketName", &P::SocketName, &P::SetSocketName);
    p.String("SocketClassName", &P::SocketClassName, &P::SetSocketClassName);
}

NEXOR_IMPLEMENT_CLASS(TGroupper, TTool, "T_Groupper")

void TGroupper::DeclareProperties(TPropertyBuilder<TGroupper> &p)
{
    using G = TGroupper;
    p.Element<TEntity>("Criterion", &G::Criterion, &G::SetCriterion);
    p.String("OwnerClass", &G::OwnerClass, &G::SetOwnerClass);
    // Has no getter because a write appends to the list: setting the property twice gives two
    // assignments, not a replacement.
    p.String("NextAssigment", nullptr, &G::SetNextAssigment);
    p.Boolean("DoItEmpty", &G::DoItEmpty, &G::SetDoItEmpty);
}

void TGroupper::SetCriterion(TEntity *value)
{
    // Replacing frees the held criterion, so setting the same pointer again must do nothing, or
    // the new value would be freed with the old one.
    if (value != mCriterion)
        ReplaceElement(mCriterion, value);
}

void TGroupper::SetNextAssigment(const QString &text)
{
    QString target;
    QString source;
    if (SplitAtEquals(text, target, source))
        mAssignments.append({target, source});
}

// Callers may pass a null class, which leads to TOwnerEntity like any other class that fails the
// tests. The InheritsFrom test is also what makes the cast of the created element valid.
TEntity *TGroupper::CreateGroupElement(const TElementClass *cls, const QString &name)
{
    // Groups are named after data values: a class that acts on the disk when
    // renamed, or that holds no children, never serves as a group.
    if (!cls || !cls->CanCreate() || !cls->InheritsFrom(TEntity::StaticClass()) || !IsClassUsableUntrusted(*cls))
        cls = &TOwnerEntity::StaticClass();
    auto *group = static_cast<TEntity *>(cls->Create());
    group->SetName(name);
    return group;
}

TEntity *TGroupper::FindOrCreateGroup(TEntity *parent, TPropertyList *level, const TElementClass &groupClass)
{
    // Catenation takes no argument, so the level has to be pointed at the current input before the
    // name is built.
    level->SetElement(Input());
    QString name = level->Catenation();
    if (name.isEmpty())
        name = QStringLiteral("___");
    const TElementClass *socketClass = nullptr;
    const TElementClass *levelClass = &groupClass;
    QString socketName;
    if (level->InheritsFrom(TPropsAndClass::StaticClass())) {
        const auto *props = static_cast<TPropsAndClass *>(level);
        if (!props->SocketClassName().isEmpty())
            socketClass = FindElementClass(props->SocketClassName());
        // A name that finds no class leaves null here, so the new group becomes a TOwnerEntity and
        // not an element of groupClass.
        if (!props->OwnerClassName().isEmpty())
            levelClass = FindElementClass(props->OwnerClassName());
        socketName = props->SocketName();
    }
    TEntity *group = nullptr;
    if (TElement *existing = parent->FindElementByName(name)) {
        if (!existing->InheritsFrom(TEntity::StaticClass()))
            return nullptr;
        group = static_cast<TEntity *>(existing);
        // Without a socket class the group itself takes the elements, even when a socket name is
        // given.
        if (!socketClass)
            return group;
        if (TElement *socket = group->FindElementByName(socketName))
            return socket->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity *>(socket) : nullptr;
    } else {
        group = CreateGroupElement(levelClass, name);
        parent->SetNextElement(group);
        if (!socketClass)
            return group;
    }
    // Reached for a new group and also for an existing one that still lacks its socket. With the
    // value Red and the socket Items, the input ends up in root / Red / Items.
    TEntity *socket = CreateGroupElement(socketClass, socketName);
    group->SetNextElement(socket);
    return socket;
}

void TGroupper::AddToGroup(TEntity *group, TElement *input)
{
    group->SetNextElement(input);
    if (!group->InheritsFrom(TRectEntity::StaticClass()))
        return;
    // Widen every rectangle entity from the group up its owner chains, each once.
    QList<TElement *> pending{group};
    // Owners can be shared or form a cycle; the set keeps the climb finite and widens a shared
    // owner once. Entities that are not rectangles are passed through, so a rectangle above them
    // is still reached.
    QSet<TElement *> seen;
    while (!pending.isEmpty()) {
        TElement *element = pending.takeLast();
        if (seen.contains(element))
            continue;
        seen.insert(element);
        if (element->InheritsFrom(TRectEntity::StaticClass()))
            static_cast<TRectEntity *>(element)->UpdateByElement(input);
        for (int i = 0; i < element->GetOwnersCount(); ++i)
            if (TEntity *owner = element->GetOwner(i))
                pending.append(owner);
    }
}

void TGroupper::Execute()
{
    TTool::Execute();
    TElement *input = Input();
    if (!input || !mCriterion)
        return;
    const TElementClass *defaultClass = &TNameEntity::StaticClass();
    if (!mOwnerClass.isEmpty())
        defaultClass = FindElementClass(mOwnerClass);
    // An unknown owner class falls back to TOwnerEntity, while an empty name keeps TNameEntity.
    if (!defaultClass)
        defaultClass = &TOwnerEntity::StaticClass();
    TElement *output = Output();
    auto *root = output && output->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity *>(output) : nullptr;
    if (!root) {
        root = new TOwnerEntity;
        SetNextElement(root);
        SetOutput(root);
    }
    TEntity *group = nullptr;
    if (mCriterion->InheritsFrom(TPropertyList::StaticClass())) {
        group = FindOrCreateGroup(root, static_cast<TPropertyList *>(mCriterion), *defaultClass);
    } else {
        // Each level's result is the parent of the next: values A and then B give root / A / B.
        // Children that are not property lists are skipped. A level that yields null ends the
        // descent and the input is not added, though groups made for earlier levels remain.
        TEntity *parent = root;
        for (int i = 0; i < mCriterion->GetCount(); ++i) {
            TElement *child = mCriterion->GetElement(i);
            if (!child || !child->InheritsFrom(TPropertyList::StaticClass()))
                continue;
            group = FindOrCreateGroup(parent, static_cast<TPropertyList *>(child), *defaultClass);
            if (!group)
                break;
            parent = group;
        }
    }
    if (!group)
        return;
    // Runs for every input, so when several inputs share a group, the last one that succeeds sets
    // the property.
    for (const auto &[target, source] : std::as_const(mAssignments)) {
        try {
            group->SetPropertyAsString(target, input->GetPropertyAsString(source));
        } catch (const std::exception &error) {
            // A failed assignment is skipped, with a trace.
            ReportFailure(group->ClassName() + u'.' + target, error, this);
        }
    }
    if (!mDoItEmpty)
        AddToGroup(group, input);
}
