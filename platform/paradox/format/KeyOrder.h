#pragma once

#include "platform/paradox/format/Collation.h"
#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Value.h"

#include <QByteArray>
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

/// Keys of one field list as sort keys: bytes whose plain byte order is the
/// key order, computed once per key and compared by memcmp, so that placing
/// a record or an index entry runs no collation per comparison. Each field
/// adds a self-delimiting part, so the key of a prefix of the fields orders
/// before, at or after a whole key as compareKeys() does over their common
/// length.
class SortKeys
{
public:
    SortKeys(QList<Field> fields, Collation collation, int codePage);

    /// The key of fields stored one after another from `bytes` (a record
    /// whose leading fields are the key, an index entry). Stored bytes that
    /// no value has order by those bytes: a damaged record stays placeable.
    [[nodiscard]] QByteArray ofStored(const char *bytes) const;
    /// The same made in `key`, whose room is kept: a search making the keys
    /// of many records allocates once.
    void ofStored(const char *bytes, QByteArray &key) const;
    /// The key of values for the leading fields (fewer values: a prefix).
    /// Throws TableError for a value of the wrong kind.
    [[nodiscard]] QByteArray ofValues(const QList<Value> &values) const;

    /// Negative, zero or positive; keys of which one is the start of the
    /// other are equal (a prefix search matches every key it begins).
    [[nodiscard]] static int compare(QByteArrayView a, QByteArrayView b);

    [[nodiscard]] const QList<Field> &fields() const { return mFields; }

    /// Makes `key` `size` bytes longer, its room growing as a list's does,
    /// and returns where the new bytes go.
    [[nodiscard]] static char *grow(QByteArray &key, qsizetype size);

    /// Appends the part of key field `field` stored at `bytes`.
    void appendStored(QByteArray &key, const Field &field, const char *bytes) const;
    /// The most bytes putStored() writes for `field`.
    [[nodiscard]] static qsizetype storedRoom(const Field &field);
    /// Writes at `out` the part appendStored() makes of a field that is not
    /// a text; returns the part's end.
    [[nodiscard]] static char *putStored(char *out, const Field &field, const char *bytes);

    /// The most bytes putAsciiText() writes for a text of `length`
    /// characters.
    [[nodiscard]] static constexpr qsizetype asciiTextRoom(qsizetype length) { return 1 + asciiSortKeyRoom(length); }
    /// Writes at `out` the part of a key text field holding `text`, which has
    /// only ASCII characters 1 to 127 and is stored as it is in every code
    /// page: the part appendStored() makes of its stored bytes, without
    /// decoding them again. Returns the part's end.
    [[nodiscard]] char *putAsciiText(char *out, QStringView text) const;

private:

    QList<Field> mFields;
    Collation mCollation;
    int mCodePage;
};

} // namespace platform::paradox
