/*
 * Checks the line scanner through its public function. The first test turns the tokens of several
 * lines into readable text and compares it with a table of cases, which also covers states carried
 * from line to line. The second checks positions instead of kinds, so it also sees the blanks that
 * the text form leaves out.
 */
#include "script/highlight/NxlHighlightRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// The tokens of the lines, scanned in turn from the normal state, as
/// "kind:text" joined by blanks, lines by " / ".
std::string Tokens(const std::vector<const char *> &lines)
{
    // Indexed by the numeric value of THighlightKind, so the letters must keep the order of its
    // enumerators.
    static const char *const names[] = {"A", "C", "I", "R", "E", "N", "_", "S", "Y", "U"};
    // Declared outside the loop so that the state left by one line reaches the next, as it does in
    // a document.
    THighlightRange range = THighlightRange::Normal;
    QStringList shown;
    for (const char *text : lines) {
        const QString line = QString::fromUtf8(text);
        QStringList tokens;
        for (const THighlightToken &token : ScanHighlightLine(line, range))
            if (token.kind != THighlightKind::Space)
                tokens << QString::fromLatin1(names[int(token.kind)]) + u':' + line.mid(token.start, token.length);
        shown << tokens.join(u' ');
    }
    return shown.join(QStringLiteral(" / ")).toStdString();
}

TEST(NxlHighlightRules, LinesAreCutIntoTokensOfTheirKind)
{
    // A: assembler, C: comment, I: identifier, R: reserved word, N: number,
    // S: string, Y: symbol, U: unknown character.
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"begin BEGIN Begin Begin1 Begin_x _x"}, "R:begin R:BEGIN R:Begin I:Begin1 I:Begin_x I:_x"},
        {{"  ; all of it", "a; b"}, "C:; all of it / I:a Y:; I:b"},
        {{"x", "  * opens", "begin", " * closes", "end"}, "I:x / C:* opens / C:begin / C: * I:closes / R:end"},
        {{"{ } # $ |"}, "R:{ R:} U:# U:$ U:|"},
        {{"1..5 2.5E3 a[1]"}, "N:1 Y:.. N:5 N:2.5E3 I:a Y:[ N:1 Y:]"},
        {{"Write Index", "property X: Integer read F write F; Automated Write"},
         "I:Write I:Index / R:property I:X Y:: I:Integer I:read I:F R:write I:F Y:; R:Automated I:Write"},
        {{"a := 'it''s' + \"x\" // rest"}, "I:a Y::= S:'it' S:'s' Y:+ S:\"x\" C:// rest"},
        {{"'''quoted' x"}, "S:'''quoted' I:x"},
        {{"'open"}, "S:'open"},
        {{"(* one *) x (* two", "still *) y"}, "C:(* one *) I:x C:(* two / C:still *) I:y"},
        {{"<> <= >= @@ (. .) : < > ="}, "Y:<> Y:<= Y:>= Y:@@ Y:(. Y:.) Y:: Y:< Y:> Y:="},
        {{"asm mov ax, 1 (* c *)", "  nop", "end x"}, "R:asm A:mov A:ax A:, A:1 C:(* c *) / A:nop / R:end I:x"},
        {{"property P", "  public x", "index"}, "R:property I:P / R:public I:x / I:index"},
        {{"property P", "x public index"}, "R:property I:P / I:x R:public R:index"},
        {{"DoIt CreateTool call exit FreeAll"}, "R:DoIt R:CreateTool R:call R:exit R:FreeAll"},
    };
    // The first line of the case is printed on failure to show which one broke.
    for (const auto &[lines, expected] : cases)
        EXPECT_EQ(Tokens(lines), expected) << lines.front();
}

TEST(NxlHighlightRules, EveryCharacterBelongsToOneToken)
{
    THighlightRange range = THighlightRange::Normal;
    // The semicolon follows other tokens, so it is a symbol and does not swallow the rest of the
    // line as a comment; ž and the line break are thus scanned separately.
    const QString line = QStringLiteral("  x\t:= 'a' (* c *) ;ž\r\n");
    int next = 0;
    for (const THighlightToken &token : ScanHighlightLine(line, range)) {
        // Each token must begin where the last one ended, which rules out both gaps and overlaps.
        EXPECT_EQ(token.start, next);
        EXPECT_GT(token.length, 0);
        next = token.start + token.length;
    }
    // Proves that the tokens reach the end of the text.
    EXPECT_EQ(next, line.size());
    EXPECT_TRUE(ScanHighlightLine(QString(), range).empty());
}

} // namespace
