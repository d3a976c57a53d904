#pragma once

#include "framework/tests/TestElements.h"
#include "framework/tests/TestWorld.h"
#include "platform/text/tests/TextPrinting.h"
#include "script/T_cmdln.h"

#include <QTemporaryDir>

#include <memory>
#include <ostream>

// A world whose object model holds a small tree for scripts to walk:
//   Model: Tri (a, b, c: TTestElement, Number 1..3), Prazdna (empty),
//          Log (TStringListElement: scripts append with Log.NextValue),
//          Vlastnik1 and Vlastnik2 (both hold Spolecny), Retezec (a
//          TStringElement), Technologie (TTechnology).
// Scripts run with the model as their active element.

/// "2 + 3" as a tool with a text result: arguments A and B by position.
class TTestSoucet : public TResultTool
{
    NEXOR_CLASS(TTestSoucet)
public:
    TTestSoucet() = default;
    [[nodiscard]] const QString &A() const { return mA; }
    void SetA(const QString &value) { mA = value; }
    [[nodiscard]] const QString &B() const { return mB; }
    void SetB(const QString &value) { mB = value; }
    [[nodiscard]] QString GetArgumentName(int index) override;
    void Execute() override;

private:
    QString mA;
    QString mB;
};

class ScriptTest : public WorldTest
{
protected:
    ScriptTest();
    ~ScriptTest() override;

    /// A new interpreter over the lines of `script` (separated by "\n"),
    /// named "test.nxl", with the model as its active element and errors
    /// in its output.
    [[nodiscard]] std::unique_ptr<TCommandLine> Interpreter(const QString &script) const;
    /// Interpreter(script), run.
    std::unique_ptr<TCommandLine> Run(const QString &script) const;
    /// The lines scripts appended to Log, joined by "|".
    [[nodiscard]] QString Log() const;
    /// Writes a script file (Windows-1250) and gives its path.
    QString WriteScript(const QString &folder, const QString &name, const QString &script) const;
    /// The value of a global variable of the interpreter; "-" when it has none.
    [[nodiscard]] static QString Variable(TCommandLine &interpreter, const QString &name);
    [[nodiscard]] TElement *Child(const QString &path) const;

    TOwnerEntity *mModel = nullptr;
    QTemporaryDir mFolder;
};
