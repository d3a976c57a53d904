#pragma once

#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"

#include <memory>

// Property lists over elements: one published property of an object
// (TProperty), all published properties of an object (TInstanceProperties,
// the base of the property editor), and a bag of properties that its class
// does not declare (TDynamicProperties).

/// One published property of one object; named after the property.
class TProperty : public TNameElement
{
    NEXOR_CLASS(TProperty)
public:
    TProperty() = default;

    [[nodiscard]] TElement *Instance() const { return mInstance.Get(); }
    void SetInstance(TElement *value) { mInstance = value; }
    /// The position in the object's published property list.
    [[nodiscard]] qint32 PropIndex() const { return mPropIndex; }
    /// Selects the property and takes its name.
    void SetPropIndex(qint32 value);
    /// False without object or property.
    [[nodiscard]] bool IsStored() const;
    /// tkUnknown without property.
    [[nodiscard]] TTypeKind TypeKind() const;
    /// The text as the framework prints it (an element as its handle); empty
    /// without object or property. Writing sets the property from text.
    [[nodiscard]] QString PropString() const;
    void SetPropString(const QString &value);
    /// The ordinal value, or the handle of a class property; 0 without
    /// object, property or read access.
    [[nodiscard]] qint32 PropLongInt() const;

private:
    [[nodiscard]] const TPropInfo *Info() const;

    TWeakElement mInstance;
    qint32 mPropIndex = -1;
};

/// All published properties of one object, in declaration order (inherited
/// first); one of them is selected. Properties read or written by name
/// through this element reach the object's properties, unless the name is
/// one of this class's own.
class TInstanceProperties : public TPropertyList
{
    NEXOR_CLASS(TInstanceProperties)
public:
    TInstanceProperties();
    ~TInstanceProperties() override;

    [[nodiscard]] TElement *Instance() const { return mInstance.Get(); }
    /// Names the element "<class>_Instance" and drops the selection.
    void SetInstance(TElement *value);
    /// "Unknown class" without object.
    [[nodiscard]] QString InstClassName() const;
    [[nodiscard]] qint32 PropCount() const;
    /// The selected property's name; selecting a name the object does not
    /// publish keeps the selection.
    [[nodiscard]] QString PropName() const;
    void SetPropName(const QString &value);
    /// -1 without selection; a position outside the list changes nothing.
    [[nodiscard]] qint32 PropIndex() const;
    void SetPropIndex(qint32 value);
    [[nodiscard]] TProperty *ActualProperty() const { return mSelected.get(); }
    /// The selected property's text; empty and ignored without selection.
    [[nodiscard]] QString PropString() const;
    void SetPropString(const QString &value);
    [[nodiscard]] TTypeKind PropKind() const;
    /// Empties the list; true fills it with one string element per property
    /// (named after it, holding its text).
    void SetIsList(bool value);

    [[nodiscard]] QString GetPropertyAsString(const QString &name) override;
    void SetPropertyAsString(const QString &name, const QString &value) override;

private:
    /// The object's property `name` becomes the selection; false when it has none.
    bool SelectByName(const QString &name);

    TWeakElement mInstance;
    std::unique_ptr<TProperty> mSelected;
};

/// The common base of property bags.
class TProperties : public TOwnerEntity
{
    NEXOR_CLASS(TProperties)
public:
    TProperties() = default;
};

/// A bag of named value elements (its children), created when first set.
/// Every property-by-name operation works on the first child of that name,
/// compared without regard to case.
class TDynamicProperties : public TProperties
{
    NEXOR_CLASS(TDynamicProperties)
public:
    TDynamicProperties() = default;

    [[nodiscard]] bool HasProperty(const QString &name) const override;
    [[nodiscard]] QString GetPropertyAsString(const QString &name) override;
    void SetPropertyAsString(const QString &name, const QString &value) override;
    [[nodiscard]] qint32 GetPropertyAsInteger(const QString &name) override;
    void SetPropertyAsInteger(const QString &name, qint32 value) override;
    [[nodiscard]] bool GetPropertyAsBoolean(const QString &name) override;
    void SetPropertyAsBoolean(const QString &name, bool value) override;

private:
    [[nodiscard]] TTypeElement *Item(const QString &name) const;
};
