#include "forest/model/rutiny/LesRutiny.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TextCase
{
    const char *name;
    std::function<QString(const QString &)> routine;
    const char *input;
    const char *expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name << "(\"" << c.input << "\")";
}

class TextRoutineTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextRoutineTest, GivesExpectedText)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(c.routine(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
        << c.name << "(\"" << c.input << "\")";
}

INSTANTIATE_TEST_SUITE_P(
    LesRutiny, TextRoutineTest,
    ::testing::Values(
        TextCase{"BezMezer", BezMezer, " a b ", "ab"},
        TextCase{"BezMezer", BezMezer, "ab", "ab"},
        TextCase{"BezMezer", BezMezer, "", ""},
        TextCase{"BezMezerNeboNula", BezMezerNeboNula, "   ", "0"},
        TextCase{"BezMezerNeboNula", BezMezerNeboNula, " 1 2", "12"},
        TextCase{"TextNeboPrazdny", TextNeboPrazdny, "0 00", ""},
        TextCase{"TextNeboPrazdny", TextNeboPrazdny, "a0 1", "a0 1"},
        // Far more digits than a number holds: still not 0.
        TextCase{"TextNeboPrazdny", TextNeboPrazdny, "000000000000000000000000001", "000000000000000000000000001"},
        // A fixed number of zero and a text without a digit print empty.
        TextCase{"PrazdnyProNulu", PrazdnyProNulu, "0,00", ""},
        TextCase{"PrazdnyProNulu", PrazdnyProNulu, "", ""},
        TextCase{"NulaJakoPrazdna", NulaJakoPrazdna, "-0", ""},
        TextCase{"NulaJakoPrazdna", NulaJakoPrazdna, "1,00", "1,00"},
        TextCase{"OddelovaceNaMezery", OddelovaceNaMezery, "a@$&b@$&", "a   b   "},
        TextCase{"CisliceNeboNula", CisliceNeboNula, "a1b2", "12"},
        TextCase{"CisliceNeboNula", CisliceNeboNula, "abc", "0"},
        TextCase{"VyberCislice", VyberCislice, " 1a0 ", "10"},
        TextCase{"VyberCislice", VyberCislice, "", ""},
        TextCase{"VyberCisliceBezNul", VyberCisliceBezNul, "10203", "123"},
        TextCase{"JenPismenaACislice", JenPismenaACislice, "a-Ž 9_Z", "a9Z"},
        TextCase{"CisloSCarkou", CisloSCarkou, " -1.5 kg", "-1,5"},
        TextCase{"ZdvojApostrofy", ZdvojApostrofy, "O'Neil''", "O''Neil''''"}));

TEST(OddelovaceNaMezery135, CutsLongTextBeforeLastSeparator)
{
    const QString head = QString(130, u'x') + QStringLiteral("@$&");
    // 133 characters of head, then more: cut at 135 holds the separator, so
    // it is cut again before its last "@".
    EXPECT_EQ(OddelovaceNaMezery135(head + QStringLiteral("yyyyyyyy")), QString(130, u'x'));
    const QString plain = QString(140, u'x');
    EXPECT_EQ(OddelovaceNaMezery135(plain), QString(135, u'x'));
    EXPECT_EQ(OddelovaceNaMezery135(QStringLiteral("a@$&b")), QStringLiteral("a   b"));
}

TEST(TextTests, CharacterClasses)
{
    EXPECT_TRUE(JenPismenaMezeryPomlcky(QString()));
    EXPECT_TRUE(JenPismenaMezeryPomlcky(QStringLiteral(" Jan-Novak ")));
    EXPECT_FALSE(JenPismenaMezeryPomlcky(QStringLiteral("Novák")));
    EXPECT_TRUE(JenCislice(QStringLiteral(" 123 ")));
    EXPECT_FALSE(JenCislice(QString()));
    EXPECT_FALSE(JenCislice(QStringLiteral("1 2")));
    EXPECT_TRUE(JenCisliceALomitka(QStringLiteral("12/3")));
    EXPECT_FALSE(JenCisliceALomitka(QStringLiteral("  ")));
    EXPECT_TRUE(JeAno(QStringLiteral("Ano")));
    EXPECT_TRUE(JeAno(QStringLiteral("TRUE")));
    EXPECT_FALSE(JeAno(QStringLiteral("ano")));
    EXPECT_FALSE(JeAno(QString()));
}

TEST(TextCuts, ByCharacterAndSubstring)
{
    const QString t = QStringLiteral("a/b/c");
    EXPECT_EQ(TextZaZnakem(t, u'/'), QStringLiteral("b/c"));
    EXPECT_EQ(TextPredZnakem(t, u'/'), QStringLiteral("a"));
    EXPECT_EQ(TextPredPoslednimZnakem(t, u'/'), QStringLiteral("a/b"));
    EXPECT_EQ(TextZaPoslednimZnakem(t, u'/'), QStringLiteral("c"));
    for (const auto &cut : {TextZaZnakem, TextPredZnakem, TextPredPoslednimZnakem, TextZaPoslednimZnakem})
        EXPECT_EQ(cut(QStringLiteral("abc"), u'/'), QStringLiteral("abc")) << "no separator: whole text";
    EXPECT_EQ(TextZa(QStringLiteral("key::value"), QStringLiteral("::")), QStringLiteral("value"));
    EXPECT_EQ(TextZa(QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(VlozPredPosledniZnak(QStringLiteral("soubor.txt"), u'.', QStringLiteral("_1")),
              QStringLiteral("soubor_1.txt"));
    EXPECT_EQ(VlozPredPosledniZnak(QStringLiteral("soubor"), u'.', QStringLiteral("_1")), QStringLiteral("soubor_1"));

    QString before;
    QString after;
    RozdelPodle(QStringLiteral("a=>b=>c"), QStringLiteral("=>"), before, after);
    EXPECT_EQ(before, QStringLiteral("a"));
    EXPECT_EQ(after, QStringLiteral("b=>c"));
    RozdelPodle(QStringLiteral("abc"), QStringLiteral("=>"), before, after);
    EXPECT_EQ(before, QStringLiteral("abc"));
    EXPECT_TRUE(after.isEmpty());
}

TEST(TextEnds, TrimAndPad)
{
    EXPECT_EQ(UberKoncovyZnak(QStringLiteral("a,,"), u','), QStringLiteral("a,"));
    EXPECT_EQ(UberKoncoveZnaky(QStringLiteral("a,,"), u','), QStringLiteral("a"));
    EXPECT_EQ(UberKoncoveZnaky(QStringLiteral(",,"), u','), QString());
    EXPECT_EQ(DoplnZleva(QStringLiteral("7"), 3, u'0'), QStringLiteral("007"));
    EXPECT_EQ(DoplnZleva(QStringLiteral("1234"), 3, u'0'), QStringLiteral("1234"));
    EXPECT_EQ(DoplnZprava(QStringLiteral("ab"), 4, u' '), QStringLiteral("ab  "));
}

TEST(NahradVse, ReplacedTextIsNotSearchedAgain)
{
    EXPECT_EQ(NahradVse(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(NahradVse(QStringLiteral("abab"), QStringLiteral("ab"), QString()), QString());
    EXPECT_EQ(NahradVse(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(Seznamy, SplitFindAndDeduplicate)
{
    QStringList list{QStringLiteral("old")};
    RozdelDoSeznamu(list, QStringLiteral("a@$&@$&b"));
    EXPECT_EQ(list, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    RozdelDoSeznamu(list, QStringLiteral("a@$&"));
    EXPECT_EQ(list, (QStringList{QStringLiteral("a"), QString()})) << "the last piece is always added";

    EXPECT_TRUE(JeVSeznamuZnakem(u',', QStringLiteral("b"), QStringLiteral("a,b,c")));
    EXPECT_TRUE(JeVSeznamuZnakem(u',', QStringLiteral("a"), QStringLiteral("a")));
    EXPECT_FALSE(JeVSeznamuZnakem(u',', QStringLiteral("b"), QStringLiteral("a,bb,c")));

    EXPECT_EQ(BezOpakovani(u',', QStringLiteral("a, b,a,,c,")), QStringLiteral("a,b,c"));
    EXPECT_EQ(BezOpakovani(u',', QString()), QString());
}

} // namespace
