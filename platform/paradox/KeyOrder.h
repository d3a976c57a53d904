#pragma once

#include "platform/paradox/Collation.h"
#include "platform/paradox/FieldType.h"
#include "platform/paradox/Value.h"

#include <QList>

namespace platform::paradox {

/// Orders two values of one key field as the table's language driver does:
/// NULL first, text by the collation, everything else by value. Throws
/// TableError for values of different kinds.
[[nodiscard]] int compareKeyValue(const Value &a, const Value &b, const Field &field, Collation collation,
                                  int codePage);

/// Orders two keys (or key prefixes) field by field over their common length.
[[nodiscard]] int compareKeys(const QList<Value> &a, const QList<Value> &b, const QList<Field> &fields,
                              Collation collation, int codePage);

} // namespace platform::paradox
