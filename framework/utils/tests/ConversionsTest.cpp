#include "framework/utils/Conversions.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct FloatCase
{
    const char *text;
    bool isFloat;
    double value;
};

void PrintTo(const FloatCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class StrToFloatOrZeroTest : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(StrToFloatOrZeroTest, ReadsEitherSeparator)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(IsFloatStr(QString::fromUtf8(c.text)), c.isFloat) << c.text;
    EXPECT_DOUBLE_EQ(StrToFloatOrZero(QString::fromUtf8(c.text)), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Conversions, StrToFloatOrZeroTest,
                         ::testing::Values(FloatCase{"1,5", true, 1.5}, FloatCase{"1.5", true, 1.5},
                                           FloatCase{"-0,25", true, -0.25}, FloatCase{" 2.5 ", true, 2.5},
                                           FloatCase{"1e3", true, 1000.0}, FloatCase{"abc", false, 0.0},
                                           FloatCase{"", false, 0.0}, FloatCase{"1,234.5", false, 0.0},
                                           FloatCase{"1.2.3", false, 0.0}, FloatCase{"nan", false, 0.0},
                                           FloatCase{"inf", false, 0.0}, FloatCase{"1e999", false, 0.0}));

// The machine's locale must not change how numbers read.
TEST(StrToFloatOrZero, IgnoresMachineLocale)
{
    const QLocale saved;
    for (const QLocale::Language language : {QLocale::Czech, QLocale::English, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_DOUBLE_EQ(StrToFloatOrZero(QStringLiteral("1,5")), 1.5);
        EXPECT_DOUBLE_EQ(StrToFloatOrZero(QStringLiteral("1.5")), 1.5);
    }
    QLocale::setDefault(saved);
}

TEST(StrToFloatOrZero, ReadsOnlyTheFirst63Characters)
{
    const QString longNumber = QStringLiteral("1") + QString(62, u'0');
    EXPECT_DOUBLE_EQ(StrToFloatOrZero(longNumber + QStringLiteral("x")), 1e62);
}

struct IntCase
{
    const char *text;
    int value;
};

void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class StrToIntOrZeroTest : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(StrToIntOrZeroTest, ReadsAsFarAsDigitsGo)
{
    EXPECT_EQ(StrToIntOrZero(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Conversions, StrToIntOrZeroTest,
                         ::testing::Values(IntCase{"", 0}, IntCase{"12abc", 12}, IntCase{"$FF", 255},
                                           IntCase{"0x1f", 31}, IntCase{"abc", 0}, IntCase{"  -42", -42},
                                           IntCase{"+7", 7}, IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"2147483648", 0}, IntCase{"99999999999999999999", 0},
                                           IntCase{"$FFFFFFFF", -1}, IntCase{"$8000000F", -2147483633},
                                           IntCase{"$100000000", 0}));

TEST(SwapDecimalSeparator, SwapsOnlyTheFirst)
{
    QString a = QStringLiteral("1,5.3");
    SwapDecimalSeparator(a);
    EXPECT_EQ(a, QStringLiteral("1.5.3"));
    QString b = QStringLiteral("12");
    SwapDecimalSeparator(b);
    EXPECT_EQ(b, QStringLiteral("12"));
}

TEST(BoolTexts, RoundTripAndFirstLetterRule)
{
    EXPECT_EQ(BoolToText(true), QStringLiteral("TRUE"));
    EXPECT_EQ(BoolToText(false), QStringLiteral("FALSE"));
    for (const char *yes : {"t", "True", "TRUE"})
        EXPECT_TRUE(TextToBool(QString::fromUtf8(yes))) << yes;
    for (const char *no : {"1", "", "false", " TRUE"})
        EXPECT_FALSE(TextToBool(QString::fromUtf8(no))) << no;
}

TEST(AddClassPrefix, AddsTOnlyWhenMissing)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Element", "TElement"}, {"tree", "tree"}, {"TWorld", "TWorld"}, {"", ""}};
    for (const auto &[in, out] : cases) {
        QString text = QString::fromUtf8(in);
        EXPECT_EQ(AddClassPrefix(text), QString::fromUtf8(out));
        EXPECT_EQ(text, QString::fromUtf8(out)) << "the argument changes too";
    }
}

TEST(TrimBlanks, RemovesBlanksAndNulOnly)
{
    EXPECT_EQ(TrimBlanks(QString::fromUtf16(u" \0a b\0 ", 7)), QStringLiteral("a b"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
}

TEST(FormatFloatFixed, RightAlignsWithDecimalComma)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(FormatFloatFixed(6, 2, 3.14159), QStringLiteral("  3,14"));
    EXPECT_EQ(FormatFloatFixed(1, 0, -12.0), QStringLiteral("-12"));
    EXPECT_EQ(FormatFloatFixed(6, 2, 0.125), QStringLiteral("  0,13")) << "an exact half away from zero";
    EXPECT_EQ(FormatFloatFixed(3, 2, 1234.5), QStringLiteral("1234,50")) << "never cut to the width";
    QLocale::setDefault(saved);
}

struct SplitCase
{
    QString text;
    bool found;
    QString name;
    QString value;
};

TEST(SplitAtEquals, SplitsAtFirstEqualsAndTrims)
{
    const SplitCase cases[] = {
        {QStringLiteral(" key = value "), true, QStringLiteral("key"), QStringLiteral("value")},
        {QStringLiteral("key"), false, QStringLiteral("key"), QString()},
        {QStringLiteral("a=b=c"), true, QStringLiteral("a"), QStringLiteral("b=c")},
        {QStringLiteral("a="), true, QStringLiteral("a"), QString()},
        // The separator far beyond character 255 still splits.
        {QString(300, u'x') + QStringLiteral("=1"), true, QString(300, u'x'), QStringLiteral("1")},
    };
    for (const SplitCase &c : cases) {
        QString name = QStringLiteral("old");
        QString value = QStringLiteral("old");
        EXPECT_EQ(SplitAtEquals(c.text, name, value), c.found) << c.text.toStdString();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(value, c.value);
    }
}

TEST(SplitAtChar, SplitsAtAnyCharacter)
{
    QString left;
    QString right;
    EXPECT_TRUE(SplitAtChar(QStringLiteral("a : b"), u':', left, right));
    EXPECT_EQ(left, QStringLiteral("a"));
    EXPECT_EQ(right, QStringLiteral("b"));
}

} // namespace
