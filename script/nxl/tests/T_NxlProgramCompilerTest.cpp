#include "NxlTestSupport.h"

#include "script/nxl/T_NxlCompiler.h"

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
            mProgram.reset(static_cast<TNxlProgram *>(compiler.CompileTree()));
        } catch (const TLangError &error) {
            return QStringLiteral("error %1 '%2' %3:%4")
                .arg(error.Number())
                .arg(error.Message())
                .arg(error.Line())
                .arg(error.Column())
                .toStdString();
        }
        mProgram->SetScriptName(QStringLiteral("test.nxl"));
        const TFailure failure = Run();
        QString outcome = Globals();
        const QString messages = TakeMessages();
        if (!messages.isEmpty())
            outcome += QStringLiteral(" | ") + messages;
        if (failure.cls != TFailure::None)
            outcome += QStringLiteral(" | fails: ") + failure.message;
        return outcome.toStdString();
    }

    void Check(std::initializer_list<std::pair<const char *, const char *>> cases)
    {
        for (const auto &[source, outcome] : cases)
            EXPECT_EQ(Outcome(QString::fromUtf8(source)), std::string(outcome)) << source;
    }
};

TEST_F(NxlProgramCompilerTest, AWholeProgramCompilesAndRuns)
{
    const QString source = QStringLiteral(R"(PROGRAM Ukazka;
(* Sums the numbers of Model\Tri's children through a procedure *)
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
END.)");
    EXPECT_EQ(Outcome(source), "6,Tri,2,12,dvanact,x");
    EXPECT_EQ(static_cast<TTestElement *>(mTri->GetElement(0))->Label(), u"velkyx"_qs);
}

} // namespace
