/*
 * Starts the editor by giving the program runner the main tool's class, a function creating the
 * tool and the main window's start-up step.
 */
#include "programs/Lumbra15/shell/Lumbra15.h"

#include "programs/Lumbra15/shell/SP_PHSW.h"
#include "programs/Lumbra15/shell/t_Main.h"

int SpustLumbra15()
{
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TFSp_PHSW &>(okno).FormShow(); });
}
