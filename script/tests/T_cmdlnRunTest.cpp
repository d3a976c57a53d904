#include "ScriptTestSupport.h"

#include "framework/elements/E_type.h"
#include "script/T_cmdlnFlow.h"

#include <QCoreApplication>

// Runs, control words, variables and script functions.

namespace {

class Runs : public ScriptTest
{
protected:
    void ClearLog() const { static_cast<TEntity *>(Child(QStringLiteral("Log")))->FreeAll(); }
};

struct Case
{
    const char16_t *script;
    /// What the script appended to Log, joined by "|".
    const char16_t *log;
    /// The output of the last statement (errors as "ERROR <code>: ..."), joined by "\n".
    const char16_t *output = u"";
};

TEST_F(Runs, ScriptsGiveTheirLogAndOutput)
{
    const Case cases[] = {
        // Comments: "//" to the end of a line, ";" lines, "*" blocks with their markers.
        {u"// komentář\nLog.NextValue = 'a' // konec\n; poznámka\n*\nLog.NextValue = 'skryto'\n* konec\n"
         u"Log.NextValue = 'b'",
         u"a|b", u"b"},
        // IF / ELSE, nested, with text after THEN not run.
        {u"IF 1 = 1 THEN Log.NextValue = 'nikdy'\nLog.NextValue = 'ano'\nELSE\nLog.NextValue = 'ne'\nEND\n"
         u"IF 1 = 2 THEN\nIF 1 = 1 THEN\nLog.NextValue = 'vnitřní'\nEND\nELSE\nLog.NextValue = 'jinak'\nEND",
         u"ano|jinak", u"jinak"},
        // FOR IN walks the children in order; an empty entity runs nothing. Lines may be indented.
        {u"FOR x IN Tri\n\tLog.NextValue = x.Name\nEND\nFOR x IN Prazdna\n  Log.NextValue = 'nic'\nEND", u"a|b|c",
         u"c"},
        // FOR OUT walks the owners.
        {u"FOR o OUT Vlastnik1.Spolecny\nLog.NextValue = o.Name\nEND", u"Vlastnik1|Vlastnik2", u"Vlastnik2"},
        // FOR over a variable that holds an element.
        {u"t:TOwnerEntity\nACTIVEELEMENT = Tri\nt = ACTIVEELEMENT\nACTIVEELEMENT = WORLD.ObjectModel.Model\n"
         u"FOR x IN t\nLog.NextValue = x.Number\nEND",
         u"1|2|3", u"3"},
        // BREAK in an IF in a WHILE leaves the loop at its END; CONTINUE goes on with it.
        {u"i:INTEGER = {0}\nWHILE I < 10\ni = {I + 1}\nIF I = 3 THEN\nBREAK\nEND\nLog.NextValue = i\nEND\n"
         u"Log.NextValue = 'konec'",
         u"1|2|konec", u"konec"},
        {u"i:INTEGER = {0}\nWHILE I < 4\ni = {I + 1}\nIF I = 2 THEN\nCONTINUE\nEND\nLog.NextValue = i\nEND", u"1|3|4",
         u"4"},
        {u"FOR x IN Tri\nIF x.Number = 2 THEN\nBREAK\nEND\nLog.NextValue = x.Name\nEND", u"a", u"a"},
        {u"FOR x IN Tri\nIF x.Number = 2 THEN\nCONTINUE\nEND\nLog.NextValue = x.Name\nEND", u"a|c", u"c"},
        // REPEAT ... UNTIL runs at least once; a false WHILE never.
        {u"i:INTEGER = {5}\nREPEAT\nLog.NextValue = i\ni = {I + 1}\nUNTIL I > 5\nWHILE I < 0\nLog.NextValue = 'nikdy'\nEND",
         u"5", u"6"},
        // EXIT ends the run after its line.
        {u"Log.NextValue = 'před'\nEXIT\nLog.NextValue = 'po'", u"před", u"před"},
        // Control-word errors stop the run: code 0 and the location (file, 0-based line, line).
        // (control words leave the output of the statement before them)
        {u"Log.NextValue = 'a'\nIF x\nLog.NextValue = 'b'", u"a",
         u"a\nERROR 0: Chyba Syntaxe, chybí THEN\r\ntest.nxl ř.č.1\r\nIF x"},
        {u"END\nLog.NextValue = 'b'", u"", u"ERROR 0: Chyba Syntaxe, chybí [IF,FOR,WHILE,Function] \r\ntest.nxl ř.č.0\r\nEND"},
        {u"ELSE", u"", u"ERROR 0: Chyba Syntaxe, chybí IF\r\ntest.nxl ř.č.0\r\nELSE"},
        {u"UNTIL 1 = 1", u"", u"ERROR 0: Chyba Syntaxe, chybí REPEAT \r\ntest.nxl ř.č.0\r\nUNTIL 1 = 1"},
        {u"IF 1 = 1 THEN\nBREAK\nLog.NextValue = 'b'\nEND", u"",
         u"ERROR 0: Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] \r\ntest.nxl ř.č.1\r\nBREAK"},
        {u"FOR\nEND", u"", u"ERROR 0: Cyklus FOR, chybí proměnná\r\ntest.nxl ř.č.0\r\nFOR"},
        {u"FOR x Tri\nEND", u"", u"ERROR 0: Cyklus FOR, chybí IN|OUT\r\ntest.nxl ř.č.0\r\nFOR x Tri"},
        {u"FOR x IN Retezec\nLog.NextValue = 'nic'\nEND", u"",
         u"ERROR 0: Cyklus FOR,\"Retezec\" není entita \r\ntest.nxl ř.č.0\r\nFOR x IN Retezec"},
        {u"FOR x IN '999999'\nEND", u"", u"ERROR 0: Cyklus FOR,\"'999999'\" není entita \r\ntest.nxl ř.č.0\r\nFOR x IN '999999'"},
        {u"FOR x OUT Nic\nEND", u"", u"ERROR 0: Cyklus FOR,\"Nic\" not Assigned \r\ntest.nxl ř.č.0\r\nFOR x OUT Nic"},
        {u"n:INTEGER\nFOR n IN Tri\nEND", u"",
         u"0\nERROR 0: Cyklus FOR, redeklarace proměnné \"n\" jiného typu [integer] \r\ntest.nxl ř.č.1\r\nFOR n IN Tri"},
        {u"FUNCTION f()\nEND\nFUNCTION F()\nEND", u"", u"ERROR 0: Duplikované jméno funkce \r\ntest.nxl ř.č.2\r\nFUNCTION F()"},
        {u"FUNCTION f\nEND", u"", u"ERROR 0: Function Závorky - Chybí nebo špatné pořadí \r\ntest.nxl ř.č.0\r\nFUNCTION f"},
        {u"FUNCTION f(a:CISLO)\nEND", u"",
         u"ERROR 0: Proměnná - neznámý typ: CISLO \r\ntest.nxl ř.č.0\r\nFUNCTION f(a:CISLO)"},
        {u"FUNCTION f(a:INTEGER; a:STRING)\nEND", u"", u"ERROR 0: Proměnná - redeklarace jiného typu:  a:STRING"},
        // A failing statement ends the run with code 2, the file, the 1-based line and the line.
        {u"Log.NextValue = 'a'\nNic.Name\nLog.NextValue = 'b'", u"a",
         u"ERROR 2: Soubor test.nxl, řádek.č.2:\r\n\"Nic.Name\"\r\r\nChyba: Nemohu nalézt element Nic"},
    };
    for (const Case &c : cases) {
        ClearLog();
        const auto interpreter = Run(QString::fromUtf16(c.script));
        EXPECT_EQ(Log(), QString::fromUtf16(c.log)) << QString::fromUtf16(c.script).toStdString();
        EXPECT_EQ(interpreter->Vystup().join(u'\n'), QString::fromUtf16(c.output))
            << QString::fromUtf16(c.script).toStdString();
    }
}

TEST_F(Runs, ErrorsWithoutByDDEGoToMessages)
{
    const auto interpreter = Interpreter(QStringLiteral("IF x\nLog.NextValue = 'b'"));
    interpreter->SetByDDE(false);
    interpreter->Execute();
    EXPECT_TRUE(interpreter->Vystup().isEmpty());
    EXPECT_EQ(mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message}),
              QStringList{QStringLiteral("Chyba Syntaxe, chybí THEN\r\ntest.nxl ř.č.0\r\nIF x")});
    EXPECT_EQ(Log(), QString());
}

TEST_F(Runs, RecursiveFunctionsGetFreshParametersAtEachDepth)
{
    const auto interpreter = Run(QStringLiteral("FUNCTION fact(n:INTEGER)\n"
                                                "IF N < 2 THEN\n"
                                                "'1'\n"
                                                "ELSE\n"
                                                "m:INTEGER = {N - 1}\n"
                                                "r:INTEGER = fact(m)\n"
                                                "{N * R}\n"
                                                "END\n"
                                                "END\n"
                                                "vysledek:STRING = fact('5')\n"
                                                "FUNCTION sedm()\n"
                                                "'7'\n"
                                                "END\n"
                                                "s:STRING = sedm()"));
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("7")});
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("vysledek")), QStringLiteral("120"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("s")), QStringLiteral("7"));
    auto *fact = static_cast<TCommandLine *>(interpreter->Functions()->FindElementByName(QStringLiteral("FACT")));
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->Iteration(), -1);
    EXPECT_EQ(fact->IterationCopies()->GetCount(), 0);
    // The parameter stays a local of the function; the function's lines are
    // those between its FUNCTION and END lines.
    EXPECT_EQ(interpreter->Vars()->FindElementByName(QStringLiteral("N")), nullptr);
    EXPECT_EQ(fact->Radky().size(), 7);
    EXPECT_EQ(fact->Radky().last(), QStringLiteral("END"));
}

TEST_F(Runs, FunctionsCollectNestedBlocksAndRunOnTheirInput)
{
    const auto interpreter = Run(QStringLiteral("FUNCTION vypis(t:TOwnerEntity)\n"
                                                "FOR x IN t\n"
                                                "IF x.Number > 1 THEN\n"
                                                "Log.NextValue = x.Name\n"
                                                "END\n"
                                                "END\n"
                                                "END\n"
                                                "FUNCTION jmeno()\n"
                                                "Name\n"
                                                "END\n"
                                                "Log.NextValue = 'definováno'\n"
                                                "Log.NextValue = Tri.jmeno()\n"
                                                "vypis(Tri)"));
    // The element a function is called on is its active element; an
    // element argument travels as its handle.
    EXPECT_EQ(Log(), QStringLiteral("definováno|Tri|b|c"));
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("c")});
}

TEST_F(Runs, VariablesSurviveRunsAndTheBlockStackIsEmptiedAtEach)
{
    const auto interpreter = Run(QStringLiteral("x:INTEGER = {1}\nIF 1 = 1 THEN"));
    EXPECT_EQ(interpreter->FlowInfos()->GetCount(), 1);
    interpreter->Radky() = QStringList{QStringLiteral("x = {X + 1}")};
    interpreter->Execute();
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("X")), QStringLiteral("2"));
    EXPECT_EQ(interpreter->FlowInfos()->GetCount(), 0);
    // A single Line runs instead of the loaded lines, and stays for the next run.
    interpreter->SetLine(QStringLiteral("x"));
    interpreter->Execute();
    interpreter->Execute();
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("2")});
    EXPECT_EQ(interpreter->Line(), QStringLiteral("x"));
}

TEST_F(Runs, ScriptFilesAreReadInTheirCodePage)
{
    const QString path = WriteScript(mFolder.path(), QStringLiteral("Pravidla.NXL"),
                                     QStringLiteral("Log.NextValue = 'Žluťoučký kůň'\n"));
    TCommandLine interpreter;
    interpreter.NastavAktivniPrvek(mModel);
    interpreter.SetActualDirectory(mFolder.path());
    interpreter.SetFileName(QStringLiteral("pravidla.nxl"));
    interpreter.Execute();
    EXPECT_EQ(Log(), QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(interpreter.ActualDirectory(), mFolder.path() + u'/');

    interpreter.SetFileName(QStringLiteral("chybi.nxl"));
    interpreter.SetByDDE(true);
    interpreter.Execute();
    EXPECT_EQ(interpreter.Vystup(), QStringList{QStringLiteral("ERROR 1: Skriptový soubor %1/chybi.nxl nenalezen !")
                                                    .arg(mFolder.path())});
    (void)path;
}

TEST_F(Runs, SmartModeRunsOneLinePerMessageThenTellsTheMainTool)
{
    const auto interpreter = Interpreter(QStringLiteral("Log.NextValue = 'a'\n\nLog.NextValue = 'b'"));
    interpreter->SetSmartMode(true);
    interpreter->Execute();
    EXPECT_TRUE(interpreter->Busy());
    EXPECT_FALSE(interpreter->MayClose());
    EXPECT_EQ(Log(), QString());
    const auto finished = [this] {
        int count = 0;
        for (const TReceived &r : mMainTool->received)
            count += r.code == ToolMessage::SenderFinished ? 1 : 0;
        return count;
    };
    for (const char16_t *expected : {u"a", u"a|b", u"a|b"}) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        EXPECT_EQ(Log(), QString::fromUtf16(expected));
        EXPECT_EQ(finished(), 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(finished(), 1);
    EXPECT_FALSE(interpreter->Busy());
    // No further message: the run is over.
    DeliverPostedMessages();
    EXPECT_EQ(Log(), QStringLiteral("a|b"));
    EXPECT_EQ(finished(), 1);
}

TEST_F(Runs, BreakWorkStopsARun)
{
    // A tool run by the script sets the break request of the interpreter,
    // as a window event during the run would.
    const auto interpreter = Interpreter(QStringLiteral("Log.NextValue = 'a'\nSELF.BreakWork = 'TRUE'\nLog.NextValue = 'b'"));
    interpreter->Execute();
    EXPECT_EQ(Log(), QStringLiteral("a"));
    EXPECT_FALSE(interpreter->BreakWork());
}

TEST_F(Runs, ASecondStartWhileRunningIsRefused)
{
    const auto interpreter = Run(QStringLiteral("Log.NextValue = 'a'\nSELF.DOIT()"));
    EXPECT_EQ(Log(), QStringLiteral("a"));
    EXPECT_EQ(interpreter->Vystup(), (QStringList{QStringLiteral("ERROR 2: Skript test.nxl už běží."), QString()}));
    EXPECT_FALSE(interpreter->Busy());
}

} // namespace
