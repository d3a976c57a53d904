#include "forest/model/rutiny/LesRutiny.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace {

TEST(TextNaCislo, DigitsOnlyAndZeroOnOverflow)
{
    EXPECT_EQ(TextNaCislo(QStringLiteral("a12b3")), 123);
    EXPECT_EQ(TextNaCislo(QStringLiteral("")), 0);
    EXPECT_EQ(TextNaCislo(QStringLiteral("99999999999")), 0);
    const struct
    {
        const char16_t *text;
        int cislo;
    } pripady[] = {
        {u"2147483647", 2147483647},  {u"2147483648", 0},  {u"0000000000002147483647", 2147483647},
        {u"21474836470", 0},          {u"-5", 5},          {u" 1,5 ", 15},
        {u"xyz", 0},                  {u"\u0663\u0664", 0}, {u"0x1F", 1},
        {u"00", 0},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(TextNaCislo(QString::fromUtf16(p.text)), p.cislo) << QString::fromUtf16(p.text).toStdString();
}

TEST(TextNaReal, EitherSeparatorAnyLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_DOUBLE_EQ(TextNaReal(QStringLiteral(" 1 234,5 ")), 1234.5);
    EXPECT_DOUBLE_EQ(TextNaReal(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(TextNaReal(QStringLiteral("   ")), 0.0);
    EXPECT_DOUBLE_EQ(TextNaReal(QStringLiteral("x1")), 0.0);
    QLocale::setDefault(saved);
}

TEST(SqlTexts, CommasToPoints)
{
    EXPECT_EQ(CisloProSQL(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(CisloProSQL(QString()), QStringLiteral("null"));
    EXPECT_EQ(CarkyNaTecky(QString()), QString());
    EXPECT_EQ(CarkyNaTecky(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
}

TEST(CisloNaTextSTeckou, FormatsWithDecimalPoint)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Czech));
    EXPECT_EQ(CisloNaTextSTeckou(3.14159, TFloatFormat::ffFixed, 15, 2), QStringLiteral("3.14"));
    EXPECT_EQ(CisloNaTextSTeckou(2.5, TFloatFormat::ffFixed, 15, 0), QStringLiteral("3")) << "half away from zero";
    EXPECT_EQ(CisloNaTextSTeckou(-0.125, TFloatFormat::ffFixed, 15, 2), QStringLiteral("-0.13"));
    EXPECT_EQ(CisloNaTextSTeckou(1234567.891, TFloatFormat::ffNumber, 15, 1), QStringLiteral("1 234 567.9"));
    EXPECT_EQ(CisloNaTextSTeckou(0.5, TFloatFormat::ffGeneral, 15, 0), QStringLiteral("0.5"));
    EXPECT_EQ(CisloNaTextSTeckou(100.0, TFloatFormat::ffGeneral, 15, 0), QStringLiteral("100"));
    EXPECT_EQ(CisloNaTextSTeckou(1.5e20, TFloatFormat::ffGeneral, 15, 0), QStringLiteral("1.5E20"));
    EXPECT_EQ(CisloNaTextSTeckou(1234.5, TFloatFormat::ffExponent, 3, 2), QStringLiteral("1.23E+03"));
    EXPECT_EQ(CisloNaTextSTeckou(123456.0, TFloatFormat::ffFixed, 3, 2), QStringLiteral("1.23E05"))
        << "more whole digits than the precision";
    QLocale::setDefault(saved);
}

TEST(ShodaNaDesetinnaMista, ComparesRoundedValues)
{
    EXPECT_TRUE(ShodaNaDesetinnaMista(1.004, 1.0049, 2));
    EXPECT_FALSE(ShodaNaDesetinnaMista(1.004, 1.0049, 3));
    // n above 6 behaves as 6.
    EXPECT_TRUE(ShodaNaDesetinnaMista(1.0000001, 1.0000002, 9));
    EXPECT_FALSE(ShodaNaDesetinnaMista(1.000001, 1.000002, 9));
    // n <= 0 compares whole numbers, halves to even.
    EXPECT_TRUE(ShodaNaDesetinnaMista(2.5, 2.0, 0));
    EXPECT_FALSE(ShodaNaDesetinnaMista(3.5, 3.0, -1));
}

TEST(Zaokrouhli6, HalvesToEven)
{
    EXPECT_DOUBLE_EQ(Zaokrouhli6(1.23456789), 1.234568);
    EXPECT_DOUBLE_EQ(Zaokrouhli6(0.0000025), 0.000002);
}

struct RoundCase
{
    int n;
    double x;
    double expected;
};

TEST(ZaokrouhliNaRad, HalvesAwayFromZero)
{
    const RoundCase cases[] = {
        {1, 25, 30},     {1, -25, -30},  {-2, 1.005, 1.01}, {0, 2.5, 3}, {0, -2.5, -3},
        {0, 2.4999, 2},  {2, 149, 100},  {2, 150, 200},     {-1, 0.04, 0.0}, {0, 0, 0},
    };
    for (const RoundCase &c : cases)
        EXPECT_NEAR(ZaokrouhliNaRad(c.n, c.x), c.expected, 1e-12) << c.n << ", " << c.x;
}

TEST(ZaokrouhliNaRad, GivesWhatThePowerOfTenGivesAtEveryPlace)
{
    // Stored areas depend on these bits: each place's power of ten must be
    // the one std::pow gives, inside the table and past its ends.
    const double values[] = {0.0, 1.005, -1.005, 2.5e-7, 12345.678901, -9.99e21, 3.3e25};
    for (int n = -25; n <= 25; ++n)
        for (const double x : values) {
            const double p = std::pow(10.0, n);
            const double expected = x >= 0 ? p * std::trunc(x / p + 0.50000001) : p * std::trunc(x / p - 0.500000001);
            EXPECT_EQ(ZaokrouhliNaRad(n, x), expected) << n << ", " << x;
        }
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(ShodaNaDesetinnaMista(1.0 + std::pow(10.0, -n) * 0.4, 1.0, n)) << n;
}

TEST(Mocnina, FollowsGrowthModelRules)
{
    EXPECT_DOUBLE_EQ(Mocnina(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Mocnina(-3, 2), 9);
    EXPECT_DOUBLE_EQ(Mocnina(0, 0), 0);
    EXPECT_DOUBLE_EQ(Mocnina(0.5, 200), 0);
    EXPECT_NEAR(Mocnina(2, 0.5), std::sqrt(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(Mocnina(0.5, -200), 1e30);
    EXPECT_NEAR(Mocnina(0.5, 1), 0.5, 1e-15);
    EXPECT_DOUBLE_EQ(Mocnina(1, 7), 1);
    EXPECT_THROW((void)Mocnina(-2, 0.5), std::domain_error);
}

TEST(VetsiMensi, MaxAndMin)
{
    EXPECT_EQ(VetsiZDvou(3, -4), 3);
    EXPECT_EQ(MensiZDvou(3, -4), -4);
}

TEST(NovaHodnotaVyssi, CodeOrder)
{
    struct Case
    {
        const char *nova;
        const char *stara;
        bool vyssi;
    };
    const Case cases[] = {
        {"2", "10", true}, {"", "1", false}, {"5", "", true}, {"0", "", false},
        {"1", "0", true},  {"0", "1", false}, {" 9", "10 ", true}, {"10", "9", false}, {"3", "3", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NovaHodnotaVyssi(QString::fromUtf8(c.nova), QString::fromUtf8(c.stara)), c.vyssi)
            << c.nova << " over " << c.stara;
}

TEST(DatumProOracle, DigitsOnlyOrNull)
{
    const std::pair<const char *, const char *> cases[] = {
        {"5.3.2012", "'05-BŘE-2012'"},
        {"15. 12 .2012", "'15-PRO-2012'"},
        {"1.1.2000", "'01-LED-2000'"},
        {"5/3/2012", "null"},
        {"1.13.2012", "null"},
        {"1.0.2012", "null"},
        {"1.x.2012", "null"},
        {"1.3.2012'--", "null"},
        {"1'.3.2012", "null"},
        {".3.2012", "null"},
        {"1.3.", "null"},
        {"1.3.20.12", "null"},
        {"", "null"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(DatumProOracle(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

} // namespace
