#pragma once

#include <QList>
#include <QString>

namespace platform::data {

/// The kind of value a field holds, the same for every table kind. Values
/// travel as QVariant: an invalid QVariant is NULL; String and Memo hold
/// QString, Integer qint64, Float double, Boolean bool, Date QDate, Time
/// QTime, DateTime QDateTime, Bytes QByteArray.
enum class FieldType { String, Integer, Float, Boolean, Date, Time, DateTime, Memo, Bytes };

/// One column of a table. `size` is the width of a String (characters) or of a
/// dBase number, and for a Paradox Integer its bytes: 2 for a short integer
/// (S), 0 (or 4) for a long one (I); 0 where the kind has no width.
struct FieldDef
{
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
    int decimals = 0;

    friend bool operator==(const FieldDef &, const FieldDef &) = default;
};

using FieldDefs = QList<FieldDef>;

/// The columns of a table layout by their Paradox kinds: long (I) and short
/// (S) integers, alpha (A) of a width, number (N), logical (L) and memo (M).
[[nodiscard]] inline FieldDef integerField(const char *name) { return {QString::fromLatin1(name), FieldType::Integer, 4, 0}; }
[[nodiscard]] inline FieldDef smallintField(const char *name) { return {QString::fromLatin1(name), FieldType::Integer, 2, 0}; }
[[nodiscard]] inline FieldDef stringField(const char *name, int width) { return {QString::fromLatin1(name), FieldType::String, width, 0}; }
[[nodiscard]] inline FieldDef floatField(const char *name) { return {QString::fromLatin1(name), FieldType::Float, 0, 0}; }
[[nodiscard]] inline FieldDef booleanField(const char *name) { return {QString::fromLatin1(name), FieldType::Boolean, 0, 0}; }
[[nodiscard]] inline FieldDef memoField(const char *name) { return {QString::fromLatin1(name), FieldType::Memo, 0, 0}; }

} // namespace platform::data
