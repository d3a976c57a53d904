/*
 * Builds statement lines by hand, runs them as a program and checks three results: the variables
 * left behind, the messages shown and the failure that escaped the run. Check gives each case a
 * new program and only then calls its build function, which declares variables and adds lines to
 * that program. A run-time error normally ends the run with a message that carries the line's
 * place, while a plain language error leaves the run as a failure. The last test works without the
 * table because it looks at the place inside the failure.
 */
#include "NxlTestSupport.h"

#include <functional>

namespace {

class NxlLinesTest : public NxlTest
{
protected:
    // One row of a table. Variables are compared as one text in the order of their declaration, so
    // a build function must declare them in the order that globals lists them.
    struct TCase
    {
        const char *name;
        // Deferred because the nodes and variable indexes belong to the program current at the
        // time: built along with the table, they would all land in the program that the first
        // NewProgram replaces.
        std::function<void()> build;
        /// The program's variables after the run; "*": not looked at.
        QString globals;
        /// The messages the run showed.
        QString messages;
        /// How the run failed.
        TFailure::TClass leaves = TFailure::None;
    };

    void Check(const std::vector<TCase> &cases)
    {
        for (const TCase &c : cases) {
            NewProgram();
            c.build();
            // A run-time error that the program shows itself does not come back here, so such a
            // case expects a message together with TFailure::None.
            const TFailure failure = Run();
            EXPECT_EQ(failure.cls, c.leaves) << c.name << ": " << failure.message.toStdString();
            if (c.globals != u"*") {
                EXPECT_EQ(Globals(), c.globals) << c.name;
            }
            // Taking the messages also forgets them, which keeps the text of one case out of the
            // next.
            EXPECT_EQ(TakeMessages(), c.messages) << c.name;
        }
    }

    TNxlLine *Add(TNxlLine *line)
    {
        mProgram->AddLine(line);
        return line;
    }
    /// k := k + n
    TAssignLine *Increment(int k, TOperator *n = Int(1)) { return Set(V(k), Op2<TNxlPlus>(V(k), n)); }
    // Labels and branches pair up by position, and the two lists may differ in length. The case of
    // a label without a branch relies on that.
    TCaseLine *Case(TOperator *selector, std::initializer_list<TTypeElement *> labels,
                    std::initializer_list<TNxlLine *> branches, TNxlLine *elseLine = nullptr)
    {
        auto *line = new TCaseLine;
        line->SetSelector(selector);
        int i = 0;
        for (TTypeElement *label : labels)
            line->SetLabel(i++, label);
        // Branches are numbered from 0 again, so that branch 0 belongs to label 0.
        i = 0;
        for (TNxlLine *branch : branches)
            line->SetBranch(i++, branch);
        line->SetElseLine(elseLine);
        return line;
    }
};

// Matches the place 4, 2 that the failing lines get through At. A case that expects this suffix
// must set the same place.
const QString Place = QStringLiteral("\ntest.nxl, řádek 4, sloupec 2");

TEST_F(NxlLinesTest, LoopsRunTheirTurnsAndFixThemBeforeTheFirst)
{
    Check({
        {"FOR 1 TO 0 does not run",
         [this] {
             // The counter gets its start value even when there is no turn, hence 1 and not 0 in
             // the result.
             const int i = Global(TType::_Integer), k = Global(TType::_Integer);
             Add(For(V(i), Int(1), Int(0), true, Increment(k)));
         },
         "1,0", ""},
        {"FOR 3 DOWNTO 1",
         [this] {
             const int i = Global(TType::_Integer), k = Global(TType::_Integer);
             // Each turn appends a digit, so k shows the order as well as the count: 3, then 32,
             // then 321. The counter keeps its last value, 1, and does not step past the end.
             Add(For(V(i), Int(3), Int(1), false, Set(V(k), Op2<TNxlPlus>(Op2<TNxlKrat>(V(k), Int(10)), V(i)))));
         },
         "1,321", ""},
        {"FOR 1 TO n with n changed in the body",
         [this] {
             const int i = Global(TType::_Integer), n = Global(TType::_Integer), k = Global(TType::_Integer);
             Add(Set(V(n), Int(3)));
             // The end is evaluated once, before the first turn. The body raises n from 3 to 6,
             // yet there are three turns and i stops at 3.
             Add(For(V(i), Int(1), V(n), true, Block({Increment(n), Increment(k)})));
         },
         "3,6,3", ""},
        {"FOR with the counter changed in the body",
         [this] {
             const int i = Global(TType::_Integer), k = Global(TType::_Integer);
             // The number of turns does not depend on what the body does to the counter: it is set
             // to 10 in each of three turns, and the 10 of the last turn remains.
             Add(For(V(i), Int(1), Int(3), true, Block({Set(V(i), Int(10)), Increment(k)})));
         },
         "10,3", ""},
        {"FOR over characters",
         [this] {
             const int c = Global(TType::_Char), s = Global(TType::_String);
             Add(For(V(c), Chr(u'a'), Chr(u'e'), true, Set(V(s), Op2<TNxlPlus>(V(s), V(c)))));
         },
         "e,abcde", ""},
        {"FOR over a Byte",
         [this] {
             const int b = Global(TType::_Byte), k = Global(TType::_Integer);
             // The range reaches the largest Byte. Turns run for 253, 254 and 255, and the counter
             // stays at 255, as a step further would not fit its kind.
             Add(For(V(b), Int(253), Byte(255), true, Increment(k)));
         },
         "255,3", ""},
        {"a Char FOR over numbers",
         [this] {
             const int c = Global(TType::_Char), k = Global(TType::_Integer);
             (void)c;
             // The numbers do not fit a Char counter, so the line fails. What the counter holds
             // after that is left open by the "*".
             Add(At(For(V(c), Int(1), Int(5), true, Increment(k)), 4, 2));
         },
         "*", u"Typová neshoda"_qs + Place},
        {"a FOR over a Float",
         [this] {
             const int f = Global(TType::_Float);
             Add(At(For(V(f), Int(1), Int(5), true, nullptr), 4, 2));
         },
         "0", u"Nevyjádřitelná proměnná"_qs + Place},
        {"WHILE",
         [this] {
             const int k = Global(TType::_Integer);
             Add(new TWhileLine(Op2<TNxlMensi>(V(k), Int(5)), Increment(k)));
         },
         "5", ""},
        {"WHILE on a text",
         [this] {
             Add(At(new TWhileLine(Str("x"), nullptr), 4, 2));
         },
         "", u"Není boolean"_qs + Place},
        {"REPEAT UNTIL TRUE runs once",
         [this] {
             const int k = Global(TType::_Integer);
             auto *repeat = new TRepeatline;
             repeat->AddLine(Increment(k));
             repeat->SetCondition(Bool(true));
             // The repeat line is itself a block whose lines are already in it, so the empty list
             // only serves to put it on the program's stack.
             Add(Block({}, repeat));
         },
         "1", ""},
        {"REPEAT UNTIL k >= 3",
         [this] {
             const int k = Global(TType::_Integer);
             auto *repeat = new TRepeatline;
             repeat->AddLine(Increment(k));
             // The condition is tested after the body, so k is already 1 at the first test, and
             // the loop ends once it reaches 3.
             repeat->SetCondition(Op2<TNxlVetsiRovno>(V(k), Int(3)));
             Add(Block({}, repeat));
         },
         "3", ""},
    });
}

TEST_F(NxlLinesTest, IfAndCaseChooseTheirBranch)
{
    Check({
        {"IF ELSE",
         [this] {
             const int k = Global(TType::_Integer);
             Add(new TIfLine(Op2<TNxlVetsi>(Int(1), Int(2)), Set(V(k), Int(1)), Set(V(k), Int(2))));
         },
         "2", ""},
        {"IF without ELSE",
         [this] {
             const int k = Global(TType::_Integer);
             Add(new TIfLine(Bool(false), Set(V(k), Int(1))));
         },
         "0", ""},
        {"IF on an Integer",
         [this] {
             Add(At(new TIfLine(Int(1), nullptr), 4, 2));
         },
         "", u"Není boolean"_qs + Place},
        {"CASE: a text selects a character label",
         [this] {
             const int k = Global(TType::_Integer);
             // A one-character text and a Char label compare as equal here, although their kinds
             // differ.
             Add(Case(Str("a"), {new TCharElement(QChar(u'a'))}, {Set(V(k), Int(1))}));
         },
         "1", ""},
        {"CASE: an Integer selects a Float label",
         [this] {
             const int k = Global(TType::_Integer);
             // The Integer 2 equals the Float label 2.0, so numbers of these two kinds are
             // compared by value.
             Add(Case(Int(2), {new TIntegerElement(1), new TFloatElement(2.0)},
                      {Set(V(k), Int(1)), Set(V(k), Int(2))}));
         },
         "2", ""},
        {"CASE: texts compare with their case",
         [this] {
             const int k = Global(TType::_Integer);
             Add(Case(Str("a"), {new TStringElement(QStringLiteral("A"))}, {Set(V(k), Int(1))}, Set(V(k), Int(9))));
         },
         "9", ""},
        {"CASE: of two equal labels only the first",
         [this] {
             const int k = Global(TType::_Integer);
             // The increments 1 and 10 tell the outcomes apart: 1 means the first branch alone, 10
             // the second alone and 11 both.
             Add(Case(Int(2), {new TIntegerElement(2), new TIntegerElement(2)},
                      {Increment(k, Int(1)), Increment(k, Int(10))}));
         },
         "1", ""},
        {"CASE: a Byte selector matches no number label",
         [this] {
             const int k = Global(TType::_Integer);
             // Unlike Integer against Float, a Byte is not matched with an Integer label of the
             // same value, and the ELSE line runs.
             Add(Case(Byte(2), {new TIntegerElement(2)}, {Set(V(k), Int(1))}, Set(V(k), Int(9))));
         },
         "9", ""},
        {"CASE over an element",
         [this] {
             Add(At(Case(Ptr(mModel), {new TIntegerElement(2)}, {}), 4, 2));
         },
         "", u"Špatný typ pro case"_qs + Place},
        {"CASE label without a branch",
         [this] {
             // The label matches but has no line to run, which is an error rather than an empty
             // branch.
             Add(At(Case(Int(2), {new TIntegerElement(2)}, {}), 4, 2));
         },
         "", u"Vnitřní chyba"_qs + Place},
    });
}

TEST_F(NxlLinesTest, AssignmentsTakeOnlyAssignableKinds)
{
    Check({
        {"an Integer into a Float",
         [this] {
             const int f = Global(TType::_Float);
             Add(Set(V(f), Int(3)));
         },
         "3", ""},
        {"a character into a text",
         [this] {
             const int s = Global(TType::_String);
             Add(Set(V(s), Chr(u'č')));
         },
         u"č"_qs, ""},
        {"a text into an Integer leaves it unchanged",
         [this] {
             const int k = Global(TType::_Integer);
             Add(Set(V(k), Int(5)));
             Add(At(Set(V(k), Str("x")), 4, 2));
             // Not reached: the error of the line before ends the run, so k stays 5 and proves
             // both that the failed assignment wrote nothing and that nothing ran after it.
             Add(Set(V(k), Int(7)));
         },
         "5", u"Typová neshoda"_qs + Place},
        {"a Float into an Integer",
         [this] {
             const int k = Global(TType::_Integer);
             // Even a Float with a whole value is refused; only the other direction, Integer into
             // Float, converts.
             Add(At(Set(V(k), Flt(1)), 4, 2));
         },
         "0", u"Typová neshoda"_qs + Place},
        {"a procedure call has no value",
         [this] {
             const int k = Global(TType::_Integer);
             auto *call = new TProcCaller;
             call->SetProc(NewProc<TNxlProc>());
             Add(At(Set(V(k), call), 4, 2));
         },
         "0", u"Nevyčíslitelný výraz"_qs + Place},
    });
}

TEST_F(NxlLinesTest, ProtectedBlocksAbsorbRunTimeErrorsOnly)
{
    Check({
        {"error 10 of an IF skips the rest of the block",
         [this] {
             const int k = Global(TType::_Integer), m = Global(TType::_Integer);
             // The error ends the block before its last line, so k stays 1, and the run goes on
             // after the block. Nothing is shown for an absorbed error.
             Add(Block({Set(V(k), Int(1)), new TIfLine(Int(1), nullptr), Set(V(k), Int(2))}, new TProtectBlock));
             Add(Set(V(m), Int(5)));
         },
         "1,5", ""},
        {"error 3 of an assignment is absorbed",
         [this] {
             const int k = Global(TType::_Integer), m = Global(TType::_Integer);
             Add(Block({Set(V(k), Str("x"))}, new TProtectBlock));
             Add(Set(V(m), Int(5)));
         },
         "0,5", ""},
        {"error 3 of the + operator passes and ends the run",
         [this] {
             const int k = Global(TType::_Integer), m = Global(TType::_Integer);
             // Its number is 3, as in the assignment case above, but the operator raises a plain
             // language error. The class of the error decides what a protected block absorbs, not
             // the number.
             Add(Block({Set(V(k), Op2<TNxlPlus>(Chr(u'a'), Int(1)))}, new TProtectBlock));
             Add(Set(V(m), Int(5)));
         },
         "0,0", "", TFailure::Lang},
        {"a run-time error outside a protected block is shown and ends the run",
         [this] {
             const int k = Global(TType::_Integer);
             Add(Set(V(k), Int(1)));
             Add(At(new TIfLine(Int(1), nullptr), 4, 2));
             Add(Set(V(k), Int(2)));
         },
         "1", u"Není boolean"_qs + Place},
    });
}

TEST_F(NxlLinesTest, AFailureCarriesThePlaceOfTheInnermostLine)
{
    const int k = Global(TType::_Integer);
    // The outer block has a place of its own, 6:1, to prove that it does not overwrite the 7:3
    // which the failing line inside it has set.
    mProgram->AddLine(At(Block({At(Set(V(k), Op2<TNxlPlus>(Chr(u'a'), Int(1))), 7, 3)}), 6, 1));
    const TFailure failure = Run();
    EXPECT_EQ(failure.cls, TFailure::Lang);
    EXPECT_EQ(failure.line, 7);
    EXPECT_EQ(failure.column, 3);
}

} // namespace
