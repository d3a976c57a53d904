#pragma once

#include "framework/elements/Elements.h"

// Inheritance models: one model per registered class, arranged in the class
// hierarchy, so that the most specific model of any class can be found.

/// The items list of an inheritance model; its name is always "ITEMS".
class TModelItems : public TEnvelopeEntity
{
    NEXOR_CLASS(TModelItems)
public:
    TModelItems() = default;
    [[nodiscard]] QString GetName() const override;
    void SetName(const QString &value) override;
};

class TInheritanceModel : public TOwnerEntity
{
    NEXOR_CLASS(TInheritanceModel)
public:
    TInheritanceModel() = default;

    /// The modelled class; nil for a root.
    [[nodiscard]] const TElementClass *ModelClass() const { return mModelClass; }
    [[nodiscard]] QString ElementClassName() const;

    /// The "ITEMS" child, created on first use.
    [[nodiscard]] virtual TModelItems *GetItems();
    [[nodiscard]] virtual bool GetNoItems();
    /// Places `model` in the tree: below this model's item of its nearest
    /// ancestor class, taking over the items of its descendant classes.
    virtual void SetNextItem(TInheritanceModel *model);
    /// Stores the class and, for a class, names the model after it.
    virtual void SetModelClass(const TElementClass *cls);
    /// SetModelClass with the registered class of that name (nil when none).
    virtual void SetElementClassName(const QString &name);
    /// The most specific model of the class below and including this one;
    /// nil when none (the root answers nil for itself).
    [[nodiscard]] virtual TInheritanceModel *FindModel(const TElementClass *cls);
    [[nodiscard]] virtual TInheritanceModel *FindModelByName(const QString &name);
    /// True without a model class; else whether `cls` is the model class or descends from it.
    [[nodiscard]] virtual bool Accepts(const TElementClass *cls) const;

private:
    const TElementClass *mModelClass = nullptr;
};

/// A root of inheritance models with commands and an error code.
class TInheritanceModelEntity : public TInheritanceModel
{
    NEXOR_CLASS(TInheritanceModelEntity)
public:
    /// The codes of Error.
    enum : qint32 { NoError = 0, NoModel = 1, NotRegistered = 2, NoActualItem = 3 };

    TInheritanceModelEntity() = default;

    [[nodiscard]] qint32 Error() const { return mError; }
    [[nodiscard]] TInheritanceModel *ActualItem() const;
    [[nodiscard]] QString ItemClassName() const;
    /// The registered class of that name when it descends from TInheritanceModel, else TInheritanceModel.
    void SetItemClassName(const QString &name);

    /// A new item of the item class for the registered class of that name,
    /// placed in the tree; it becomes the actual item (Error 2 when the class is not registered).
    virtual void SetNewClassName(const QString &name);
    /// The actual item's class name; "NIL" and Error 3 without one.
    [[nodiscard]] virtual QString GetActualClassName();
    /// Frees the actual item and creates one for the new class (Error 3 without actual item).
    virtual void SetActualClassName(const QString &name);
    /// The model of that class becomes the actual item (Error 1: no model, 2: not registered).
    virtual void SetFindClassName(const QString &name);
    /// Frees the actual item with its sub-tree; Error becomes 3.
    virtual void SetDeleteActualItem(bool value);
    [[nodiscard]] virtual bool GetIsError() const;

protected:
    [[nodiscard]] virtual const TElementClass &GetDefaultItemClass() const;
    /// The class of new items: the one set, else the default.
    [[nodiscard]] const TElementClass &ItemClass() const;
    void SetActualItem(TInheritanceModel *item) { mActualItem = item; }

private:
    qint32 mError = NoError;
    TWeakElement mActualItem;
    // Nil until set: the default item class is a virtual answer, which a
    // constructor cannot ask for.
    const TElementClass *mItemClass = nullptr;
};
