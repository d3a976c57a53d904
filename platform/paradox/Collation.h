#pragma once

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

} // namespace platform::paradox
