#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform::text;

namespace {

// The character glibc's iconv gives for a single byte; nothing where iconv
// defines none.
std::optional<char32_t> iconvCharacter(const char *encoding, unsigned char byte)
{
    const iconv_t cd = iconv_open("UTF-32LE", encoding);
    if (cd == iconv_t(-1))
        throw std::runtime_error(std::string("iconv does not know ") + encoding);
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (converted == size_t(-1) || outLeft != 0)
        return std::nullopt;
    return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

char32_t decodedCharacter(int codePage, unsigned char byte)
{
    const QString text = decode(codePage, QByteArray(1, static_cast<char>(byte)));
    return text.size() == 1 ? text[0].unicode() : U'\xFFFF';
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

struct IconvCase
{
    int codePage;
    const char *iconvName;
};

void PrintTo(const IconvCase &c, std::ostream *os)
{
    *os << c.iconvName;
}

class CodePageAgainstIconv : public testing::TestWithParam<IconvCase>
{
};

} // namespace

TEST_P(CodePageAgainstIconv, UpperHalfDecodesAsIconvAndUndefinedBytesAsC1Controls)
{
    const auto [codePage, iconvName] = GetParam();
    int defined = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        const std::optional<char32_t> expected = iconvCharacter(iconvName, static_cast<unsigned char>(b));
        defined += expected.has_value();
        EXPECT_EQ(decodedCharacter(codePage, static_cast<unsigned char>(b)), expected.value_or(char32_t(b)))
            << "byte 0x" << std::hex << b;
    }
    EXPECT_GT(defined, 120);
}

TEST_P(CodePageAgainstIconv, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    EXPECT_EQ(encode(GetParam().codePage, decode(GetParam().codePage, bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(OwnTables, CodePageAgainstIconv,
                         testing::Values(IconvCase{Cp1250, "CP1250"}, IconvCase{Iso8859_2, "ISO-8859-2"},
                                         IconvCase{Cp852, "CP852"}, IconvCase{Cp437, "CP437"},
                                         IconvCase{Cp850, "CP850"}, IconvCase{Cp1252, "CP1252"}),
                         [](const auto &info) { return std::to_string(info.param.codePage); });

TEST(Kamenicky, CzechLettersSitWhereKeybcs2PutsThem)
{
    const struct
    {
        unsigned char byte;
        char32_t character;
    } cases[] = {
        {0x80, U'Č'}, {0x81, U'ü'}, {0x87, U'č'}, {0x8A, U'Ĺ'}, {0x8F, U'Á'}, {0x91, U'ž'}, {0x99, U'Ö'},
        {0x9E, U'Ř'}, {0xA6, U'Ů'}, {0xA7, U'Ô'}, {0xA9, U'ř'}, {0xAB, U'Ŕ'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodedCharacter(Kamenicky, c.byte), c.character) << "byte 0x" << std::hex << int(c.byte);
}

TEST(Kamenicky, GraphicsAndSymbolsFromAC_AreThoseOfCodePage437)
{
    for (int b = 0xAC; b < 0x100; ++b)
    {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(decodedCharacter(Kamenicky, byte), decodedCharacter(Cp437, byte)) << "byte 0x" << std::hex << b;
    }
}

TEST(Kamenicky, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    EXPECT_EQ(encode(Kamenicky, decode(Kamenicky, bytes)), bytes);
}

TEST(CodePage, CzechTextInEachCzechCodePage)
{
    const QString text = QStringLiteral("Lesní hospodářský celek Žluťoučký kůň");
    EXPECT_EQ(encode(Cp1250, text), QByteArray("Lesn\xED hospod\xE1\xF8sk\xFD celek \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"));
    for (const int codePage : {Cp1250, Iso8859_2, Cp852, Kamenicky})
        EXPECT_EQ(decode(codePage, encode(codePage, text)), text) << codePage;
}

TEST(CodePage, EncodingACharacterTheCodePageLacksIsAnError)
{
    const struct
    {
        int codePage;
        QString text;
        qsizetype position;
        char32_t character;
    } cases[] = {
        {Cp1250, QStringLiteral("Lesψ"), 3, U'ψ'},
        {Cp852, QStringLiteral("cena 5 €"), 7, U'€'},
        {Kamenicky, QStringLiteral("ą"), 0, U'ą'},
        {Cp1252, QStringLiteral("Žř"), 1, U'ř'},
        {Cp1250, QStringLiteral("a😀b"), 1, U'😀'},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(canEncode(c.codePage, c.text));
        try {
            (void)encode(c.codePage, c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const EncodeError &error) {
            EXPECT_EQ(error.codePage(), c.codePage);
            EXPECT_EQ(error.position(), c.position);
            EXPECT_EQ(error.character(), c.character);
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(QString::fromUcs4(&c.character, 1))) << error.what();
            EXPECT_TRUE(message.contains(QString::number(c.codePage))) << error.what();
        }
    }
}

// Every BMP character of an own code page encodes to the first byte that
// decodes to it, ASCII to itself, and any other is refused.
TEST(CodePage, EveryBmpCharacterEncodesToTheFirstByteThatDecodesToIt)
{
    const QByteArray bytes = allBytes();
    for (const int codePage : {Cp1250, Iso8859_2, Cp852, Kamenicky, Cp437, Cp850, Cp1252}) {
        std::vector<int> expected(0x10000, -1);
        for (int b = 0; b < 0x80; ++b)
            expected[b] = b;
        const QString upper = decode(codePage, bytes.sliced(0x80));
        for (int i = 0; i < 0x80; ++i) {
            if (expected[upper[i].unicode()] < 0)
                expected[upper[i].unicode()] = 0x80 + i;
        }
        int mismatches = 0;
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QString text{QChar(char16_t(c))};
            const bool ok = expected[c] >= 0
                ? encode(codePage, text) == QByteArray(1, static_cast<char>(expected[c]))
                : !canEncode(codePage, text);
            if (!ok && mismatches++ < 5)
                ADD_FAILURE() << "code page " << codePage << ", U+" << std::hex << uint(c);
        }
        EXPECT_EQ(mismatches, 0) << codePage;
    }
}

TEST(CodePage, EncodingIntoABufferGivesTheBytesAndErrorsOfEncode)
{
    const struct
    {
        int codePage;
        QString text;
        qsizetype capacity;
    } cases[] = {
        {Cp1250, QStringLiteral("Žluťoučký kůň"), 20},
        {Cp852, QStringLiteral("Žluťoučký kůň"), 13},
        {Kamenicky, QStringLiteral("Žluťoučký kůň"), 4}, // longer than the buffer
        {Cp1250, QString(), 0},
        {Cp1250, QStringLiteral("Lesψ"), 10},
        {Cp1250, QStringLiteral("abcdefψ"), 3}, // lacking character past the buffer
        {Cp1250, QStringLiteral("a😀b"), 10},
        {Cp1250, QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), 10}, // lone surrogate
        {1251, QStringLiteral("При"), 2},
        {1251, QStringLiteral("ПриŘ"), 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        std::optional<QByteArray> expected;
        std::string expectedError;
        try {
            expected = encode(c.codePage, c.text);
        } catch (const EncodeError &error) {
            expectedError = error.what();
        }
        QByteArray buffer(c.capacity + 1, '#');
        try {
            const qsizetype size = encodeInto(c.codePage, c.text, buffer.data(), c.capacity);
            ASSERT_TRUE(expected);
            EXPECT_EQ(size, expected->size());
            EXPECT_EQ(buffer.first(std::min(size, c.capacity)), expected->first(std::min(size, c.capacity)));
            EXPECT_EQ(buffer.back(), '#') << "wrote past the buffer";
        } catch (const EncodeError &error) {
            EXPECT_FALSE(expected);
            EXPECT_EQ(error.what(), expectedError);
        }
    }
}

TEST(CodePage, OtherCodePagesGoThroughTheSystemConverters)
{
    ASSERT_TRUE(isSupported(1251));
    EXPECT_EQ(decode(1251, QByteArray("\xCF\xF0\xE8")), QStringLiteral("При"));
    EXPECT_EQ(encode(1251, QStringLiteral("При")), QByteArray("\xCF\xF0\xE8"));
    EXPECT_THROW((void)encode(1251, QStringLiteral("Ř")), EncodeError);
    EXPECT_TRUE(canEncode(1251, QStringLiteral("abc")));
}

TEST(CodePage, UnknownCodePageIsRefused)
{
    EXPECT_FALSE(isSupported(99999));
    EXPECT_THROW((void)decode(99999, QByteArray("a")), UnsupportedCodePage);
    EXPECT_THROW((void)encode(99999, QStringLiteral("a")), UnsupportedCodePage);
}
