#pragma once

#include "framework/elements/E_ClassMeta.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

// One published property of an element class: its name, kind, accessors,
// stored specifier and default.

/// Whether a property is streamed: always, never, or as a predicate of the element says.
enum class TStoredSpec : quint8 { Always, Never, Predicate };

/// The value family a kind is read and written in.
enum class TValueFamily : quint8 { None, Ordinal, Float, Text, Element };

/// Inline: the row readers ask it for every column they read or empty.
[[nodiscard]] constexpr TValueFamily ValueFamilyOfKind(TTypeKind kind)
{
    switch (kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkWChar:
        return TValueFamily::Ordinal;
    case TTypeKind::tkFloat:
        return TValueFamily::Float;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return TValueFamily::Text;
    case TTypeKind::tkClass:
        return TValueFamily::Element;
    default:
        return TValueFamily::None;
    }
}

template <class Signature> class TAccessor;

/// A property's getter or setter: a plain function and the few bytes it was
/// made with (a member pointer, a field's place). The unit walk writes every
/// column of every row through one: a call is one indirect jump, with no
/// emptiness test and no arguments passed by reference on the way. Calling
/// an empty one throws std::bad_function_call as std::function would.
template <class R, class... A> class TAccessor<R(A...)>
{
public:
    TAccessor() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TAccessor>)
    TAccessor(F f)
    {
        Set(std::move(f));
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TAccessor>)
    TAccessor &operator=(F f)
    {
        Set(std::move(f));
        return *this;
    }

    R operator()(A... args) const { return mCall(mData, std::forward<A>(args)...); }
    explicit operator bool() const { return mSet; }

private:
    static constexpr std::size_t Room = 2 * sizeof(void *);
    using Call = R (*)(const void *, A...);

    template <class F> void Set(F f)
    {
        if constexpr (sizeof(F) <= Room && alignof(F) <= alignof(void *) && std::is_trivially_copyable_v<F>) {
            // A member pointer or a reference: copied as bytes with the descriptor.
            ::new (static_cast<void *>(mData)) F(std::move(f));
            mHeld.reset();
            mCall = [](const void *data, A... args) -> R {
                return (*std::launder(static_cast<const F *>(data)))(std::forward<A>(args)...);
            };
        } else {
            // Anything bigger, or owning what it holds, is shared by the copies.
            auto held = std::make_shared<const F>(std::move(f));
            const F *place = held.get();
            ::new (static_cast<void *>(mData)) const F *(place);
            mHeld = std::move(held);
            mCall = [](const void *data, A... args) -> R {
                return (**std::launder(static_cast<const F *const *>(data)))(std::forward<A>(args)...);
            };
        }
        mSet = true;
    }
    [[noreturn]] static R Empty(const void *, A...) { throw std::bad_function_call(); }

    Call mCall = &Empty;
    alignas(void *) std::byte mData[Room]{};
    std::shared_ptr<const void> mHeld;
    bool mSet = false;
};

/// One published property. Exactly the accessors of its kind's family are set.
struct TPropInfo
{
    QString Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    /// Position in the property list of every class that has the property.
    int Index = -1;
    /// Value identifiers of an enumeration, in ordinal order.
    const QStringList *EnumNames = nullptr;
    /// Class of a class-typed property; nil when it holds no element.
    const TElementClass *PropClass = nullptr;
    TStoredSpec Stored = TStoredSpec::Always;
    TAccessor<bool(TElement &)> StoredWhen;
    std::optional<qint32> Default;
    /// Its accessors act outside the element tree (files, programs): scripts
    /// and stored files from data folders may neither read nor write it.
    bool TrustedOnly = false;

    TAccessor<qint32(TElement &)> ReadOrd;
    TAccessor<void(TElement &, qint32)> WriteOrd;
    TAccessor<double(TElement &)> ReadFloat;
    TAccessor<void(TElement &, double)> WriteFloat;
    TAccessor<QString(TElement &)> ReadText;
    TAccessor<void(TElement &, const QString &)> WriteText;
    TAccessor<TElement *(TElement &)> ReadElement;
    TAccessor<void(TElement &, TElement *)> WriteElement;

    [[nodiscard]] bool HasRead() const;
    [[nodiscard]] bool HasWrite() const;
    /// The stored specifier evaluated on the element.
    [[nodiscard]] bool IsStoredFor(TElement &element) const;
};
