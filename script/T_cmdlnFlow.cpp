#include "script/T_cmdlnFlow.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/T_cmdln.h"

NEXOR_IMPLEMENT_CLASS(TFlowInfo, TOwnerElement, "T_cmdln")

void TFlowInfo::DeclareProperties(TPropertyBuilder<TFlowInfo> &p)
{
    using F = TFlowInfo;
    p.Enum<TFlowInfoType>("FlowType", {"fi_NULL", "fi_IF", "fi_FOR", "fi_While", "fi_Repeat", "fi_Function"},
                          &F::FlowType, &F::SetFlowType);
    p.Enum<TFlowInfoStatus>("Status",
                            {"fi_IF_RUN", "fi_IF_SKIP", "fi_ELSE_RUN", "fi_ELSE_SKIP", "fi_FOR_Break",
                             "fi_FOR_Continue", "fi_FOR_RUN", "fi_Shadow"},
                            &F::Status, &F::SetStatus);
}

bool TFlowInfo::IsLoop() const
{
    return mFlowType == TFlowInfoType::fi_FOR || mFlowType == TFlowInfoType::fi_While
           || mFlowType == TFlowInfoType::fi_Repeat;
}

bool TFlowInfo::IsSkipping() const
{
    switch (mStatus) {
    case TFlowInfoStatus::fi_Shadow:
        return true;
    case TFlowInfoStatus::fi_FOR_Continue:
        return IsLoop();
    case TFlowInfoStatus::fi_IF_SKIP:
    case TFlowInfoStatus::fi_ELSE_SKIP:
        return mFlowType == TFlowInfoType::fi_IF;
    default:
        return false;
    }
}

TEntity *TFlowInfo::Collection() const
{
    return static_cast<TEntity *>(mCollection.Get());
}

TCommandLine *TFlowInfo::CollectedFunction() const
{
    return static_cast<TCommandLine *>(mCollectedFunction.Get());
}

void TFlowInfo::SetCollectedFunction(TCommandLine *value)
{
    mCollectedFunction = value;
}
