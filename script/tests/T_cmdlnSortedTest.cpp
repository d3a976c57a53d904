#include "script/T_cmdlnSorted.h"

#include "framework/elements/E_type.h"

#include <gtest/gtest.h>

namespace {

QStringList Names(TEntity &entity)
{
    QStringList names;
    for (int i = 0; i < entity.GetCount(); ++i)
        names.append(entity.GetElement(i)->GetName() + u':' + QString::number(entity.GetElement(i)->GetID()));
    return names;
}

TEST(SortedEntity, KeepsChildrenSortedAndNumbersThemInOrderOfAddition)
{
    TSortedEntity sorted;
    for (const char *name : {"M", "b", "Z", "a", "B"})
        sorted.SetNextElement(new TStringElement(QString::fromLatin1(name), QString()));
    // Equal names (without regard to case) keep the order of addition.
    EXPECT_EQ(Names(sorted), (QStringList{"a:4", "b:2", "B:5", "M:1", "Z:3"}));
    EXPECT_EQ(sorted.FindElementByName(QStringLiteral("B"))->GetID(), 2);
    EXPECT_EQ(sorted.FindElementByName(QStringLiteral("z"))->GetID(), 3);
    for (const char *missing : {"", "0", "c", "zz"})
        EXPECT_EQ(sorted.FindElementByName(QString::fromLatin1(missing)), nullptr) << missing;

    sorted.InsertElement(0, new TStringElement(QStringLiteral("N"), QString()));
    EXPECT_EQ(sorted.GetElement(4)->GetName(), QStringLiteral("N"));

    // A renamed child moves to its new place and keeps its number.
    const qint32 before = sorted.Changes();
    sorted.FindElementByName(QStringLiteral("a"))->SetName(QStringLiteral("Y"));
    EXPECT_EQ(Names(sorted), (QStringList{"b:2", "B:5", "M:1", "N:6", "Y:4", "Z:3"}));
    sorted.FindElementByName(QStringLiteral("Z"))->SetName(QStringLiteral("A"));
    EXPECT_EQ(Names(sorted).first(), QStringLiteral("A:3"));
    EXPECT_GT(sorted.Changes(), before);
}

} // namespace
