#pragma once

#include <QChar>

#include <cstdint>
#include <string_view>

/// A set of the characters 32..127, one bit each, as the token scanners use
/// them. Characters below 32 and from 128 up are never members.
class CharSet
{
public:
    constexpr CharSet() = default;

    /// The set of the given ASCII characters.
    constexpr explicit CharSet(std::string_view chars)
    {
        for (const char c : chars)
            insert(c);
    }

    constexpr CharSet &insert(char c)
    {
        const int code = static_cast<unsigned char>(c);
        if (inRange(code))
            mBits[(code - First) / 64] |= std::uint64_t(1) << ((code - First) % 64);
        return *this;
    }

    [[nodiscard]] constexpr bool contains(QChar c) const
    {
        const int code = c.unicode();
        return inRange(code) && ((mBits[(code - First) / 64] >> ((code - First) % 64)) & 1U) != 0;
    }

    [[nodiscard]] constexpr bool isEmpty() const { return mBits[0] == 0 && mBits[1] == 0; }

private:
    static constexpr int First = 32;
    static constexpr int Last = 127;
    [[nodiscard]] static constexpr bool inRange(int code) { return code >= First && code <= Last; }

    std::uint64_t mBits[2] = {0, 0};
};
