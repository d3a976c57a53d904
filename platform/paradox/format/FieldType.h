#pragma once

#include <QString>

#include <optional>

namespace platform::paradox {

/// Paradox field types by the code stored in the header.
enum class FieldType : quint8 {
    Alpha = 0x01,       // A
    Date = 0x02,        // D
    Short = 0x03,       // S
    Long = 0x04,        // I
    Currency = 0x05,    // $
    Number = 0x06,      // N
    Logical = 0x09,     // L
    Memo = 0x0C,        // M
    Blob = 0x0D,        // B
    FormattedMemo = 0x0E, // F
    Ole = 0x0F,         // O
    Graphic = 0x10,     // G
    Time = 0x14,        // T
    Timestamp = 0x15,   // @
    AutoIncrement = 0x16, // +
    Bcd = 0x17,         // #
    Bytes = 0x18,       // Y
};

/// The field type for a stored type code, or nothing for an unknown code.
[[nodiscard]] std::optional<FieldType> fieldTypeFromCode(quint8 code);

/// The letter Paradox shows for the type (A D S I $ N L M B F O G T @ + # Y).
[[nodiscard]] QChar fieldTypeLetter(FieldType type);

/// Memo, blob, formatted memo, OLE and graphic fields: their record bytes
/// hold a leader and a pointer into the .MB file.
[[nodiscard]] bool isBlobType(FieldType type);

struct Field
{
    QString name;
    FieldType type = FieldType::Alpha;
    /// Bytes in the record. For # this is 17; the stored size byte (the
    /// number of decimals) is in `decimals`.
    int size = 0;
    int decimals = 0;

    /// The size the header stores and tabledump shows (decimals for #).
    [[nodiscard]] int declaredSize() const { return type == FieldType::Bcd ? decimals : size; }

    bool operator==(const Field &other) const = default;
};

} // namespace platform::paradox
