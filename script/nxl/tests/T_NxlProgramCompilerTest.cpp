/*
 * Compiles nxl source text, runs the resulting program and compares one line of text that sums up
 * how it went. Outcome does the whole path from source to text, and Check feeds it a table of
 * sources with their expected lines, so a new case usually needs just one more row. The last test
 * stops at the compiler: CompileErrorOf returns an error code without running anything, which
 * suits sources that are very deep or random.
 */
#include "NxlTestSupport.h"

#include "script/nxl/T_NxlCompiler.h"

#include <random>

namespace {

class NxlProgramCompilerTest : public NxlTest
{
protected:
    /// The compiled program run: its own variables after the run and the
    /// messages it showed; or the compile error as
    /// "error code 'message' line:column".
    std::string Outcome(const QString &source)
    {
        TProgramCompiler compiler;
        compiler.SetSourceLines(source.split(u'\n'));
        try {
            // The compiler hands over the tree and mProgram owns it from here. On a compile error
            // the exception comes before reset, so the previous program stays in place. The cast
            // relies on the root of the tree being a TNxlProgram.
            mProgram.reset(static_cast<TNxlProgram *>(compiler.CompileTree()));
        } catch (const TLangError &error) {
            return QStringLiteral("error %1 '%2' %3:%4")
                .arg(error.Number())
                .arg(error.Message())
                .arg(error.Line())
                .arg(error.Column())
                .toStdString();
        }
        // Run-time messages quote this name, so the expected texts with test.nxl depend on it.
        mProgram->SetScriptName(QStringLiteral("test.nxl"));
        const TFailure failure = Run();
        // The text is put together in a fixed order: values, then messages after " | ", then the
        // failure after " | fails: ". A program without variables that runs quietly gives an empty
        // string.
        QString outcome = Globals();
        const QString messages = TakeMessages();
        if (!messages.isEmpty())
            outcome += QStringLiteral(" | ") + messages;
        if (failure.cls != TFailure::None)
            outcome += QStringLiteral(" | fails: ") + failure.message;
        return outcome.toStdString();
    }

    // The source is printed with a failed comparison, as the rows have no names.
    void Check(std::initializer_list<std::pair<const char *, const char *>> cases)
    {
        for (const auto &[source, outcome] : cases)
            EXPECT_EQ(Outcome(QString::fromUtf8(source)), std::string(outcome)) << source;
    }
};

TEST_F(NxlProgramCompilerTest, AWholeProgramCompilesAndRuns)
{
    // soucet is 1 + 2 + 3 = 6, i stays at 2 after the loop and dvojnasobek is 12, so CASE takes
    // its first branch. druh is declared inside that branch and still counts as a variable of the
    // program. In the TRY block the child zz does not exist, so reading its Number fails, i := 99
    // is skipped and no message appears. The tool takes 7 by position and Label by name, and its
    // input b ends the text "n7b".
    const QString source = QStringLiteral(R"(PROGRAM Ukazka;
(* Sums the numbers of Model\Tri's children through a procedure, runs a
   tool with a positional and a named argument *)
PROCEDURE Pricti(p: TELEMENT; VAR celkem: INTEGER);
BEGIN
  celkem := celkem + p.Number;
END;
FUNCTION Dvakrat(a: INTEGER): INTEGER;
BEGIN
  RESULT := a * 2;
END;
BEGIN
  soucet: INTEGER := 0;
  tri: TELEMENT;
  i: INTEGER;
  tri := WORLD.ObjectModel\Model\Tri;
  FOR i := 0 TO 2 DO Pricti(tri[i], soucet);
  dvojnasobek: INTEGER := Dvakrat(soucet);
  CASE dvojnasobek OF 12: druh: STRING := 'dvanact' ELSE druh := 'jine';
  TRY
    i := tri\zz.Number;
    i := 99;
  END;
  znak: CHAR := 'x';
  IF dvojnasobek > 10 THEN tri\a.Label := 'velky' + znak ELSE tri\a.Label := 'maly';
  vystup: STRING := tri\b.NxlTestTool(7, Label: 'n').AsString;
END.)");
    EXPECT_EQ(Outcome(source), "6,Tri,2,12,dvanact,x,n7b");
    // Element 0 of Tri is the child a. Its label joins the STRING 'velky' with the CHAR 'x'.
    EXPECT_EQ(static_cast<TTestElement *>(mTri->GetElement(0))->Label(), u"velkyx"_qs);
}

} // namespace

namespace {

/// A program that declares `count` Integer variables on its second line.
QString Declaring(int count)
{
    QString text = QStringLiteral("PROGRAM p; BEGIN\n");
    // The length of the names matters for the column expected below: "v0: INTEGER; " has 13
    // characters, and from v10 on a declaration has 14.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("v%1: INTEGER; ").arg(i);
    return text + QStringLiteral("\nEND.");
}

TEST_F(NxlProgramCompilerTest, StatementsCompileToTheirLines)
{
    Check({
        {"PROGRAM p; BEGIN END.", ""},
        {"program p; begin end. (* comment after the point *)", ""},
        {"PROGRAM p; BEGIN a: INTEGER; BEGIN a := 1; END; END.", "1"},
        {"PROGRAM p; BEGIN a: INTEGER; BEGIN a: INTEGER := 2; END; a := a + 5; END.", "5"},
        {"PROGRAM p; BEGIN a, b: INTEGER; REPEAT a := a + 1; b := b + a; UNTIL a >= 3; END.", "3,6"},
        {"PROGRAM p; BEGIN a: INTEGER; WHILE a < 4 DO a := a + 2; END.", "4"},
        {"PROGRAM p; BEGIN c: CHAR; s: STRING; FOR c := 'a' TO 'c' DO s := s + c; END.", "c,abc"},
        {"PROGRAM p; BEGIN i, k: INTEGER; FOR i := 3 DOWNTO 1 DO k := k * 10 + i; END.", "1,321"},
        {"PROGRAM p; BEGIN n, a: INTEGER; n := 2; CASE n OF 1: a := 1 2: a := 2 END; END.", "2,2"},
        {"PROGRAM p; BEGIN f: FLOAT := 2.5; a: INTEGER; CASE f OF 2.5: a := 1 ELSE a := 9; END.", "2.5,1"},
        {"PROGRAM p; BEGIN a: INTEGER; IF a = 0 THEN a := 1 ELSE a := 2; END.", "1"},
        {"PROGRAM p; BEGIN a: INTEGER := -2 + 3; END.", "1"},
        {"PROGRAM p; BEGIN a: INTEGER; TRY a := 1; IF ACTIVEELEMENT\\x.Flag THEN a := 2; a := 3; END; END.", "1"},
        {"PROGRAM p; FUNCTION F(A: INTEGER; VAR B: FLOAT): INTEGER; BEGIN B := B + A; RESULT := A * 2; END;\n"
         "BEGIN x: FLOAT := 1.5; y: INTEGER := F(3, x); END.",
         "4.5,6"},
        {"PROGRAM p; FUNCTION Fact(n: INTEGER): INTEGER; BEGIN IF n <= 1 THEN RESULT := 1 ELSE RESULT := n * Fact(n - 1); END;\n"
         "BEGIN r: INTEGER := Fact(6); END.",
         "720"},
        {"PROGRAM p; PROCEDURE P(); BEGIN END; PROCEDURE Q; BEGIN END; BEGIN P(); Q(); END.", ""},
        {"PROGRAM p; FUNCTION F: INTEGER; BEGIN RESULT := 4; END; BEGIN F(); END.", ""},
        {"PROGRAM p; BEGIN a: INTEGER; IF ACTIVEELEMENT.Flag THEN a := 1;\nEND.",
         "0 | Špatné jméno property\ntest.nxl, řádek 0, sloupec 30"},
    });
}

// Pairs of rows show how strict the grammar is about semicolons: one is required before the END of
// a block, but a simple IF without ELSE needs it too, and between CASE branches it is an error.
TEST_F(NxlProgramCompilerTest, CompileErrorsNameTheirLineAndColumn)
{
    // Lines count from 0 and columns from 1, so the 2 in "BEGIN 2 * 3" is at 0:18. The column is
    // not in every row the start of the wrong word: "PROGRAM 5;" reports 8, the space before the
    // 5. A source that ends where more text must follow can report the line after the last, 1:1,
    // while a missing point after END gives 0:21, right behind the word. A tab is no white space
    // to the compiler, and no space may stand between END and its point.
    Check({
        {"", "error 1 'Očekávám PROGRAM' 1:1"},
        {"BEGIN END.", "error 1 'Očekávám PROGRAM' 0:6"},
        {"PROGRAM 5;", "error 1 'Očekávám jméno programu' 0:8"},
        {"PROGRAM p BEGIN END.", "error 1 'Očekávám ;' 0:11"},
        {"PROGRAM p; BEGIN a: INTEGER; BEGIN a := 1 END; END.", "error 1 'Očekávám ;' 0:43"},
        {"PROGRAM p; BEGIN a: INTEGER; IF a = 1 THEN a := 2 END.", "error 1 'Očekávám ELSE' 0:51"},
        {"PROGRAM p; BEGIN a: INTEGER; IF a THEN a := 2; END.", "error 1 'Očekávám logický výraz' 0:35"},
        {"PROGRAM p; BEGIN END .", "error 1 'Očekávám .' 0:21"},
        {"PROGRAM p; BEGIN END. x", "error 1 'Očekávám konec souboru' 0:23"},
        {"PROGRAM p; BEGIN END", "error 1 'Očekávám .' 0:21"},
        {"PROGRAM p; BEGIN a: INTEGER;", "error 17 'Neočekávaný konec souboru' 1:1"},
        {"PROGRAM p; BEGIN f: FLOAT; FOR f := 1 TO 2 DO ; END.", "error 6 'Není ordinální typ' 0:32"},
        {"PROGRAM p; BEGIN i: INTEGER; FOR i := 'a' TO 2 DO ; END.", "error 8 'Typová neshoda' 0:43"},
        {"PROGRAM p; BEGIN i, j: INTEGER := 0; END.", "error 1 'Očekávám ;' 0:32"},
        {"PROGRAM p; BEGIN a: INTEGER; a: FLOAT; END.", "error 11 'Proměnná již existuje' 0:30"},
        {"PROGRAM p; BEGIN a: Neznama; END.", "error 10 'Neznámý typ' 0:21"},
        {"PROGRAM p; BEGIN a: 5; END.", "error 3 'Chyba v syntaxi' 0:21"},
        {"PROGRAM p; BEGIN s: STRING := 5; END.", "error 8 'Typová neshoda' 0:30"},
        {"PROGRAM p; BEGIN 2 * 3; END.", "error 3 'Chyba v syntaxi' 0:18"},
        {"PROGRAM p; BEGIN a: INTEGER; a + 1; END.", "error 1 'Očekávám :=' 0:32"},
        {"PROGRAM p; BEGIN a: BOOLEAN; CASE ACTIVEELEMENT OF TRUE: a := TRUE END; END.", "error 7 'Nepovolený typ' 0:49"},
        {"PROGRAM p; BEGIN a: INTEGER; CASE a OF 1: a := 1; 2: a := 2 END; END.", "error 1 'Očekávám konstantu' 0:49"},
        {"PROGRAM p; PROCEDURE P; BEGIN END; PROCEDURE P; BEGIN END; BEGIN END.", "error 21 'Identifikátor byl již použit' 0:47"},
        {"PROGRAM p; FUNCTION F(Result: INTEGER): INTEGER; BEGIN END; BEGIN END.", "error 21 'Identifikátor byl již použit' 0:23"},
        {"PROGRAM p; PROCEDURE P(a, a: INTEGER); BEGIN END; BEGIN END.", "error 21 'Identifikátor byl již použit' 0:27"},
        {"PROGRAM p; PROCEDURE P(a: Neznama); BEGIN END; BEGIN END.", "error 10 'Neznámý typ' 0:27"},
        {"PROGRAM p; PROCEDURE Vnejsi; PROCEDURE Vnitrni; BEGIN END; BEGIN Vnitrni(); END;\nBEGIN Vnitrni(); END.",
         "error 13 'Neznámý nástroj' 1:7"},
        {"PROGRAM p; BEGIN\ta: INTEGER; END.", "error 3 'Chyba v syntaxi' 0:17"},
        {"PROGRAM p; {$OWNERDIVIDER \\} BEGIN END.", "error 19 'Kolize mezi NameDivider a OwnerDivider' 0:27"},
        {"PROGRAM p; BEGIN a: INTEGER := 2147483648; END.", "error 0 'Číslo 2147483648 je mimo rozsah celých čísel' 0:32"},
    });
    // The 51st variable of a block; the program's block holds the three predefined ones.
    EXPECT_EQ(Outcome(Declaring(47)), QStringList(47, QStringLiteral("0")).join(u',').toStdString());
    // At the ":" after v47, the 48th name: ten declarations of 13 characters, 37 of 14, then "v47".
    EXPECT_EQ(Outcome(Declaring(48)), "error 5 'Příliš mnoho proměnných' 1:652");
}

} // namespace

namespace {

/// The compile error's code for `source`; -1 when it compiles.
int CompileErrorOf(const QString &source)
{
    TProgramCompiler compiler;
    compiler.SetSourceLines(source.split(u'\n'));
    try {
        // The tree is freed at once and not run, so random text that happened to compile would
        // have no effect on the world.
        const std::unique_ptr<TElement> program(compiler.CompileTree());
    } catch (const TLangError &error) {
        return error.Number();
    }
    // -1 lies outside the range of codes, so a source that compiles cannot be taken for one that
    // fails with error 0.
    return -1;
}

// Input of any depth has to end in an ordinary compile error and not use up the call stack of the
// recursive compiler.
TEST_F(NxlProgramCompilerTest, DeepNestingAndRandomTextEndInACompileError)
{
    const int depth = 3000;
    // The parentheses are balanced and would be valid at a small depth, so the syntax error 3
    // comes from the nesting alone.
    const QString parentheses = QStringLiteral("PROGRAM p; BEGIN a: INTEGER := %1 1 %2; END.")
                                    .arg(QString(depth, u'('), QString(depth, u')'));
    EXPECT_EQ(CompileErrorOf(parentheses), 3);
    QString blocks = QStringLiteral("PROGRAM p; BEGIN ");
    for (int i = 0; i < depth; ++i)
        blocks += QStringLiteral("BEGIN ");
    // The blocks are never closed, yet the code is 3 and not 17 for an unexpected end of file: the
    // depth stops the compiler before it reaches the end.
    EXPECT_EQ(CompileErrorOf(blocks), 3);
    // A chain of NOT opens no bracket or block but nests just as deep, so it needs the limit as
    // well.
    EXPECT_EQ(CompileErrorOf(QStringLiteral("PROGRAM p; BEGIN a: BOOLEAN := ") + QStringList(depth, QStringLiteral("NOT")).join(u' ')
                             + QStringLiteral(" TRUE; END.")),
              3);

    // Besides ordinary words the list has openers without their ends, such as "{" and "(*", and a
    // directive that changes a divider in the middle of the text.
    const QStringList vocabulary = {
        "PROGRAM", "p", ";", "BEGIN", "END", ".", "IF", "THEN", "ELSE", "WHILE", "DO", "FOR", ":=", "TO", "(", ")",
        "[", "]", "\\", "\\\\", "'a'", "\"text\"", "1", "2.5", "x", ":", "INTEGER", "PROCEDURE", "FUNCTION",
        "CASE", "OF", "REPEAT", "UNTIL", "TRY", "VAR", ",", "+", "-", "*", "/", "<", ">=", "NOT", "AND", "{", "}",
        "(*", "*)", "//", "\n", "{$ELEMENTDIVIDER #}", "#", "NIL", "e", "."};
    // A fixed seed repeats the same texts on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261218);
    // Both bounds are inclusive, hence size() - 1.
    std::uniform_int_distribution<qsizetype> pick(0, vocabulary.size() - 1);
    for (int run = 0; run < 20; ++run) {
        QString text = QStringLiteral("PROGRAM p; BEGIN ");
        for (int i = 0; i < 5000; ++i)
            text += vocabulary[pick(random)] + u' ';
        const int code = CompileErrorOf(text);
        // The lower bound also rejects -1, so none of the twenty texts may compile. 21 is the
        // highest code in the table of errors above; a new code beyond it needs a wider range
        // here.
        EXPECT_TRUE(code >= 0 && code <= 21) << code;
    }
}

} // namespace
