#include "platform/data/StoredRecord.h"

#include "platform/data/TypedReads.h"
#include "platform/text/CodePage.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cstring>

namespace platform::data {

StoredRecord::Field StoredRecord::layout(const paradox::Field &stored, int offset)
{
    Reading reading = Reading::General;
    switch (stored.type) {
    case paradox::FieldType::Short:
        reading = stored.size == 2 ? Reading::Whole16 : Reading::General;
        break;
    case paradox::FieldType::Long:
    case paradox::FieldType::AutoIncrement:
        reading = stored.size == 4 ? Reading::Whole32 : Reading::General;
        break;
    case paradox::FieldType::Number:
    case paradox::FieldType::Currency:
        reading = stored.size == 8 ? Reading::Real : Reading::General;
        break;
    case paradox::FieldType::Alpha:
        reading = Reading::Text;
        break;
    default:
        break;
    }
    return {&stored, offset, stored.size, reading};
}

bool StoredRecord::integerApart(int field, qint64 &value) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at)) {
        value = *whole;
        return true;
    }
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at)) {
        // Most numbers of a number field are whole: they need no rounding,
        // whose floor is a call into the maths library.
        // (The bounds first: a cast of a number beyond them is undefined.)
        constexpr double bound = 0x1p62;
        if (*real > -bound && *real < bound && double(qint64(*real)) == *real)
            value = qint64(*real);
        else
            value = text::roundHalfEvenToInt(*real);
        return true;
    }
    return false;
}

bool StoredRecord::realApart(int field, double &value) const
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

namespace {

/// Makes the letters `at`, up to a text field's first zero byte, the last
/// text `seen`: an entry that has them, else the oldest, decoding them. A
/// text decodes the same in any text field of its code page. Kept out of
/// line: the read of the same text again, most reads, then saves and restores
/// fewer registers.
Q_NEVER_INLINE void takeText(StoredRecord::SeenText &seen, const char *at, qsizetype length, int codePage)
{
    for (quint8 i = 0; i < seen.count; ++i) {
        const StoredRecord::SeenText::Entry &entry = seen.entries[i];
        if (entry.bytes.size() == length && entry.bytes[0] == at[0] && entry.codePage == codePage
            && entry.type == paradox::FieldType::Alpha && StoredRecord::sameBytes(entry.bytes.constData(), at, length)) {
            seen.last = i;
            return;
        }
    }
    seen.last = seen.next;
    seen.next = quint8((seen.next + 1) % seen.entries.size());
    seen.count = quint8(std::max(seen.count, seen.next == 0 ? quint8(seen.entries.size()) : seen.next));
    // Kept in the buffer of an earlier one: a miss mostly allocates only its
    // text.
    StoredRecord::SeenText::Entry &entry = seen.entries[seen.last];
    entry.bytes.resize(length);
    std::memcpy(entry.bytes.data(), at, size_t(length));
    entry.type = paradox::FieldType::Alpha;
    entry.codePage = codePage;
    entry.text = text::decode(codePage, QByteArrayView(at, length));
}

} // namespace

bool StoredRecord::textApart(int field, QString &value, SeenText &seen) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    const paradox::FieldType type = f.stored->type;
    const qsizetype size = f.size;
    if (type != paradox::FieldType::Alpha) {
        // A number read as text (a code kept as a number): the same bytes of
        // the same kind give the same digits.
        if (type != paradox::FieldType::Short && type != paradox::FieldType::Long
            && type != paradox::FieldType::AutoIncrement && type != paradox::FieldType::Number
            && type != paradox::FieldType::Currency)
            return text(field, value);
        SeenText::Entry &number = seen.entries[0];
        if (number.type != type || number.bytes.size() != size
            || (size > 0 && !sameBytes(number.bytes.constData(), at, size))) {
            number.bytes.resize(size);
            std::memcpy(number.bytes.data(), at, size_t(size));
            number.type = type;
            (void)text(field, number.text);
        }
        value = QString(number.text);
        return true;
    }
    // An empty field is told apart from NULL by its bytes alone and takes no
    // allocation either way (text() tells a NULL of a text field itself).
    if (at[0] == 0) {
        if (!paradox::isNullField(*f.stored, at))
            return text(field, value);
        value = QString();
        return true;
    }
    // Not the text read last (text() tells that one either): another of
    // those seen, or a new one.
    const void *end = std::memchr(at, 0, size_t(size));
    takeText(seen, at, end ? static_cast<const char *>(end) - at : size, codePage);
    value = QString(seen.entries[seen.last].text);
    return true;
}

std::optional<KeyValue> StoredRecord::keyApart(int field) const
{
    const Field &f = fields[size_t(field)];
    const char *at = bytes + f.offset;
    // A text, or a number of a size of its own (key() reads the others).
    if (f.stored->type == paradox::FieldType::Alpha)
        return KeyValue(*paradox::decodeTextField(*f.stored, at, codePage));
    const bool null = paradox::isNullField(*f.stored, at);
    if (const std::optional<qint64> whole = paradox::decodeWholeField(*f.stored, at))
        return null ? KeyValue() : KeyValue(*whole);
    if (const std::optional<double> real = paradox::decodeRealField(*f.stored, at))
        return null ? KeyValue() : KeyValue(*real);
    return std::nullopt;
}

} // namespace platform::data
