/*
 * Registers the classes before the main tool is created, then passes the tool's factory and the
 * window's start-up to the common runner.
 */
#include "programs/Sardek15/shell/Sardek15.h"

#include "programs/Sardek15/shell/SP_Kont.h"
#include "programs/Sardek15/shell/t_Main.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

int SpustSardek15()
{
    RegisterLesOddClasses();
    // The cast requires the main tool's window to be a TSPX_Kont.
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TSPX_Kont &>(okno).FormShow(); });
}
