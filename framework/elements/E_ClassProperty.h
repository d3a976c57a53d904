#pragma once

#include "framework/elements/E_ClassMeta.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One published property of an element class: its name, kind, accessors,
// stored specifier and default.

/// Whether a property is streamed: always, never, or as a predicate of the element says.
enum class TStoredSpec : quint8 { Always, Never, Predicate };

/// The value family a kind is read and written in.
enum class TValueFamily : quint8 { None, Ordinal, Float, Text, Element };

[[nodiscard]] TValueFamily ValueFamilyOfKind(TTypeKind kind);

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
    std::function<bool(TElement &)> StoredWhen;
    std::optional<qint32> Default;
    /// Its accessors act outside the element tree (files, programs): scripts
    /// and stored files from data folders may neither read nor write it.
    bool TrustedOnly = false;

    std::function<qint32(TElement &)> ReadOrd;
    std::function<void(TElement &, qint32)> WriteOrd;
    std::function<double(TElement &)> ReadFloat;
    std::function<void(TElement &, double)> WriteFloat;
    std::function<QString(TElement &)> ReadText;
    std::function<void(TElement &, const QString &)> WriteText;
    std::function<TElement *(TElement &)> ReadElement;
    std::function<void(TElement &, TElement *)> WriteElement;

    [[nodiscard]] bool HasRead() const;
    [[nodiscard]] bool HasWrite() const;
    /// The stored specifier evaluated on the element.
    [[nodiscard]] bool IsStoredFor(TElement &element) const;
};
