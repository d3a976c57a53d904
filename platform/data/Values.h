#pragma once

#include "platform/data/FieldDef.h"

#include <QVariant>

namespace platform::data {

class TableBackend;

/// Converts a value given by a caller to the kind its field holds: numbers
/// from text (with "," or "." as the decimal sign), text from numbers, an
/// empty text as NULL for every kind but String. Throws DataError for a value
/// that does not fit (text longer than the field, a text that is no number,
/// a fraction in an Integer field); nothing is ever cut short.
[[nodiscard]] QVariant coerceValue(const FieldDef &field, const QVariant &value);
/// Whether coerceValue would give the value back unchanged: a text that
/// fits a String field, a qint64 for an Integer, a double for a Float.
[[nodiscard]] bool fitsAsItIs(const FieldDef &field, const QVariant &value);

/// Whether a value is a blank field: NULL or an empty text. The file formats
/// store both alike, so keys, ranges and NULL tests take them as one.
[[nodiscard]] bool isBlank(const QVariant &value);

/// Orders two values of one field: NULL first, numbers by value, texts as the
/// backend's keys order them, dates and times by time.
[[nodiscard]] int compareValues(const QVariant &a, const QVariant &b, const TableBackend &backend);

/// Orders a key against a (possibly shorter) key prefix over its length.
[[nodiscard]] int compareKeyPrefix(const QVariantList &key, const QVariantList &prefix,
                                   const TableBackend &backend);

} // namespace platform::data
