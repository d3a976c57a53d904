#include "framework/utils/TokenScanner.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase
{
    const char *text;
    const char *delimiters;
    int start;
    const char *token;
    int next;
    char delimiter;
};

void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" from " << c.start;
}

class ScanTokenTest : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ScanTokenTest, GivesTokenNextAndDelimiter)
{
    const ScanCase &c = GetParam();
    QString token = QStringLiteral("old");
    int next = -1;
    QChar delimiter = u'?';
    ScanToken(QString::fromUtf8(c.text), CharSet(c.delimiters), c.start, token, next, delimiter);
    EXPECT_EQ(token, QString::fromUtf8(c.token)) << c.text << " from " << c.start;
    EXPECT_EQ(next, c.next) << c.text << " from " << c.start;
    EXPECT_EQ(delimiter, QChar(c.delimiter)) << c.text << " from " << c.start;
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, ScanTokenTest,
    ::testing::Values(ScanCase{"a.b(c)", ".()", 1, "a", 3, '.'}, ScanCase{"a.b(c)", ".()", 3, "b", 5, '('},
                      ScanCase{"a.b(c)", ".()", 5, "c", 7, ')'},
                      // No delimiter: two past the end.
                      ScanCase{"abc", ".", 1, "abc", 5, '\0'},
                      // A delimiter right at the start gives an empty token.
                      ScanCase{".x", ".", 1, "", 2, '.'},
                      // Past the end: nothing found.
                      ScanCase{"ab", ".", 5, "", 6, '\0'},
                      // An empty text leaves Next at Start.
                      ScanCase{"", ".", 1, "", 1, '\0'},
                      // Blanks around the token go.
                      ScanCase{"  name  = 1", "=", 1, "name", 10, '='}));

TEST(ScanTokenRaw, KeepsBlanks)
{
    QString token;
    int next = 0;
    QChar delimiter;
    ScanTokenRaw(QStringLiteral(" a =1"), CharSet("="), 1, token, next, delimiter);
    EXPECT_EQ(token, QStringLiteral(" a "));
    EXPECT_EQ(next, 5);
}

TEST(CharSet, HoldsOnlyCharacters32To127)
{
    const CharSet set("\t .~\x7f");
    EXPECT_TRUE(set.contains(u' '));
    EXPECT_TRUE(set.contains(u'.'));
    EXPECT_TRUE(set.contains(QChar(127)));
    EXPECT_FALSE(set.contains(u'\t'));
    EXPECT_FALSE(set.contains(QChar(0xE1)));
    EXPECT_FALSE(set.contains(QChar(0x2E + 0x100))) << "only the character's own code counts";
}

TEST(ScanTokenQuoted, QuotedPartMayHoldDelimiters)
{
    const CharSet quotes("\"'");
    QString token;
    int next = 0;
    QChar delimiter;
    ScanTokenQuoted(QStringLiteral("'a.b'.c"), CharSet("."), quotes, 1, token, next, delimiter);
    EXPECT_EQ(token, QStringLiteral("'a.b'"));
    EXPECT_EQ(delimiter, u'.');
    EXPECT_EQ(next, 7);
    ScanTokenQuoted(QStringLiteral("x\"a.b\"y\"c.d\".z"), CharSet("."), quotes, 1, token, next, delimiter);
    EXPECT_EQ(token, QStringLiteral("x\"a.b\"y\"c.d\""));
    // An unclosed quote runs to the end.
    ScanTokenQuoted(QStringLiteral("'a.b"), CharSet("."), quotes, 1, token, next, delimiter);
    EXPECT_EQ(token, QStringLiteral("'a.b"));
    EXPECT_EQ(delimiter, QChar(0));
}

TEST(SplitAssignmentText, NameMayBeQuoted)
{
    struct Case
    {
        QString text;
        bool found;
        QString name;
        QString value;
    };
    const Case cases[] = {
        {QStringLiteral("x = 1 "), true, QStringLiteral("x"), QStringLiteral("1")},
        {QStringLiteral("\"a=b\" = c=d"), true, QStringLiteral("\"a=b\""), QStringLiteral("c=d")},
        {QStringLiteral("no assignment"), false, QStringLiteral("no assignment"), QString()},
        {QString(300, u'n') + QStringLiteral("=v"), true, QString(300, u'n'), QStringLiteral("v")},
    };
    for (const Case &c : cases) {
        QString name;
        QString value = QStringLiteral("old");
        EXPECT_EQ(SplitAssignmentText(c.text, name, value, CharSet("\"")), c.found);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(value, c.value);
    }
}

} // namespace
