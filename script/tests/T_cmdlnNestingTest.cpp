#include "ScriptTestSupport.h"

#include <QDir>

// Endless recursion through script functions, script files and interpreters
// run as tools ends in one run error instead of overflowing the stack.

namespace {

class Nesting : public ScriptTest
{
protected:
    /// The one run error of a chain of runs that went too deep: reported by
    /// the run that started it, at its line.
    static QString DepthError(int line, const QString &text)
    {
        return QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.%1:\r\n\"%2\"\r\r\nChyba: %3")
            .arg(line)
            .arg(text, DepthMessage());
    }
    static QString DepthMessage() { return QStringLiteral("Příliš hluboké vnoření volání funkcí a skriptů"); }
};

struct Case
{
    /// The script; %1 is the path of the file "self.nxl", which holds `file`.
    const char16_t *script;
    const char16_t *file;
    /// The 1-based line of the script that started the endless chain.
    int line;
    const char16_t *lineText;
    /// What the script appended to Log.
    const char16_t *log = u"";
};

TEST_F(Nesting, EndlessRecursionEndsInOneRunError)
{
    const Case cases[] = {
        // A function that calls itself, once or twice at every depth.
        {u"FUNCTION f()\nf()\nEND\nLog.NextValue = 'před'\nf()\nLog.NextValue = 'po'", u"", 5, u"f()", u"před"},
        {u"FUNCTION f()\nf()\nf()\nEND\nx:STRING = f()", u"", 5, u"x:STRING = f()"},
        // Two functions that call each other, on an element.
        {u"FUNCTION f()\ng()\nEND\nFUNCTION g()\nf()\nEND\nTri.f()", u"", 7, u"Tri.f()"},
        // Script files that start themselves.
        {u"INCLUDE('%1')", u"INCLUDE('%1')", 1, u"INCLUDE('%1')"},
        {u"CALL(%1)", u"CALL(%1)", 1, u"CALL(%1)"},
        {u"CommandLine('%1')", u"CommandLine('%1')", 1, u"CommandLine('%1')"},
        // A function that includes a file that calls the function.
        {u"FUNCTION f()\nINCLUDE('%1')\nEND\nf()", u"f()", 4, u"f()"},
    };
    const QString self = QDir(mFolder.path()).filePath(QStringLiteral("self.nxl"));
    const auto withSelf = [&self](const char16_t *text) { return QString::fromUtf16(text).replace(QStringLiteral("%1"), self); };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.script).toStdString());
        WriteScript(mFolder.path(), QStringLiteral("self.nxl"), withSelf(c.file));
        static_cast<TEntity *>(Child(QStringLiteral("Log")))->FreeAll();
        const auto interpreter = Run(withSelf(c.script));
        const QStringList output = interpreter->Vystup();
        ASSERT_FALSE(output.isEmpty());
        EXPECT_TRUE(output.last().startsWith(DepthError(c.line, withSelf(c.lineText))))
            << output.last().toStdString();
        EXPECT_EQ(output.filter(QStringLiteral("ERROR")).size(), 1) << output.join(u'\n').toStdString();
        // The run ends at the line; the functions are back at rest.
        EXPECT_EQ(Log(), QString::fromUtf16(c.log));
        for (int i = 0; i < interpreter->Functions()->GetCount(); ++i) {
            auto *function = static_cast<TCommandLine *>(interpreter->Functions()->GetElement(i));
            EXPECT_EQ(function->Iteration(), -1);
            EXPECT_EQ(function->IterationCopies()->GetCount(), 0);
        }
    }
}

TEST_F(Nesting, ARestrictedScriptFileThatIncludesItselfGivesOneMessage)
{
    // As the cursor rules of a management set run at start-up.
    const QString self = QDir(mFolder.path()).filePath(QStringLiteral("PohKurz.NXL"));
    WriteScript(mFolder.path(), QStringLiteral("PohKurz.NXL"), QStringLiteral("Log.NextValue = 'a'\nINCLUDE('%1')").arg(self));
    TCommandLine interpreter;
    interpreter.Restrict({mFolder.path()});
    interpreter.NastavAktivniPrvek(mModel);
    interpreter.SetFileName(self);
    interpreter.Execute();
    const QStringList messages = mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("Soubor %1, řádek.č.2:\r\n\"INCLUDE('%1')\"\r\r\nChyba: %2")
                                              .arg(self, DepthMessage())))
        << messages.at(0).toStdString();
    // The interpreter can run again.
    interpreter.SetFileName(QString());
    interpreter.SetLine(QStringLiteral("Log.NextValue = 'znovu'"));
    interpreter.Execute();
    EXPECT_TRUE(Log().endsWith(QStringLiteral("|a|znovu")));
}

TEST_F(Nesting, DeepButFiniteRecursionStillRuns)
{
    const auto interpreter = Run(QStringLiteral("FUNCTION dolu(n:INTEGER)\n"
                                                "IF N > 0 THEN\n"
                                                "m:INTEGER = {N - 1}\n"
                                                "dolu(m)\n"
                                                "END\n"
                                                "'dole'\n"
                                                "END\n"
                                                "x:STRING = dolu('100')"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("X")), QStringLiteral("dole"));
    EXPECT_TRUE(interpreter->Vystup().filter(QStringLiteral("ERROR")).isEmpty()) << interpreter->Vystup().join(u'\n').toStdString();
}

} // namespace
