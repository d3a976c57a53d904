#pragma once

#include "framework/tools/T_Recurs.h"

// Selectors: recursors that collect the elements of a tree that satisfy a
// condition of the expression language into their Output, an owner entity
// "Selected elements" that becomes one of the selected elements' owners.

class TCondCreator;
class TCondition;

class TSelector : public TRecursor
{
    NEXOR_CLASS(TSelector)
public:
    TSelector() = default;

    [[nodiscard]] const QString &Condition() const { return mCondition; }
    void SetCondition(const QString &value) { mCondition = value; }

    /// The creator "Condition Creator", kept as one of the tools.
    [[nodiscard]] TCondCreator *ConditionCreator();
    /// The condition of the current run; nil before the first run.
    [[nodiscard]] TCondition *CurrentCondition() const { return mTree; }

    /// Makes Output when there is none (kept as a child until the caller
    /// takes it) and compiles Condition; a blank or faulty condition raises
    /// SyntaxExcept.
    void StartRecursion() override;
    /// Elements are tested before their children.
    bool BeforeElement(TElement *element) override;
    bool AfterElement(TElement *element) override;

protected:
    /// Whether the condition holds on the element (no value: it does not).
    [[nodiscard]] bool Satisfies(TElement *element);
    /// Adds the element to Output.
    void Select(TElement *element);
    /// Whether the element is held by a container that it counts as owner.
    [[nodiscard]] static bool HasOwner(const TElement *element);

private:
    QString mCondition;
    TCondition *mTree = nullptr;
};

/// Every element of the tree that satisfies the condition and publishes its
/// owners (owner elements and entities).
class TAllSelector : public TSelector
{
    NEXOR_CLASS(TAllSelector)
public:
    TAllSelector() = default;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    void ProcessElement(TElement *element) override;
};

/// The uppermost satisfying elements of each branch.
class TFirstSelector : public TSelector
{
    NEXOR_CLASS(TFirstSelector)
public:
    TFirstSelector() = default;
    void GoInside(TElement *element) override;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    void ProcessElement(TElement *element) override;
    void StartRecursion() override;

private:
    bool mFound = false;
};

/// The first satisfying element in walk order, at most one.
class TAbsFirstSelector : public TSelector
{
    NEXOR_CLASS(TAbsFirstSelector)
public:
    TAbsFirstSelector() = default;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    void ProcessElement(TElement *element) override;
    void StartRecursion() override;

private:
    bool mFound = false;
};

/// Satisfying elements down to Maxlevel (the input is level 1); with
/// OnlyLevel only those at Maxlevel exactly.
class TLevelSelector : public TSelector
{
    NEXOR_CLASS(TLevelSelector)
public:
    TLevelSelector() = default;
    [[nodiscard]] qint32 Maxlevel() const { return mMaxlevel; }
    void SetMaxlevel(qint32 value) { mMaxlevel = value; }
    [[nodiscard]] bool OnlyLevel() const { return mOnlyLevel; }
    void SetOnlyLevel(bool value) { mOnlyLevel = value; }

    [[nodiscard]] bool QGoInside(TElement *element) override;
    bool BeforeElement(TElement *element) override;
    void ProcessElement(TElement *element) override;

private:
    qint32 mMaxlevel = 0;
    bool mOnlyLevel = false;
};

/// Registers the selectors and the groupers in the class registry.
void RegisterSelectorClasses();
