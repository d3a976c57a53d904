/*
 * Compiles short expression texts with TExpressionCompiler and compares the outcome with a
 * one-line text. The fixture fills the program's variables, then tells the compiler their names
 * and the headers of two callable procedures. Each case goes through Compile, which turns the text
 * into an operator tree and evaluates it on the spot, and a language error from either step
 * becomes text as well. The cases of one test share the compiler and the program, so a source that
 * changed a variable would alter the cases after it.
 */
#include "NxlTestSupport.h"

#include "script/nxl/T_NxlCompiler.h"

namespace {

class NxlCompilerTest : public NxlTest
{
protected:
    NxlCompilerTest()
    {
        // VAR i: INTEGER; f: FLOAT; s: STRING; e: TELEMENT; i = 7, f = 1.5,
        // e = Model\Tri; ACTIVEELEMENT = Tri\a.
        mI = Global(TType::_Integer);
        mF = Global(TType::_Float);
        mS = Global(TType::_String);
        mE = Global(TType::_Pointer, QStringLiteral("TELEMENT"));
        mProgram->Run();
        mProgram->SetVariable(mI, TExprValue::Integer(7));
        mProgram->SetVariable(mF, TExprValue::Float(1.5));
        mProgram->SetVariable(mE, TExprValue::Pointer(mTri));
        // Names and paths without an element of their own start at this one: Number alone gives 1.
        // A tool called without an input takes it too, hence the final a in x4a.
        mProgram->SetVariable(TNxlProgram::ActiveElement, TExprValue::Pointer(mTri->GetElement(0)));
        auto *program = new TBlockInfo(mProgram.get(), TBlockInfo::ProgramKind);
        // Names carry no index, so their order ties them to the variables: the three built-in ones
        // first, then i, f, s and e as the Global calls declared them. In another order a name
        // would read a different variable.
        for (const char *name : {"WORLD", "MAINTOOL", "ACTIVEELEMENT", "i", "f", "s", "e"})
            program->AddName(QString::fromLatin1(name));
        mCompiler.PushBlock(program);
        DeclareFunctionDouble();
        DeclareProcedureWithVar();
    }

    /// FUNCTION Double(a: INTEGER): INTEGER; BEGIN RESULT := a * 2 END
    void DeclareFunctionDouble()
    {
        // Variable 0 of a function holds its result and the parameter follows at 1, so the body
        // assigns to 0 and reads 1, and the header's mIndex must name that same slot. With i = 7
        // the call Double(i) leaves 14.
        auto *f = NewProc<TNxlFunc>();
        Declare(*f, TType::_Integer);
        Declare(*f, TType::_Integer);
        f->AddLine(Set(new TNormalVariable(f, 0), Op2<TNxlKrat>(new TNormalVariable(f, 1), Int(2))));
        auto *header = new TFuncHeaderInfo(QStringLiteral("Double"), f);
        header->mResultKind = TType::_Integer;
        auto *a = new TVarCompileInfo;
        a->mName = QStringLiteral("A");
        a->mIndex = 1;
        a->mKind = TType::_Integer;
        header->AddParameter(a);
        mCompiler.GetProcHeaders()->SetNextElement(header);
    }

    /// PROCEDURE Zvys(VAR x: FLOAT)
    void DeclareProcedureWithVar()
    {
        // The body stays empty because the cases only reach the checks of the argument: Zvys(1)
        // fails as a VAR parameter needs a variable, Zvys(s) because s is a STRING and x a FLOAT.
        auto *p = NewProc<TNxlProc>();
        p->SetCalls(1);
        Declare(*p, TType::_Float);
        auto *header = new TProcHeaderInfo(QStringLiteral("Zvys"), p);
        auto *x = new TVarCompileInfo;
        x->mName = QStringLiteral("X");
        x->mIsVar = true;
        x->mKind = TType::_Float;
        header->AddParameter(x);
        mCompiler.GetProcHeaders()->SetNextElement(header);
    }

    /// "kind:value" of the compiled expression's value, then " rest:<token>"
    /// when the expression ended before the text; or the compile error as
    /// "error code 'message' line:column".
    QString Compile(const QString &source)
    {
        mCompiler.GetPreCompiler()->SetSourceLines(source.split(u'\n'));
        try {
            const std::unique_ptr<TOperator> tree(static_cast<TOperator *>(mCompiler.CompileTree()));
            QString rest;
            // The token left over tells where the expression ended: 1 < 2 < 3 stops after one
            // comparison, since comparisons do not chain, and leaves the second <.
            const TNxlToken next = mCompiler.NextToken(rest);
            const TExprValue value = tree->Compute();
            // The kind goes in as a number to keep the character a (1:a) apart from the text a
            // (4:a). For a tool's output Shown gives just TStringElement, so the element's own
            // text is appended after it.
            QString outcome = QStringLiteral("%1:%2").arg(int(value.Typ())).arg(Shown(value));
            if (value.Is(TType::_Pointer) && value.Ptr() && value.Ptr()->InheritsFrom(TTypeElement::StaticClass()))
                outcome += u'=' + static_cast<TTypeElement *>(value.Ptr())->GetAsString();
            return next == TNxlToken::EndOfText ? outcome : outcome + QStringLiteral(" rest:") + rest;
        } catch (const TLangError &error) {
            return QStringLiteral("error %1 '%2' %3:%4")
                .arg(error.Number())
                .arg(error.Message())
                .arg(error.Line())
                .arg(error.Column());
        }
    }

    void Check(std::initializer_list<std::pair<const char *, const char *>> cases)
    {
        for (const auto &[source, outcome] : cases)
            EXPECT_EQ(Compile(QString::fromUtf8(source)).toStdString(), std::string(outcome)) << source;
    }

    static QString K(TType kind) { return QString::number(int(kind)); }

    TExpressionCompiler mCompiler;
    int mI = 0, mF = 0, mS = 0, mE = 0;
};

// Several sources are picked so that a wrong grouping changes the value. 2 * 3 div 4 gives 6 div 4
// = 1 from the left but 0 from the right, -2 + 3 would be -5 if the minus took the whole sum, and
// NOT TRUE AND FALSE would be TRUE if NOT came last.
TEST_F(NxlCompilerTest, ExpressionsFollowThePrecedenceOfTheirOperators)
{
    // Kinds: 0 Boolean, 1 Char, 3 Float, 4 String, 5 Integer, 6 Pointer.
    Check({
        {"1 + 2 * 3", "5:7"},
        {"(1 + 2) * 3", "5:9"},
        {"2 * 3 div 4", "5:1"},
        {"7 mod 2 + 7 / 2", "3:4.5"},
        {"-2 + 3", "5:1"},
        {"-2 - 3", "5:-5"},
        {"+2 * 3", "5:6"},
        {"NOT TRUE AND FALSE", "0:FALSE"},
        {"NOT (TRUE AND FALSE)", "0:TRUE"},
        {"TRUE OR FALSE AND FALSE", "0:TRUE"},
        {"1 < 2 < 3", "0:TRUE rest:<"},
        {"1 + 1 = 2", "0:TRUE"},
        {"1 <> 2", "0:TRUE"},
        {"'a'", "1:a"},
        {"\"a\"", "4:a"},
        {"'ab' + 'c'", "4:abc"},
        {"1.5e1", "3:15"},
        {"2147483647", "5:2147483647"},
        {"i * 2 + f", "3:15.5"},
        {"s + 'x'", "4:x"},
        {"Double(i) + 1", "5:15"},
        {"Double((3))", "5:6"},
        // (* comments *) between tokens
        {"1 (* jedna *) + // dvě\n 2", "5:3"},
    });
    // Kept out of the table because the expected text ends in a zero character, at which a const
    // char pointer turned into std::string would stop.
    EXPECT_EQ(Compile(QStringLiteral("''")), K(TType::_Char) + u':' + QChar());
}

TEST_F(NxlCompilerTest, PathsReachVariablesPropertiesChildrenOwnersAndTools)
{
    // Child positions count from 0, so e[(i - 6)] with i = 7 is the second child, b, whose Number
    // is 2. A blank before the dot ends the path, leaving the dot as the rest.
    Check({
        {"Number", "5:1"},
        {"Label + 'y'", "4:y"},
        {"e", "6:Tri"},
        {"e[0].Number", "5:1"},
        {"e[(i - 6)].Number", "5:2"},
        {"e\\c.Number", "5:3"},
        {"e\\c\\\\Tri", "6:Tri"},
        {"e\\c\\\\[0]", "6:Tri"},
        {"e.'Name'", "4:Tri"},
        {"\\\\Tri.Name", "4:Tri"},
        {"\\b.Number", "error 2 'Nevyjádřitelná proměnná' -1:-1"},
        {"NIL", "6:nil"},
        {"e .Number", "6:Tri rest:."},
        {"NxlTestTool(4, 'x').AsString", "4:x4a"},
        {"NxlTestTool(Label: 'y', Number: 2)", "6:TStringElement=y2a"},
        {"e\\b.NxlTestTool(1)", "6:TStringElement=1b"},
        {"TNxlTestTool()", "6:TStringElement=0a"},
    });
}

TEST_F(NxlCompilerTest, CompileErrorsNameTheirPlace)
{
    // Lines count from 0 and columns from 1. An error met at the end of a one-line text is placed
    // at 1:1, past its last line. An index that is a sum needs parentheses, so e[i+1] fails where
    // e[(i - 6)] works.
    Check({
        {"", "error 3 'Chyba v syntaxi' 1:1"},
        {"*", "error 3 'Chyba v syntaxi' 0:1"},
        {"NOT 5", "error 8 'Typová neshoda' 0:6"},
        // After the lookahead that ended the operand.
        {"1 + 'a'", "error 8 'Typová neshoda' 1:1"},
        {"1 + 'a' * 2", "error 8 'Typová neshoda' 0:12"},
        {"(1 + 2", "error 1 'Očekávám )' 1:1"},
        {"e. Number", "error 1 'Očekávám název property' 0:3"},
        {"e\\ c", "error 1 'Očekávám jméno prvku' 0:3"},
        {"e[i+1]", "error 1 'Očekávám ]' 0:5"},
        {"e[f]", "error 8 'Typová neshoda' 0:4"},
        {"i.Number", "error 9 'Nedává ukazatel na prvek' 0:2"},
        {"Neznamy(1)", "error 13 'Neznámý nástroj' 0:1"},
        {"NxlTestTool(Nic: 1)", "error 14 'Properta neexistuje' 0:13"},
        {"NxlTestTool(4, Number: 5)", "error 12 'Properta již byla zadána' 0:16"},
        {"NxlTestTool(: 1)", "error 1 'Očekávám název property' 0:13"},
        {"NxlTestTool(1 2)", "error 1 'Očekávám ,' 0:15"},
        {"Double('x')", "error 8 'Typová neshoda' 0:12"},
        {"Double(1", "error 1 'Očekávám )' 1:1"},
        {"Zvys(1)", "error 1 'Očekávám proměnnou' 0:6"},
        {"Zvys(s)", "error 8 'Typová neshoda' 0:7"},
        {"2147483648", "error 0 'Číslo 2147483648 je mimo rozsah celých čísel' 0:1"},
    });
}

} // namespace
