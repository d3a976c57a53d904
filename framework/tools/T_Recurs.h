#pragma once

#include "framework/tools/Tools.h"

// Recursors: technologies that walk an element tree depth-first and call
// hooks before, instead of and after descending into each element.

class TRecursor : public TTechnology
{
    NEXOR_CLASS(TRecursor)
public:
    TRecursor() = default;

    /// Walks from Input: Level is 1 at the input element and grows by one per generation.
    void Execute() override;

    /// Visits the children of an entity (their number taken on entry); nothing with NotInside.
    virtual void GoInside(TElement *element);
    /// Whether to descend into the element: whether it is an entity.
    [[nodiscard]] virtual bool QGoInside(TElement *element);
    /// True processes the element before its children.
    virtual bool BeforeElement(TElement *element);
    /// True processes the element after its children.
    virtual bool AfterElement(TElement *element);
    virtual void ProcessElement(TElement *element);
    virtual void StartRecursion();

    [[nodiscard]] bool NotInside() const { return mNotInside; }
    void SetNotInside(bool value) { mNotInside = value; }
    [[nodiscard]] qint32 Level() const { return mLevel; }
    void SetLevel(qint32 value) { mLevel = value; }

protected:
    /// The three steps applied to one element.
    void VisitElement(TElement *element);

private:
    bool mNotInside = false;
    qint32 mLevel = 0;
};

/// A recursor whose hooks are tools, each run with the current element as input.
class TRecursorWithTools : public TRecursor
{
    NEXOR_CLASS(TRecursorWithTools)
public:
    TRecursorWithTools() = default;

    /// True for a non-entity or without QGoInsideTool; else whether that tool leaves an Output.
    [[nodiscard]] bool QGoInside(TElement *element) override;
    bool BeforeElement(TElement *element) override;
    bool AfterElement(TElement *element) override;

    [[nodiscard]] TTool *BeforeTool() const { return static_cast<TTool *>(mBeforeTool.Get()); }
    void SetBeforeTool(TTool *tool) { mBeforeTool = tool; }
    [[nodiscard]] TTool *AfterTool() const { return static_cast<TTool *>(mAfterTool.Get()); }
    void SetAfterTool(TTool *tool) { mAfterTool = tool; }
    [[nodiscard]] TTool *QGoInsideTool() const { return static_cast<TTool *>(mQGoInsideTool.Get()); }
    void SetQGoInsideTool(TTool *tool) { mQGoInsideTool = tool; }

private:
    TWeakElement mBeforeTool;
    TWeakElement mAfterTool;
    TWeakElement mQGoInsideTool;
};
