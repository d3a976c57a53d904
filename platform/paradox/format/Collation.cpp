#include "platform/paradox/format/Collation.h"

#include "platform/text/CodePage.h"

#include <QString>
#include <QtEndian>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::paradox {

namespace {

// Characters below this bound have their lower case and base letter looked
// up in a table made once: the texts of the code pages the engine reads lie
// there almost entirely, and case-folding and normalising each character
// anew dominated the making and comparing of keys.
constexpr char16_t kTabulated = 0x0250;

int sign(qsizetype value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// The letter without its accents, lower case.
QChar computeBaseLetter(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? c : decomposed.front().toLower();
}

struct Letter
{
    char16_t lower; ///< the character's own lower case
    char16_t base;  ///< the base letter of that lower case
};

Letter computeLetter(QChar c)
{
    const QChar lower = c.toLower();
    return {lower.unicode(), computeBaseLetter(lower).unicode()};
}

using Letters = std::array<Letter, kTabulated>;

// Asked once per key or comparison: each ask checks that it is made.
const Letters &letters()
{
    static const Letters table = [] {
        Letters result{};
        for (char16_t u = 0; u < kTabulated; ++u)
            result[u] = computeLetter(QChar(u));
        return result;
    }();
    return table;
}

Letter letterOf(const Letters &table, QChar c)
{
    return c.unicode() < kTabulated ? table[c.unicode()] : computeLetter(c);
}

bool isCzechHacekLetter(char16_t lower)
{
    // č ř š ž sort as letters of their own after c r s z.
    return lower == 0x010D || lower == 0x0159 || lower == 0x0161 || lower == 0x017E;
}

// Whether the lower case of each character is that of the whole text: below
// the tabulated bound it is, but for U+0130, whose full lower case is two
// characters.
bool lowersPerCharacter(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < kTabulated && c.unicode() != 0x0130; });
}

// The primary weights of a text one after another, then 0: base letters
// twice their code, letters of their own (háček letters and "ch") one above
// their base, so that they fall between the base letter and the next one.
class PrimaryWeights
{
public:
    PrimaryWeights(const Letters &table, Collation collation, QStringView text)
        : mTable(table)
        , mCzech(collation == Collation::Czech)
        , mText(text)
    {
    }

    quint32 next()
    {
        if (mAt >= mText.size())
            return 0;
        const Letter letter = letterOf(mTable, mText[mAt++]);
        if (mCzech) {
            if (letter.lower == u'c' && mAt < mText.size() && letterOf(mTable, mText[mAt]).lower == u'h') {
                ++mAt;
                return u'h' * 2 + 1;
            }
            if (isCzechHacekLetter(letter.lower))
                return letter.base * 2u + 1;
        }
        return letter.base * 2u;
    }

private:
    const Letters &mTable;
    bool mCzech;
    QStringView mText;
    qsizetype mAt = 0;
};

void put16(char *&out, char16_t value)
{
    *out++ = char(value >> 8);
    *out++ = char(value & 0xFF);
}

void put24(char *&out, quint32 value)
{
    *out++ = char(value >> 16);
    *out++ = char((value >> 8) & 0xFF);
    *out++ = char(value & 0xFF);
}

// The case part of a key, lower case first: the text's UTF-16 units inverted.
void putCase(char *&out, QStringView text)
{
    for (QChar c : text)
        put16(out, char16_t(0xFFFF - c.unicode()));
    put16(out, 0xFFFF);
}

// What an ASCII character adds to a key, looked up instead of worked out:
// its primary weight as the three bytes it is stored as (with one byte to
// spare, so that a weight is one store), its lower case and its inverted
// unit as the two bytes each of the other parts.
struct AsciiKeyBytes
{
    std::array<quint32, 0x80> weight; ///< the weight's bytes in memory order, then 0
    std::array<quint16, 0x80> lower;
    std::array<quint16, 0x80> inverted;
    std::array<char16_t, 0x80> lowerCase;
};

// Two bytes `hi` `lo` laid out in memory as put16() writes them.
constexpr quint16 pairInMemory(quint8 hi, quint8 lo)
{
    return qToBigEndian(quint16(hi << 8 | lo));
}

// Three bytes 0 0 `w`, then one to be written over.
constexpr quint32 weightInMemory(quint8 w)
{
    return qToBigEndian(quint32(w) << 8);
}

constexpr AsciiKeyBytes makeAsciiKeyBytes()
{
    AsciiKeyBytes bytes{};
    for (char16_t c = 0; c < 0x80; ++c) {
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
        // An ASCII letter is its own base letter: the weight twice its code
        // fits the last of the three bytes.
        bytes.weight[c] = weightInMemory(quint8(lower * 2));
        bytes.lower[c] = pairInMemory(0, quint8(lower));
        bytes.inverted[c] = pairInMemory(0xFF, quint8(0xFF - c));
        bytes.lowerCase[c] = lower;
    }
    return bytes;
}

constexpr AsciiKeyBytes kAsciiKeyBytes = makeAsciiKeyBytes();

template <class T> void store(char *&out, T value)
{
    std::memcpy(out, &value, sizeof value);
}

} // namespace

char *putAsciiSortKey(char *out, Collation collation, QStringView text)
{
    const AsciiKeyBytes &table = kAsciiKeyBytes;
    const bool czech = collation == Collation::Czech;
    const qsizetype size = text.size();
    // Each weight is stored as four bytes and the next one starts on the
    // fourth: the parts after the weights are longer than that byte.
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t letter = table.lowerCase[text[i].unicode()];
        if (czech && letter == u'c' && i + 1 < size && table.lowerCase[text[i + 1].unicode()] == u'h') {
            store(out, weightInMemory(u'h' * 2 + 1));
            ++i;
        } else {
            store(out, table.weight[text[i].unicode()]);
        }
        out += 3;
    }
    store(out, weightInMemory(0));
    out += 3;
    // The lower cases and the inverted units in one pass: each part is as
    // long as the text.
    char *inverted = out + 2 * size + 2;
    for (const QChar c : text) {
        store(out, table.lower[c.unicode()]);
        store(inverted, table.inverted[c.unicode()]);
        out += 2;
        inverted += 2;
    }
    store(out, pairInMemory(0, 0));
    store(inverted, pairInMemory(0xFF, 0xFF));
    return inverted + 2;
}

namespace {

// The order of the code-page bytes of two texts the code page holds.
int compareEncoded(int codePage, QStringView a, QStringView b)
{
    QVarLengthArray<char, 256> x(a.size() + 1);
    QVarLengthArray<char, 256> y(b.size() + 1);
    const qsizetype xSize = platform::text::encodeInto(codePage, a, x.data(), x.size());
    const qsizetype ySize = platform::text::encodeInto(codePage, b, y.data(), y.size());
    if (xSize > x.size() || ySize > y.size()) // a code page of several bytes a character
        return sign(platform::text::encode(codePage, a).compare(platform::text::encode(codePage, b)));
    const int order = std::memcmp(x.constData(), y.constData(), size_t(std::min(xSize, ySize)));
    return order != 0 ? sign(order) : sign(xSize - ySize);
}

} // namespace

void appendTextSortKey(QByteArray &key, Collation collation, int codePage, QStringView text)
{
    if (collation == Collation::Ascii) {
        // The code-page bytes (never 0 inside a stored text), then 0.
        if (platform::text::canEncode(codePage, text)) {
            key += platform::text::encode(codePage, text);
        } else {
            key += char(0xFF);
            key += text.toUtf8();
        }
        key += '\0';
        return;
    }
    // Letters first, then accents (the lower-case text), then case with
    // lower case first (the text's UTF-16 units inverted).
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const qsizetype start = key.size();
        key.resize(start + asciiSortKeyRoom(text.size()));
        key.truncate(putAsciiSortKey(key.data() + start, collation, text) - key.constData());
        return;
    }
    // A text whose
    // characters do not each have a lower case of their own takes the full
    // mapping of the whole text, which may change its length.
    const bool perCharacter = lowersPerCharacter(text);
    const QString full = perCharacter ? QString() : text.toString().toLower();
    const qsizetype lowerSize = perCharacter ? text.size() : full.size();
    const qsizetype start = key.size();
    key.resize(start + 3 * (text.size() + 1) + 2 * (lowerSize + 1) + 2 * (text.size() + 1));
    char *out = key.data() + start;
    // Three bytes a weight; every one is above the terminator 0, so that a
    // shorter text orders first.
    const Letters &table = letters();
    PrimaryWeights weights(table, collation, text);
    for (quint32 weight = 1; weight != 0;) {
        weight = weights.next();
        put24(out, weight);
    }
    if (perCharacter) {
        for (QChar c : text)
            put16(out, table[c.unicode()].lower);
    } else {
        for (QChar c : full)
            put16(out, c.unicode());
    }
    put16(out, 0);
    putCase(out, text);
    key.truncate(out - key.constData());
}

QByteArray textSortKey(Collation collation, int codePage, QStringView text)
{
    QByteArray key;
    key.reserve(text.size() * 7 + 7);
    appendTextSortKey(key, collation, codePage, text);
    return key;
}

int compareText(Collation collation, int codePage, QStringView a, QStringView b)
{
    if (collation == Collation::Ascii) {
        // Texts outside the code page cannot be stored keys; they order by
        // their characters, as they always did.
        if (!(platform::text::canEncode(codePage, a) && platform::text::canEncode(codePage, b)))
            return sign(a.compare(b));
        return compareEncoded(codePage, a, b);
    }
    // The two sort keys compared as they are made, without making them.
    // A NUL character weighs as the terminator does, and a full lower case
    // that is not per character may change the length of the accents' part:
    // there the keys are made.
    const auto plain = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) {
            return char16_t(c.unicode() - 1) < kTabulated - 1 && c.unicode() != 0x0130;
        });
    };
    if (!plain(a) || !plain(b)) {
        const QByteArray x = textSortKey(collation, codePage, a);
        const QByteArray y = textSortKey(collation, codePage, b);
        const int order = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
        return order != 0 ? sign(order) : sign(x.size() - y.size());
    }
    const Letters &table = letters();
    PrimaryWeights x(table, collation, a);
    PrimaryWeights y(table, collation, b);
    for (;;) {
        const quint32 wx = x.next();
        const quint32 wy = y.next();
        if (wx != wy)
            return wx < wy ? -1 : 1;
        if (wx == 0)
            break;
    }
    // Accents: the lower cases, none of them 0, the shorter text first on a
    // common start; then case, the texts of one length by inverted units.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (const char16_t la = table[a[i].unicode()].lower, lb = table[b[i].unicode()].lower; la != lb)
            return la < lb ? -1 : 1;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return a[i].unicode() > b[i].unicode() ? -1 : 1;
    return 0;
}

} // namespace platform::paradox
