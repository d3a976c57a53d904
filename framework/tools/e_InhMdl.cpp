/*
 * Keeps a tree of models shaped like the class hierarchy and looks up the closest model for a
 * class. Inserting a model compares its class with those already in a list, pulls descendants
 * under the newcomer or hands the newcomer down to an ancestor, so the nesting follows inheritance
 * and not the order of insertion. Lookup descends the same tree through Accepts. The root entity
 * wraps both in string commands that share one error code and one weakly held actual item, which
 * later commands read, replace or free.
 */
#include "framework/tools/e_InhMdl.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

const QString ItemsName = QStringLiteral("ITEMS");

// Null on either side gives false, so an unregistered class or a classless model never counts as
// related. A class counts as its own descendant here.
bool Descends(const TElementClass *cls, const TElementClass *ancestor)
{
    return cls && ancestor && cls->InheritsFrom(*ancestor);
}

} // namespace

// ---------------------------------------------------------------- TModelItems

NEXOR_IMPLEMENT_CLASS(TModelItems, TEnvelopeEntity, "e_InhMdl")

void TModelItems::DeclareProperties(TPropertyBuilder<TModelItems> &) {}

QString TModelItems::GetName() const
{
    return ItemsName;
}

// Assignments are dropped so that the list keeps the fixed name GetName answers.
void TModelItems::SetName(const QString &) {}

// ---------------------------------------------------------- TInheritanceModel

NEXOR_IMPLEMENT_CLASS(TInheritanceModel, TOwnerEntity, "e_InhMdl")

void TInheritanceModel::DeclareProperties(TPropertyBuilder<TInheritanceModel> &p)
{
    using M = TInheritanceModel;
    p.String("ElementClassName", &M::ElementClassName, &M::SetElementClassName);
    p.Element<TModelItems>("Items", &M::GetItems).NotStored();
    p.Boolean("NoItems", &M::GetNoItems).NotStored();
    p.Element<TInheritanceModel>("NextItem", nullptr, &M::SetNextItem).NotStored();
}

QString TInheritanceModel::ElementClassName() const
{
    return mModelClass ? mModelClass->ClassName() : QString();
}

TModelItems *TInheritanceModel::GetItems()
{
    if (TElement *items = FindElementByClass(TModelItems::StaticClass()))
        return static_cast<TModelItems *>(items);
    auto *items = new TModelItems;
    SetNextElement(items);
    return items;
}

bool TInheritanceModel::GetNoItems()
{
    // Looks without calling GetItems, which would create the list just to answer the question.
    TElement *items = FindElementByClass(TModelItems::StaticClass());
    return !items || static_cast<TModelItems *>(items)->GetCount() == 0;
}

// With a TElement item in the list, adding TEntity takes the second branch and recurses into that
// item; with a TOwnerEntity item, adding TEntity moves the item below the new model. A model of
// the same class as an existing one takes the first branch, so the older ends up below the newer.
void TInheritanceModel::SetNextItem(TInheritanceModel *model)
{
    if (!model || model == this)
        return;
    TModelItems *items = GetItems();
    // Runs backwards because moving an item out shortens the list, which leaves the lower indexes
    // valid.
    for (int i = items->GetCount() - 1; i >= 0; --i) {
        if (i >= items->GetCount())
            continue;
        TElement *element = items->GetElement(i);
        if (!element || element == model || !element->InheritsFrom(TInheritanceModel::StaticClass()))
            continue;
        auto *item = static_cast<TInheritanceModel *>(element);
        if (Descends(item->mModelClass, model->mModelClass)) {
            // The item leaves this list before the new model receives it, so it is not held by
            // both.
            items->SetElementToRemove(item);
            model->GetItems()->SetNextElement(item);
        } else if (Descends(model->mModelClass, item->mModelClass)) {
            item->SetNextItem(model);
        }
    }
    // A model handed down to an item has an owner by now and must not be appended here as well.
    if (model->IsOwnerless())
        items->SetNextElement(model);
}

void TInheritanceModel::SetModelClass(const TElementClass *cls)
{
    mModelClass = cls;
    // A null class leaves the previous name in place.
    if (cls)
        SetName(cls->ClassName());
}

void TInheritanceModel::SetElementClassName(const QString &name)
{
    SetModelClass(FindElementClass(name));
}

// With TElement over TEntity over TOwnerEntity, a class that descends from TEntity but not from
// TOwnerEntity passes the first two items, is refused by the third and gets the TEntity model. The
// first accepting item decides; its siblings are not tried.
TInheritanceModel *TInheritanceModel::FindModel(const TElementClass *cls)
{
    if (cls != mModelClass && !GetNoItems()) {
        TModelItems *items = GetItems();
        for (int i = 0; i < items->GetCount(); ++i) {
            TElement *element = items->GetElement(i);
            if (!element || !element->InheritsFrom(TInheritanceModel::StaticClass()))
                continue;
            auto *item = static_cast<TInheritanceModel *>(element);
            if (item->Accepts(cls))
                return item->FindModel(cls);
        }
    }
    return mModelClass ? this : nullptr;
}

TInheritanceModel *TInheritanceModel::FindModelByName(const QString &name)
{
    return FindModel(FindElementClass(name));
}

bool TInheritanceModel::Accepts(const TElementClass *cls) const
{
    return !mModelClass || Descends(cls, mModelClass);
}

// ---------------------------------------------------- TInheritanceModelEntity

NEXOR_IMPLEMENT_CLASS(TInheritanceModelEntity, TInheritanceModel, "e_InhMdl")

void TInheritanceModelEntity::DeclareProperties(TPropertyBuilder<TInheritanceModelEntity> &p)
{
    using M = TInheritanceModelEntity;
    p.Integer("Error", &M::Error).NotStored();
    p.Element<TInheritanceModel>("ActualItem", &M::ActualItem).NotStored();
    p.String("ItemClassName", &M::ItemClassName, &M::SetItemClassName);
    // Properties without a getter are commands: assigning the value runs them.
    p.String("NewClassName", nullptr, &M::SetNewClassName).NotStored();
    p.String("FindClassName", nullptr, &M::SetFindClassName).NotStored();
    p.Boolean("DeleteActualItem", nullptr, &M::SetDeleteActualItem).NotStored();
    p.String("ActualClassName", &M::GetActualClassName, &M::SetActualClassName).NotStored();
    p.Boolean("IsError", &M::GetIsError).NotStored();
}

TInheritanceModel *TInheritanceModelEntity::ActualItem() const
{
    return static_cast<TInheritanceModel *>(mActualItem.Get());
}

const TElementClass &TInheritanceModelEntity::GetDefaultItemClass() const
{
    return TInheritanceModel::StaticClass();
}

const TElementClass &TInheritanceModelEntity::ItemClass() const
{
    return mItemClass ? *mItemClass : GetDefaultItemClass();
}

QString TInheritanceModelEntity::ItemClassName() const
{
    return ItemClass().ClassName();
}

// SetNewClassName casts what it creates without a check, so a class outside TInheritanceModel must
// never be stored here.
void TInheritanceModelEntity::SetItemClassName(const QString &name)
{
    const TElementClass *cls = FindElementClass(name);
    mItemClass = cls && cls->CanCreate() && cls->InheritsFrom(TInheritanceModel::StaticClass())
                     ? cls
                     : &TInheritanceModel::StaticClass();
}

void TInheritanceModelEntity::SetNewClassName(const QString &name)
{
    // Resetting first makes an empty name a plain reset, and leaves no actual item when the name
    // is not registered.
    mActualItem = nullptr;
    mError = NoError;
    if (name.isEmpty())
        return;
    const TElementClass *cls = FindElementClass(name);
    if (!cls) {
        mError = NotRegistered;
        return;
    }
    auto *item = static_cast<TInheritanceModel *>(ItemClass().Create());
    // The class has to be set before insertion, since SetNextItem places the item by comparing
    // classes.
    item->SetModelClass(cls);
    SetNextItem(item);
    mActualItem = item;
}

// Reading has a side effect: without an actual item the error becomes 3. With one, an earlier
// error stays as it was.
QString TInheritanceModelEntity::GetActualClassName()
{
    const TInheritanceModel *item = ActualItem();
    if (!item) {
        mError = NoActualItem;
        return QStringLiteral("NIL");
    }
    return item->ElementClassName();
}

void TInheritanceModelEntity::SetActualClassName(const QString &name)
{
    mError = NoError;
    TInheritanceModel *item = ActualItem();
    if (!item || item == this) {
        mError = NoActualItem;
        return;
    }
    // The old item goes before the new name is looked up, so an unregistered name ends with no
    // actual item and error 2. The replacement is placed from the root, not at the old position.
    delete item;
    SetNewClassName(name);
}

void TInheritanceModelEntity::SetFindClassName(const QString &name)
{
    mError = NoError;
    mActualItem = nullptr;
    const TElementClass *cls = FindElementClass(name);
    if (!cls) {
        mError = NotRegistered;
        return;
    }
    TInheritanceModel *model = FindModel(cls);
    if (!model)
        mError = NoModel;
    mActualItem = model;
}

// The argument is not looked at, so assigning false deletes too.
void TInheritanceModelEntity::SetDeleteActualItem(bool)
{
    TInheritanceModel *item = ActualItem();
    // FindModel can answer this entity itself once it has a class of its own, and it must not
    // delete itself.
    if (item && item != this) {
        delete item;
        mActualItem = nullptr;
        mError = NoActualItem;
    }
}

bool TInheritanceModelEntity::GetIsError() const
{
    return mError > NoError;
}
