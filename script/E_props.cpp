#include "script/E_props.h"

#include "framework/elements/E_ClassBuilder.h"

// ---------------------------------------------------------------- TProperty

NEXOR_IMPLEMENT_CLASS(TProperty, TNameElement, "E_props")

void TProperty::DeclareProperties(TPropertyBuilder<TProperty> &p)
{
    using P = TProperty;
    p.Element<TElement>("Instance", nullptr, &P::SetInstance).NotStored();
    p.Integer("PropIndex", &P::PropIndex, &P::SetPropIndex);
    p.Boolean("IsStored", &P::IsStored).NotStored();
    p.Enum<TTypeKind>("TypeKind", TypeKindIdentifiers(), &P::TypeKind).NotStored();
    p.String("PropString", &P::PropString, &P::SetPropString).NotStored();
    p.Integer("PropLongInt", &P::PropLongInt).NotStored();
}

const TPropInfo *TProperty::Info() const
{
    const TElement *object = Instance();
    if (!object || mPropIndex < 0 || mPropIndex >= GetPropCount(object))
        return nullptr;
    return &object->ClassType().Property(mPropIndex);
}

void TProperty::SetPropIndex(qint32 value)
{
    mPropIndex = value;
    if (const TPropInfo *info = Info())
        SetName(info->Name);
}

bool TProperty::IsStored() const
{
    const TPropInfo *info = Info();
    return info && info->IsStoredFor(*Instance());
}

TTypeKind TProperty::TypeKind() const
{
    const TPropInfo *info = Info();
    return info ? info->Kind : TTypeKind::tkUnknown;
}

QString TProperty::PropString() const
{
    const TPropInfo *info = Info();
    return info ? PropValueToString(Instance(), *info) : QString();
}

void TProperty::SetPropString(const QString &value)
{
    if (const TPropInfo *info = Info())
        SetPropFromString(Instance(), info, value);
}

qint32 TProperty::PropLongInt() const
{
    const TPropInfo *info = Info();
    if (!info || !info->HasRead())
        return 0;
    CheckUntrustedAccess(*Instance(), *info, false);
    try {
        const TPropValue value = ReadPropValue(*Instance(), *info);
        if (const auto *ordinal = std::get_if<qint32>(&value))
            return *ordinal;
        if (const auto *element = std::get_if<TElement *>(&value))
            return ElementHandle(*element);
    } catch (const std::exception &) {
        // A getter that fails reads as 0, as a missing property does.
    }
    return 0;
}

// ------------------------------------------------------ TInstanceProperties

NEXOR_IMPLEMENT_CLASS(TInstanceProperties, TPropertyList, "E_props")

void TInstanceProperties::DeclareProperties(TPropertyBuilder<TInstanceProperties> &p)
{
    using I = TInstanceProperties;
    p.Element<TElement>("Instance", &I::Instance, &I::SetInstance).NotStored();
    p.String("InstClassName", &I::InstClassName).NotStored();
    p.Integer("PropCount", &I::PropCount).NotStored();
    p.String("PropName", &I::PropName, &I::SetPropName).NotStored();
    p.Integer("PropIndex", &I::PropIndex, &I::SetPropIndex).NotStored();
    p.Element<TProperty>("ActualProperty", &I::ActualProperty).NotStored();
    p.String("PropString", &I::PropString, &I::SetPropString).NotStored();
    p.Enum<TTypeKind>("PropKind", TypeKindIdentifiers(), &I::PropKind).NotStored();
    p.Boolean("IsList", nullptr, &I::SetIsList).NotStored();
}

TInstanceProperties::TInstanceProperties() = default;
TInstanceProperties::~TInstanceProperties() = default;

void TInstanceProperties::SetInstance(TElement *value)
{
    mInstance = value;
    mSelected.reset();
    if (value)
        SetName(value->ClassName() + QStringLiteral("_Instance"));
}

QString TInstanceProperties::InstClassName() const
{
    const TElement *object = Instance();
    return object ? object->ClassName() : QStringLiteral("Unknown class");
}

qint32 TInstanceProperties::PropCount() const
{
    return GetPropCount(Instance());
}

QString TInstanceProperties::PropName() const
{
    return mSelected ? mSelected->GetName() : QString();
}

void TInstanceProperties::SetPropName(const QString &value)
{
    SelectByName(value);
}

qint32 TInstanceProperties::PropIndex() const
{
    return mSelected ? mSelected->PropIndex() : -1;
}

void TInstanceProperties::SetPropIndex(qint32 value)
{
    TElement *object = Instance();
    if (!object || value < 0 || value >= PropCount())
        return;
    // Each selection is a new property element; the previous one goes.
    auto selected = std::make_unique<TProperty>();
    selected->SetInstance(object);
    selected->SetPropIndex(value);
    mSelected = std::move(selected);
}

bool TInstanceProperties::SelectByName(const QString &name)
{
    const int index = IndexOfPropName(Instance(), name);
    if (index < 0)
        return false;
    SetPropIndex(index);
    return true;
}

QString TInstanceProperties::PropString() const
{
    return mSelected ? mSelected->PropString() : QString();
}

void TInstanceProperties::SetPropString(const QString &value)
{
    if (mSelected)
        mSelected->SetPropString(value);
}

TTypeKind TInstanceProperties::PropKind() const
{
    return mSelected ? mSelected->TypeKind() : TTypeKind::tkUnknown;
}

void TInstanceProperties::SetIsList(bool value)
{
    FreeAll();
    if (!value)
        return;
    TElement *object = Instance();
    for (int i = 0; i < PropCount(); ++i)
        AddNameValue(GetPropNameByIndex(object, i), GetPropValueByIndex(object, i));
}

QString TInstanceProperties::GetPropertyAsString(const QString &name)
{
    if (HasProperty(name))
        return GetPropValueByName(this, name);
    // A name the object does not publish reads empty, never the text of the
    // property selected before.
    return SelectByName(name) ? PropString() : QString();
}

void TInstanceProperties::SetPropertyAsString(const QString &name, const QString &value)
{
    if (HasProperty(name))
        SetPropValueByName(this, name, value);
    else if (SelectByName(name))
        SetPropString(value);
}

// ---------------------------------------------------- TProperties and bags

NEXOR_IMPLEMENT_CLASS(TProperties, TOwnerEntity, "E_props")

void TProperties::DeclareProperties(TPropertyBuilder<TProperties> &) {}

NEXOR_IMPLEMENT_CLASS(TDynamicProperties, TProperties, "E_props")

void TDynamicProperties::DeclareProperties(TPropertyBuilder<TDynamicProperties> &) {}

TTypeElement *TDynamicProperties::Item(const QString &name) const
{
    TElement *found = const_cast<TDynamicProperties *>(this)->FindElementByName(name);
    return found && found->InheritsFrom(TTypeElement::StaticClass()) ? static_cast<TTypeElement *>(found) : nullptr;
}

bool TDynamicProperties::HasProperty(const QString &name) const
{
    return Item(name) != nullptr;
}

QString TDynamicProperties::GetPropertyAsString(const QString &name)
{
    const TTypeElement *item = Item(name);
    return item ? item->GetAsString() : QString();
}

void TDynamicProperties::SetPropertyAsString(const QString &name, const QString &value)
{
    if (TTypeElement *item = Item(name))
        item->SetAsString(value);
    else
        SetNextElement(new TStringElement(name, value));
}

qint32 TDynamicProperties::GetPropertyAsInteger(const QString &name)
{
    const TTypeElement *item = Item(name);
    return item ? item->GetAsInteger() : 0;
}

void TDynamicProperties::SetPropertyAsInteger(const QString &name, qint32 value)
{
    if (TTypeElement *item = Item(name))
        item->SetAsInteger(value);
    else
        SetNextElement(new TIntegerElement(name, value));
}

bool TDynamicProperties::GetPropertyAsBoolean(const QString &name)
{
    const TTypeElement *item = Item(name);
    return item && item->GetAsBoolean();
}

void TDynamicProperties::SetPropertyAsBoolean(const QString &name, bool value)
{
    if (TTypeElement *item = Item(name)) {
        item->SetAsBoolean(value);
        return;
    }
    auto *created = new TBooleanElement(value);
    created->SetName(name);
    SetNextElement(created);
}
