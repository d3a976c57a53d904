/*
 * Describes element classes at run time: a descriptor wraps one class and its property list, a
 * bound descriptor adds one object so that its values can be read, written and cloned by property
 * index, and a registry keeps descriptors sorted by name. Registration binds a descriptor, sets
 * its use, adds property children when asked, then files it at the position a binary search finds.
 * The free functions that register and find classes share a single registry, built on the first
 * call. Adding an entry and a successful look-up by name both move the registry's current entry.
 */
#include "framework/elements/E_Class.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"

// A name's position in the list is the kind's ordinal, as the enumeration properties below need.
// The list is static, so the returned pointer stays valid after the call.
const QStringList *TypeKindIdentifiers()
{
    static const QStringList names = [] {
        QStringList list;
        for (int k = 0; k <= int(TTypeKind::tkDynArray); ++k)
            list.append(TypeKindName(TTypeKind(k)));
        return list;
    }();
    return &names;
}

namespace {

// Kinds that Clone leaves alone. A kind that passes this test but has no value family is read as
// monostate, and WritePropValue then writes nothing.
bool IsCopiedKind(TTypeKind kind)
{
    switch (kind) {
    case TTypeKind::tkUnknown:
    case TTypeKind::tkArray:
    case TTypeKind::tkRecord:
    case TTypeKind::tkInterface:
    case TTypeKind::tkDynArray:
        return false;
    default:
        return true;
    }
}

int CompareClassNames(const QString &a, const QString &b)
{
    // Insertion and binary search must share this one ordering; with two different ones the search
    // would miss entries.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Process-wide: the one registry of the run; never freed, as elements are
// created by class name until the very end.
TNexorClasses *gRegistry = nullptr;

} // namespace

EClassNotFound::EClassNotFound(const QString &name)
    : std::runtime_error((QStringLiteral("Nexor nenašel třídu ") + name).toStdString())
{
}

// ------------------------------------------------------- TNexorClassProperty

NEXOR_IMPLEMENT_CLASS(TNexorClassProperty, TNameElement, "E_Class")

void TNexorClassProperty::DeclareProperties(TPropertyBuilder<TNexorClassProperty> &p)
{
    using P = TNexorClassProperty;
    p.Integer("PropIndex", &P::PropIndex, &P::SetPropIndex);
    // No setter: the kind is worked out from the lost-property fields or the bound property.
    p.Enum<TTypeKind>("TypeKind", TypeKindIdentifiers(), &P::TypeKind);
    p.Enum<TTypeKind>("LostTypeKind", TypeKindIdentifiers(), &P::LostTypeKind, &P::SetLostTypeKind);
    p.Boolean("LostProperty", &P::LostProperty, &P::SetLostProperty);
    p.Boolean("TypeMishmash", &P::TypeMishmash, &P::SetTypeMishmash);
}

// Binding nil drops the property but keeps the name taken from the earlier one.
void TNexorClassProperty::SetPropInfo(const TPropInfo *info)
{
    mInfo = info;
    if (info)
        SetName(info->Name);
}

TTypeKind TNexorClassProperty::TypeKind() const
{
    if (mLostProperty)
        return mLostTypeKind;
    return mInfo ? mInfo->Kind : TTypeKind::tkUnknown;
}

// --------------------------------------------------------------- TNexorClass

NEXOR_IMPLEMENT_CLASS(TNexorClass, TOwnerEntity, "E_Class")

void TNexorClass::DeclareProperties(TPropertyBuilder<TNexorClass> &p)
{
    p.String("ElementClassName", &TNexorClass::ElementClassName);
    p.String("AncestorClassName", &TNexorClass::AncestorClassName);
    p.Integer("PropCount", &TNexorClass::PropCount);
    p.String("UnitName", &TNexorClass::UnitName).NotStored();
}

// The one place that sets mClass and mPropCount, so a count above zero implies a class;
// CreatePropertyElements and Clone rely on that. Children made for an earlier class stay until
// CreatePropertyElements runs again.
void TNexorClass::BindClass(const TElementClass *cls)
{
    mClass = cls;
    mPropCount = cls ? cls->PropCount() : 0;
    if (cls)
        SetName(cls->ClassName());
}

QString TNexorClass::ElementClassName() const
{
    return mClass ? mClass->ClassName() : QString();
}

QString TNexorClass::AncestorClassName() const
{
    return mClass && mClass->Parent() ? mClass->Parent()->ClassName() : QString();
}

QString TNexorClass::UnitName() const
{
    return mClass ? mClass->UnitName() : QString();
}

bool TNexorClass::IsPropertyStored(int index)
{
    const TPropInfo *info = GetPropInfo(index);
    // Without a class every index counts as stored; with one, an index outside the list gives
    // false.
    return !mClass || (info && info->Stored != TStoredSpec::Never);
}

void TNexorClass::CreatePropertyElements()
{
    // Freed first, so that a second call replaces the children instead of doubling them.
    FreeAll();
    for (int i = 0; i < mPropCount; ++i) {
        auto *property = new TNexorClassProperty;
        property->SetPropInfo(&mClass->Property(i));
        SetNextElement(property);
    }
}

int TNexorClass::IndexOfProperty(const QString &name) const
{
    return mClass ? mClass->IndexOfProperty(name) : -1;
}

QString TNexorClass::GetPropName(int index) const
{
    const TPropInfo *info = GetPropInfo(index);
    return info ? info->Name : QString();
}

TTypeKind TNexorClass::GetPropKind(int index) const
{
    const TPropInfo *info = GetPropInfo(index);
    return info ? info->Kind : TTypeKind::tkUnknown;
}

const TPropInfo *TNexorClass::GetPropInfo(int index) const
{
    // The other index getters lean on this check: with three properties, -1 and 3 both give nil,
    // which they turn into an empty name, tkUnknown or nil.
    if (!mClass || index < 0 || index >= mPropCount)
        return nullptr;
    return &mClass->Property(index);
}

const TElementClass *TNexorClass::GetPropClass(int index) const
{
    const TPropInfo *info = GetPropInfo(index);
    return info && info->Kind == TTypeKind::tkClass ? info->PropClass : nullptr;
}

bool TNexorClass::IsReadOrWriteOnly(int index) const
{
    const TPropInfo *info = GetPropInfo(index);
    // An index outside the list also answers true, as it can be neither read nor written.
    return !info || !info->HasRead() || !info->HasWrite();
}

// ------------------------------------------------------------ TNexorInstance

NEXOR_IMPLEMENT_CLASS(TNexorInstance, TNexorClass, "E_Class")

void TNexorInstance::DeclareProperties(TPropertyBuilder<TNexorInstance> &) {}

void TNexorInstance::BindObject(TElement *object)
{
    mObject = object;
    BindClass(object ? &object->ClassType() : nullptr);
}

bool TNexorInstance::IsPropertyStored(int index)
{
    const TPropInfo *info = GetPropInfo(index);
    TElement *object = mObject.Get();
    return info && object && info->IsStoredFor(*object);
}

TPropValue TNexorInstance::ReadPropValue(int index) const
{
    const TPropInfo *info = GetPropInfo(index);
    TElement *object = mObject.Get();
    // The leading :: is needed: inside this class the bare name finds the member, which takes an
    // index.
    return info && object ? ::ReadPropValue(*object, *info) : TPropValue();
}

void TNexorInstance::WritePropValue(int index, const TPropValue &value)
{
    const TPropInfo *info = GetPropInfo(index);
    if (TElement *object = mObject.Get(); info && object)
        ::WritePropValue(*object, *info, value);
}

// Creates a fresh element, then runs the source's getters and the copy's setters in property
// order, so a setter that looks at another property sees only the earlier ones copied. Nothing but
// properties is carried over here.
TElement *TNexorInstance::Clone() const
{
    TElement *source = mObject.Get();
    if (!source)
        return nullptr;
    TElement *copy = source->ClassType().Create();
    for (int i = 0; i < PropCount(); ++i) {
        const TPropInfo &info = *GetPropInfo(i);
        // The stored test is asked of the source, since its state decides. A property skipped here
        // keeps what Create and the other setters gave the copy.
        if (IsCopiedKind(info.Kind) && info.IsStoredFor(*source) && info.HasRead() && info.HasWrite())
            ::WritePropValue(*copy, info, ::ReadPropValue(*source, info));
    }
    return copy;
}

// ------------------------------------------------------------- TNexorClasses

NEXOR_IMPLEMENT_CLASS(TNexorClasses, TOwnerEntity, "E_Class")

void TNexorClasses::DeclareProperties(TPropertyBuilder<TNexorClasses> &p)
{
    p.Boolean("ShowProperties", &TNexorClasses::ShowProperties, &TNexorClasses::SetShowProperties);
    // Kept for stored registries; the order is always by name.
    p.Boolean("SortByName", &TNexorClasses::SortByName, [](TNexorClasses &, bool) {});
}

// An insert of -1 stands for append: the registry is empty, or the name sorts after or equals the
// last one. Otherwise a match puts the insert position right behind it, so equal names stay
// together. Among several equal names, found may be any of them.
void TNexorClasses::FindIndex(const QString &name, int &found, int &insert)
{
    found = -1;
    insert = -1;
    const int count = GetCount();
    if (count == 0)
        return;
    const int last = count - 1;
    int c = CompareClassNames(name, GetElement(last)->GetName());
    if (c > 0)
        return;
    if (c == 0) {
        found = last;
        return;
    }
    // The last entry is also the first here and has just been compared.
    if (count == 1) {
        insert = 0;
        return;
    }
    c = CompareClassNames(name, GetElement(0)->GetName());
    if (c < 0) {
        insert = 0;
        return;
    }
    if (c == 0) {
        found = 0;
        insert = 1;
        return;
    }
    int lo = 0;
    int hi = last;
    // In each round entry lo sorts before the name and entry hi after it. With A, C, E, G and the
    // name D: lo 0 and hi 3 give mid 1 (C), so lo becomes 1; mid 2 (E) makes hi 2; the gap is now
    // 1 and insert is 2, just before E.
    while (hi > lo) {
        insert = hi;
        if (hi - lo <= 1)
            return;
        const int mid = lo + (hi - lo) / 2;
        c = CompareClassNames(name, GetElement(mid)->GetName());
        if (c < 0) {
            hi = mid;
        } else if (c > 0) {
            lo = mid;
        } else {
            found = mid;
            insert = mid + 1;
            return;
        }
    }
}

// The name must be set before this call, since it decides the position; renaming a filed
// descriptor would break the order the search needs.
void TNexorClasses::AddClassEntry(TNexorClass *descriptor)
{
    if (!descriptor)
        return;
    int found = -1;
    int insert = -1;
    FindIndex(descriptor->GetName(), found, insert);
    // IDs count up from 0 and so keep the order of registration, which the sorted positions lose.
    descriptor->SetID(mRegistrationNumber++);
    if (insert < 0)
        SetNextElement(descriptor);
    else
        InsertElement(insert, descriptor);
    mCurrent = descriptor;
}

void TNexorClasses::AddClass(const TElementClass &cls, TClassUse use)
{
    auto *descriptor = new TNexorClass;
    // Binding comes first: it supplies the name AddClassEntry sorts by and the count
    // CreatePropertyElements loops over.
    descriptor->BindClass(&cls);
    descriptor->SetUse(use);
    if (mShowProperties)
        descriptor->CreatePropertyElements();
    AddClassEntry(descriptor);
}

TNexorClass *TNexorClasses::FindClassEntry(const QString &name)
{
    int found = -1;
    int insert = -1;
    FindIndex(name, found, insert);
    if (found < 0)
        return nullptr;
    // The cast requires that the registry holds descriptors only. A miss has returned above and
    // leaves the current entry as it was.
    auto *descriptor = static_cast<TNexorClass *>(GetElement(found));
    mCurrent = descriptor;
    return descriptor;
}

const TElementClass *TNexorClasses::FindClass(const QString &name)
{
    const TNexorClass *descriptor = FindClassEntry(name);
    return descriptor ? descriptor->ElementClass() : nullptr;
}

const TElementClass &TNexorClasses::GetClass(const QString &name)
{
    const TElementClass *cls = FindClass(name);
    if (!cls)
        throw EClassNotFound(name);
    return *cls;
}

// Walks from the class up to its root. An unregistered class is passed over, so it still falls
// under a TrustedOnly ancestor. FindIndex is used directly, which leaves the current entry alone.
bool TNexorClasses::IsUsableUntrusted(const TElementClass &cls)
{
    for (const TElementClass *c = &cls; c; c = c->Parent()) {
        int found = -1;
        int insert = -1;
        FindIndex(c->ClassName(), found, insert);
        if (found < 0)
            continue;
        const auto sameName = [&](int i) {
            return CompareClassNames(GetElement(i)->GetName(), c->ClassName()) == 0;
        };
        // A name registered twice sits side by side: look at every such descriptor.
        int first = found;
        // If entries 4 to 6 share the name and found is 5, first backs up to 4 and the loop below
        // covers all three.
        while (first > 0 && sameName(first - 1))
            --first;
        for (int i = first; i < GetCount() && sameName(i); ++i) {
            const auto *descriptor = static_cast<const TNexorClass *>(GetElement(i));
            // Compared by class, not by name: another class of the same name must not pass its
            // restriction on.
            if (descriptor->ElementClass() == c && descriptor->Use() == TClassUse::TrustedOnly)
                return false;
        }
    }
    return true;
}

TNexorClass *TNexorClasses::Current() const
{
    return static_cast<TNexorClass *>(mCurrent.Get());
}

// ------------------------------------------------------------ global registry

TNexorClasses &ElementClassRegistry()
{
    if (!gRegistry) {
        // Set before classes are added, so a call that comes back here during the set-up finds
        // this registry instead of building another.
        gRegistry = new TNexorClasses;
        // A second owner that is never freed: a container that adopts the
        // registry (the world) then only detaches it when it is freed.
        static auto *keeper = new TOwnerEntity;
        keeper->SetNextElement(gRegistry);
        // Must precede the loop, because AddClass creates property children only while the flag is
        // set.
        gRegistry->SetShowProperties(true);
        // The classes of the Elements unit, in its order of registration.
        for (const TElementClass *cls :
             {&TElement::StaticClass(), &TNameElement::StaticClass(), &TOwnerElement::StaticClass(),
              &TEntity::StaticClass(), &TNameEntity::StaticClass(), &TOwnerEntity::StaticClass(),
              &TEnvelopeEntity::StaticClass(), &TQuickEntity::StaticClass(),
              &TNexorMessage::StaticClass(), &TStringEntity::StaticClass()})
            gRegistry->AddClass(*cls);
    }
    return *gRegistry;
}

void RegisterElementClass(const TElementClass &cls, TClassUse use)
{
    ElementClassRegistry().AddClass(cls, use);
}

bool IsClassUsableUntrusted(const TElementClass &cls)
{
    return ElementClassRegistry().IsUsableUntrusted(cls);
}

const TElementClass *FindElementClass(const QString &name)
{
    return ElementClassRegistry().FindClass(name);
}

const TElementClass &GetElementClass(const QString &name)
{
    return ElementClassRegistry().GetClass(name);
}

TElement *CloneElement(TElement &source)
{
    // A short-lived view of the source; the copy it returns does not belong to it.
    TNexorInstance instance;
    instance.BindObject(&source);
    return instance.Clone();
}
