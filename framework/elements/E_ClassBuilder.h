#pragma once

#include "framework/elements/E_ClassProperty.h"

#include <QChar>

#include <deque>
#include <functional>
#include <initializer_list>
#include <cstdint>
#include <type_traits>
#include <vector>

// The machinery behind NEXOR_IMPLEMENT_CLASS and DeclareProperties: include it
// only in the .cpp files that declare element classes.

/// ASCII letters folded to upper case: the comparison of property names.
struct TAsciiCaseInsensitive
{
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(QStringView s) const;
    [[nodiscard]] bool operator()(QStringView a, QStringView b) const;
};

/// The published properties of one class: the parent's first, then its own.
class TPropertyTable
{
public:
    explicit TPropertyTable(const TElementClass *parent);

    /// Appends one of the class's own properties.
    TPropInfo &Add(const char *name, TTypeKind kind);
    /// Keeps an enumeration's identifiers for the table's lifetime.
    const QStringList *KeepEnumNames(std::initializer_list<const char *> names);

    [[nodiscard]] int Count() const { return static_cast<int>(mAll.size()); }
    [[nodiscard]] const TPropInfo &At(int index) const { return *mAll[static_cast<size_t>(index)]; }
    [[nodiscard]] int IndexOf(QStringView name) const;

private:
    /// Enters the property at `index` unless one of its name is there.
    void Zaindexuj(int index);

    std::vector<const TPropInfo *> mAll;
    std::deque<TPropInfo> mOwn;
    std::deque<QStringList> mEnumNames;
    /// Open addressing over a power of two, at most half full: every read of
    /// a property by name looks here, so a look-up is one hash, a probe or
    /// two of the slots and one comparison of names. A slot holds the name's
    /// hash and its property's index, -1 when empty.
    struct TSlot
    {
        std::uint32_t Hash = 0;
        int Index = -1;
    };
    std::vector<TSlot> mIndex;
};

/// The identifiers of Boolean properties.
[[nodiscard]] const QStringList *BooleanIdentifiers();
/// The identifiers of type-kind properties ("tkUnknown", "tkInteger", ...).
[[nodiscard]] const QStringList *TypeKindIdentifiers();

template <class T> constexpr TElementClass::Factory NexorFactory()
{
    if constexpr (std::is_abstract_v<T>)
        return nullptr;
    else
        return []() -> TElement * { return new T(); };
}

template <class T> void NexorDeclare(TPropertyTable &table);

/// A data member read and written directly: p.Integer("ODD", FieldOf(&TOddeleni::mOdd)).
template <class M> struct TFieldAccess
{
    M member;
};
template <class M> constexpr TFieldAccess<M> FieldOf(M member)
{
    static_assert(std::is_member_object_pointer_v<M>);
    return {member};
}
template <class G> inline constexpr bool IsFieldAccess = false;
template <class M> inline constexpr bool IsFieldAccess<TFieldAccess<M>> = true;

/// Declares the published properties of class T, one call per property:
///   p.Integer("Count", &TEntity::GetCount);
///   p.String("Name", &TElement::GetName, &TElement::SetName).StoredWhen(&TElement::IsNameStored);
/// A getter or setter is a member function of T (or of a base) or a callable
/// taking T&; nullptr leaves the property read-only or write-only; FieldOf(&T::m)
/// in place of the getter reads and writes the data member m.
template <class T> class TPropertyBuilder
{
public:
    /// Stored specifier, default and trust of the property just declared.
    class Decl
    {
    public:
        explicit Decl(TPropInfo &info) : mInfo(info) {}
        Decl &NotStored()
        {
            mInfo.Stored = TStoredSpec::Never;
            return *this;
        }
        template <class P> Decl &StoredWhen(P predicate)
        {
            mInfo.Stored = TStoredSpec::Predicate;
            mInfo.StoredWhen = [predicate](TElement &e) -> bool {
                return std::invoke(predicate, static_cast<T &>(e));
            };
            return *this;
        }
        Decl &Default(qint32 value)
        {
            mInfo.Default = value;
            return *this;
        }
        /// Reading or writing it acts outside the element tree: out of reach
        /// of untrusted scripts and stored files.
        Decl &TrustedOnly()
        {
            mInfo.TrustedOnly = true;
            return *this;
        }

    private:
        TPropInfo &mInfo;
    };

    explicit TPropertyBuilder(TPropertyTable &table) : mTable(table) {}

    template <class G, class S = std::nullptr_t>
    Decl Integer(const char *name, G get, S set = nullptr)
    {
        return Ordinal<qint32>(name, TTypeKind::tkInteger, get, set);
    }
    template <class G, class S = std::nullptr_t>
    Decl Boolean(const char *name, G get, S set = nullptr)
    {
        Decl d = Ordinal<bool>(name, TTypeKind::tkEnumeration, get, set);
        mLast->EnumNames = BooleanIdentifiers();
        return d;
    }
    /// An enumeration of type E (or int) with its identifiers in ordinal order.
    template <class E, class G, class S = std::nullptr_t>
    Decl Enum(const char *name, std::initializer_list<const char *> identifiers, G get,
              S set = nullptr)
    {
        Decl d = Ordinal<E>(name, TTypeKind::tkEnumeration, get, set);
        mLast->EnumNames = mTable.KeepEnumNames(identifiers);
        return d;
    }
    /// An enumeration whose identifier list is shared with other properties.
    template <class E, class G, class S = std::nullptr_t>
    Decl Enum(const char *name, const QStringList *identifiers, G get, S set = nullptr)
    {
        Decl d = Ordinal<E>(name, TTypeKind::tkEnumeration, get, set);
        mLast->EnumNames = identifiers;
        return d;
    }
    template <class G, class S = std::nullptr_t>
    Decl Char(const char *name, G get, S set = nullptr)
    {
        return Ordinal<QChar>(name, TTypeKind::tkChar, get, set);
    }
    /// A set held as its bit mask.
    template <class G, class S = std::nullptr_t>
    Decl Set(const char *name, G get, S set = nullptr)
    {
        return Ordinal<qint32>(name, TTypeKind::tkSet, get, set);
    }
    template <class G, class S = std::nullptr_t>
    Decl Float(const char *name, G get, S set = nullptr)
    {
        if constexpr (IsFieldAccess<G>) {
            return Float(name, FieldReader(get), FieldWriter(get));
        } else {
            TPropInfo &info = Start(name, TTypeKind::tkFloat);
            if constexpr (!std::is_null_pointer_v<G>)
                info.ReadFloat = [get](TElement &e) -> double {
                    return static_cast<double>(std::invoke(get, static_cast<T &>(e)));
                };
            if constexpr (!std::is_null_pointer_v<S>)
                info.WriteFloat = [set](TElement &e, double v) { std::invoke(set, static_cast<T &>(e), v); };
            return Decl(info);
        }
    }
    /// A (long) string property.
    template <class G, class S = std::nullptr_t>
    Decl String(const char *name, G get, S set = nullptr)
    {
        return Text(name, TTypeKind::tkLString, get, set);
    }
    /// A property that holds an element of class C (or a descendant).
    template <class C, class G, class S = std::nullptr_t>
    Decl Element(const char *name, G get, S set = nullptr)
    {
        if constexpr (IsFieldAccess<G>) {
            return Element<C>(name, FieldReader(get), FieldWriter(get));
        } else {
            TPropInfo &info = Start(name, TTypeKind::tkClass);
            info.PropClass = &C::StaticClass();
            if constexpr (!std::is_null_pointer_v<G>)
                info.ReadElement = [get](TElement &e) -> TElement * {
                    return std::invoke(get, static_cast<T &>(e));
                };
            if constexpr (!std::is_null_pointer_v<S>)
                info.WriteElement = [set](TElement &e, TElement *v) {
                    std::invoke(set, static_cast<T &>(e), static_cast<C *>(v));
                };
            return Decl(info);
        }
    }
    /// A property of a kind that is never read or written as a value here
    /// (a platform object, a method); it keeps its place and kind in the list.
    Decl Opaque(const char *name, TTypeKind kind) { return Decl(Start(name, kind)).NotStored(); }

private:
    /// The two accessors a field stands for.
    template <class M> static auto FieldReader(TFieldAccess<M> field)
    {
        return [m = field.member](T &e) -> decltype(auto) { return (e.*m); };
    }
    template <class M> static auto FieldWriter(TFieldAccess<M> field)
    {
        return [m = field.member](T &e, auto v) { e.*m = v; };
    }

    TPropInfo &Start(const char *name, TTypeKind kind)
    {
        mLast = &mTable.Add(name, kind);
        return *mLast;
    }

    template <class V, class G, class S> Decl Ordinal(const char *name, TTypeKind kind, G get, S set)
    {
        if constexpr (IsFieldAccess<G>) {
            return Ordinal<V>(name, kind, FieldReader(get), FieldWriter(get));
        } else {
            TPropInfo &info = Start(name, kind);
            if constexpr (!std::is_null_pointer_v<G>)
                info.ReadOrd = [get](TElement &e) -> qint32 {
                    const auto v = std::invoke(get, static_cast<T &>(e));
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QChar>)
                        return v.unicode();
                    else
                        return static_cast<qint32>(v);
                };
            if constexpr (!std::is_null_pointer_v<S>)
                info.WriteOrd = [set](TElement &e, qint32 v) {
                    if constexpr (std::is_same_v<V, bool>)
                        std::invoke(set, static_cast<T &>(e), v != 0);
                    else if constexpr (std::is_same_v<V, QChar>)
                        std::invoke(set, static_cast<T &>(e), QChar(static_cast<char16_t>(v)));
                    else
                        std::invoke(set, static_cast<T &>(e), static_cast<V>(v));
                };
            return Decl(info);
        }
    }

    template <class G, class S> Decl Text(const char *name, TTypeKind kind, G get, S set)
    {
        if constexpr (IsFieldAccess<G>) {
            return Text(name, kind, FieldReader(get), FieldWriter(get));
        } else {
            TPropInfo &info = Start(name, kind);
            if constexpr (!std::is_null_pointer_v<G>)
                info.ReadText = [get](TElement &e) -> QString { return std::invoke(get, static_cast<T &>(e)); };
            if constexpr (!std::is_null_pointer_v<S>)
                info.WriteText = [set](TElement &e, const QString &v) {
                    std::invoke(set, static_cast<T &>(e), v);
                };
            return Decl(info);
        }
    }

    TPropertyTable &mTable;
    TPropInfo *mLast = nullptr;
};

template <class T> void NexorDeclare(TPropertyTable &table)
{
    TPropertyBuilder<T> builder(table);
    T::DeclareProperties(builder);
}
