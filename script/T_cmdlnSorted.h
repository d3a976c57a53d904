#pragma once

#include "framework/elements/Elements.h"

// The container of the line interpreter's global variables and script
// functions: children kept sorted by name, found by bisection.

class TSortedEntity : public TOwnerEntity
{
    NEXOR_CLASS(TSortedEntity)
public:
    TSortedEntity() = default;

    /// Inserts the element at its sorted place (after any element of the
    /// same name) and numbers it with the next value of a running counter.
    void SetNextElement(TElement *element) override;
    /// As SetNextElement: the index is ignored, the order is kept.
    void InsertElement(int index, TElement *element) override;
    /// The first child of that name, compared without regard to case.
    [[nodiscard]] TElement *FindElementByName(const QString &name) override;
    /// Moves a renamed child to its new sorted place.
    void ChildRenamed(TElement &child, const QString &oldName) override;

    /// Grows with every insertion and renaming: a caller that keeps what it
    /// found by name (compiled conditions) compares it, with the count, to
    /// the values it saw then.
    [[nodiscard]] qint32 Changes() const { return mChanges; }

private:
    /// The first index whose name is not below `name` (`after`: not below or equal).
    [[nodiscard]] int Bound(const QString &name, bool after);

    qint32 mCounter = 0;
    qint32 mChanges = 0;
};
