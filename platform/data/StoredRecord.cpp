#include "platform/data/StoredRecord.h"

#include "platform/data/TypedReads.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/text/Rounding.h"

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
