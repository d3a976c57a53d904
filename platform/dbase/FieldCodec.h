#pragma once

#include "platform/dbase/DbaseError.h"

#include <QByteArray>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace platform::dbase {

struct Field;

// Conversion of one field's bytes in a record to and from a value. Failures
// throw DbaseError naming the field; the caller adds the file and record.

/// Stored bytes that no value of the field's kind reads from: a number that
/// did not fit and was written as asterisks, a date or logical that is none.
/// The table reads such a value as NULL and warns.
class UnreadableValue : public DbaseError
{
public:
    using DbaseError::DbaseError;
};

/// Value of a non-memo field; NULL (an invalid QVariant) for blank numbers,
/// logicals and dates and for a field without width. Throws UnreadableValue.
[[nodiscard]] QVariant decodeField(const Field &field, QByteArrayView raw, int codePage);

/// Exactly field.length bytes for a non-memo value; NULL writes blanks.
[[nodiscard]] QByteArray encodeField(const Field &field, const QVariant &value, int codePage);
/// The same bytes written to `out`, which has room for field.length: a table
/// of many rows encodes them all into one buffer. `asciiAsIs` is
/// keepsAscii(codePage), which a table finds once.
void encodeFieldInto(const Field &field, const QVariant &value, int codePage, bool asciiAsIs, char *out);

/// The same for a text field ('C') and its text, without a value around it.
void encodeTextFieldInto(const Field &field, QStringView text, int codePage, bool asciiAsIs, char *out);

/// The texts of text fields in one code page, as encodeTextFieldInto writes
/// them, for a table that writes many: a letter past ASCII is found in a
/// table of the code page's bytes, made at the first such letter from what
/// the code page encodes each of its own characters as. A letter not in it
/// takes the general encoding, which also tells one the code page lacks.
class TextEncoder
{
public:
    TextEncoder(int codePage, bool asciiAsIs);
    ~TextEncoder();
    TextEncoder(TextEncoder &&) noexcept;
    TextEncoder &operator=(TextEncoder &&) noexcept;

    void encodeInto(const Field &field, QStringView text, char *out);
    /// Writes the texts into the text fields of a record, each at its offset,
    /// as encodeInto does, but over a record whose fields hold blanks already:
    /// only the letters are written, one call for the record's fields.
    void encodeOverBlanks(std::span<const Field> fields, std::span<const int> offsets,
                          std::span<const QStringView> texts, char *record);

private:
    /// The bytes of the characters up to U+FFFF; 0 for one not looked up.
    using Bytes = std::array<unsigned char, 0x10000>;
    [[nodiscard]] const Bytes &bytes() { return mBytes ? *mBytes : makeBytes(); }
    [[nodiscard]] const Bytes &makeBytes();
    /// Writes the text's letters, ASCII as they are, others from the table;
    /// false at a letter not in it.
    [[nodiscard]] bool encodeOwn(QStringView text, char *out);

    int mCodePage;
    bool mAsciiAsIs;
    std::unique_ptr<Bytes> mBytes;
};

/// Whether the code page stores every ASCII character as its own byte.
[[nodiscard]] bool keepsAscii(int codePage);

/// Block number of a memo field, or nothing when the field is blank or 0.
[[nodiscard]] std::optional<quint32> decodeMemoPointer(const Field &field, QByteArrayView raw);

/// The memo field's bytes pointing at `block` (blanks for nothing).
[[nodiscard]] QByteArray encodeMemoPointer(const Field &field, std::optional<quint32> block);

/// Memo text as bytes of the code page; NULL and "" give an empty array.
[[nodiscard]] QByteArray encodeMemoText(const Field &field, const QVariant &value, int codePage);

/// Checks a descriptor for a new table: name, type, length and decimals.
void checkNewField(const Field &field, int codePage);

} // namespace platform::dbase
