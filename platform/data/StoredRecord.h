#pragma once

#include "platform/data/KeyValue.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace platform::paradox {
struct Field;
enum class FieldType : quint8;
}

namespace platform::data {

/// A live row's record bytes as the storage keeps them, with the layout to
/// read them by: a cursor takes the typed reads of its row's commonest fields
/// from here, without a call into the storage per value.
struct StoredRecord
{
    /// A field's kind as stored, and where its bytes begin in a record.
    struct Field
    {
        const paradox::Field *stored = nullptr;
        int offset = 0;
    };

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
};

} // namespace platform::data
