#include "ScriptTestSupport.h"

#include "framework/elements/E_type.h"

// Statements and paths: what a line outputs and what an assignment sets.

namespace {

class Paths : public ScriptTest
{
protected:
    /// The output of the lines, run in one interpreter, joined by "\n".
    QString Output(const QString &script) const { return Run(script)->Vystup().join(u'\n'); }
    [[nodiscard]] QString Handle(const QString &path) const { return QString::number(ElementHandle(Child(path))); }
};

TEST_F(Paths, StatementsOutputTheirValues)
{
    auto *a = static_cast<TTestElement *>(Child(QStringLiteral("Tri.a")));
    a->SetLabel(QStringLiteral("štítek"));
    struct Case
    {
        QString line;
        QString output;
    };
    const Case cases[] = {
        {QStringLiteral("Tri.a.Number"), QStringLiteral("1")},
        {QStringLiteral("tri . A . Label"), QStringLiteral("štítek")},
        {QStringLiteral("Tri.ELEMENT.Name"), QStringLiteral("a\nb\nc")},
        {QStringLiteral("Tri.ELEMENT.Name|Number"), QStringLiteral("a 1\nb 2\nc 3")},
        {QStringLiteral("Tri.ELEMENT.Name|ID"), QStringLiteral("a -1\nb -1\nc -1")},
        // An empty property of an entity without such a child reads as "0";
        // "$" reads the property plainly.
        {QStringLiteral("Tri.b.Label"), QStringLiteral("0")},
        {QStringLiteral("Tri.b.$Label"), QString()},
        {QStringLiteral("Tri.Label"), QStringLiteral("0")},
        // A child by name through an empty property gives its handle.
        {QStringLiteral("Tri"), Handle(QStringLiteral("Tri"))},
        {QStringLiteral("\"  doslovně \""), QStringLiteral("  doslovně ")},
        {QStringLiteral("' ořezáno '"), QStringLiteral("ořezáno")},
        {QStringLiteral("{Tri.a.Number + 41}"), QStringLiteral("42")},
        {QStringLiteral("{1 +}"), QStringLiteral("0")},
        {QStringLiteral("{"), QStringLiteral("0")},
        {QStringLiteral("WORLD.ObjectModel.Model.Retezec.AsString"), QStringLiteral("text")},
        {QStringLiteral("SELF.FileName"), QStringLiteral("test.nxl")},
        {QStringLiteral("Tri.FINDELEMENTBYNAME(b).Number"), QStringLiteral("2")},
        {QStringLiteral("Tri.FINDELEMENTBYCLASS(TTestElement).Name"), QStringLiteral("a")},
        {QStringLiteral("x:INTEGER"), QStringLiteral("0")},
        {QStringLiteral("VAR"), QString()},
        // Class names take a "T" in front only when they do not start with one.
        {QStringLiteral("TTestSoucet('2', '3')"), QStringLiteral("5")},
        {QStringLiteral("CommandLine()"), QString()},
        // Statement errors go on with the next line; with ByDDE they are output lines.
        {QStringLiteral("ACTIVEELEMENT"), QStringLiteral("ERROR 3: Chyba .. nastavení aktivního elementu: ACTIVEELEMENT")},
        {QStringLiteral("ACTIVEELEMENT = Tri.ELEMENT.Name"),
         QStringLiteral("a\nb\nc\nERROR 4: Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo ELEMENT "
                        "nahraďte názvem property): ACTIVEELEMENT = Tri.ELEMENT.Name")},
        {QStringLiteral("ACTIVEELEMENT = Nic"), QStringLiteral("0\nERROR 5: Chyba .. Nemohu nalézt objekt Nic")},
        {QStringLiteral("Retezec.ELEMENT.Name = 'x'"),
         QStringLiteral("x\nERROR 7: Chyba .. Základ seznamu na levé straně není entita (nebo je objekt poškozen) : "
                        "Retezec.ELEMENT.Name = 'x'")},
        {QStringLiteral("i:INTEGER = WORLD"), QStringLiteral("ERROR 8: Proměnná na levé straně není element: i:INTEGER = WORLD")},
        {QStringLiteral("'doslovně' = 'x'"),
         QStringLiteral("x\nERROR 9: Chyba .. Chybný objekt nebo properta na levé straně výrazu : 'doslovně' = 'x'")},
        // Raised errors end the run with code 2.
        {QStringLiteral("Retezec.FREEALL()"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Retezec.FREEALL()\"\r\r\nChyba: Objekt na pozici 16 "
                        "není Entita")},
        {QStringLiteral("Retezec.DOIT()"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Retezec.DOIT()\"\r\r\nChyba: Objekt na pozici 13 "
                        "není Tool")},
        {QStringLiteral("Tri.CREATETOOL(TTool, t)"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.CREATETOOL(TTool, t)\"\r\r\nChyba: Objekt na "
                        "pozici 15 není Technology")},
        {QStringLiteral("Tri.FINDELEMENTBYCLASS(TestElement)"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.FINDELEMENTBYCLASS(TestElement)\"\r\r\nChyba: "
                        "Nexor nenašel třídu TestElement")},
        {QStringLiteral("Tri.FINDELEMENTBYCLASS(Nic)"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.FINDELEMENTBYCLASS(Nic)\"\r\r\nChyba: Nexor "
                        "nenašel třídu TNic")},
        {QStringLiteral("Tri.nic()"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.nic()\"\r\r\nChyba: chybná funkce: NIC")},
        {QStringLiteral("Tri.FINDELEMENTBYNAME(a"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.FINDELEMENTBYNAME(a\"\r\r\nChyba: Syntaktická "
                        "chyba - na pozici 24 očekávám \")\"")},
        {QStringLiteral("Tri.FINDELEMENTBYNAME(a)'x'"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.FINDELEMENTBYNAME(a)'x'\"\r\r\nChyba: "
                        "Syntaktická chyba - na pozici 25 očekávám \".\"")},
        {QStringLiteral("x:CISLO"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"x:CISLO\"\r\r\nChyba: Chybná definice proměnné- "
                        "Neznámý typ: CISLO")},
        {QStringLiteral("Tri.Nic.Name"),
         QStringLiteral("ERROR 2: Soubor test.nxl, řádek.č.1:\r\n\"Tri.Nic.Name\"\r\r\nChyba: Nemohu nalézt element Nic")},
    };
    for (const Case &c : cases) {
        const auto interpreter = Interpreter(QString());
        interpreter->SetLine(c.line);
        interpreter->Execute();
        EXPECT_EQ(interpreter->Vystup().join(u'\n'), c.output) << c.line.toStdString();
    }
}

TEST_F(Paths, AssignmentsSetPropertiesVariablesAndTheActiveElement)
{
    const auto interpreter = Run(QStringLiteral("Tri.ELEMENT.Label = 'L'\n"
                                                "Tri.b.Number = {40 + 2}\n"
                                                "Tri.c.Link = Tri\n"
                                                "Tri.a.Link = Tri.c.Link\n"
                                                "s:STRING = Tri.b.Number\n"
                                                "e:TElement = Tri.c\n"
                                                "f:TElement = e\n"
                                                "d:STRING = 'první'\n"
                                                "d:STRING\n"
                                                "ACTIVEELEMENT = Tri\n"
                                                "a.Number = {7}\n"
                                                "ACTIVEELEMENT = f\n"
                                                "Name"));
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("c")});
    EXPECT_EQ(interpreter->AktivniPrvek(), Child(QStringLiteral("Tri.c")));
    for (const char *name : {"a", "b", "c"})
        EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.") + QLatin1String(name)))->Label(),
                  QStringLiteral("L"));
    EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.a")))->Number(), 7);
    EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.b")))->Number(), 42);
    EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.c")))->Link(), Child(QStringLiteral("Tri")));
    EXPECT_EQ(static_cast<TTestElement *>(Child(QStringLiteral("Tri.a")))->Link(), Child(QStringLiteral("Tri")));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("S")), QStringLiteral("42"));
    EXPECT_EQ(Variable(*interpreter, QStringLiteral("D")), QStringLiteral("první"));
    auto *f = static_cast<TTypeElement *>(interpreter->Vars()->FindElementByName(QStringLiteral("F")));
    EXPECT_EQ(f->GetAsPointer(), Child(QStringLiteral("Tri.c")));
    EXPECT_EQ(f->ClassName(), QStringLiteral("TElementVar"));
}

TEST_F(Paths, HandlesOfFreedElementsGiveNoElement)
{
    // CREATE makes an element nobody holds until the script frees or stores it.
    const auto interpreter = Run(QStringLiteral("e:TElement = CREATE(StringElement, novy)\n"
                                                "h:STRING = {E}\n"
                                                "e.AsString = 'hodnota'\n"
                                                "e.AsString\n"));
    EXPECT_EQ(interpreter->Vystup(), QStringList{QStringLiteral("hodnota")});
    const QString handle = Variable(*interpreter, QStringLiteral("H"));
    TElement *created = ElementFromHandle(handle.toLongLong());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), QStringLiteral("novy"));

    interpreter->Radky() = QStringList{QStringLiteral("e.FREE()"), QStringLiteral("FOR x IN h"), QStringLiteral("END")};
    interpreter->Execute();
    EXPECT_EQ(ElementFromHandle(handle.toLongLong()), nullptr);
    EXPECT_TRUE(interpreter->Vystup().join(u'\n').contains(QStringLiteral("není entita"))) << interpreter->Vystup().join(u'\n').toStdString();
}

TEST_F(Paths, FreeingTheWorldOrTheRunningInterpreterIsRefused)
{
    for (const char *line : {"WORLD.FREE()", "SELF.FREE()", "WORLD.FREEALL()", "SELF.Vars.FREE()"}) {
        const auto interpreter = Interpreter(QString());
        interpreter->SetLine(QString::fromLatin1(line));
        interpreter->Execute();
        const QString output = interpreter->Vystup().join(u'\n');
        if (QByteArray(line) == "SELF.Vars.FREE()")
            EXPECT_EQ(output, QString()) << line; // the variables may go; new ones come on first use
        else
            EXPECT_TRUE(output.contains(QStringLiteral("nelze uvolnit"))) << line << output.toStdString();
    }
    EXPECT_NE(Child(QStringLiteral("Tri")), nullptr);
}

} // namespace
