/*
 * Orders keys in two ways that have to agree: value by value, running the collation on each text
 * comparison, or as byte strings built once and compared with memcmp. In a byte string each field
 * adds a mark for NULL or present, followed for a present field by bytes that sort as its value
 * does. Stored records and search values end in the same form, because values other than text are
 * first encoded as a record would hold them. The pointer-writing variants fill room the caller has
 * already set aside.
 */
#include "platform/paradox/format/KeyOrder.h"

#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/format/TableError.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstring>

namespace platform::paradox {

namespace {

// NULL must have the lower mark so that memcmp puts it first. As the marks already differ, a
// one-byte NULL part is never compared with the value bytes of a present field.
constexpr char kNull = 0;
constexpr char kPresent = 1;

using detail::allZero;

/// The mark of a text present, its `size` bytes and its end.
void appendPresentText(QByteArray &key, const char *bytes, qsizetype size)
{
    char *out = SortKeys::grow(key, size + 2);
    *out++ = kPresent;
    std::memcpy(out, bytes, size_t(size));
    // The zero end sorts a text before its extensions: "AB" gives 01 41 42 00, which is below 01
    // 41 42 43 00 for "ABC".
    out[size] = '\0';
}

} // namespace

int compareKeyValue(const Value &a, const Value &b, const Field &field, Collation collation, int codePage)
{
    // A NULL against a value gives 0 - 1 = -1, and two NULLs give 0.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const auto order = [](const auto &x, const auto &y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (field.type == FieldType::Alpha)
        return compareText(collation, codePage, a.as<QString>(), b.as<QString>());
    if (a.holds<qint64>() && b.holds<qint64>())
        return order(a.as<qint64>(), b.as<qint64>());
    if (a.holds<double>() && b.holds<double>())
        return order(a.as<double>(), b.as<double>());
    if (a.holds<bool>() && b.holds<bool>())
        return order(a.as<bool>(), b.as<bool>());
    if (a.holds<QDate>() && b.holds<QDate>())
        return order(a.as<QDate>(), b.as<QDate>());
    if (a.holds<QTime>() && b.holds<QTime>())
        return order(a.as<QTime>(), b.as<QTime>());
    if (a.holds<QDateTime>() && b.holds<QDateTime>())
        return order(a.as<QDateTime>(), b.as<QDateTime>());
    if (a.holds<QByteArray>() && b.holds<QByteArray>())
        return order(a.as<QByteArray>(), b.as<QByteArray>());
    throw TableError(QString(), QStringLiteral("key value of the wrong kind for field %1").arg(field.name));
}

int compareKeys(const QList<Value> &a, const QList<Value> &b, const QList<Field> &fields, Collation collation,
                int codePage)
{
    // Fields beyond the shortest list are not looked at, so a key prefix equals every key that
    // starts with it.
    const qsizetype n = std::min({a.size(), b.size(), fields.size()});
    for (qsizetype i = 0; i < n; ++i)
        if (const int c = compareKeyValue(a[i], b[i], fields[i], collation, codePage))
            return c;
    return 0;
}

SortKeys::SortKeys(QList<Field> fields, Collation collation, int codePage)
    : mFields(std::move(fields))
    , mCollation(collation)
    , mCodePage(codePage)
{
}

// The new bytes are uninitialized and the caller must fill all of them. The pointer holds only
// until the key is next resized.
char *SortKeys::grow(QByteArray &key, qsizetype size)
{
    const qsizetype at = key.size();
    key.resize(at + size);
    return key.data() + at;
}

namespace {

// NULL is all zero bytes, and a BCD number without digits.
bool isNullStored(const Field &field, const char *bytes)
{
    // A BCD field starting with 0x02 and otherwise zero is NULL; with 0x82 in front of the same
    // zeros it is a value.
    return allZero(bytes, field.size)
           || (field.type == FieldType::Bcd && !(quint8(bytes[0]) & 0x80) && allZero(bytes + 1, field.size - 1));
}

// The size of the part of a value present in a field that is not a text.
qsizetype valuePartSize(const Field &field)
{
    // Has to match what putValuePart() writes, since appendStored() grows the key by exactly this
    // much and does not trim it afterwards.
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Currency:
    case FieldType::Timestamp:
        return 9;
    default:
        return field.size + 1;
    }
}

// Writes that part at `out` and returns its end. The stored numbers, dates
// and times are laid out so that their byte order is their value order.
char *putValuePart(char *out, const Field &field, const char *bytes)
{
    out[0] = kPresent;
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Currency:
    case FieldType::Timestamp: {
        // Negative zero equals zero.
        static const QByteArray negativeZero = encodeField({QString(), FieldType::Number, 8, 0}, Value(-0.0), 0);
        static const QByteArray zero = encodeField({QString(), FieldType::Number, 8, 0}, Value(0.0), 0);
        // The two zeros are stored as different bytes, so without this swap memcmp would separate
        // keys that compareKeyValue() calls equal.
        std::memcpy(out + 1, QByteArrayView(bytes, 8) == negativeZero ? zero.constData() : bytes, 8);
        return out + 9;
    }
    // First bytes 0xC2 and 0x82 both become 0x82, so equal numbers from different writers get
    // equal keys.
    case FieldType::Bcd:
        // The sign and the decimals; bit 6, which not every writer sets, aside.
        out[1] = char(quint8(bytes[0]) & 0xBF);
        std::memcpy(out + 2, bytes + 1, size_t(field.size - 1));
        return out + 1 + field.size;
    default:
        std::memcpy(out + 1, bytes, size_t(field.size));
        return out + 1 + field.size;
    }
}

} // namespace

void SortKeys::appendStored(QByteArray &key, const Field &field, const char *bytes) const
{
    if (isNullStored(field, bytes)) {
        *grow(key, 1) = kNull;
        return;
    }
    if (field.type != FieldType::Alpha) {
        putValuePart(grow(key, valuePartSize(field)), field, bytes);
        return;
    }
    // A text that fills its field has no zero byte; the search then stops at the field's end.
    const char *end = std::find(bytes, bytes + field.size, '\0');
    // Plain byte order needs no decoding. ofValues() calls appendTextSortKey() for this collation
    // too, so that function must yield these same bytes or searches would miss stored keys.
    if (mCollation == Collation::Ascii) {
        appendPresentText(key, bytes, end - bytes);
    } else {
        *grow(key, 1) = kPresent;
        appendTextSortKey(key, mCollation, mCodePage, platform::text::decode(mCodePage, QByteArrayView(bytes, end - bytes)));
    }
}

qsizetype SortKeys::storedRoom(const Field &field)
{
    return valuePartSize(field);
}

char *SortKeys::putStored(char *out, const Field &field, const char *bytes)
{
    // Text fields must not come here: the value part would take their padding along and apply no
    // collation.
    if (isNullStored(field, bytes)) {
        *out = kNull;
        return out + 1;
    }
    return putValuePart(out, field, bytes);
}

char *SortKeys::putAsciiText(char *out, QStringView text) const
{
    // An empty text is stored as all zero bytes, which appendStored() takes for NULL, so it gets
    // the same mark here.
    if (text.isEmpty()) {
        *out = kNull;
        return out + 1;
    }
    *out++ = kPresent;
    if (mCollation != Collation::Ascii)
        return putAsciiSortKey(out, mCollation, text);
    for (const QChar c : text)
        *out++ = char(c.unicode());
    *out = '\0';
    return out + 1;
}

QByteArray SortKeys::ofStored(const char *bytes) const
{
    QByteArray key;
    key.reserve(64);
    ofStored(bytes, key);
    return key;
}

void SortKeys::ofStored(const char *bytes, QByteArray &key) const
{
    key.resize(0); // clear() would free the room
    // The fields must lie next to each other in list order, and `bytes` must cover the sum of
    // their sizes.
    for (const Field &field : mFields) {
        appendStored(key, field, bytes);
        bytes += field.size;
    }
}

QByteArray SortKeys::ofValues(const QList<Value> &values) const
{
    QByteArray key;
    // Values beyond the field list are ignored.
    const qsizetype n = std::min(values.size(), mFields.size());
    for (qsizetype i = 0; i < n; ++i) {
        const Field &field = mFields[i];
        const Value &value = values[i];
        if (value.isNull()) {
            key += kNull;
        } else if (field.type == FieldType::Alpha) {
            if (!value.holds<QString>())
                throw TableError(QString(), QStringLiteral("key value of the wrong kind for field %1").arg(field.name));
            key += kPresent;
            appendTextSortKey(key, mCollation, mCodePage, value.as<QString>());
        } else {
            QByteArray bytes;
            try {
                // Going through the stored form gives a search value the same zero and BCD
                // adjustments as a record. Codec errors are rethrown as TableError, the kind this
                // function also throws for a wrong text value.
                bytes = encodeField(field, value, mCodePage);
            } catch (const FieldCodecError &error) {
                throw TableError(QString(), QStringLiteral("key value for field %1: %2").arg(field.name, QString::fromUtf8(error.what())));
            }
            appendStored(key, field, bytes.constData());
        }
    }
    return key;
}

int SortKeys::compare(QByteArrayView a, QByteArrayView b)
{
    // memcmp compares unsigned bytes, and a difference in length alone counts as equal. Two
    // different keys can therefore both equal one shorter prefix, so keys of mixed lengths have no
    // strict order.
    const int order = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace platform::paradox
