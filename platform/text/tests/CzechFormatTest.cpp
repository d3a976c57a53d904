#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace platform::text;

TEST(CzechFormat, FormatsWithCommaAndRoundsExactHalvesAwayFromZero)
{
    struct Case { double value; int decimals; bool thousands; const char *expected; };
    const Case cases[] = {
        {1.5, 1, false, "1,5"},
        {0.125, 2, false, "0,13"},    // exact half: away from zero
        {-0.125, 2, false, "-0,13"},
        {2.5, 0, false, "3"},
        {-2.5, 0, false, "-3"},
        {2.675, 2, false, "2,67"},    // the double lies below the half
        {9.995, 2, false, "9,99"},
        {9.9951, 2, false, "10,00"},
        {-0.004, 2, false, "0,00"},   // no negative zero
        {1234567.891, 2, true, "1 234 567,89"},
        {123.0, 0, true, "123"},
        {0.0, 3, false, "0,000"},
        {1e-7, 2, false, "0,00"},
        {999999.9951, 2, true, "1 000 000,00"}, // the carry opens a group
        {-999.9999, 0, true, "-1 000"},
        {1e20, 2, false, "100000000000000000000,00"}, // zeros past the 18 digits
        {0.1, 20, false, "0,10000000000000000600"}, // the 18 digits the double holds
        {-1e-300, 2, false, "0,00"}, // hundreds of leading zeros
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.decimals, c.thousands), QString::fromUtf8(c.expected))
            << c.value << " with " << c.decimals;
    EXPECT_EQ(formatNumberWithPoint(3.14159, 3), QStringLiteral("3.142"));
}

TEST(CzechFormat, FixedRoundsOnceToPrecisionOrDecimalsWhateverTheLocale)
{
    struct Case { double value; int decimals; int precision; const char *expected; };
    const Case cases[] = {
        {1234.567, 2, 5, "1234,60"},   // five significant digits, then zeros
        {1234.567, 2, 6, "1234,57"},
        {1234.567, 2, 15, "1234,57"},
        {0.125, 2, 6, "0,13"},         // exact half: away from zero
        {-0.125, 2, 6, "-0,13"},
        {0.004, 2, 5, "0,00"},         // no negative zero either
        {-0.004, 2, 5, "0,00"},
        {0.0, 2, 5, "0,00"},
        {12.5, 0, 6, "13"},
        {9999.96, 2, 5, "10000,00"},   // the carry still fits five digits
        {99999.7, 2, 5, "1E5"},        // whole part longer than the precision
        {123456.7, 2, 5, "1,2346E5"},
        {-123456.7, 2, 5, "-1,2346E5"},
        {0.0012345, 5, 2, "0,00120"},
    };
    for (const char *locale : {"C", "cs_CZ.UTF-8", "de_DE.UTF-8"}) {
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, locale))
            continue; // not installed here
        for (const Case &c : cases)
            EXPECT_EQ(formatFixed(c.value, c.decimals, c.precision), QString::fromUtf8(c.expected))
                << c.value << " with " << c.decimals << " decimals, precision " << c.precision
                << " in " << locale;
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
}

TEST(CzechFormat, ParsesEitherSeparator)
{
    EXPECT_EQ(parseNumber(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(parseNumber(QStringLiteral(" 1.5 ")), 1.5);
    EXPECT_EQ(parseNumber(QStringLiteral("-12")), -12.0);
    EXPECT_FALSE(parseNumber(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(parseNumber(QString()).has_value());
}

TEST(CzechFormat, DatesAreDayMonthYear)
{
    EXPECT_EQ(formatDate(QDate(2012, 3, 5)), QStringLiteral("5.3.2012"));
    EXPECT_EQ(formatDate(QDate()), QString());
    EXPECT_EQ(parseDate(QStringLiteral("05.03.2012")), QDate(2012, 3, 5));
    EXPECT_EQ(parseDate(QStringLiteral(" 5. 3. 2012")), QDate(2012, 3, 5));
    EXPECT_FALSE(parseDate(QStringLiteral("31.2.2012")).has_value());
    EXPECT_FALSE(parseDate(QStringLiteral("5/3/2012")).has_value());
}

TEST(Rounding, HalvesGoToEvenForComputedResults)
{
    struct Case { double value; double expected; };
    const Case cases[] = {{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-0.5, -0.0}, {-1.5, -2.0}, {-2.5, -2.0},
                          {2.4999, 2.0}, {2.5001, 3.0}, {1e15 + 0.5, 1e15}};
    for (const Case &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
    EXPECT_EQ(roundHalfEvenToInt32(62.5), 62);
    EXPECT_EQ(roundHalfEvenToInt32(-687.5), -688);
    EXPECT_EQ(roundToHundredths(0.125), 0.12);
    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3.0);
}
