#include "platform/data/StoredRecord.h"

#include "platform/data/TypedReads.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/text/Rounding.h"

#include <cstring>

namespace platform::data {

bool StoredRecord::integer(int field, qint64 &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at)) {
        value = *whole;
        return true;
    }
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at)) {
        value = text::roundHalfEvenToInt(*real);
        return true;
    }
    return false;
}

bool StoredRecord::real(int field, double &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at)) {
        value = *real;
        return true;
    }
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at)) {
        value = double(*whole);
        return true;
    }
    return false;
}

bool StoredRecord::text(int field, QString &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (std::optional<QString> text = paradox::decodeTextField(*f.stored, at, codePage)) {
        value = *std::move(text);
        return true;
    }
    // A number as textOf writes it: NULL as the empty text, a whole real
    // number as its digits.
    const bool null = paradox::isNullField(*f.stored, at);
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at)) {
        value = null ? QString() : QString::number(*whole);
        return true;
    }
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at)) {
        value = null ? QString() : textOf(QVariant(*real));
        return true;
    }
    return false;
}

bool StoredRecord::text(int field, QString &value, SeenText &seen) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    const paradox::FieldType type = f.stored->type;
    const qsizetype size = f.stored->size;
    if (type != paradox::FieldType::Alpha) {
        // A number read as text (a code kept as a number): the same bytes of
        // the same kind give the same digits.
        if (type != paradox::FieldType::Short && type != paradox::FieldType::Long
            && type != paradox::FieldType::AutoIncrement && type != paradox::FieldType::Number
            && type != paradox::FieldType::Currency)
            return text(field, value);
        if (seen.type != type || seen.bytes.size() != size || std::memcmp(seen.bytes.constData(), at, size_t(size)) != 0) {
            seen.bytes.resize(size);
            std::memcpy(seen.bytes.data(), at, size_t(size));
            seen.type = type;
            (void)text(field, seen.text);
        }
        value = QString(seen.text);
        return true;
    }
    // An empty field is told apart from NULL by its bytes alone and takes no
    // allocation either way; a NULL, most of those a walk reads, is told here.
    if (at[0] == 0) {
        if (!paradox::isNullField(*f.stored, at))
            return text(field, value);
        value = QString();
        return true;
    }
    // A text ends at its first zero byte or with the field: the same letters
    // so ended decode to the same text in the same code page.
    const qsizetype length = seen.bytes.size();
    if (seen.type != type || seen.codePage != codePage || length == 0 || length > size
        || std::memcmp(seen.bytes.constData(), at, size_t(length)) != 0 || (length < size && at[length] != 0)) {
        const void *end = std::memchr(at, 0, size_t(size));
        // Kept in the buffer of the last one: a miss allocates only its text.
        seen.bytes.resize(end ? static_cast<const char *>(end) - at : size);
        std::memcpy(seen.bytes.data(), at, size_t(seen.bytes.size()));
        seen.type = type;
        seen.codePage = codePage;
        seen.text = *paradox::decodeTextField(*f.stored, at, codePage);
    }
    // Copied and moved in: a copy assignment is a call into Qt.
    value = QString(seen.text);
    return true;
}

std::optional<KeyValue> StoredRecord::key(int field) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (std::optional<QString> text = paradox::decodeTextField(*f.stored, at, codePage))
        return KeyValue(*std::move(text));
    const bool null = paradox::isNullField(*f.stored, at);
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at))
        return null ? KeyValue() : KeyValue(*whole);
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at))
        return null ? KeyValue() : KeyValue(*real);
    return std::nullopt;
}

} // namespace platform::data
