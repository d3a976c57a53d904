/*
 * Checks the 80-bit float conversion and the tagged value stream underneath it. The conversion
 * tests compare bit patterns against hand-made bytes, against a round trip through ten bytes and,
 * where the compiler has an x87 long double, against the processor's own result. The stream tests
 * write a value with TNexWriter, compare the bytes as hex and hand them to a fresh TNexReader,
 * which must return the value and, for written values, end exactly at the last byte. Hand-written
 * hex covers forms to be read and damaged input, which must raise EBadStream.
 */
#include <gtest/gtest.h>

#include "framework/streams/Extended80.h"
#include "framework/streams/NexStream.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray Bytes(const TExtended80 &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.data()), qsizetype(e.size()));
}

// Copies ten bytes whatever the length of the argument, so the caller must check the size first.
TExtended80 FromBytes(const QByteArray &bytes)
{
    TExtended80 e{};
    std::memcpy(e.data(), bytes.constData(), e.size());
    return e;
}

// Comparing bits instead of values tells -0.0 from 0.0 and lets NaNs be compared, since a NaN is
// unequal even to itself.
quint64 BitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(quint64 bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
constexpr bool HaveX87 = true;
TExtended80 ViaLongDouble(double value)
{
    const long double wide = value;
    TExtended80 e{};
    // A long double takes 12 or 16 bytes in memory here, but only the first ten carry the value;
    // the rest is padding and must stay out of the comparison.
    std::memcpy(e.data(), &wide, e.size());
    return e;
}
double LongDoubleToDouble(const TExtended80 &e)
{
    long double wide = 0;
    std::memcpy(&wide, e.data(), e.size());
    // The narrowing cast does the rounding that ExtendedToDouble is measured against.
    return double(wide);
}
#else
constexpr bool HaveX87 = false;
// These stand-alone versions only keep the callers compiling; both callers test HaveX87 before
// they use a result.
TExtended80 ViaLongDouble(double) { return {}; }
double LongDoubleToDouble(const TExtended80 &) { return 0; }
#endif

} // namespace

TEST(Extended80, HandFixturesEncodeAndDecodeExactly)
{
    // The bytes are little-endian: eight of mantissa with an explicit leading one, then two with
    // the sign and an exponent biased by 16383. For -2.5, or -1.25 * 2^1, the mantissa is
    // A000000000000000 and the top word C000, which is the sign bit plus 16384. The smallest
    // subnormal, 2^-1074, becomes a normal number with exponent 16383 - 1074 = 3BCD hex.
    const struct
    {
        double value;
        const char *hex;
    } cases[] = {
        {0.0, "00000000000000000000"},
        {-0.0, "00000000000000000080"},
        {1.0, "0000000000000080ff3f"},
        {-2.5, "00000000000000a000c0"},
        {0.1, "00d0ccccccccccccfb3f"},
        {1e300, "00e0ac0340e421bfe343"},
        {std::numeric_limits<double>::infinity(), "0000000000000080ff7f"},
        {std::numeric_limits<double>::denorm_min(), "0000000000000080cd3b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        const QByteArray expected = Hex(c.hex);
        ASSERT_EQ(expected.size(), 10);
        EXPECT_EQ(Bytes(DoubleToExtended(c.value)).toHex(), expected.toHex());
        EXPECT_EQ(BitsOf(ExtendedToDouble(FromBytes(expected))), BitsOf(c.value));
    }
}

TEST(Extended80, EveryDoubleRoundTripsBitForBit)
{
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 random(20261216);
    std::vector<double> values = {std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  FromBits(0x000FFFFFFFFFFFFFull), // largest subnormal
                                  -std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::infinity(),
                                  FromBits(0x7FF8000000000000ull),
                                  FromBits(0xFFF4000000000123ull)}; // signalling NaN with payload
    for (int i = 0; i < 200000; ++i)
        values.push_back(FromBits(random()));
    for (const double value : values) {
        const TExtended80 e = DoubleToExtended(value);
        const double back = ExtendedToDouble(e);
        if (std::isnan(value)) {
            ASSERT_TRUE(std::isnan(back));
            // Bit 51 is the quiet bit of a NaN. It is masked on both sides because a signalling
            // NaN may come back quiet; sign and payload must survive.
            ASSERT_EQ(BitsOf(back) & ~(quint64(1) << 51), BitsOf(value) & ~(quint64(1) << 51));
            continue;
        }
        ASSERT_EQ(BitsOf(back), BitsOf(value)) << value;
        if (HaveX87) {
            ASSERT_EQ(Bytes(e).toHex(), Bytes(ViaLongDouble(value)).toHex()) << value;
        }
    }
}

TEST(Extended80, DecodingRoundsAsTheFloatingPointUnitDoes)
{
    if (!HaveX87)
        GTEST_SKIP() << "no 80-bit long double to compare with";
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        TExtended80 e{};
        // Setting the top bit gives a normalised number, which any exponent other than zero
        // requires.
        const quint64 mantissa = random() | (quint64(1) << 63);
        std::memcpy(e.data(), &mantissa, 8);
        // Exponents around the double range, its subnormals and beyond.
        const int exponents[] = {int(random() % 0x7FFF), 16383 - 1022 - int(random() % 70),
                                 16383 + 1023 + int(random() % 3), 16383 + int(random() % 2000) - 1000};
        // The choice cycles with i: any exponent; 2^-1022 down to 2^-1091, where results turn
        // subnormal or vanish below 2^-1074; 2^1023 to 2^1025, where they overflow to infinity;
        // and the ordinary range from 2^-1000 to 2^999. Bit 15 takes a random sign.
        const quint32 top = quint32(exponents[i % 4] & 0x7FFF) | (random() & 1 ? 0x8000u : 0u);
        // Exponent 0 belongs to zeros and denormals and 7FFF to infinities and NaNs, so neither
        // fits a mantissa made this way.
        if ((top & 0x7FFF) == 0x7FFF || (top & 0x7FFF) == 0)
            continue;
        e[8] = quint8(top);
        e[9] = quint8(top >> 8);
        ASSERT_EQ(BitsOf(ExtendedToDouble(e)), BitsOf(LongDoubleToDouble(e))) << Bytes(e).toHex().constData();
    }
}

TEST(NexStream, IntegersTakeTheShortestTag)
{
    // Tags 02, 03 and 04 carry one, two and four signed little-endian bytes. The cases sit on both
    // sides of each limit: 127 fits one byte, while 128 needs two because 80 alone would read as
    // -128.
    const struct
    {
        qint32 value;
        const char *hex;
    } cases[] = {
        {0, "0200"},           {-1, "02ff"},          {127, "027f"},
        {-128, "0280"},        {128, "038000"},       {-129, "037fff"},
        {32767, "03ff7f"},     {-32768, "030080"},    {32768, "0400800000"},
        {-32769, "04ff7fffff"}, {std::numeric_limits<qint32>::min(), "0400000080"},
    };
    for (const auto &c : cases) {
        TNexWriter writer;
        writer.WriteInteger(c.value);
        EXPECT_EQ(writer.Bytes().toHex(), QByteArray(c.hex)) << c.value;
        TNexReader reader(writer.Bytes(), QStringLiteral("x.NEX"));
        EXPECT_EQ(reader.ReadInteger(), c.value);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(NexStream, TextsChooseTheirTagAndReadBack)
{
    const QString ascii300(300, QLatin1Char('a'));
    // Tag 06 has a one-byte length and so ends at 255 characters; 300 characters take tag 0c with
    // the four-byte length 2c010000. The accented text goes out as UTF-8 under tag 14, whose
    // length counts bytes: 13 characters, six of them two bytes long, give 19, or 13 hex.
    const struct
    {
        QString text;
        QByteArray prefixHex;
    } cases[] = {
        {QString(), "0600"},
        {QStringLiteral("abc"), "0603616263"},
        {QString(255, QLatin1Char('b')), "06ff"},
        {ascii300, "0c2c010000"},
        {QStringLiteral("Žluťoučký kůň"), "1413000000c5bd6c75c5a56f75c48d6bc3bd206bc5afc588"},
    };
    for (const auto &c : cases) {
        TNexWriter writer;
        writer.WriteText(c.text);
        EXPECT_TRUE(writer.Bytes().toHex().startsWith(c.prefixHex)) << writer.Bytes().left(8).toHex().constData();
        TNexReader reader(writer.Bytes(), QStringLiteral("x.NEX"));
        EXPECT_EQ(reader.ReadText(), c.text);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(NexStream, ReaderTakesEveryTextFormAndIntegersForFloats)
{
    // Windows-1250 bytes, UTF-16LE and UTF-8 forms of "řA".
    for (const char *hex : {"0602f841", "0c02000000f841", "12020000005901" "4100", "1403000000c59941"}) {
        // Length units differ by tag: 12 counts two UTF-16 units for its four bytes, whereas 14
        // counts the three UTF-8 bytes.
        TNexReader reader(Hex(hex), QStringLiteral("x.NEX"));
        EXPECT_EQ(reader.ReadText(), QStringLiteral("řA")) << hex;
    }
    // Two values in a row: the integer 7 under tag 02, then 1.0 as ten extended bytes under tag
    // 05.
    TNexReader floats(Hex("0207" "05" "0000000000000080ff3f"), QStringLiteral("x.NEX"));
    EXPECT_EQ(floats.ReadFloat(), 7.0);
    EXPECT_EQ(floats.ReadFloat(), 1.0);

    // A character is stored as a text of length one; the empty text reads as the null character.
    TNexReader chars(Hex("0600" "06015a"), QStringLiteral("x.NEX"));
    EXPECT_EQ(chars.ReadChar(), QChar());
    EXPECT_EQ(chars.ReadChar(), QLatin1Char('Z'));
}

TEST(NexStream, MalformedValuesFailWithFileAndPosition)
{
    // The inputs cover a missing tag, a wrong tag, a payload shorter than its tag or length
    // promises, and lengths such as ffffffff or 7fffffff that far exceed the data. In the last
    // text-as-character case the data is complete, but two characters are one too many.
    const struct
    {
        const char *hex;
        int what; // 0 integer, 1 text, 2 float, 3 char, 4 begin list
    } cases[] = {
        {"", 0},           {"05", 0},         {"03ff", 0},       {"04ffffff", 0},
        {"06", 1},         {"0605616263", 1}, {"0cffffffff41", 1}, {"12ffffff7f4100", 1},
        {"14ffffffff", 1}, {"0201", 1},       {"0500000000", 2}, {"0602ab", 3},
        {"0602abcd", 3},   {"00", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        TNexReader reader(Hex(c.hex), QStringLiteral("vadny.NEX"));
        try {
            switch (c.what) {
            case 0: (void)reader.ReadInteger(); break;
            case 1: (void)reader.ReadText(); break;
            case 2: (void)reader.ReadFloat(); break;
            case 3: (void)reader.ReadChar(); break;
            default: reader.ReadBeginList(); break;
            }
            ADD_FAILURE() << "no error";
        } catch (const EBadStream &error) {
            // Only the text up to the position is compared, so the cases need not state where each
            // read stopped.
            EXPECT_TRUE(QString::fromStdString(error.what()).startsWith(QStringLiteral("Soubor vadny.NEX je poškozen (pozice ")))
                << error.what();
        }
    }
}
