#pragma once

#include "forest/ui/nastroje/T_maintl.h"

/// The main tool of the harvest outlook: its main window is TFVyhMenu; it
/// keeps no options element.
class TMainTool : public TOldMainTool
{
    NEXOR_CLASS(TMainTool)
public:
    TMainTool() = default;

    [[nodiscard]] TElement *GetOptions() override { return nullptr; }

protected:
    [[nodiscard]] QWidget *CreateMainForm() override;
};
