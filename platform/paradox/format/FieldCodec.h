#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Value.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>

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
[[nodiscard]] inline std::optional<qint64> decodeWholeField(const Field &field, const char *bytes);
[[nodiscard]] inline std::optional<double> decodeRealField(const Field &field, const char *bytes);
[[nodiscard]] std::optional<QString> decodeTextField(const Field &field, const char *bytes, int codePage);
/// Whether a field's bytes are those of NULL (all zero, as decodeField
/// reads them).
[[nodiscard]] inline bool isNullField(const Field &field, const char *bytes);

/// The record bytes of a value (the inverse of decodeField); throws
/// FieldCodecError for a value of the wrong kind or out of range, and
/// platform::text::EncodeError for text the code page lacks.
[[nodiscard]] QByteArray encodeField(const Field &field, const Value &value, int codePage);
/// The same written to the `field.size` bytes at `out`, without making them
/// apart; on a throw `out` holds anything.
void encodeFieldInto(const Field &field, const Value &value, int codePage, char *out);
/// A whole number written to an S, I or + field at `out`, a real number to
/// an N or $ field, as encodeFieldInto() writes them, without a Value; false,
/// writing nothing, for a field of another type. Throws FieldCodecError for
/// a whole number out of the field's range.
/// Inline: a batch of new records writes them value by value.
inline bool encodeWholeInto(const Field &field, qint64 value, char *out);
inline bool encodeRealInto(const Field &field, double value, char *out);
/// Whether decodeField gives back `value` itself from the bytes encodeField
/// wrote for it, so that a record just written need not be decoded again.
/// False wherever the bytes may give another value: NULL (an auto-increment
/// field numbers it), text beyond printable ASCII or empty, BCD, timestamps,
/// bytes, memos and blobs.
[[nodiscard]] bool decodesAsGiven(const Field &field, const Value &value);

/// Day numbers of D fields and timestamps count from 1 January of year 1.
inline constexpr qint64 kJulianDayOfDayZero = 1721425;

// The reads and writes of numbers from and to their bytes, inline: a walk
// reads them value by value, a batch writes them so.
namespace detail {

template <typename T>
T load(const char *bytes)
{
    T word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

inline bool allZero(const char *bytes, int size)
{
    // A number in one load; an empty text field, a long run of zeros, 32
    // bytes at a time, and the bytes left (or a short field) in one or two
    // loads that may overlap those seen.
    if (size < 8) {
        if (size >= 4)
            return (load<quint32>(bytes) | load<quint32>(bytes + size - 4)) == 0;
        if (size >= 2)
            return (load<quint16>(bytes) | load<quint16>(bytes + size - 2)) == 0;
        return size == 0 || bytes[0] == 0;
    }
    int i = 0;
    for (; i + 32 <= size; i += 32)
        if ((load<quint64>(bytes + i) | load<quint64>(bytes + i + 8) | load<quint64>(bytes + i + 16)
             | load<quint64>(bytes + i + 24))
            != 0)
            return false;
    for (; i + 8 <= size; i += 8)
        if (load<quint64>(bytes + i) != 0)
            return false;
    return i == size || load<quint64>(bytes + size - 8) == 0;
}

// Whole numbers: big-endian two's complement with the top bit flipped, so
// that byte order is value order.
template <typename T>
T decodeWhole(const char *bytes)
{
    using U = std::make_unsigned_t<T>;
    U raw = qFromBigEndian<U>(bytes);
    raw ^= U(1) << (sizeof(U) * 8 - 1);
    return static_cast<T>(raw);
}

// Doubles: positive values get the sign bit set, negative ones every bit
// inverted, again so that byte order is value order.
inline double decodeDouble(const char *bytes)
{
    quint64 raw = qFromBigEndian<quint64>(bytes);
    if (raw & (quint64(1) << 63))
        raw &= ~(quint64(1) << 63);
    else
        raw = ~raw;
    return std::bit_cast<double>(raw);
}

// The same layouts written.
template <typename T>
void encodeWhole(T value, char *out)
{
    using U = std::make_unsigned_t<T>;
    const U raw = static_cast<U>(value) ^ (U(1) << (sizeof(U) * 8 - 1));
    qToBigEndian<U>(raw, out);
}

inline void encodeDouble(double value, char *out)
{
    quint64 raw = std::bit_cast<quint64>(value);
    if (raw & (quint64(1) << 63))
        raw = ~raw;
    else
        raw |= quint64(1) << 63;
    qToBigEndian<quint64>(raw, out);
}

// The bytes of a field past the number written at its start, which a field
// of the number's own size has none of.
inline void zeroPast(int written, const Field &field, char *out)
{
    if (field.size > written)
        std::memset(out + written, 0, size_t(field.size - written));
}

} // namespace detail

inline bool encodeWholeInto(const Field &field, qint64 value, char *out)
{
    switch (field.type) {
    case FieldType::Short:
        if (value < -32767 || value > 32767)
            throw FieldCodecError("number out of range of a short field");
        detail::encodeWhole(qint16(value), out);
        detail::zeroPast(2, field, out);
        return true;
    case FieldType::Long:
    case FieldType::AutoIncrement:
        if (value < -2147483647 || value > 2147483647)
            throw FieldCodecError("number out of range of a long field");
        detail::encodeWhole(qint32(value), out);
        detail::zeroPast(4, field, out);
        return true;
    default:
        return false;
    }
}

inline bool encodeRealInto(const Field &field, double value, char *out)
{
    if (field.type != FieldType::Number && field.type != FieldType::Currency)
        return false;
    detail::encodeDouble(value, out);
    detail::zeroPast(8, field, out);
    return true;
}

inline std::optional<qint64> decodeWholeField(const Field &field, const char *bytes)
{
    switch (field.type) {
    case FieldType::Short:
        return detail::allZero(bytes, field.size) ? 0 : qint64(detail::decodeWhole<qint16>(bytes));
    case FieldType::Long:
    case FieldType::AutoIncrement:
        return detail::allZero(bytes, field.size) ? 0 : qint64(detail::decodeWhole<qint32>(bytes));
    default:
        return std::nullopt;
    }
}

inline std::optional<double> decodeRealField(const Field &field, const char *bytes)
{
    if (field.type != FieldType::Number && field.type != FieldType::Currency)
        return std::nullopt;
    return detail::allZero(bytes, field.size) ? 0.0 : detail::decodeDouble(bytes);
}

inline bool isNullField(const Field &field, const char *bytes)
{
    return detail::allZero(bytes, field.size);
}

} // namespace platform::paradox
