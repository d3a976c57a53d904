/*
 * Checks tools, the technologies that run them, the models that configure them and the recursors
 * that walk element trees. TAppendTool serves as a probe: it adds its own name to its input, so
 * the final text shows which steps ran and in what order. Reports to the main tool are posted, so
 * a test calls DeliverPostedMessages before it reads mMainTool->received. Closing a tool takes two
 * such rounds.
 */
#include "framework/tools/Tools.h"

#include "framework/tests/TestWorld.h"
#include "framework/elements/E_type.h"
#include "framework/tools/T_Recurs.h"
#include "framework/tools/e_ToolModel.h"

#include <gtest/gtest.h>

namespace {

/// A step that appends its name to the input text and leaves the result as output.
class TAppendTool : public TTool
{
public:
    void Execute() override
    {
        TTool::Execute();
        TElement *input = Input();
        QString text;
        // A text element gives its value, another element its name, and a missing input an empty
        // text. Input ">" in a step named "a" therefore gives ">a".
        if (input && input->InheritsFrom(TTypeElement::StaticClass()))
            text = static_cast<TTypeElement *>(input)->GetAsString();
        else if (input)
            text = input->GetName();
        auto *result = new TStringElement(text + GetName());
        // The list keeps the result after Execute returns, as the next step reads it as its input.
        // A further run adds another element and leaves the earlier ones in place.
        results.SetNextElement(result);
        SetOutput(result);
        ++runs;
    }
    TOwnerEntity results;
    int runs = 0;
};

// The step is created on the heap and handed to the technology, which frees it when it closes. The
// returned pointer is good only as long as the technology keeps the step.
TAppendTool *AddStep(TTechnology &technology, const char *name)
{
    auto *tool = new TAppendTool;
    tool->SetName(QString::fromUtf8(name));
    technology.AddTool(tool);
    return tool;
}

using Technologies = WorldTest;

TEST_F(Technologies, SequenceChainsTheOutputsAndSharesOneParameterSet)
{
    TSeqTechnology sequence;
    TAppendTool *steps[] = {AddStep(sequence, "a"), AddStep(sequence, "b"), AddStep(sequence, "c")};
    TStringElement start(QStringLiteral(">"));
    sequence.SetInput(&start);
    sequence.Execute();

    // The text grows from ">" to ">a", ">ab" and ">abc". The sequence passes each output on
    // through its own input, so both end up as the same element, and the last of the three steps,
    // index 2, stays active.
    ASSERT_NE(sequence.Output(), nullptr);
    EXPECT_EQ(static_cast<TStringElement *>(sequence.Output())->GetAsString(), QStringLiteral(">abc"));
    EXPECT_EQ(sequence.Input(), sequence.Output());
    EXPECT_EQ(sequence.GetActiveIndex(), 2);
    for (TAppendTool *step : steps) {
        EXPECT_EQ(step->runs, 1);
        EXPECT_EQ(step->GetParameters(), sequence.GetParameters());
    }
    // No new input is set, so this run starts from the ">abc" left by the first one.
    sequence.Execute();
    EXPECT_EQ(steps[0]->GetParameters(), sequence.GetParameters()) << "a second run keeps the shared set";
}

TEST_F(Technologies, EmptySequenceOnlyOpens)
{
    TSeqTechnology sequence;
    TStringElement start(QStringLiteral(">"));
    sequence.SetInput(&start);
    sequence.Execute();
    EXPECT_TRUE(sequence.IsOpen());
    // Without steps the input is not passed through as the output.
    EXPECT_EQ(sequence.Output(), nullptr);
}

TEST_F(Technologies, SelectionRunsElseToolOutsideTheListAndNothingWithoutIt)
{
    TSelectTechnology selection;
    AddStep(selection, "a");
    AddStep(selection, "b");
    // The two steps have the indexes 0 and 1, so 5 selects neither.
    selection.SetSelIndex(5);
    TStringElement start(QStringLiteral(">"));
    selection.SetInput(&start);
    selection.Execute();
    EXPECT_EQ(selection.Output(), nullptr) << "nothing runs without ElseTool";

    // This tool reaches the selection through SetElseTool alone, without AddTool.
    auto *otherwise = new TAppendTool;
    otherwise->SetName(QStringLiteral("e"));
    selection.SetElseTool(otherwise);
    selection.Execute();
    EXPECT_EQ(otherwise->runs, 1);
    EXPECT_EQ(static_cast<TStringElement *>(selection.Output())->GetAsString(), QStringLiteral(">e"));

    // The result is ">b" and not ">eb": unlike a sequence, a selection leaves its input as it was
    // set, so each run starts again from ">".
    selection.SetSelIndex(1);
    selection.Execute();
    EXPECT_EQ(static_cast<TStringElement *>(selection.Output())->GetAsString(), QStringLiteral(">b"));
}

TEST_F(Technologies, ActiveIndexOutsideTheToolsIsMinusOne)
{
    TTechnology technology;
    AddStep(technology, "a");
    AddStep(technology, "b");
    // With two tools, 2 is the first index past the end and -3 lies below the start; both are
    // stored as -1 and not clamped to the nearest tool.
    for (const int index : {2, -3}) {
        technology.SetActiveIndex(index);
        EXPECT_EQ(technology.GetActiveIndex(), -1) << index;
        EXPECT_EQ(technology.GetActiveTool(), nullptr);
    }
    technology.SetActiveIndex(1);
    EXPECT_EQ(technology.GetActiveTool()->GetName(), QStringLiteral("b"));
    // A tool that was never added has no index. Setting it drops the active tool "b" instead of
    // keeping it.
    TAppendTool stranger;
    technology.SetActiveTool(&stranger);
    EXPECT_EQ(technology.GetActiveIndex(), -1);
}

TEST_F(Technologies, ClosingAToolFreesItFromTheTechnology)
{
    auto *technology = new TTechnology;
    mMainTool->AddTool(technology);
    TAppendTool *step = AddStep(*technology, "a");
    const TWeakElement watch(step);
    step->Execute();
    // The first round closes the step but leaves it in memory, so IsOpen can still be asked. The
    // second round frees it and takes it out of the technology; from then on only the weak
    // reference may be used.
    technology->PostMessageTo(ToolMessage::CloseRequest, step, nullptr);
    DeliverPostedMessages();
    EXPECT_FALSE(step->IsOpen());
    DeliverPostedMessages();
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(technology->ToolCount(), 0);
}

TEST_F(Technologies, ModelWithUnknownClassIsReportedAndTheOthersAreCreated)
{
    // The model holds four entries: a proper tool, a class that does not exist, a class that is
    // not a tool, and a technology with an entry of its own. SetNewToolName adds an entry, and
    // LastTool then refers to it.
    auto *model = new TToolModel;
    model->SetName(QStringLiteral("Linka"));
    model->SetNewToolName(QStringLiteral("první"));
    model->LastTool()->SetElementClassName(QStringLiteral("TBooleanTool"));
    model->SetNewToolName(QStringLiteral("chybná"));
    model->LastTool()->SetElementClassName(QStringLiteral("TNeznama"));
    model->SetNewToolName(QStringLiteral("žádný nástroj"));
    model->LastTool()->SetElementClassName(QStringLiteral("TStringElement"));
    model->SetNewToolName(QStringLiteral("vnořená"));
    model->LastTool()->SetElementClassName(QStringLiteral("TSeqTechnology"));
    model->LastTool()->SetNewToolName(QStringLiteral("uvnitř"));
    model->LastTool()->LastTool()->SetElementClassName(QStringLiteral("TResultTool"));

    auto *technology = new TTechnology;
    mMainTool->AddTool(technology);
    technology->SetSelfModel(model);
    technology->ApplyModel();

    // The two refused entries leave no gaps: the fourth entry of the model becomes the tool at
    // index 1. The cast below depends on this count.
    ASSERT_EQ(technology->ToolCount(), 2);
    EXPECT_EQ(technology->ToolAt(0)->GetName(), QStringLiteral("první"));
    EXPECT_EQ(technology->ToolAt(0)->SelfModel()->GetName(), QStringLiteral("první"));
    auto *nested = static_cast<TTechnology *>(technology->ToolAt(1));
    ASSERT_EQ(nested->ToolCount(), 1);
    // One ApplyModel on the outer technology also builds the tools of the nested one.
    EXPECT_EQ(nested->ToolAt(0)->ClassName(), QStringLiteral("TResultTool"));

    DeliverPostedMessages();
    QStringList texts;
    // Other messages may arrive as well, so only protocol texts are compared, in the order of the
    // model's entries.
    for (const TReceived &r : mMainTool->received) {
        if (r.code == ToolMessage::ProtocolText)
            texts.append(r.text);
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Unknown class: TNeznama"),
                                  QStringLiteral("Class: TStringElement is not a Tool")}));
}

TEST_F(Technologies, ModelPropertiesConfigureTheToolAndUpdateWritesThemBack)
{
    auto *model = new TToolModel;
    model->SetElementClassName(QStringLiteral("TResultTool"));
    model->ModelProperties()->SetPropertyAsString(QStringLiteral("Result"), QStringLiteral("hotovo"));
    model->ModelProperties()->SetPropertyAsString(QStringLiteral("NoProgress"), QStringLiteral("True"));
    TResultTool tool;
    tool.SetSelfModel(model);
    tool.ApplyModel();
    EXPECT_EQ(tool.Result(), QStringLiteral("hotovo"));
    EXPECT_TRUE(tool.NoProgress());

    // The way back: a value changed on the tool replaces the "hotovo" in the model once
    // UpdateModel runs.
    tool.SetResult(QStringLiteral("jinak"));
    tool.UpdateModel();
    EXPECT_EQ(model->ModelProperties()->PropertyModel(QStringLiteral("Result"))->Value(), QStringLiteral("jinak"));
}

TEST_F(Technologies, ToolWithoutModelSaysSo)
{
    TTool tool;
    tool.SetName(QStringLiteral("T1"));
    tool.ApplyModel();
    DeliverPostedMessages();
    // Exactly one message is expected, and the next line needs it to exist. It reaches the main
    // tool although this tool was never added to it.
    ASSERT_EQ(mMainTool->received.size(), 1);
    EXPECT_EQ(mMainTool->received[0].text, QStringLiteral("Tool: T1 class: TTool Has no model!"));
}

TEST_F(Technologies, ProgressReportsReachTheMainToolUnlessNoProgress)
{
    struct Case
    {
        bool noProgress;
        QList<qint32> codes;
    };
    for (const Case &c : {Case{false, {ToolMessage::ProgressBegin, ToolMessage::ProgressPosition, ToolMessage::ProgressText, ToolMessage::ProgressEnd}}, Case{true, {}}}) {
        // The main tool outlives both cases, so the codes of the first must be removed before the
        // second is counted.
        mMainTool->received.clear();
        TTool tool;
        tool.SetNoProgress(c.noProgress);
        tool.BeginProgress(QStringLiteral("Výpočet"), 0, 10);
        tool.ReportProgress(5);
        tool.ReportProgressText(QStringLiteral("polovina"));
        tool.EndProgress();
        // Sent after the end, this report must be dropped: the expected list holds a single
        // ProgressPosition, the one for 5.
        tool.ReportProgress(6);
        DeliverPostedMessages();
        QList<qint32> codes;
        for (const TReceived &r : mMainTool->received)
            codes.append(r.code);
        EXPECT_EQ(codes, c.codes) << "NoProgress " << c.noProgress;
    }
}

TEST_F(Technologies, BreakWorkReadsEitherBitAndClearsBoth)
{
    TTool tool;
    tool.SetFlag(TTool::SecondBreakFlag, true);
    EXPECT_TRUE(tool.BreakWork());
    // The second bit is still set from above. If clearing removed only one bit, BreakWork would go
    // on answering true.
    tool.SetBreakWork(true);
    tool.SetBreakWork(false);
    EXPECT_FALSE(tool.BreakWork());
}

TEST_F(Technologies, DeactivationAnswersFalseWhenAnyToolMustStayActive)
{
    TTechnology technology;
    AddStep(technology, "a");
    TAppendTool *keen = AddStep(technology, "b");
    keen->SetHighActivity(true);
    EXPECT_FALSE(technology.Deactivate());
    EXPECT_TRUE(technology.ToolAt(0)->ZeroActivity()) << "every tool is deactivated regardless";
    // Reactivation has to restore the tools even though Deactivate answered false, because they
    // were switched off all the same.
    technology.Reactivate();
    EXPECT_FALSE(keen->ZeroActivity());
}

/// Records the elements it processes before and after their children.
class TTraceRecursor : public TRecursor
{
public:
    bool BeforeElement(TElement *element) override
    {
        trace.append(QStringLiteral("%1@%2").arg(element->GetName()).arg(Level()));
        // A sibling added while the children are walked is not visited.
        if (element->GetName() == u"x")
            element->GetOwner(0)->SetNextElement(new TOwnerEntity);
        // The answer false lets the walk go on: the children of the element are still visited.
        return false;
    }
    QStringList trace;
};

// Returns the child so that calls can be nested: Named(*Named(root, "a"), "a1") builds root, a and
// a1 as three levels.
TOwnerEntity *Named(TEntity &parent, const char *name)
{
    auto *child = new TOwnerEntity;
    child->SetName(QString::fromUtf8(name));
    parent.SetNextElement(child);
    return child;
}

TEST_F(Technologies, RecursorWalksPreOrderWithLevels)
{
    TOwnerEntity root;
    root.SetName(QStringLiteral("root"));
    Named(*Named(root, "a"), "a1");
    Named(root, "b");
    TTraceRecursor recursor;
    recursor.SetInput(&root);
    recursor.Execute();
    EXPECT_EQ(recursor.trace, (QStringList{"root@1", "a@2", "a1@3", "b@2"}));
    // Each level is taken back on the way out, so after a walk that went down to 3 the level is 1
    // again.
    EXPECT_EQ(recursor.Level(), 1);

    recursor.trace.clear();
    recursor.SetNotInside(true);
    recursor.Execute();
    EXPECT_EQ(recursor.trace, QStringList{"root@1"});
}

TEST_F(Technologies, RecursorTakesTheChildCountOnEntry)
{
    TOwnerEntity root;
    root.SetName(QStringLiteral("grow"));
    // The root has one child when the walk enters it. Visiting "x" adds a second, but the count of
    // one already taken ends the loop.
    Named(root, "x");
    TTraceRecursor recursor;
    recursor.SetInput(&root);
    recursor.Execute();
    EXPECT_EQ(recursor.trace, (QStringList{"grow@1", "x@2"})) << "the child added on the way is not visited";
}

TEST_F(Technologies, RecursorWithToolsRunsItsHookTools)
{
    TOwnerEntity root;
    root.SetName(QStringLiteral("root"));
    Named(root, "a");
    TRecursorWithTools recursor;
    auto *before = new TAppendTool;
    auto *inside = new TAppendTool;
    recursor.AddTool(before);
    recursor.AddTool(inside);
    recursor.SetBeforeTool(before);
    recursor.SetQGoInsideTool(inside);
    recursor.SetInput(&root);
    recursor.Execute();
    // Both hooks run once for the root and once for "a", so the inside tool is also called for an
    // element without children.
    EXPECT_EQ(before->runs, 2);
    EXPECT_EQ(inside->runs, 2);
}

} // namespace
