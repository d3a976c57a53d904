/*
 * Runs the selectors and the groupper over small trees and checks which elements end up in their
 * output, and where. Selectors take a condition and an input, and Execute appends the matches to
 * an output list that Selected reads back as names. The groupper is fed one element per Execute
 * and keeps extending the same output tree, so a test builds up its groups by repeated calls to
 * Group. The fixtures register the framework classes before they create elements, and the file
 * test does so first as well.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestElements.h"

#include "framework/expressions/E_Expression.h"
#include "framework/system/E_Files.h"
#include "framework/geometry/E_Rect.h"
#include "framework/elements/FrameworkClasses.h"
#include "framework/expressions/T_Groupper.h"
#include "framework/expressions/T_Select.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

/// The names of the selected elements, in order.
QStringList Selected(TTool &tool)
{
    // A tool without an output gives an empty list, because the loop condition tests the pointer
    // before it reads the count.
    QStringList names;
    auto *output = static_cast<TEntity *>(tool.Output());
    for (int i = 0; output && i < output->GetCount(); ++i)
        names.append(output->GetElement(i)->GetName());
    return names;
}

// The string comparison in a condition respects letter case, so each spelling has to be listed.
// P0110.Dbf is not among them and must stay out, as must P0111.DBF.
TEST(FileSelection, FindsTheAreaTableInEveryLetterCaseAtAnyDepth)
{
    RegisterFrameworkClasses();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *file : {"P0110.DBF", "gis/p0110.dbf", "gis/plochy/P0110.dbf", "gis/P0110.Dbf", "gis/P0111.DBF"}) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        // Opening a file for writing does not create its folders, so gis and gis/plochy have to
        // exist first.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TDirectoryElement root;
    root.SetFileName(dir.path());
    TAllSelector selector;
    selector.SetCondition(QStringLiteral("(Name='P0110.DBF')or(Name='p0110.dbf')or(Name='P0110.dbf')"));
    selector.SetInput(&root);
    selector.Execute();
    QStringList found = Selected(selector);
    // The order in which a directory is walked is not part of the check; sorting makes the
    // comparison independent of it. Upper case sorts before lower case.
    found.sort();
    EXPECT_EQ(found, (QStringList{"P0110.DBF", "P0110.dbf", "p0110.dbf"}));
    EXPECT_EQ(selector.Output()->GetName(), QStringLiteral("Selected elements"));
}

/// root ─ a(1) ─ a1(1)
///      ├ b(0) ─ b1(1) ─ b11(1)
///      └ plain (a TEntity, no owner list)
class TreeSelection : public ::testing::Test
{
protected:
    TreeSelection()
    {
        RegisterFrameworkClasses();
        mRoot.SetNumber(1);
        TTestElement *a = Add(&mRoot, "a", 1);
        Add(a, "a1", 1);
        TTestElement *b = Add(&mRoot, "b", 0);
        Add(Add(b, "b1", 1), "b11", 1);
        auto *plain = new TEntity;
        mRoot.SetNextElement(plain);
    }

    // Hands the new element to the parent and returns it, so calls can be nested to build a deeper
    // branch.
    static TTestElement *Add(TEntity *parent, const char *name, qint32 number)
    {
        auto *e = new TTestElement;
        e->SetName(QString::fromLatin1(name));
        e->SetNumber(number);
        parent->SetNextElement(e);
        return e;
    }

    // Output accumulates in the selector, so a test that wants the result of one condition needs a
    // fresh selector.
    QStringList Run(TSelector &selector, const QString &condition = QStringLiteral("Number = 1"))
    {
        selector.SetCondition(condition);
        selector.SetInput(&mRoot);
        selector.Execute();
        return Selected(selector);
    }

    TTestElement mRoot;
};

// The root is not selected although its Number is 1, and neither is the plain entity.
// CLASS(TEntity) does not match b either, although its class derives from TEntity.
TEST_F(TreeSelection, EachSelectorCollectsItsShareOfTheTree)
{
    TAllSelector all;
    EXPECT_EQ(Run(all, QStringLiteral("CLASS(TEntity) OR (Number = 1)")), (QStringList{"a", "a1", "b1", "b11"}));
    // A match ends the descent in its branch: a hides a1. Since b does not match, the search goes
    // on below it to b1, which in turn hides b11.
    TFirstSelector first;
    EXPECT_EQ(Run(first), (QStringList{"a", "b1"}));
    TAbsFirstSelector absFirst;
    EXPECT_EQ(Run(absFirst), (QStringList{"a"}));
    TLevelSelector level;
    // The root counts as level 1, so a limit of 2 reaches its direct children a and b and nothing
    // deeper.
    level.SetMaxlevel(2);
    EXPECT_EQ(Run(level, QStringLiteral("Number = 0 OR Number = 1")), (QStringList{"a", "b"}));
    TLevelSelector onlyLevel;
    onlyLevel.SetMaxlevel(3);
    // Turns the limit into an exact level: of the matching elements, just a1 and b1 on level 3
    // remain, while a on level 2 is left out.
    onlyLevel.SetOnlyLevel(true);
    EXPECT_EQ(Run(onlyLevel), (QStringList{"a1", "b1"}));
}

// The first run yields a; the second adds b11 behind it instead of starting a new list.
TEST_F(TreeSelection, RepeatedRunsAddToTheSameOutput)
{
    TAbsFirstSelector selector;
    (void)Run(selector);
    EXPECT_EQ(Run(selector, QStringLiteral("Name = 'b11'")), (QStringList{"a", "b11"}));
}

// An empty or blank condition is an error here, not a condition that is false. SetCondition stands
// outside the try block, so the error has to come from Execute.
TEST_F(TreeSelection, FaultyConditionsRaise)
{
    struct Case
    {
        const char *condition;
        const char *message;
    };
    for (const Case &c : {Case{"", "Ocekavam indentifikator"}, Case{"  ", "Ocekavam indentifikator"},
                          Case{"Number = ", "Ocekavam vyraz"}}) {
        TAllSelector selector;
        selector.SetCondition(QString::fromLatin1(c.condition));
        selector.SetInput(&mRoot);
        try {
            selector.Execute();
            FAIL() << "no error for '" << c.condition << "'";
        } catch (const SyntaxExcept &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.message));
        }
    }
}

class Grouping : public ::testing::Test
{
protected:
    Grouping() { RegisterFrameworkClasses(); }

    // The element is placed in mHolder first, so it already has a holder when it is handed to a
    // groupper.
    TTestElement *Element(const char *label, const char *note)
    {
        auto *e = new TTestElement;
        e->SetLabel(QString::fromUtf8(label));
        e->mNote = QString::fromUtf8(note);
        mHolder.SetNextElement(e);
        return e;
    }

    // Builds one grouping level from property names. Passing a list in lets a TPropsAndClass,
    // which also carries class and socket settings, be filled the same way. The delimiter joins
    // the values into the group name, such as "A;B".
    static TPropertyList *Criterion(std::initializer_list<const char *> names, TPropertyList *list = nullptr)
    {
        if (!list)
            list = new TPropertyList;
        list->SetDelimiter(QStringLiteral(";"));
        for (const char *name : names)
            list->SetNextName(QString::fromLatin1(name));
        return list;
    }

    void Group(TGroupper &groupper, TElement *element)
    {
        groupper.SetInput(element);
        groupper.Execute();
    }

    TOwnerEntity mHolder;
};

// Three inputs give two groups, "A;B" with two members and "C;D" with one. The lookup by "a;b"
// shows that names are found regardless of case. The members are the input elements themselves,
// not copies, and the group becomes their owner.
TEST_F(Grouping, GroupsAreNamedByTheJoinedValuesOncePerName)
{
    TGroupper groupper;
    groupper.SetCriterion(Criterion({"Label", "Note"}));
    TTestElement *first = Element("A", "B");
    Group(groupper, first);
    Group(groupper, Element("A", "B"));
    Group(groupper, Element("C", "D"));
    auto *root = static_cast<TEntity *>(groupper.Output());
    ASSERT_TRUE(root);
    ASSERT_EQ(root->GetCount(), 2);
    auto *group = static_cast<TEntity *>(root->FindElementByName(QStringLiteral("a;b")));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->InheritsFrom(TNameEntity::StaticClass()));
    EXPECT_EQ(group->GetCount(), 2);
    EXPECT_EQ(group->GetElement(0), first);
    EXPECT_TRUE(first->IsOwnedBy(group));

    TGroupper empty;
    empty.SetCriterion(Criterion({"Label"}));
    Group(empty, Element("", "x"));
    // With an empty value there is nothing to name the group by, so it gets the fixed name "___".
    EXPECT_TRUE(static_cast<TEntity *>(empty.Output())->FindElementByName(QStringLiteral("___")));
}

// The Label level makes the outer group and the Note level the one inside it. The class set on the
// second criterion applies to that inner group.
TEST_F(Grouping, LevelsNestAndAMissingSocketIsAdded)
{
    TGroupper groupper;
    auto *levels = new TOwnerEntity;
    levels->SetNextElement(Criterion({"Label"}));
    auto *second = new TPropsAndClass;
    second->SetOwnerClassName(QStringLiteral("TRectEntity"));
    levels->SetNextElement(Criterion({"Note"}, second));
    groupper.SetCriterion(levels);
    groupper.SetNextAssigment(QStringLiteral("Name=Label"));
    // An assignment text without "=" must have no effect and raise no error.
    groupper.SetNextAssigment(QStringLiteral("ignored"));
    Group(groupper, Element("A", "B"));
    auto *root = static_cast<TEntity *>(groupper.Output());
    auto *upper = static_cast<TEntity *>(root->FindElementByName(QStringLiteral("A")));
    ASSERT_TRUE(upper);
    // The assignment renamed the inner group after the input's Label.
    auto *inner = upper->FindElementByName(QStringLiteral("A"));
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->InheritsFrom(TRectEntity::StaticClass()));

    // Now the same group with a socket: the existing group gets one.
    TGroupper socketed;
    auto *level = new TPropsAndClass;
    level->SetSocketName(QStringLiteral("S"));
    level->SetSocketClassName(QStringLiteral("TOwnerEntity"));
    socketed.SetCriterion(Criterion({"Label"}, level));
    TTestElement *e1 = Element("X", "");
    TTestElement *e2 = Element("X", "");
    Group(socketed, e1);
    auto *group = static_cast<TEntity *>(static_cast<TEntity *>(socketed.Output())->FindElementByName(QStringLiteral("X")));
    ASSERT_TRUE(group);
    // Removes the socket but keeps the group X, so that the next input meets an existing group
    // that lacks its socket. The new socket must then hold e2 alone.
    group->FreeElement(group->FindElementByName(QStringLiteral("S")));
    Group(socketed, e2);
    auto *socket = static_cast<TEntity *>(group->FindElementByName(QStringLiteral("S")));
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->GetCount(), 1);
    EXPECT_EQ(socket->GetElement(0), e2);
}

// Both inputs are named r and both levels group by Name, so they share one chain of two groups.
// The points (5, 7) and (1, 9) must give X from 1 to 5 and Y from 7 to 9 in the inner group and in
// its owner alike.
TEST_F(Grouping, RectangleGroupsWidenUpTheirOwners)
{
    TGroupper groupper;
    groupper.SetOwnerClass(QStringLiteral("TRectEntity"));
    auto *levels = new TOwnerEntity;
    levels->SetNextElement(Criterion({"Name"}));
    levels->SetNextElement(Criterion({"Name"}));
    groupper.SetCriterion(levels);
    for (const auto &[x, y] : {std::pair{5.0, 7.0}, std::pair{1.0, 9.0}}) {
        auto *input = new TRectEntity;
        input->SetName(QStringLiteral("r"));
        input->SetX(x);
        input->SetY(y);
        mHolder.SetNextElement(input);
        Group(groupper, input);
    }
    auto *upper = static_cast<TRectEntity *>(static_cast<TEntity *>(groupper.Output())->GetElement(0));
    auto *inner = static_cast<TRectEntity *>(upper->GetElement(0));
    for (TRectEntity *group : {upper, inner}) {
        ASSERT_TRUE(group->GetIsValid());
        EXPECT_EQ(group->GetMinX(), 1.0);
        EXPECT_EQ(group->GetMaxX(), 5.0);
        EXPECT_EQ(group->GetMinY(), 7.0);
        EXPECT_EQ(group->GetMaxY(), 9.0);
    }
    // The inputs themselves sit in the innermost group.
    EXPECT_EQ(inner->GetCount(), 2);
}

// Asking for a file class as the group class does not fail: the groupper falls back to
// TOwnerEntity.
TEST_F(Grouping, DiskClassesNeverServeAsGroups)
{
    TGroupper groupper;
    groupper.SetOwnerClass(QStringLiteral("TFileElement"));
    groupper.SetCriterion(Criterion({"Label"}));
    Group(groupper, Element("soubor.txt", ""));
    TElement *group = static_cast<TEntity *>(groupper.Output())->GetElement(0);
    EXPECT_EQ(group->ClassName(), QStringLiteral("TOwnerEntity"));
}

} // namespace
