#include "script/T_cmdlnSorted.h"

#include "framework/elements/E_ClassBuilder.h"

namespace {

int CompareNames(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TSortedEntity, TOwnerEntity, "T_cmdln")

void TSortedEntity::DeclareProperties(TPropertyBuilder<TSortedEntity> &) {}

int TSortedEntity::Bound(const QString &name, bool after)
{
    int low = 0;
    int high = GetCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        const int c = CompareNames(GetElement(middle)->GetName(), name);
        if (c < 0 || (after && c == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TSortedEntity::SetNextElement(TElement *element)
{
    if (!element)
        return;
    TEntity::InsertElement(Bound(element->GetName(), true), element);
    element->SetID(++mCounter);
    ++mChanges;
}

void TSortedEntity::InsertElement(int, TElement *element)
{
    SetNextElement(element);
}

TElement *TSortedEntity::FindElementByName(const QString &name)
{
    const int count = GetCount();
    if (count == 0)
        return nullptr;
    // The ends first: names beyond either end need no bisection.
    if (CompareNames(GetElement(count - 1)->GetName(), name) < 0 || CompareNames(GetElement(0)->GetName(), name) > 0)
        return nullptr;
    const int index = Bound(name, false);
    TElement *found = index < count ? GetElement(index) : nullptr;
    return found && CompareNames(found->GetName(), name) == 0 ? found : nullptr;
}

void TSortedEntity::ChildRenamed(TElement &child, const QString &)
{
    int index = IndexOfElement(&child);
    if (index < 0)
        return;
    ++mChanges;
    const QString name = child.GetName();
    const auto swapWith = [this, &index, &child](int other) {
        PutElement(index, GetElement(other));
        PutElement(other, &child);
        index = other;
    };
    while (index > 0 && CompareNames(GetElement(index - 1)->GetName(), name) > 0)
        swapWith(index - 1);
    while (index + 1 < GetCount() && CompareNames(GetElement(index + 1)->GetName(), name) <= 0)
        swapWith(index + 1);
}
