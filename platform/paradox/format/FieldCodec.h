#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Value.h"

#include <QByteArray>

#include <optional>

#include <stdexcept>

namespace platform::paradox {

/// Stored bytes that no value of the field's type produces.
class FieldCodecError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The value of a field from its `field.size` record bytes. Numbers are
/// stored big-endian with the sign bit flipped and NULL as all-zero bytes.
/// Memo and blob fields are read by Table (they need the .MB file); here they
/// throw.
[[nodiscard]] Value decodeField(const Field &field, const char *bytes, int codePage);

/// Typed reads of the commonest fields straight from their bytes, without a
/// Value: S, I and + fields as whole numbers, N and $ fields as real numbers,
/// A fields as text, NULL as 0 or the null text. Nullopt for a field of any
/// other type (read those through decodeField). These never fail.
[[nodiscard]] std::optional<qint64> decodeWholeField(const Field &field, const char *bytes);
[[nodiscard]] std::optional<double> decodeRealField(const Field &field, const char *bytes);
[[nodiscard]] std::optional<QString> decodeTextField(const Field &field, const char *bytes, int codePage);
/// Whether a field's bytes are those of NULL (all zero, as decodeField
/// reads them).
[[nodiscard]] bool isNullField(const Field &field, const char *bytes);

/// The record bytes of a value (the inverse of decodeField); throws
/// FieldCodecError for a value of the wrong kind or out of range, and
/// platform::text::EncodeError for text the code page lacks.
[[nodiscard]] QByteArray encodeField(const Field &field, const Value &value, int codePage);
/// The same written to the `field.size` bytes at `out`, without making them
/// apart; on a throw `out` holds anything.
void encodeFieldInto(const Field &field, const Value &value, int codePage, char *out);
/// Whether decodeField gives back `value` itself from the bytes encodeField
/// wrote for it, so that a record just written need not be decoded again.
/// False wherever the bytes may give another value: NULL (an auto-increment
/// field numbers it), text beyond printable ASCII or empty, BCD, timestamps,
/// bytes, memos and blobs.
[[nodiscard]] bool decodesAsGiven(const Field &field, const Value &value);

/// Day numbers of D fields and timestamps count from 1 January of year 1.
inline constexpr qint64 kJulianDayOfDayZero = 1721425;

} // namespace platform::paradox
