#pragma once

#include "platform/data/KeyValue.h"
#include "platform/paradox/format/FieldCodec.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace platform::data {

/// A live row's record bytes as the storage keeps them, with the layout to
/// read them by: a cursor takes the typed reads of its row's commonest fields
/// from here, without a call into the storage per value.
struct StoredRecord
{
    /// How a typed read takes a field's bytes: the numbers of the commonest
    /// kinds at their own sizes are decoded in place, as is a text read last,
    /// any other field the general way.
    enum class Reading : quint8 { Whole16, Whole32, Real, Text, General };
    /// A field's kind as stored, and where its bytes begin in a record.
    struct Field
    {
        const paradox::Field *stored = nullptr;
        int offset = 0;
        int size = 0; ///< the stored field's, at hand
        Reading reading = Reading::General;
    };
    /// The entry of a stored field whose bytes begin at `offset`.
    [[nodiscard]] static Field layout(const paradox::Field &stored, int offset);

    const char *bytes = nullptr;
    std::span<const Field> fields;
    int codePage = 0;

    /// Whole and real fields read from their bytes into `value` as Table's
    /// typed reads take them (TypedReads.h), as numbers or text, and text
    /// fields as text; false for any other. These never fail. The value is
    /// handed back through a reference, not an optional: a walk reads
    /// millions of them, and an optional number comes back through memory.
    [[nodiscard]] bool integer(int field, qint64 &value) const;
    [[nodiscard]] bool real(int field, double &value) const;
    [[nodiscard]] bool text(int field, QString &value) const;
    /// The last texts a cursor read from a text or number field, with the
    /// bytes they came from: a walk reads the same code or name row after
    /// row, or one of a few (a species' code along the rows of a storey), and
    /// the text of the same bytes is handed out again, shared, without a
    /// decoding and an allocation.
    struct SeenText
    {
        struct Entry
        {
            QByteArray bytes; ///< a text's up to its first zero byte, a number's all
            paradox::FieldType type{}; ///< none before a text
            int codePage = 0;
            QString text;
        };
        /// A number field keeps its last text in the first entry; a text
        /// field its last eight, the oldest given up first.
        std::array<Entry, 8> entries;
        quint8 last = 0;  ///< the entry read last
        quint8 count = 0; ///< entries of a text field in use
        quint8 next = 0;  ///< the entry a text field's next new text takes
    };
    /// The same as text(), taking the text from `seen` when the field's bytes
    /// are those it was read from, and keeping it there otherwise.
    [[nodiscard]] bool text(int field, QString &value, SeenText &seen) const;
    /// Whole, real and text fields as an index key holds them (NULL and the
    /// empty text blank); nullopt for any other.
    [[nodiscard]] std::optional<KeyValue> key(int field) const;
    /// The same into `value`, blank before: an index build puts its numbers
    /// in place, not through an optional and the variant's general move.
    /// False for any other field, `value` left blank.
    [[nodiscard]] bool keyInto(int field, KeyValue &value) const;

    /// Whether the `size` (at least 1) bytes at `a` and `b` are the same, in
    /// a few loads: the texts a walk compares are mostly short codes.
    [[nodiscard]] static bool sameBytes(const char *a, const char *b, qsizetype size);

private:
    /// integer(), real() and text() for any field.
    [[nodiscard]] bool integerApart(int field, qint64 &value) const;
    [[nodiscard]] bool realApart(int field, double &value) const;
    [[nodiscard]] bool textApart(int field, QString &value, SeenText &seen) const;
    [[nodiscard]] std::optional<KeyValue> keyApart(int field) const;
};

// Inline: a walk reads millions of numbers, mostly of the kinds told here,
// and a call would cost as much as their decoding.
Q_ALWAYS_INLINE bool StoredRecord::integer(int field, qint64 &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    namespace bytesOf = paradox::detail;
    switch (f.reading) {
    case Reading::Whole16:
        value = bytesOf::load<quint16>(at) == 0 ? 0 : bytesOf::decodeWhole<qint16>(at);
        return true;
    case Reading::Whole32:
        value = bytesOf::load<quint32>(at) == 0 ? 0 : bytesOf::decodeWhole<qint32>(at);
        return true;
    case Reading::Real: {
        // A whole number needs no rounding; the bounds first, as a cast of a
        // number beyond them is undefined.
        const double real = bytesOf::load<quint64>(at) == 0 ? 0.0 : bytesOf::decodeDouble(at);
        constexpr double bound = 0x1p62;
        if (real > -bound && real < bound && double(qint64(real)) == real) {
            value = qint64(real);
            return true;
        }
        break;
    }
    case Reading::Text:
    case Reading::General:
        break;
    }
    return integerApart(field, value);
}

Q_ALWAYS_INLINE bool StoredRecord::real(int field, double &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    namespace bytesOf = paradox::detail;
    switch (f.reading) {
    case Reading::Whole16:
        value = bytesOf::load<quint16>(at) == 0 ? 0.0 : double(bytesOf::decodeWhole<qint16>(at));
        return true;
    case Reading::Whole32:
        value = bytesOf::load<quint32>(at) == 0 ? 0.0 : double(bytesOf::decodeWhole<qint32>(at));
        return true;
    case Reading::Real:
        value = bytesOf::load<quint64>(at) == 0 ? 0.0 : bytesOf::decodeDouble(at);
        return true;
    case Reading::Text:
    case Reading::General:
        break;
    }
    return realApart(field, value);
}

Q_ALWAYS_INLINE bool StoredRecord::sameBytes(const char *a, const char *b, qsizetype size)
{
    using paradox::detail::load;
    if (size >= 8) {
        for (qsizetype i = 0; i + 8 < size; i += 8)
            if (load<quint64>(a + i) != load<quint64>(b + i))
                return false;
        return load<quint64>(a + size - 8) == load<quint64>(b + size - 8);
    }
    // Two loads that may overlap cover the bytes.
    if (size >= 4)
        return ((load<quint32>(a) ^ load<quint32>(b)) | (load<quint32>(a + size - 4) ^ load<quint32>(b + size - 4))) == 0;
    if (size >= 2)
        return ((load<quint16>(a) ^ load<quint16>(b)) | (load<quint16>(a + size - 2) ^ load<quint16>(b + size - 2))) == 0;
    return a[0] == b[0];
}

Q_ALWAYS_INLINE bool StoredRecord::text(int field, QString &value, SeenText &seen) const
{
    // NULL, or the text read last from the field, most reads: the same
    // letters up to the first zero byte or the field's end decode to the same
    // text in the same code page. (An entry never begins with a zero byte.)
    const Field &f = fields[size_t(field)];
    if (f.reading == Reading::Text) {
        const char *at = bytes + f.offset;
        if (at[0] == 0 && paradox::detail::allZero(at, f.size)) {
            value = QString();
            return true;
        }
        const SeenText::Entry &last = seen.entries[seen.last];
        const qsizetype length = last.bytes.size();
        if (length > 0 && length <= f.size && last.type == paradox::FieldType::Alpha && last.codePage == codePage
            && (length == f.size || at[length] == 0) && sameBytes(last.bytes.constData(), at, length)) {
            // Copied and moved in: a copy assignment is a call into Qt.
            value = QString(last.text);
            return true;
        }
    }
    return textApart(field, value, seen);
}

Q_ALWAYS_INLINE bool StoredRecord::keyInto(int field, KeyValue &value) const
{
    // The numbers an index is mostly built of, NULL blank.
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    namespace bytesOf = paradox::detail;
    switch (f.reading) {
    case Reading::Whole16:
        if (bytesOf::load<quint16>(at) != 0)
            value.setWhole(bytesOf::decodeWhole<qint16>(at));
        return true;
    case Reading::Whole32:
        if (bytesOf::load<quint32>(at) != 0)
            value.setWhole(bytesOf::decodeWhole<qint32>(at));
        return true;
    case Reading::Real:
        if (bytesOf::load<quint64>(at) != 0)
            value.setReal(bytesOf::decodeDouble(at));
        return true;
    case Reading::Text:
    case Reading::General:
        break;
    }
    std::optional<KeyValue> key = keyApart(field);
    if (key)
        value = *std::move(key);
    return key.has_value();
}

Q_ALWAYS_INLINE std::optional<KeyValue> StoredRecord::key(int field) const
{
    if (KeyValue value; keyInto(field, value))
        return value;
    return std::nullopt;
}

} // namespace platform::data
