#pragma once

#include "framework/tools/e_ElementModel.h"

/// The model of a tool: an element model that also lists the child tools of a technology.
class TToolModel : public TElementModel
{
    NEXOR_CLASS(TToolModel)
public:
    TToolModel() = default;

    [[nodiscard]] bool DynamicTool() const { return mDynamicTool; }
    void SetDynamicTool(bool value) { mDynamicTool = value; }
    [[nodiscard]] const QString &ShortCut() const { return mShortCut; }
    void SetShortCut(const QString &value) { mShortCut = value; }

    /// The "TOOLS" child, created on first use.
    [[nodiscard]] TOwnerEntity *ModelTools();
    [[nodiscard]] bool NoModelTools();
    /// The last tool model; nil when none.
    [[nodiscard]] TToolModel *LastTool();
    void SetNewToolName(const QString &name);

private:
    bool mDynamicTool = false;
    QString mShortCut;
};
