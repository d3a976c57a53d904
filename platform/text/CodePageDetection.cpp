#include "platform/text/CodePageDetection.h"

#include "platform/text/CzechLetters.h"

#include <array>

namespace platform::text {

namespace {

constexpr int Latin2 = 852;
constexpr int Windows1250 = 1250;

struct Column
{
    int result;
    unsigned char DetectionLetter::*byte;
};

constexpr std::array<Column, 3> Columns = {{
    {Windows1250, &DetectionLetter::win1250},
    {Latin2, &DetectionLetter::latin2},
    {DetectedKamenicky, &DetectionLetter::kamenicky},
}};

constexpr std::size_t Latin2Column = 1;
static_assert(Columns[Latin2Column].result == Latin2);

// Which columns hold each byte: bit i for Columns[i].
const std::array<unsigned char, 256> &columnsOfByte()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (const DetectionLetter &letter : DetectionLetters) {
            for (std::size_t i = 0; i < Columns.size(); ++i)
                t[letter.*Columns[i].byte] |= static_cast<unsigned char>(1U << i);
        }
        return t;
    }();
    return table;
}

constexpr bool examined(unsigned char byte)
{
    return byte >= 129;
}

} // namespace

int detectCodePage(QByteArrayView text)
{
    unsigned candidates = (1U << Columns.size()) - 1;
    int result = DetectedUndecided;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!examined(byte))
            continue;
        candidates &= columnsOfByte()[byte];
        result = DetectedSeveral;
        for (std::size_t i = 0; i < Columns.size(); ++i) {
            if (candidates == (1U << i))
                return Columns[i].result;
        }
    }
    return result;
}

bool isLatin2Text(QByteArrayView text)
{
    constexpr unsigned latin2Bit = 1U << Latin2Column;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (examined(byte) && (columnsOfByte()[byte] & latin2Bit) == 0)
            return false;
    }
    return true;
}

QByteArray latin2ToWin1250(QByteArray text)
{
    static const std::array<unsigned char, 256> map = [] {
        std::array<unsigned char, 256> m{};
        std::array<bool, 256> taken{};
        for (int b = 0; b < 256; ++b)
            m[b] = static_cast<unsigned char>(b);
        for (const DetectionLetter &letter : DetectionLetters) {
            if (!taken[letter.latin2]) {
                taken[letter.latin2] = true;
                m[letter.latin2] = letter.win1250;
            }
        }
        return m;
    }();
    for (char &c : text)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return text;
}

} // namespace platform::text
