#pragma once

#include "framework/elements/E_ClassProperty.h"
#include "framework/elements/Elements.h"

#include <QStringView>

#include <optional>
#include <stdexcept>
#include <variant>

// Published properties by name and by index, class descriptors and the class
// registry through which elements are created by class name.

/// A class name that the registry lacks: "Nexor nenašel třídu " + name.
class EClassNotFound : public std::runtime_error
{
public:
    explicit EClassNotFound(const QString &name);
};

/// A typed property value: an ordinal (integer, character, enumeration, set),
/// a float, a text or an element reference.
using TPropValue = std::variant<std::monostate, qint32, double, QString, TElement *>;

/// A text that is wholly a 32-bit integer: leading blanks, an optional sign,
/// "$" or "0x" for hexadecimal, then digits to the end; nullopt otherwise.
[[nodiscard]] std::optional<qint32> ParseInteger(const QString &text);
/// The text form of a float: the shortest text that reads back to the same
/// value, with a decimal comma ("1,5", "1E20").
[[nodiscard]] QString FloatToText(double value);

/// The kind's name as warnings show it ("tkInteger", ...).
[[nodiscard]] QString TypeKindName(TTypeKind kind);

[[nodiscard]] int GetPropCount(const TElement *object);
/// The name; empty when the index is outside the list.
[[nodiscard]] QString GetPropNameByIndex(const TElement *object, int index);
/// Index of the property of that name, ASCII letters compared without regard
/// to case; -1 when none. Resolve once and reuse the index in hot loops.
[[nodiscard]] int IndexOfPropName(const TElement *object, QStringView name);
// The access functions by name, index and text below raise EUntrustedUse for
// what an open untrusted scope refuses (TUntrustedScope), and only for that.

/// The property as text; empty when the name is empty or unknown.
[[nodiscard]] QString GetPropValueByName(TElement *object, const QString &name);
/// False when the name is unknown; true otherwise, also for a read-only
/// property, which stays unchanged.
bool SetPropValueByName(TElement *object, const QString &name, const QString &text);
[[nodiscard]] QString GetPropValueByIndex(TElement *object, int index);
void SetPropValueByIndex(TElement *object, int index, const QString &text);
/// The element held by a class-typed property; nil when none.
[[nodiscard]] TElement *GetObjectPropByName(TElement *object, const QString &name);
/// False when the property is unknown, read-only, not class-typed, or `value`
/// is not of the property's class.
bool SetObjectPropByName(TElement *element, const QString &name, TElement *value);
/// The text form of a property: decimal integers, enumeration identifiers,
/// floats with a decimal comma, element handles. A failing getter gives
/// "Err Ord Value", "Err Value" or the empty text; only a refusal in an
/// untrusted scope raises.
[[nodiscard]] QString PropValueToString(TElement *object, const TPropInfo &prop);
/// Sets a property from its text form. A failing setter is reported as
/// "Error filling property <name> by string <text>" and the property keeps
/// its value; only a refusal in an untrusted scope raises. An element
/// reference is taken only as the handle of a live element; any other number
/// gives nil.
void SetPropFromString(TElement *object, const TPropInfo *prop, const QString &text);
// Typed access for code that holds the property itself (stored files,
// copies): no untrusted-scope check; a reader by name calls
// CheckUntrustedAccess first.

/// Reads the property typed by its kind's family (monostate for other kinds
/// or without read accessor).
[[nodiscard]] TPropValue ReadPropValue(TElement &object, const TPropInfo &prop);
/// Writes the property typed by its kind's family; a value of another family
/// or an element of the wrong class is ignored.
void WritePropValue(TElement &object, const TPropInfo &prop, const TPropValue &value);
/// Whether the texts are equal without regard to case, as
/// QString::compare(a, b, Qt::CaseInsensitive) == 0 answers. Case is folded
/// character for character, so texts of other lengths differ; names in
/// plain ASCII (nearly all) are compared here, letter by letter, and only a
/// difference past ASCII is left to Qt's folding.
[[nodiscard]] inline bool SameTextIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if ((x | y) >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t folded = x | 0x20;
        if (folded != (y | 0x20) || folded < u'a' || folded > u'z')
            return false;
    }
    return true;
}

/// The element's name equals `name` without regard to case. Inline: every
/// look-up of a child by name asks it of each child.
[[nodiscard]] inline bool ElementHasName(const TElement *element, const QString &name)
{
    return element && SameTextIgnoringCase(element->GetName(), name);
}

/// Where a registered class may be created: anywhere, or only by trusted
/// code (classes that write, rename or delete files, start programs or load
/// plug-ins stay out of scripts and stored files found in data folders).
enum class TClassUse : quint8 { Anywhere, TrustedOnly };

/// One property of a class descriptor (also the stored-file reader's match of a property).
class TNexorClassProperty : public TNameElement
{
    NEXOR_CLASS(TNexorClassProperty)
public:
    TNexorClassProperty() = default;
    /// Binds the property and takes its name.
    void SetPropInfo(const TPropInfo *info);
    [[nodiscard]] const TPropInfo *PropInfo() const { return mInfo; }
    [[nodiscard]] qint32 PropIndex() const { return mPropIndex; }
    void SetPropIndex(qint32 value) { mPropIndex = value; }
    /// LostTypeKind for a lost property, else the bound property's kind (0 without one).
    [[nodiscard]] TTypeKind TypeKind() const;
    [[nodiscard]] TTypeKind LostTypeKind() const { return mLostTypeKind; }
    void SetLostTypeKind(TTypeKind value) { mLostTypeKind = value; }
    [[nodiscard]] bool LostProperty() const { return mLostProperty; }
    void SetLostProperty(bool value) { mLostProperty = value; }
    [[nodiscard]] bool TypeMishmash() const { return mTypeMishmash; }
    void SetTypeMishmash(bool value) { mTypeMishmash = value; }

private:
    const TPropInfo *mInfo = nullptr;
    qint32 mPropIndex = 0;
    TTypeKind mLostTypeKind = TTypeKind::tkUnknown;
    bool mLostProperty = false;
    bool mTypeMishmash = false;
};

/// Descriptor of one element class, named after it.
class TNexorClass : public TOwnerEntity
{
    NEXOR_CLASS(TNexorClass)
public:
    TNexorClass() = default;
    void BindClass(const TElementClass *cls);
    [[nodiscard]] const TElementClass *ElementClass() const { return mClass; }
    [[nodiscard]] QString ElementClassName() const;
    [[nodiscard]] QString AncestorClassName() const;
    [[nodiscard]] QString UnitName() const;
    [[nodiscard]] qint32 PropCount() const { return mPropCount; }
    [[nodiscard]] TClassUse Use() const { return mUse; }
    void SetUse(TClassUse value) { mUse = value; }

    /// Whether the property is streamed at all (a predicate counts as stored).
    [[nodiscard]] virtual bool IsPropertyStored(int index);
    /// Rebuilds the children: one TNexorClassProperty per property.
    virtual void CreatePropertyElements();
    /// Index of the property of that name without regard to case; -1 when none.
    [[nodiscard]] virtual int IndexOfProperty(const QString &name) const;

    [[nodiscard]] QString GetPropName(int index) const;
    [[nodiscard]] TTypeKind GetPropKind(int index) const;
    [[nodiscard]] const TPropInfo *GetPropInfo(int index) const;
    /// Class of a class-typed property; nil for other kinds.
    [[nodiscard]] const TElementClass *GetPropClass(int index) const;
    [[nodiscard]] bool IsReadOrWriteOnly(int index) const;

private:
    const TElementClass *mClass = nullptr;
    qint32 mPropCount = 0;
    TClassUse mUse = TClassUse::Anywhere;
};

/// A descriptor bound to one object, for typed access by index.
class TNexorInstance : public TNexorClass
{
    NEXOR_CLASS(TNexorInstance)
public:
    TNexorInstance() = default;
    void BindObject(TElement *object);
    [[nodiscard]] TElement *BoundObject() const { return mObject.Get(); }
    /// The stored specifier evaluated on the bound object.
    [[nodiscard]] bool IsPropertyStored(int index) override;
    [[nodiscard]] TPropValue ReadPropValue(int index) const;
    void WritePropValue(int index, const TPropValue &value);
    /// A new element of the bound object's class with every stored, writable
    /// property copied (references shared); the caller owns it.
    [[nodiscard]] TElement *Clone() const;

private:
    TWeakElement mObject;
};

/// The class registry: descriptors in ascending order of name (without regard
/// to case), numbered in registration order in their ID.
class TNexorClasses : public TOwnerEntity
{
    NEXOR_CLASS(TNexorClasses)
public:
    TNexorClasses() = default;
    virtual void AddClassEntry(TNexorClass *descriptor);
    virtual void AddClass(const TElementClass &cls, TClassUse use = TClassUse::Anywhere);
    /// The descriptor of that name (it becomes current); nil when none.
    [[nodiscard]] virtual TNexorClass *FindClassEntry(const QString &name);
    [[nodiscard]] virtual const TElementClass *FindClass(const QString &name);
    /// FindClass, raising EClassNotFound when nil.
    [[nodiscard]] virtual const TElementClass &GetClass(const QString &name);
    /// False when the class or one of its ancestors is registered as TrustedOnly.
    [[nodiscard]] bool IsUsableUntrusted(const TElementClass &cls);
    /// The found index (-1 when none) and the insert position (-1: append).
    void FindIndex(const QString &name, int &found, int &insert);

    [[nodiscard]] TNexorClass *Current() const;
    [[nodiscard]] bool ShowProperties() const { return mShowProperties; }
    void SetShowProperties(bool value) { mShowProperties = value; }
    [[nodiscard]] bool SortByName() const { return true; }

private:
    TWeakElement mCurrent;
    bool mShowProperties = false;
    qint32 mRegistrationNumber = 0;
};

/// The one registry of the process, created on first use with the classes of
/// the Elements unit; it lives for the whole run.
[[nodiscard]] TNexorClasses &ElementClassRegistry();
/// Registers a class in the global registry (unit initialisation).
void RegisterElementClass(const TElementClass &cls, TClassUse use = TClassUse::Anywhere);
/// Whether scripts and stored files from data folders may create the class.
[[nodiscard]] bool IsClassUsableUntrusted(const TElementClass &cls);

/// A use of a trusted-only class or property that untrusted code tried; the
/// text is the message for the user.
class EUntrustedUse : public std::runtime_error
{
public:
    explicit EUntrustedUse(const QString &text);
};
/// The refusal of a trusted-only class: "Skript z datové složky nesmí použít třídu <name>".
[[nodiscard]] EUntrustedUse UntrustedClassUse(const TElementClass &cls);

/// While one lives, published properties are reached by name, index or text
/// on behalf of untrusted code (a script from a data folder and whatever it
/// runs): a trusted-only property can be neither read nor written, and no
/// property of an instance of a trusted-only class can be written; such an
/// access raises EUntrustedUse. The state before comes back when it ends, so
/// scopes nest, and one made with `untrusted` false lifts the restriction for
/// its lifetime (window events handled in the middle of a restricted run).
class TUntrustedScope
{
public:
    explicit TUntrustedScope(bool untrusted);
    ~TUntrustedScope();
    TUntrustedScope(const TUntrustedScope &) = delete;
    TUntrustedScope &operator=(const TUntrustedScope &) = delete;

private:
    bool mBefore;
};
[[nodiscard]] bool InUntrustedScope();
/// Raises EUntrustedUse when an untrusted scope is open and untrusted code
/// may not run the reader (`write` false) or writer of `prop` on `object`.
void CheckUntrustedAccess(const TElement &object, const TPropInfo &prop, bool write);
/// Raises EUntrustedUse when an untrusted scope is open and the tool's class
/// is trusted-only: a tool that trusted code placed in a technology, recursor
/// or interpret is not run on behalf of untrusted code.
void CheckUntrustedRun(const TElement &tool);
/// Raises EUntrustedUse when an untrusted scope is open and the class is
/// trusted-only: untrusted code may not have it created by name.
void CheckUntrustedCreate(const TElementClass &cls);
/// Nil when no class has that name.
[[nodiscard]] const TElementClass *FindElementClass(const QString &name);
/// Raises EClassNotFound when no class has that name.
[[nodiscard]] const TElementClass &GetElementClass(const QString &name);
/// A new element of the source's class with every stored property copied; the caller owns it.
[[nodiscard]] TElement *CloneElement(TElement &source);
