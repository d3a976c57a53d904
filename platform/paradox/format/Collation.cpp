#include "platform/paradox/format/Collation.h"

#include "platform/text/CodePage.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::paradox {

namespace {

// Characters below this bound have their base letter looked up in a table
// made once: the texts of the code pages the engine reads lie there almost
// entirely, and normalising each character anew dominated key comparisons.
constexpr char16_t kTabulated = 0x0250;

int sign(qsizetype value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// The letter without its accents, lower case.
QChar computeBaseLetter(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? c : decomposed.front().toLower();
}

QChar baseLetter(QChar c)
{
    static const std::array<char16_t, kTabulated> table = [] {
        std::array<char16_t, kTabulated> result{};
        for (char16_t u = 0; u < kTabulated; ++u)
            result[u] = computeBaseLetter(QChar(u)).unicode();
        return result;
    }();
    return c.unicode() < kTabulated ? QChar(table[c.unicode()]) : computeBaseLetter(c);
}

bool isCzechHacekLetter(QChar lower)
{
    // č ř š ž sort as letters of their own after c r s z.
    return lower == QChar(0x010D) || lower == QChar(0x0159) || lower == QChar(0x0161) || lower == QChar(0x017E);
}

void put16(char *&out, char16_t value)
{
    *out++ = char(value >> 8);
    *out++ = char(value & 0xFF);
}

// Primary weights: base letters twice their code, letters of their own
// (háček letters and "ch") one above their base, so that they fall between
// the base letter and the next one. Three bytes each; every weight is above
// the zero terminator, so a shorter text orders first. Writes at most
// 3 * (text.size() + 1) bytes.
void putPrimary(char *&out, Collation collation, QStringView text)
{
    const auto put = [&](quint32 weight) {
        *out++ = char(weight >> 16);
        *out++ = char((weight >> 8) & 0xFF);
        *out++ = char(weight & 0xFF);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar lower = text[i].toLower();
        if (collation == Collation::Czech) {
            if (lower == QLatin1Char('c') && i + 1 < text.size() && text[i + 1].toLower() == QLatin1Char('h')) {
                put('h' * 2 + 1);
                ++i;
                continue;
            }
            if (isCzechHacekLetter(lower)) {
                put(baseLetter(lower).unicode() * 2 + 1);
                continue;
            }
        }
        put(baseLetter(lower).unicode() * 2);
    }
    put(0);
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
    // lower case first (the text's UTF-16 units inverted). Below the
    // tabulated bound each character has a lower case of its own but for
    // U+0130, whose full lower case is two characters; other texts take the
    // full mapping of the whole text, which may change its length.
    const bool perCharacter = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < kTabulated && c.unicode() != 0x0130;
    });
    const QString full = perCharacter ? QString() : text.toString().toLower();
    const qsizetype lowerSize = perCharacter ? text.size() : full.size();
    const qsizetype start = key.size();
    key.resize(start + 3 * (text.size() + 1) + 2 * (lowerSize + 1) + 2 * (text.size() + 1));
    char *out = key.data() + start;
    putPrimary(out, collation, text);
    if (perCharacter) {
        for (QChar c : text)
            put16(out, c.toLower().unicode());
    } else {
        for (QChar c : full)
            put16(out, c.unicode());
    }
    put16(out, 0);
    for (QChar c : text)
        put16(out, char16_t(0xFFFF - c.unicode()));
    put16(out, 0xFFFF);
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
    // Texts outside the code page cannot be stored keys; they order by their
    // characters, as they always did.
    if (collation == Collation::Ascii && !(platform::text::canEncode(codePage, a) && platform::text::canEncode(codePage, b)))
        return sign(a.compare(b));
    const QByteArray x = textSortKey(collation, codePage, a);
    const QByteArray y = textSortKey(collation, codePage, b);
    const int order = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
    return order != 0 ? sign(order) : sign(x.size() - y.size());
}

} // namespace platform::paradox
