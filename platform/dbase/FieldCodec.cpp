#include "platform/dbase/FieldCodec.h"

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Field.h"
#include "platform/text/CodePage.h"

#include <QDate>
#include <QMetaType>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::dbase {

namespace {

constexpr int MemoPointerLength = 10;
constexpr int MaxNameBytes = 10;
constexpr int MaxCharLength = 254;
constexpr int MaxNumberLength = 20;
constexpr int MaxDecimals = 18;

[[noreturn]] void fail(const Field &field, const QString &what)
{
    throw DbaseError(QStringLiteral("field %1: %2").arg(field.name, what));
}

[[noreturn]] void unreadable(const Field &field, const QString &what)
{
    throw UnreadableValue(QStringLiteral("field %1: %2").arg(field.name, what));
}

QByteArrayView trimmed(QByteArrayView raw)
{
    while (!raw.isEmpty() && (raw.front() == ' ' || raw.front() == '\0'))
        raw = raw.sliced(1);
    while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\0'))
        raw.chop(1);
    return raw;
}

[[noreturn]] void notInCodePage(const Field &field, const platform::text::EncodeError &error)
{
    const char32_t character = error.character();
    fail(field, QStringLiteral("the character '%1' is not in code page %2")
                    .arg(QString::fromUcs4(&character, 1))
                    .arg(error.codePage()));
}

QByteArray encodeText(const Field &field, const QString &text, int codePage)
{
    try {
        return platform::text::encode(codePage, text);
    } catch (const platform::text::EncodeError &error) {
        notInCodePage(field, error);
    }
}

const QString &textOf(const Field &field, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        fail(field, QStringLiteral("expects text, got %1").arg(QString::fromLatin1(value.typeName())));
    return *static_cast<const QString *>(value.constData());
}

// Writes a text field's bytes straight into the record, blank-padded.
void encodeTextInto(const Field &field, QStringView text, int codePage, char *out)
{
    qsizetype size = 0;
    try {
        size = platform::text::encodeInto(codePage, text, out, field.length);
    } catch (const platform::text::EncodeError &error) {
        notInCodePage(field, error);
    }
    if (size > field.length)
        fail(field, QStringLiteral("the text '%1' is longer than %2 characters").arg(text).arg(field.length));
    std::fill_n(out + size, field.length - size, ' ');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as writers of dBase files store it, digits with a leading '-' and
// a decimal point or none, read without the general parsing, which reads
// every other text: it gives the same value, a whole number when the field
// has no decimals and the text is one that fits, else the correctly rounded
// double. False for any other text.
bool readPlainNumber(QByteArrayView digits, bool whole, QVariant &value)
{
    const char *const begin = digits.data();
    const char *const end = begin + digits.size();
    const bool negative = *begin == '-';
    const char *const first = begin + (negative ? 1 : 0);
    const char *p = first;
    while (p != end && isDigit(*p))
        ++p;
    const qsizetype wholeDigits = p - first;
    if (p == end) {
        // 18 digits cannot overflow; longer texts take the general reading.
        if (wholeDigits == 0 || (whole && wholeDigits > 18))
            return false;
        if (whole) {
            qint64 number = 0;
            for (const char *d = first; d != end; ++d)
                number = number * 10 + (*d - '0');
            value = negative ? -number : number;
            return true;
        }
    } else {
        if (*p != '.')
            return false;
        const char *fraction = ++p;
        while (p != end && isDigit(*p))
            ++p;
        if (p != end || (wholeDigits == 0 && p == fraction))
            return false;
    }
    double number = 0;
    const std::from_chars_result read = std::from_chars(begin, end, number);
    if (read.ec != std::errc() || read.ptr != end)
        return false;
    value = number;
    return true;
}

QVariant decodeNumber(const Field &field, QByteArrayView raw)
{
    const QByteArrayView digits = trimmed(raw);
    if (digits.isEmpty())
        return {};
    if (QVariant value; readPlainNumber(digits, field.decimals == 0, value))
        return value;
    // Programs that write dBase files fill a number too wide for its field
    // with asterisks.
    if (std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c == '*'; }))
        unreadable(field, QStringLiteral("'%1' marks a number that did not fit the field").arg(QString::fromLatin1(digits)));
    bool ok = false;
    if (field.decimals == 0) {
        const qint64 whole = digits.toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double number = digits.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        unreadable(field, QStringLiteral("'%1' is not a number").arg(QString::fromLatin1(digits)));
    return number;
}

QByteArray formatNumber(const Field &field, const QVariant &value)
{
    QByteArray text;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        text = value.typeId() == QMetaType::ULongLong ? QByteArray::number(value.toULongLong())
                                                      : QByteArray::number(value.toLongLong());
        if (field.decimals > 0)
            text += '.' + QByteArray(field.decimals, '0');
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            fail(field, QStringLiteral("%1 cannot be stored").arg(number));
        // Fixed notation rounds an exact half away from zero, as the
        // original's number formatting did.
        text = QByteArray::number(number, 'f', field.decimals);
        if (text.startsWith('-') && std::all_of(text.cbegin() + 1, text.cend(), [](char c) { return c == '0' || c == '.'; }))
            text.remove(0, 1); // a value rounded to zero has no sign
        break;
    }
    default:
        fail(field, QStringLiteral("expects a number, got %1").arg(QString::fromLatin1(value.typeName())));
    }
    if (text.size() > field.length)
        fail(field, QStringLiteral("%1 does not fit into %2 characters with %3 decimals")
                        .arg(QString::fromLatin1(text))
                        .arg(field.length)
                        .arg(field.decimals));
    return QByteArray(field.length - text.size(), ' ') + text;
}

QVariant decodeLogical(const Field &field, QByteArrayView raw)
{
    switch (raw.isEmpty() ? ' ' : raw.front()) {
    case 'T': case 't': case 'Y': case 'y':
        return true;
    case 'F': case 'f': case 'N': case 'n':
        return false;
    case '?': case ' ': case '\0':
        return {};
    default:
        unreadable(field, QStringLiteral("'%1' is not a logical value").arg(QString::fromLatin1(raw)));
    }
}

QVariant decodeDate(const Field &field, QByteArrayView raw)
{
    const QByteArrayView text = trimmed(raw);
    if (text.isEmpty() || text == "00000000")
        return {};
    const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        unreadable(field, QStringLiteral("'%1' is not a date").arg(QString::fromLatin1(raw)));
    return date;
}

QByteArray formatDate(const Field &field, const QVariant &value)
{
    if (value.typeId() != QMetaType::QDate)
        fail(field, QStringLiteral("expects a date, got %1").arg(QString::fromLatin1(value.typeName())));
    const QDate date = value.toDate();
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        fail(field, QStringLiteral("the date %1 cannot be stored").arg(date.toString(Qt::ISODate)));
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

/// The value's bytes for a field whose value is not text.
QByteArray formatOther(const Field &field, const QVariant &value)
{
    switch (field.type) {
    case 'N':
    case 'F':
        return formatNumber(field, value);
    case 'L':
        if (value.typeId() != QMetaType::Bool)
            fail(field, QStringLiteral("expects true or false, got %1").arg(QString::fromLatin1(value.typeName())));
        return value.toBool() ? QByteArrayLiteral("T") : QByteArrayLiteral("F");
    case 'D':
        return formatDate(field, value);
    default:
        fail(field, QStringLiteral("type '%1' is not supported").arg(QLatin1Char(field.type)));
    }
}

// Writes a text of ASCII characters that fits the field as its own bytes;
// false, with nothing written, for any other text. The letters are tested
// four at a time, and the test ends at the first group past ASCII: most
// texts of other letters have one among their first words.
// Copies each letter's low byte and tells whether all are ASCII, in one
// pass the compiler runs over many letters at once: a letter past ASCII has
// one of the bits 0xFF80.
bool copyLowBytes(QStringView text, char *out)
{
    const char16_t *letters = text.utf16();
    char16_t bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bits |= letters[i];
        out[i] = static_cast<char>(letters[i]);
    }
    return !(bits & 0xFF80);
}

bool writeAsciiText(const Field &field, QStringView text, char *out)
{
    const qsizetype size = text.size();
    if (size > field.length || !copyLowBytes(text, out))
        return false;
    std::fill_n(out + size, field.length - size, ' ');
    return true;
}

} // namespace

QVariant decodeField(const Field &field, QByteArrayView raw, int codePage)
{
    if (field.length == 0)
        return {};
    switch (field.type) {
    case 'C': {
        QByteArrayView text = raw;
        while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\0'))
            text.chop(1);
        return platform::text::decode(codePage, text);
    }
    case 'N':
    case 'F':
        return decodeNumber(field, raw);
    case 'L':
        return decodeLogical(field, raw);
    case 'D':
        return decodeDate(field, raw);
    default:
        fail(field, QStringLiteral("type '%1' is not supported").arg(QLatin1Char(field.type)));
    }
}

bool keepsAscii(int codePage)
{
    QString ascii(0x80, Qt::Uninitialized);
    QByteArray bytes(0x80, Qt::Uninitialized);
    for (int c = 0; c < 0x80; ++c) {
        ascii[c] = QChar(c);
        bytes[c] = static_cast<char>(c);
    }
    try {
        return platform::text::encode(codePage, ascii) == bytes;
    } catch (const std::runtime_error &) {
        return false;
    }
}

void encodeFieldInto(const Field &field, const QVariant &value, int codePage, bool asciiAsIs, char *out)
{
    const qsizetype length = field.length;
    if (!value.isValid()) {
        std::fill_n(out, length, ' ');
        return;
    }
    if (field.type == 'C') {
        encodeTextFieldInto(field, textOf(field, value), codePage, asciiAsIs, out);
        return;
    }
    const QByteArray bytes = formatOther(field, value);
    // A logical or date field of another width than its value (a foreign
    // table's) would shift every later field of the record.
    if (bytes.size() != length)
        fail(field, QStringLiteral("a value of %1 characters does not fit its width %2").arg(bytes.size()).arg(length));
    std::copy_n(bytes.constData(), bytes.size(), out);
    std::fill_n(out + bytes.size(), length - bytes.size(), ' ');
}

void encodeTextFieldInto(const Field &field, QStringView text, int codePage, bool asciiAsIs, char *out)
{
    // Most texts of a table are plain ASCII: they skip the code page's
    // look-up.
    if (!asciiAsIs || !writeAsciiText(field, text, out))
        encodeTextInto(field, text, codePage, out);
}

TextEncoder::TextEncoder(int codePage, bool asciiAsIs) : mCodePage(codePage), mAsciiAsIs(asciiAsIs) {}

TextEncoder::~TextEncoder() = default;
TextEncoder::TextEncoder(TextEncoder &&) noexcept = default;
TextEncoder &TextEncoder::operator=(TextEncoder &&) noexcept = default;

const TextEncoder::Bytes &TextEncoder::makeBytes()
{
    mBytes = std::make_unique<Bytes>();
    mBytes->fill(0);
    // Every character a byte of the upper half reads as, kept where the code
    // page encodes it alone as that byte: a character two bytes read as
    // goes to the byte the code page gives it.
    QByteArray upper(0x80, Qt::Uninitialized);
    for (int i = 0; i < 0x80; ++i)
        upper[i] = static_cast<char>(0x80 + i);
    const QString characters = platform::text::decode(mCodePage, upper);
    if (characters.size() != upper.size())
        return *mBytes;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char16_t unit = characters[i].unicode();
        if (unit < 0x80 || QChar::isSurrogate(unit))
            continue;
        try {
            if (platform::text::encode(mCodePage, QStringView(characters).sliced(i, 1)) == upper.sliced(i, 1))
                (*mBytes)[unit] = static_cast<unsigned char>(upper[i]);
        } catch (const std::runtime_error &) {
            // Not one of the code page's own: the general encoding tells it.
        }
    }
    return *mBytes;
}

// Inlined in the loop over a record's fields: a call costs as much as the
// letters of a short field.
Q_ALWAYS_INLINE bool TextEncoder::encodeOwn(QStringView text, char *out)
{
    const char16_t *letters = text.utf16();
    const qsizetype size = text.size();
    // The letters past ASCII among those from `at` on, a bit for each in
    // `past`, written over from the table; false at one not in it.
    const auto fromTable = [&](qsizetype at, unsigned past) {
        const Bytes &own = bytes();
        for (; past != 0; past &= past - 1) {
            const qsizetype k = at + std::countr_zero(past);
            out[k] = static_cast<char>(own[letters[k]]);
            if (out[k] == 0)
                return false;
        }
        return true;
    };
    // Most fields hold one to three letters: the first, the middle and the
    // last are all of them, tested together.
    if (size < 4) {
        if (size == 0)
            return true;
        const qsizetype middle = size >> 1;
        const qsizetype last = size - 1;
        out[0] = static_cast<char>(letters[0]);
        out[middle] = static_cast<char>(letters[middle]);
        out[last] = static_cast<char>(letters[last]);
        if ((letters[0] | letters[middle] | letters[last]) < 0x80)
            return true;
        unsigned past = 0;
        for (qsizetype k = 0; k < size; ++k)
            past |= unsigned(letters[k] >= 0x80) << k;
        return fromTable(0, past);
    }
    // Several letters copied in one step, the last step ending with the
    // text's last letter: it writes again letters the step before wrote,
    // which come out the same, instead of a letter at a time. A letter past
    // ASCII has one of the bits 0xFF80.
#if defined(__SSE2__)
    // Sixteen (or eight, or four) a step where the processor packs them.
    const __m128i pastAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    // A bit a letter, set for an ASCII one, from the words of a step.
    const auto asciiBits = [&](__m128i low, __m128i high) {
        const __m128i zero = _mm_setzero_si128();
        return unsigned(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(low, pastAscii), zero),
                                                          _mm_cmpeq_epi16(_mm_and_si128(high, pastAscii), zero))));
    };
    const auto load = [&](qsizetype at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(letters + at)); };
    const auto sixteenAt = [&](qsizetype at) {
        const __m128i low = load(at);
        const __m128i high = load(at + 8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(low, high));
        const unsigned past = ~asciiBits(low, high) & 0xFFFFu;
        return past == 0 || fromTable(at, past);
    };
    const auto eightAt = [&](qsizetype at) {
        const __m128i step = load(at);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(step, step));
        const unsigned past = ~asciiBits(step, step) & 0xFFu;
        return past == 0 || fromTable(at, past);
    };
    const auto fourAt = [&](qsizetype at) {
        const __m128i step = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(letters + at));
        const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(step, step));
        std::memcpy(out + at, &packed, sizeof packed);
        const unsigned past = ~asciiBits(step, step) & 0xFu;
        return past == 0 || fromTable(at, past);
    };
    if (size >= 16) {
        for (qsizetype at = 0; at + 16 < size; at += 16)
            if (!sixteenAt(at))
                return false;
        return sixteenAt(size - 16);
    }
    if (size >= 8)
        return eightAt(0) && eightAt(size - 8);
    return fourAt(0) && fourAt(size - 4);
#else
    // A letter at a time elsewhere, those past ASCII of each 32 after.
    for (qsizetype at = 0; at < size; at += 32) {
        const qsizetype count = std::min<qsizetype>(32, size - at);
        unsigned past = 0;
        for (qsizetype k = 0; k < count; ++k) {
            out[at + k] = static_cast<char>(letters[at + k]);
            past |= unsigned(letters[at + k] >= 0x80) << k;
        }
        if (past != 0 && !fromTable(at, past))
            return false;
    }
    return true;
#endif
}

void TextEncoder::encodeInto(const Field &field, QStringView text, char *out)
{
    const qsizetype size = text.size();
    if (mAsciiAsIs && size <= field.length && encodeOwn(text, out)) {
        std::fill_n(out + size, field.length - size, ' ');
        return;
    }
    encodeTextFieldInto(field, text, mCodePage, mAsciiAsIs, out);
}

void TextEncoder::encodeOverBlanks(std::span<const Field> fields, std::span<const int> offsets,
                                   std::span<const QStringView> texts, char *record)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        const Field &field = fields[i];
        char *out = record + offsets[i];
        if (!(mAsciiAsIs && texts[i].size() <= field.length && encodeOwn(texts[i], out)))
            encodeTextFieldInto(field, texts[i], mCodePage, mAsciiAsIs, out);
    }
}

QByteArray encodeField(const Field &field, const QVariant &value, int codePage)
{
    QByteArray bytes(field.length, Qt::Uninitialized);
    encodeFieldInto(field, value, codePage, keepsAscii(codePage), bytes.data());
    return bytes;
}

std::optional<quint32> decodeMemoPointer(const Field &field, QByteArrayView raw)
{
    const QByteArrayView digits = trimmed(raw);
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong block = digits.toULongLong(&ok);
    if (!ok || block > 0xFFFFFFFFu)
        fail(field, QStringLiteral("'%1' is not a memo block number").arg(QString::fromLatin1(raw)));
    if (block == 0)
        return std::nullopt;
    return static_cast<quint32>(block);
}

QByteArray encodeMemoPointer(const Field &field, std::optional<quint32> block)
{
    if (!block)
        return QByteArray(field.length, ' ');
    const QByteArray digits = QByteArray::number(*block);
    return QByteArray(field.length - digits.size(), ' ') + digits;
}

QByteArray encodeMemoText(const Field &field, const QVariant &value, int codePage)
{
    if (!value.isValid())
        return {};
    return encodeText(field, textOf(field, value), codePage);
}

void checkNewField(const Field &field, int codePage)
{
    QByteArray name;
    try {
        name = platform::text::encode(codePage, field.name);
    } catch (const platform::text::EncodeError &) {
        fail(field, QStringLiteral("the name has a character that code page %1 lacks").arg(codePage));
    }
    if (name.isEmpty() || name.size() > MaxNameBytes || name.contains('\0'))
        fail(field, QStringLiteral("a field name needs 1 to %1 characters").arg(MaxNameBytes));

    const auto needLength = [&](bool ok, const QString &rule) {
        if (!ok)
            fail(field, QStringLiteral("length %1, decimals %2: %3").arg(field.length).arg(field.decimals).arg(rule));
    };
    switch (field.type) {
    case 'C':
        needLength(field.length >= 1 && field.length <= MaxCharLength && field.decimals == 0,
                   QStringLiteral("text needs 1 to %1 characters and no decimals").arg(MaxCharLength));
        break;
    case 'N':
    case 'F':
        needLength(field.length >= 1 && field.length <= MaxNumberLength && field.decimals >= 0
                       && field.decimals <= MaxDecimals
                       && (field.decimals == 0 || field.decimals + 2 <= field.length),
                   QStringLiteral("numbers need 1 to %1 characters and room for the decimals")
                       .arg(MaxNumberLength));
        break;
    case 'L':
        needLength(field.length == 1 && field.decimals == 0, QStringLiteral("a logical is 1 character"));
        break;
    case 'D':
        needLength(field.length == 8 && field.decimals == 0, QStringLiteral("a date is 8 characters"));
        break;
    case 'M':
        needLength(field.length == MemoPointerLength && field.decimals == 0,
                   QStringLiteral("a memo pointer is %1 characters").arg(MemoPointerLength));
        break;
    default:
        fail(field, QStringLiteral("type '%1' is not supported").arg(QLatin1Char(field.type)));
    }
}

} // namespace platform::dbase

