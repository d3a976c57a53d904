#pragma once

#include "framework/elements/Elements.h"

// One open block of a running line script (FUNCTION, IF, FOR, WHILE, REPEAT).

class TCommandLine;

enum class TFlowInfoType : quint8 { fi_NULL, fi_IF, fi_FOR, fi_While, fi_Repeat, fi_Function };

enum class TFlowInfoStatus : quint8 {
    fi_IF_RUN,
    fi_IF_SKIP,
    fi_ELSE_RUN,
    fi_ELSE_SKIP,
    fi_FOR_Break,
    fi_FOR_Continue,
    fi_FOR_RUN,
    fi_Shadow
};

class TFlowInfo : public TOwnerElement
{
    NEXOR_CLASS(TFlowInfo)
public:
    TFlowInfo() = default;
    TFlowInfo(TFlowInfoType type, TFlowInfoStatus status) : mFlowType(type), mStatus(status) {}

    [[nodiscard]] TFlowInfoType FlowType() const { return mFlowType; }
    void SetFlowType(TFlowInfoType value) { mFlowType = value; }
    [[nodiscard]] TFlowInfoStatus Status() const { return mStatus; }
    void SetStatus(TFlowInfoStatus value) { mStatus = value; }

    /// FOR, WHILE or REPEAT.
    [[nodiscard]] bool IsLoop() const;
    /// Whether the lines inside the block are not run now.
    [[nodiscard]] bool IsSkipping() const;

    /// Iteration counter of a FOR.
    [[nodiscard]] int LoopIndex() const { return mLoopIndex; }
    void SetLoopIndex(int value) { mLoopIndex = value; }
    /// Index of the line after the opening line (FOR, WHILE, REPEAT).
    [[nodiscard]] int ReturnLine() const { return mReturnLine; }
    void SetReturnLine(int value) { mReturnLine = value; }
    /// The entity whose children a FOR IN walks.
    [[nodiscard]] TEntity *Collection() const;
    void SetCollection(TEntity *value) { mCollection = value; }
    /// The element variable of a FOR.
    [[nodiscard]] TElement *LoopVariable() const { return mLoopVariable.Get(); }
    void SetLoopVariable(TElement *value) { mLoopVariable = value; }
    /// The condition text of a WHILE.
    [[nodiscard]] const QString &Condition() const { return mCondition; }
    void SetCondition(const QString &value) { mCondition = value; }
    /// The element whose owners a FOR OUT walks.
    [[nodiscard]] TElement *Element() const { return mElement.Get(); }
    void SetElement(TElement *value) { mElement = value; }
    /// True for FOR IN, false for FOR OUT.
    [[nodiscard]] bool In() const { return mIn; }
    void SetIn(bool value) { mIn = value; }
    /// The script function that receives the lines of a block being defined.
    [[nodiscard]] TCommandLine *CollectedFunction() const;
    void SetCollectedFunction(TCommandLine *value);

private:
    TFlowInfoType mFlowType = TFlowInfoType::fi_NULL;
    TFlowInfoStatus mStatus = TFlowInfoStatus::fi_IF_RUN;
    int mLoopIndex = 0;
    int mReturnLine = 0;
    TWeakElement mCollection;
    TWeakElement mLoopVariable;
    QString mCondition;
    TWeakElement mElement;
    bool mIn = true;
    TWeakElement mCollectedFunction;
};
