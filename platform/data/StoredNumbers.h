#pragma once

// StoredRecord's reads of whole and real numbers, inline for a cursor's typed
// reads: a walk reads millions of them, and a call apiece costs as much as
// the read.

#include "platform/data/StoredRecord.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/text/Rounding.h"

namespace platform::data {

/// See StoredRecord::integer.
[[nodiscard]] inline bool storedInteger(const StoredRecord &record, int field, qint64 &value)
{
    const StoredRecord::Field &f = record.fields[size_t(field)];
    const char *at = record.bytes + f.offset;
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

/// See StoredRecord::real.
[[nodiscard]] inline bool storedReal(const StoredRecord &record, int field, double &value)
{
    const StoredRecord::Field &f = record.fields[size_t(field)];
    const char *at = record.bytes + f.offset;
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

} // namespace platform::data
