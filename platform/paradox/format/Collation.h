#pragma once

#include <QByteArray>
#include <QStringView>

namespace platform::paradox {

/// How a language driver orders text keys.
enum class Collation {
    Ascii,         ///< by the code-page bytes
    International, ///< letters first without accents and case, then accents, then case
    Czech,         ///< Czech alphabet: č ř š ž and "ch" (after h) are letters of their own
};

/// Compares two texts as the collation orders them: negative, zero or
/// positive. `codePage` gives the byte order of the Ascii collation.
[[nodiscard]] int compareText(Collation collation, int codePage, QStringView a, QStringView b);

/// Bytes whose plain byte order (shorter first on a common start) is the
/// collation's order of the texts, ending in a terminator so that keys of
/// several texts can follow one another: computed once per text, compared by
/// memcmp. A text the code page cannot hold orders after every one it can
/// under the Ascii collation.
[[nodiscard]] QByteArray textSortKey(Collation collation, int codePage, QStringView text);
void appendTextSortKey(QByteArray &key, Collation collation, int codePage, QStringView text);

/// The most bytes the key of a text of `length` characters below U+0080
/// has under the International and Czech collations.
[[nodiscard]] constexpr qsizetype asciiSortKeyRoom(qsizetype length)
{
    return 7 * (length + 1);
}
/// Writes at `out` the key appendTextSortKey() appends for `text`, whose
/// characters are all below U+0080, under the International or Czech
/// collation, into asciiSortKeyRoom(text.size()) bytes of room; returns the
/// key's end.
[[nodiscard]] char *putAsciiSortKey(char *out, Collation collation, QStringView text);

} // namespace platform::paradox
