#pragma once

#include "framework/elements/E_Class.h"

// Sub-lists that a class keeps as children, found again by fixed names
// ("LINKS", "PROPERTIES", "TOOLS", ...) so that stored trees read back.

/// The child of class C (or a descendant) named `name`; nil when none.
template <class C> [[nodiscard]] C *FindSubList(TEntity &holder, const QString &name)
{
    for (int i = 0; i < holder.GetCount(); ++i) {
        TElement *child = holder.GetElement(i);
        if (child && child->InheritsFrom(C::StaticClass()) && ElementHasName(child, name))
            return static_cast<C *>(child);
    }
    return nullptr;
}

/// FindSubList, creating and appending the list on first use.
template <class C> C *SubList(TEntity &holder, const QString &name)
{
    if (C *found = FindSubList<C>(holder, name))
        return found;
    auto *list = new C;
    list->SetName(name);
    holder.SetNextElement(list);
    return list;
}

/// Whether the named sub-list is missing or empty (never creates it).
template <class C> [[nodiscard]] bool SubListIsEmpty(TEntity &holder, const QString &name)
{
    C *list = FindSubList<C>(holder, name);
    return !list || list->GetCount() == 0;
}

/// For a child that a class also keeps in a slot: the element held before
/// goes through FreeElement, the new one (unless nil) is appended and kept.
inline void ReplaceChild(TEntity &holder, TWeakElement &slot, TElement *value)
{
    TElement *old = slot.Get();
    if (old == value)
        return;
    holder.FreeElement(old);
    holder.SetNextElement(value);
    slot = value;
}
