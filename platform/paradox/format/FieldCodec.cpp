/*
 * Converts one field of a record between its stored bytes and a Value, in both directions, keeping
 * no state between calls. Reading treats all-zero bytes as NULL before it looks at the field type,
 * and writing clears the field first, so both sides agree that zeros mean NULL. Fixed-width
 * numbers go through the inline helpers of the header, while packed decimals, text and the split
 * of timestamps into day and time are worked out here. Bytes or values that don't fit the type
 * throw FieldCodecError; text encoding may throw errors of its own.
 */
#include "platform/paradox/format/FieldCodec.h"

#include "platform/text/CodePage.h"

#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform::paradox {

namespace {

using detail::allZero;
using detail::decodeDouble;
using detail::decodeWhole;
using detail::encodeDouble;
using detail::encodeWhole;

constexpr qint64 kMsPerDay = 86'400'000;

// Even indices are the high half of a byte. The digits of a # field start in its second byte, so
// they have the indices 2 to 33.
int nibble(const char *bytes, int index)
{
    const auto byte = quint8(bytes[index / 2]);
    return index % 2 ? byte & 0x0F : byte >> 4;
}

// # fields: a sign/decimals byte, then 32 packed digits (complemented for
// negative values), the last `decimals` of them after the point. The engine
// sets bit 6 of the first byte in every value it stores.
constexpr quint8 kBcdPositive = 0x80;
constexpr quint8 kBcdStored = 0x40;

// A clear sign with every digit 0 is no number: a negative zero would have
// its digits complemented. Programs other than the engine write these bytes
// (the decimals, the rest zeros) for an empty field.
bool isEmptyBcd(const char *bytes)
{
    return !(quint8(bytes[0]) & kBcdPositive) && allZero(bytes + 1, 16);
}

double decodeBcd(const char *bytes)
{
    const auto head = quint8(bytes[0]);
    const bool negative = !(head & kBcdPositive);
    // Six bits can say up to 63, but there are only 32 digits: a larger count would place the
    // point before the first digit, where the loop never gets.
    const int decimals = head & 0x3F;
    if (decimals > 32)
        throw FieldCodecError("BCD value with more than 32 decimals");
    QByteArray text;
    text.reserve(36);
    if (negative)
        text += '-';
    // Digits past the field's precision may hold leftovers that are not
    // digits at all; the value ends at the first of them.
    bool ended = false;
    for (int i = 2; i < 34; ++i) {
        if (i == 34 - decimals)
            text += '.';
        int digit = nibble(bytes, i);
        // The complement is undone before the digit is tested, since the stored form of a negative
        // value's digits 0 to 5 is 15 to 10.
        if (negative)
            digit ^= 0x0F;
        ended = ended || digit > 9;
        text += ended ? '0' : char('0' + digit);
    }
    return text.toDouble();
}

// The inverse of decodeBcd, rounding to `decimals` places. For -1.5 with 2 decimals the digits are
// 150 after leading zeros: the first byte is 0x42, the last two are 0xFE 0xAF and those between
// are 0xFF.
QByteArray encodeBcd(double value, int decimals)
{
    if (!std::isfinite(value))
        throw FieldCodecError("BCD value not finite");
    // Negative zero is stored as plain zero. A negative value that merely rounds to zero keeps its
    // complemented digits, so isEmptyBcd doesn't take it for an empty field.
    const bool negative = std::signbit(value) && value != 0.0;
    QByteArray digits = QByteArray::number(std::fabs(value), 'f', decimals).replace('.', "");
    if (digits.size() > 32)
        throw FieldCodecError("BCD value too large");
    digits = QByteArray(32 - digits.size(), '0') + digits;
    QByteArray bytes(17, '\0');
    // More than 31 decimals have failed the length check, as at least one digit stands before the
    // point, so the count can't reach the two flag bits.
    bytes[0] = char((negative ? 0 : kBcdPositive) | kBcdStored | decimals);
    for (int i = 0; i < 32; ++i) {
        int digit = digits[i] - '0';
        if (negative)
            digit ^= 0x0F;
        const int index = i + 2;
        char &byte = bytes[index / 2];
        byte = char(index % 2 ? (quint8(byte) & 0xF0) | digit : (digit << 4) | (quint8(byte) & 0x0F));
    }
    return bytes;
}

// A text that fills its field has no terminator; then the whole field is the text.
QString decodeText(const char *bytes, int size, int codePage)
{
    const void *end = std::memchr(bytes, '\0', size_t(size));
    const qsizetype length = end ? static_cast<const char *>(end) - bytes : size;
    return platform::text::decode(codePage, QByteArrayView(bytes, length));
}

QDate dateFromDayNumber(qint64 day)
{
    return QDate::fromJulianDay(day + kJulianDayOfDayZero);
}

// The value must hold T itself; nothing is converted here.
template<typename T>
const T &expect(const Value &value, const char *what)
{
    if (!value.holds<T>())
        throw FieldCodecError(std::string("value is not ") + what);
    return value.as<T>();
}

} // namespace

Value decodeField(const Field &field, const char *bytes, int codePage)
{
    // This must come before the switch: as a number, all zeros would decode to the lowest value of
    // the type. A zero that was really stored has its top bit set, so it isn't caught here.
    if (allZero(bytes, field.size))
        return {};
    switch (field.type) {
    case FieldType::Alpha:
        return Value(decodeText(bytes, field.size, codePage));
    case FieldType::Short:
        return Value(qint64(decodeWhole<qint16>(bytes)));
    case FieldType::Long:
    case FieldType::AutoIncrement:
        return Value(qint64(decodeWhole<qint32>(bytes)));
    case FieldType::Currency:
    case FieldType::Number:
        return Value(decodeDouble(bytes));
    case FieldType::Bcd:
        return isEmptyBcd(bytes) ? Value() : Value(decodeBcd(bytes));
    case FieldType::Logical:
        // The top bit only tells a stored false (0x80) from NULL; the value is in the bits below.
        return Value(bool(quint8(bytes[0]) & 0x7F));
    case FieldType::Date: {
        const QDate date = dateFromDayNumber(decodeWhole<qint32>(bytes));
        if (!date.isValid())
            throw FieldCodecError("date out of range");
        return Value(date);
    }
    case FieldType::Time: {
        const qint32 ms = decodeWhole<qint32>(bytes);
        if (ms < 0 || ms >= kMsPerDay)
            throw FieldCodecError("time of day out of range");
        return Value(QTime::fromMSecsSinceStartOfDay(ms));
    }
    case FieldType::Timestamp: {
        const double ms = decodeDouble(bytes);
        // The bound keeps llround() within the range of qint64.
        if (!std::isfinite(ms) || std::fabs(ms) > 1e17)
            throw FieldCodecError("timestamp out of range");
        const auto whole = qint64(std::llround(ms));
        // Rounds towards the earlier day, so that the time left over is never negative: -1 ms
        // gives day -1 and 86399999 ms, where plain division would give day 0 and -1 ms.
        const qint64 day = whole >= 0 ? whole / kMsPerDay : -((-whole + kMsPerDay - 1) / kMsPerDay);
        const QDate date = dateFromDayNumber(day);
        if (!date.isValid())
            throw FieldCodecError("timestamp out of range");
        return Value(QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(whole - day * kMsPerDay)),
                               QTimeZone::utc()));
    }
    case FieldType::Bytes:
        return Value(QByteArray(bytes, field.size));
    case FieldType::Memo:
    case FieldType::Blob:
    case FieldType::FormattedMemo:
    case FieldType::Ole:
    case FieldType::Graphic:
        break;
    }
    throw FieldCodecError("memo and blob fields are read through their table");
}

std::optional<QString> decodeTextField(const Field &field, const char *bytes, int codePage)
{
    if (field.type != FieldType::Alpha)
        return std::nullopt;
    // A text that begins with a letter is no NULL, without a look at the rest.
    return bytes[0] == 0 && allZero(bytes, field.size) ? QString() : decodeText(bytes, field.size, codePage);
}

QByteArray encodeField(const Field &field, const Value &value, int codePage)
{
    QByteArray bytes(field.size, '\0');
    encodeFieldInto(field, value, codePage, bytes.data());
    return bytes;
}

void encodeFieldInto(const Field &field, const Value &value, int codePage, char *out)
{
    // Besides being NULL, the zeros pad a text or byte value shorter than its field.
    std::memset(out, 0, size_t(field.size));
    if (value.isNull())
        return;
    // Numbers, dates and times are written straight into the record; the
    // rest is made apart and copied.
    QByteArray bytes;
    switch (field.type) {
    case FieldType::Alpha: {
        const QString &text = expect<QString>(value, "text");
        // Plain ASCII, most texts, is one byte per character in every code
        // page we write: written in place, without a text made apart.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() - 1u < 0x7Fu; })) {
            // NUL wraps to a large number in the test above and fails it, so each character here
            // is one byte and the text's length is its size in bytes.
            if (text.size() > field.size)
                throw FieldCodecError("text longer than the field");
            std::transform(text.begin(), text.end(), out, [](QChar c) { return char(c.unicode()); });
            return;
        }
        // The size is checked after encoding, as a character may take several bytes.
        bytes = platform::text::encode(codePage, text);
        if (bytes.size() > field.size)
            throw FieldCodecError("text longer than the field");
        break;
    }
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement:
        encodeWholeInto(field, expect<qint64>(value, "a whole number"), out);
        return;
    case FieldType::Currency:
    case FieldType::Number:
        encodeRealInto(field, expect<double>(value, "a number"), out);
        return;
    case FieldType::Bcd:
        bytes = encodeBcd(expect<double>(value, "a number"), field.decimals);
        break;
    case FieldType::Logical:
        *out = expect<bool>(value, "a logical") ? char(0x81) : char(0x80);
        return;
    case FieldType::Date:
        encodeWhole(qint32(expect<QDate>(value, "a date").toJulianDay() - kJulianDayOfDayZero), out);
        return;
    case FieldType::Time:
        encodeWhole(qint32(expect<QTime>(value, "a time").msecsSinceStartOfDay()), out);
        return;
    case FieldType::Timestamp: {
        const QDateTime &stamp = expect<QDateTime>(value, "a timestamp");
        // The date and time are taken as the stamp shows them, without conversion from its time
        // zone; decodeField returns them as UTC.
        const qint64 day = stamp.date().toJulianDay() - kJulianDayOfDayZero;
        encodeDouble(double(day * kMsPerDay + stamp.time().msecsSinceStartOfDay()), out);
        return;
    }
    case FieldType::Bytes:
        bytes = expect<QByteArray>(value, "bytes");
        if (bytes.size() > field.size)
            throw FieldCodecError("bytes longer than the field");
        break;
    default:
        throw FieldCodecError("memo and blob fields are written through their table");
    }
    // The minimum matters for BCD, whose 17 bytes are made without regard to the field's size.
    std::memcpy(out, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), field.size)));
}

bool decodesAsGiven(const Field &field, const Value &value)
{
    if (value.isNull())
        return false;
    switch (field.type) {
    case FieldType::Alpha: {
        // Printable ASCII is the same in every code page; NUL would end it.
        if (!value.holds<QString>())
            return false;
        const QString &text = value.as<QString>();
        // An empty text is stored as zeros and would come back as NULL.
        return !text.isEmpty()
               && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    }
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement:
        // The range needs no test: encoding a number outside it throws.
        return value.holds<qint64>();
    case FieldType::Logical:
        return value.holds<bool>();
    case FieldType::Currency:
    case FieldType::Number:
        // NaN never equals itself, and one with every bit set would be stored as all zeros, NULL.
        return value.holds<double>() && !std::isnan(value.as<double>());
    case FieldType::Date:
        return value.holds<QDate>() && value.as<QDate>().isValid() && value.as<QDate>().year() >= 1
               && value.as<QDate>().year() <= 9999;
    case FieldType::Time:
        return value.holds<QTime>() && value.as<QTime>().isValid();
    // BCD may round, timestamps come back in UTC and short byte values come back padded.
    default:
        return false;
    }
}

} // namespace platform::paradox
