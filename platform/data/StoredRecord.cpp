#include "platform/data/StoredRecord.h"

#include "platform/data/TypedReads.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/text/Rounding.h"

namespace platform::data {

std::optional<qint64> StoredRecord::integer(int field) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at))
        return whole;
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at))
        return text::roundHalfEvenToInt(*real);
    return std::nullopt;
}

std::optional<double> StoredRecord::real(int field) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at))
        return real;
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at))
        return double(*whole);
    return std::nullopt;
}

std::optional<QString> StoredRecord::text(int field) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (std::optional<QString> text = paradox::decodeTextField(*f.stored, at, codePage))
        return text;
    // A number as textOf writes it: NULL as the empty text, a whole real
    // number as its digits.
    const bool null = paradox::isNullField(*f.stored, at);
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at))
        return null ? QString() : QString::number(*whole);
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at))
        return null ? QString() : textOf(QVariant(*real));
    return std::nullopt;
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
