#pragma once

#include "framework/elements/E_type.h"
#include "framework/tools/Tools.h"

#include <QList>
#include <QPair>

// Groupers sort elements into a tree of group elements by the values of
// chosen properties, creating a group when they meet a new value.

/// One grouping level: the property list, the class of its group elements
/// and an optional socket, a sub-element of each group that receives the
/// grouped elements.
class TPropsAndClass : public TPropertyList
{
    NEXOR_CLASS(TPropsAndClass)
public:
    TPropsAndClass() = default;
    [[nodiscard]] const QString &OwnerClassName() const { return mOwnerClassName; }
    void SetOwnerClassName(const QString &value) { mOwnerClassName = value; }
    [[nodiscard]] const QString &SocketName() const { return mSocketName; }
    void SetSocketName(const QString &value) { mSocketName = value; }
    [[nodiscard]] const QString &SocketClassName() const { return mSocketClassName; }
    void SetSocketClassName(const QString &value) { mSocketClassName = value; }

private:
    QString mOwnerClassName;
    QString mSocketName;
    QString mSocketClassName;
};

/// Executed once per element (Input), it puts the element into the group
/// of its values; Output is the group tree's root, kept across runs.
class TGroupper : public TTool
{
    NEXOR_CLASS(TGroupper)
public:
    TGroupper() = default;

    /// A TPropertyList, or an entity whose TPropertyList children are the levels.
    [[nodiscard]] TEntity *Criterion() const { return mCriterion; }
    /// Frees the criterion held before and keeps the new one as a child.
    void SetCriterion(TEntity *value);
    /// The default class of group elements; TNameEntity when empty.
    [[nodiscard]] const QString &OwnerClass() const { return mOwnerClass; }
    void SetOwnerClass(const QString &value) { mOwnerClass = value; }
    /// Appends the assignment "target=source" (group property := input
    /// property, as texts); a text without "=" is ignored.
    void SetNextAssigment(const QString &text);
    /// True: groups are made and assigned, the elements are not added.
    [[nodiscard]] bool DoItEmpty() const { return mDoItEmpty; }
    void SetDoItEmpty(bool value) { mDoItEmpty = value; }

    void Execute() override;

private:
    /// The group of the input on one level under `parent`; nil when none can be made.
    TEntity *FindOrCreateGroup(TEntity *parent, TPropertyList *level, const TElementClass &groupClass);
    /// A new entity of `cls`, or of TOwnerEntity for a class that cannot serve.
    static TEntity *CreateGroupElement(const TElementClass *cls, const QString &name);
    void AddToGroup(TEntity *group, TElement *input);

    TEntity *mCriterion = nullptr;
    QString mOwnerClass;
    QList<QPair<QString, QString>> mAssignments;
    bool mDoItEmpty = false;
};
