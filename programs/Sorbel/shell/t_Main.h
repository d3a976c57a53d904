#pragma once

#include "forest/ui/nastroje/T_maintl.h"

/// The main tool of the relascope program: its main window is TFSorMenu;
/// it keeps no options element.
class TMainTool : public TOldMainTool
{
    NEXOR_CLASS(TMainTool)
public:
    TMainTool() = default;

    [[nodiscard]] TElement *GetOptions() override { return nullptr; }

protected:
    [[nodiscard]] QWidget *CreateMainForm() override;
};
