#include "NxlTestSupport.h"

#include "script/nxl/T_PreCompiler.h"

namespace {

/// The class of a token as the tables below write it.
QString Class(TNxlToken token)
{
    if (token < TNxlToken::Point)
        return QStringLiteral("K");
    if (token < TNxlToken::ElementDivider)
        return QStringLiteral("S");
    switch (token) {
    case TNxlToken::ElementDivider:
        return QStringLiteral("E");
    case TNxlToken::OwnerDivider:
        return QStringLiteral("O");
    case TNxlToken::OwnerByNumber:
        return QStringLiteral("B");
    case TNxlToken::Identifier:
        return QStringLiteral("I");
    case TNxlToken::IntegerLiteral:
        return QStringLiteral("N");
    case TNxlToken::RealLiteral:
        return QStringLiteral("R");
    case TNxlToken::StringLiteral:
        return QStringLiteral("Q");
    default:
        return QStringLiteral("$");
    }
}

/// "class:text" of each token up to the end of the text, joined by blanks,
/// or "error code 'message' line:column".
QString Tokens(const QString &source)
{
    TPreCompiler pre;
    pre.SetSourceLines(source.split(u'\n'));
    QStringList tokens;
    try {
        for (;;) {
            QString text;
            const TNxlToken token = pre.ReadToken(text);
            if (token == TNxlToken::EndOfText)
                break;
            tokens.append(Class(token) + u':' + text);
        }
    } catch (const TCompilerError &error) {
        return QStringLiteral("error %1 '%2' %3:%4")
            .arg(error.Number())
            .arg(error.Message())
            .arg(error.Line())
            .arg(error.Column());
    }
    return tokens.join(u' ');
}

TEST(NxlPreCompiler, CutsTheTextIntoTokens)
{
    const struct
    {
        const char *source;
        const char *tokens;
    } cases[] = {
        {"", ""},
        {"PROGRAM x; begin Begin1 Begin_x END", "K:PROGRAM I:x S:; K:begin I:Begin1 I:Begin_x K:END"},
        {"a:=b<=c>=d<>e<f>g:h", "I:a S::= I:b S:<= I:c S:>= I:d S:<> I:e S:< I:f S:> I:g S:: I:h"},
        {"x.y,z;(1+2-3*4/5)[6]=", "I:x S:. I:y S:, I:z S:; S:( N:1 S:+ N:2 S:- N:3 S:* N:4 S:/ N:5 S:) S:[ N:6 S:] S:="},
        {"12 1.5 2e3 2E+3 1.5e-2", "N:12 R:1.5 R:2e3 R:2E+3 R:1.5e-2"},
        {"'a\"b' \"c'd\"", "Q:'a\"b' Q:\"c'd\""},
        {"a\\b\\\\c\\\\[1]", "I:a E:\\ I:b O:\\\\ I:c B:\\\\[ N:1 S:]"},
        {"a // comment\nb", "I:a I:b"},
        {"a (* one\ntwo *) b", "I:a I:b"},
        {"a (***) b (**) c", "I:a I:b I:c"},
        {"a (*) b *) c", "I:a I:c"},
        {"a { brace\ncomment } b", "I:a I:b"},
        {"a (* never closed", "I:a"},
        {"{$ELEMENTDIVIDER #} a#b\\\\c", "I:a E:# I:b O:\\\\ I:c"},
        {"{$ownerdivider ~~ and more} a~~b~~[2]\\c", "I:a O:~~ I:b B:~~[ N:2 S:] E:\\ I:c"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tokens(QString::fromUtf8(c.source)), QString::fromUtf8(c.tokens)) << c.source;
    }
    EXPECT_EQ(Tokens(QStringLiteral("begin BEGIN Begin")), "K:begin K:BEGIN K:Begin");
}

TEST(NxlPreCompiler, ReportsLexicalErrorsAtTheirPlace)
{
    const struct
    {
        const char *source;
        const char *error;
    } cases[] = {
        {"a\tb", "error 3 'Chyba v syntaxi' 0:2"},
        {"ab\n  x č", "error 3 'Chyba v syntaxi' 1:5"},
        {"abč", "error 3 'Chyba v syntaxi' 0:3"},
        {"a 'open", "error 16 'Neuzavřený řetězec' 0:8"},
        {"1. ", "error 1 'Očekávám celé číslo' 0:3"},
        {"1.", "error 1 'Očekávám celé číslo' 0:3"},
        {"2e+x", "error 1 'Očekávám celé číslo' 0:4"},
        {"a # b", "error 3 'Chyba v syntaxi' 0:3"},
        {"{$OWNERDIVIDER \\}", "error 19 'Kolize mezi NameDivider a OwnerDivider' 0:16"},
        {"{$OWNERDIVIDER x}", "error 20 'Tento znak není povolen: x' 0:16"},
        {"{$ELEMENTDIVIDER #a}", "error 20 'Tento znak není povolen: a' 0:17"},
        {"{$DIVIDER #}", "error 1 'Očekávám identifikátor' 0:3"},
        {"{$OWNERDIVIDER", "error 1 'Očekávám identifikátor' 0:15"},
        {"{$ELEMENTDIVIDER #} a \\ b", "error 3 'Chyba v syntaxi' 0:23"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tokens(QString::fromUtf8(c.source)), QString::fromUtf8(c.error)) << c.source;
}

TEST(NxlPreCompiler, RewindsToASavedTokenAndPushesBack)
{
    TPreCompiler pre;
    pre.SetSourceLines({QStringLiteral("alfa  beta"), QStringLiteral("  gama")});
    QString text;
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::Identifier);
    EXPECT_EQ(pre.PeekChar(), u' ');
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::Identifier);
    const int line = pre.RealLine(), pos = pre.RealPos();
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::Identifier);
    EXPECT_EQ(text, "gama");
    EXPECT_EQ(pre.RealLine(), 1);
    EXPECT_EQ(pre.RealPos(), 3);
    pre.PushBack();
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::Identifier);
    EXPECT_EQ(text, "gama");
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::EndOfText);
    pre.SetLine(line);
    pre.SetPos(pos);
    EXPECT_EQ(pre.ReadToken(text), TNxlToken::Identifier);
    EXPECT_EQ(text, "beta");
    EXPECT_EQ(KeywordText(TNxlToken::Program), "PROGRAM");
    EXPECT_EQ(KeywordText(TNxlToken::String), "STRING");
    EXPECT_EQ(KeywordText(TNxlToken::Point), "");
}

} // namespace
