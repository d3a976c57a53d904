#pragma once

#include "forest/ui/nastroje/T_maintl.h"

/// The main tool of the field notebook: its main window is TFMenu; it keeps
/// no options element (the one option lives in the program's settings).
class TMainTool : public TOldMainTool
{
    NEXOR_CLASS(TMainTool)
public:
    TMainTool() = default;

    [[nodiscard]] TElement *GetOptions() override { return nullptr; }

protected:
    [[nodiscard]] QWidget *CreateMainForm() override;
};
