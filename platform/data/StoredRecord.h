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
    /// kinds at their own sizes are decoded in place, any other field the
    /// general way.
    enum class Reading : quint8 { Whole16, Whole32, Real, General };
    /// A field's kind as stored, and where its bytes begin in a record.
    struct Field
    {
        const paradox::Field *stored = nullptr;
        int offset = 0;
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

private:
    /// integer() and real() for any field.
    [[nodiscard]] bool integerApart(int field, qint64 &value) const;
    [[nodiscard]] bool realApart(int field, double &value) const;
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
    case Reading::General:
        break;
    }
    return realApart(field, value);
}

} // namespace platform::data
