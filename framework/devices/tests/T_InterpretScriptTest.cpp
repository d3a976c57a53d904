/*
 * Builds scripts node by node and checks which interpret the resulting tree gives for an element.
 * The commands work on a current item: SetNewClassName or SetNewElement adds a node and makes it
 * current, and SetActualInterpret and the other Actual calls then act on that node. A command
 * reports through Error() and may move the current item even when it fails, so the order of calls
 * within a test matters. Tree shapes are compared as text made by Outline, where a node's name
 * carries its class in parentheses and its interpret after the colon.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestWorld.h"

#include "framework/elements/E_Class.h"
#include "framework/geometry/E_Geometry.h"
#include "framework/devices/T_Interpret.h"
#include "framework/devices/T_InterpretScript.h"

namespace {

TInterpret *NamedInterpret(const QString &name)
{
    auto *interpret = new TInterpret;
    interpret->SetName(name);
    return interpret;
}

/// The names of a node's list, each followed by its own list in brackets.
QString Outline(TISClass &node)
{
    QStringList parts;
    // GetInstances is dereferenced unchecked; a script without passes makes pass 0 when asked, so
    // an empty script yields an empty text. Children keep their list order.
    for (TISInstance *child : ChildrenOfClass<TISInstance>(*node.GetInstances())) {
        QString part = child->GetName();
        // Only a class node that has children gets brackets, so an empty node prints as
        // "(TAreaElement):" and a filled one as "(TAreaElement):[A(TAreaElement):X]".
        if (child->InheritsFrom(TISClass::StaticClass()) && !static_cast<TISClass *>(child)->IsLeaf())
            part += QLatin1Char('[') + Outline(*static_cast<TISClass *>(child)) + QLatin1Char(']');
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

class InterpretScript : public WorldTest
{
protected:
    /// A class node with an interpret named after the class (none for an empty name).
    void AddClass(const char *cls, const QString &interpret)
    {
        // The new node becomes current here, which is why the interpret set below lands on it. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        mScript.SetNewClassName(QString::fromLatin1(cls));
        ASSERT_EQ(mScript.Error(), 0);
        if (!interpret.isEmpty())
            mScript.SetActualInterpret(NamedInterpret(interpret));
    }

    TInterpretScript mScript;
};

} // namespace

TEST_F(InterpretScript, PassesAreNamedListsAndAPassOutOfRangeSelectsTheFirst)
{
    EXPECT_EQ(mScript.GetName(), QStringLiteral("Interpret Script"));
    EXPECT_EQ(mScript.PassesCount(), 0) << "a new script has no pass";
    mScript.SetPropertyAsInteger(QStringLiteral("PassesCount"), 3);
    ASSERT_EQ(mScript.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mScript.GetElement(i)->GetName(), QStringLiteral("Pass %1").arg(i));
    mScript.SetPass(2);
    EXPECT_EQ(mScript.GetInstances(), mScript.GetElement(2));
    // With three lists the valid passes are 0 to 2. A bad number does not keep the earlier pass 2
    // but falls back to pass 0 and leaves error 8.
    mScript.SetPropertyAsInteger(QStringLiteral("Pass"), 5);
    EXPECT_EQ(mScript.Error(), 8);
    EXPECT_TRUE(mScript.IsError());
    EXPECT_EQ(mScript.Pass(), 0);
    EXPECT_EQ(mScript.GetInstances(), mScript.GetElement(0));

    // A negative count is ignored, so the three lists stay.
    mScript.SetPassesCount(-1);
    EXPECT_EQ(mScript.PassesCount(), 3);
    // Pass 2 is selected first so that shrinking to one list removes the current one; the
    // selection must then move to list 0.
    mScript.SetPass(2);
    mScript.SetPassesCount(1);
    EXPECT_EQ(mScript.PassesCount(), 1) << "the last lists are freed";
    EXPECT_EQ(mScript.GetInstances(), mScript.GetElement(0)) << "the current pass went with them";

    TInterpretScript fresh;
    EXPECT_TRUE(fresh.GetInstances()) << "asking for the node list makes pass 0";
    EXPECT_EQ(fresh.PassesCount(), 1);
}

TEST_F(InterpretScript, AClassNodeGoesBelowItsAncestorsNodeInEitherOrder)
{
    // In the second round the TAreaElement node exists before its ancestor's, so adding
    // TPolyElement must move that node below the new one. TTextElement does not descend from
    // TPolyElement and stays at the top level.
    for (const bool areaFirst : {false, true}) {
        TInterpretScript script;
        QStringList classes = {QStringLiteral("TPolyElement"), QStringLiteral("TAreaElement")};
        if (areaFirst)
            classes.swapItemsAt(0, 1);
        for (const QString &cls : classes)
            script.SetNewClassName(cls);
        script.SetNewClassName(QStringLiteral("TTextElement"));
        EXPECT_EQ(Outline(script), QStringLiteral("(TPolyElement):[(TAreaElement):] (TTextElement):")) << areaFirst;
    }
}

TEST_F(InterpretScript, TheMostSpecificNodeOnThePathGivesTheInterpret)
{
    TPolyLineElement line;
    line.SetName(QStringLiteral("cesta"));
    TPolyLineElement special;
    special.SetName(QStringLiteral("hranice"));
    TAreaElement area;
    TPointElement point;

    AddClass("TPolyElement", QStringLiteral("cary"));
    AddClass("TAreaElement", QString()); // below TPolyElement, without an interpret
    // The element is a polyline, not an area, so its node goes below TPolyElement beside the
    // TAreaElement node and not inside it.
    mScript.SetNewElement(&special);
    mScript.SetActualInterpret(NamedInterpret(QStringLiteral("hranicni")));
    EXPECT_EQ(Outline(mScript),
              QStringLiteral("(TPolyElement):cary[(TAreaElement): hranice(TPolyLineElement):hranicni]"));

    const auto interpretOf = [this](TElement *e) {
        TInterpret *found = mScript.FindInterpret(e);
        return found ? found->GetName() : QStringLiteral("-");
    };
    // "cesta" has no node of its own and gets the interpret of its class's nearest ancestor,
    // TPolyElement. The area stops at its own class node, and the search does not climb back to
    // "cary" although that node lies on the path.
    EXPECT_EQ(interpretOf(&line), QStringLiteral("cary"));
    EXPECT_EQ(interpretOf(&special), QStringLiteral("hranicni")) << "an element node beats its class node";
    EXPECT_EQ(interpretOf(&area), QStringLiteral("-")) << "a node without an interpret gives none";
    EXPECT_EQ(interpretOf(&point), QStringLiteral("-"));
    EXPECT_TRUE(mScript.Matches(&point)) << "the script takes every element";
}

TEST_F(InterpretScript, FindCommandsMakeANodeCurrentOrSetAnError)
{
    TPolyLineElement line;
    line.SetName(QStringLiteral("L"));
    AddClass("TPolyElement", QStringLiteral("Cary"));
    AddClass("TAreaElement", QStringLiteral("Plochy"));
    mScript.SetNewElement(&line);

    // Code 2 means that no such class is known, code 1 that no node fits; both make the script
    // itself current. The class search accepts an ancestor's node (TMultiAreaElement ends at
    // TAreaElement) but not a descendant's, so TElement finds nothing. Interpret names match in
    // any case.
    const struct
    {
        const char *command;
        QString value;
        qint32 error;
        QString current;
    } cases[] = {
        {"FindClassName", QStringLiteral("TNeznama"), 2, QStringLiteral("Interpret Script")},
        {"FindClassName", QStringLiteral("TTextElement"), 1, QStringLiteral("Interpret Script")},
        {"FindClassName", QStringLiteral("TElement"), 1, QStringLiteral("Interpret Script")},
        {"FindClassName", QStringLiteral("TAreaElement"), 0, QStringLiteral("(TAreaElement):Plochy")},
        {"FindClassName", QStringLiteral("TMultiAreaElement"), 0, QStringLiteral("(TAreaElement):Plochy")},
        {"FindInterpretName", QStringLiteral("PLOCHY"), 0, QStringLiteral("(TAreaElement):Plochy")},
        {"FindInterpretName", QStringLiteral("nic"), 1, QStringLiteral("Interpret Script")},
    };
    for (const auto &c : cases) {
        mScript.SetPropertyAsString(QString::fromLatin1(c.command), c.value);
        EXPECT_EQ(mScript.Error(), c.error) << c.command << " " << c.value.toStdString();
        EXPECT_EQ(mScript.ActualItem()->GetName(), c.current) << c.command << " " << c.value.toStdString();
    }
    mScript.SetFindElement(&line);
    EXPECT_EQ(mScript.ActualItem()->GetName(), QStringLiteral("L(TPolyLineElement):"));
    EXPECT_EQ(mScript.ActualElement(), &line);
    EXPECT_EQ(mScript.ActualClassName(), QStringLiteral("NIL"));
    // This polyline has the same class as the one in the tree but is another object, so an element
    // node is found by identity and not by class.
    TPolyLineElement other;
    mScript.SetFindElement(&other);
    EXPECT_EQ(mScript.Error(), 1);
}

TEST_F(InterpretScript, CommandsOnTheCurrentNode)
{
    TPolyLineElement line;
    line.SetName(QStringLiteral("L"));
    // Set on the script before an interpret is created by name, because the value is checked on
    // that new interpret further down.
    mScript.SetNoRect(true);

    // The script current: most commands are refused with 3.
    EXPECT_EQ(mScript.ActualElement(), nullptr);
    // Even reading a property that the current item lacks sets the error, so Error() must be read
    // straight after the call it belongs to.
    EXPECT_EQ(mScript.Error(), 3);
    mScript.SetActualInterpretName(QStringLiteral("TInterpret"));
    EXPECT_EQ(mScript.Error(), 3);
    // The 3 left by the previous command is cleared, so the next check shows that the delete sets
    // no error of its own.
    mScript.SetError(0);
    mScript.SetDeleteActualItem(true);
    EXPECT_EQ(mScript.Error(), 0) << "deleting the script does nothing";

    AddClass("TPolyElement", QString());
    EXPECT_EQ(mScript.ActualInterpretName(), QString());
    EXPECT_EQ(mScript.Error(), 5) << "the node has no interpret";
    mScript.SetActualInterpretName(QStringLiteral("TInterpret"));
    EXPECT_EQ(mScript.Error(), 0);
    ASSERT_TRUE(mScript.ActualInterpret());
    EXPECT_TRUE(mScript.ActualInterpret()->NoRect()) << "NoRect is copied";
    EXPECT_EQ(mScript.ActualItem()->GetName(), QStringLiteral("(TPolyElement):TInterpret"));
    mScript.SetActualInterpretName(QStringLiteral("TNeznamy"));
    EXPECT_EQ(mScript.Error(), 2);
    EXPECT_EQ(mScript.ActualInterpret(), nullptr) << "an unknown name removes the interpret";
    mScript.SetActualElement(&line);
    EXPECT_EQ(mScript.Error(), 3) << "a class node has no element";
    // On the same class node a null element gives 4 where a real one gave 3, so null is told apart
    // before the kind of node is.
    mScript.SetActualElement(nullptr);
    EXPECT_EQ(mScript.Error(), 4);

    // The current class node is changed in place: the outline below has no TPolyElement node left.
    mScript.SetActualClassName(QStringLiteral("TAreaElement"));
    EXPECT_EQ(mScript.ActualClassName(), QStringLiteral("TAreaElement"));
    mScript.SetNewElement(&line);
    mScript.SetActualInterpret(NamedInterpret(QStringLiteral("X")));
    EXPECT_EQ(Outline(mScript), QStringLiteral("(TAreaElement): L(TPolyLineElement):X"));
    TAreaElement area;
    area.SetName(QStringLiteral("A"));
    // The node started beside TAreaElement as a polyline's node. With an area as its element it
    // belongs below TAreaElement, and it keeps interpret X through the move.
    mScript.SetActualElement(&area);
    EXPECT_EQ(Outline(mScript), QStringLiteral("(TAreaElement):[A(TAreaElement):X]")) << "inserted again for its element";

    // Error 3 does not mean that the delete failed: the outline shows the node gone, and the
    // script is current afterwards.
    mScript.SetDeleteActualItem(true);
    EXPECT_EQ(mScript.Error(), 3);
    EXPECT_EQ(mScript.ActualItem(), &mScript);
    EXPECT_EQ(Outline(mScript), QStringLiteral("(TAreaElement):"));
}

TEST_F(InterpretScript, ScriptClassesAreRegistered)
{
    for (const char *name : {"TISInstance", "TISClass", "TInterpretScript"})
        EXPECT_TRUE(FindElementClass(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(FindElementClass(QStringLiteral("TISInstances")));
}
