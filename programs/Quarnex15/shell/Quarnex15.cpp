/*
 * Starts the program with TMainTool as its main tool; the cast is unchecked, so the main window
 * that tool creates must be a TFPrev_hl.
 */
#include "programs/Quarnex15/shell/Quarnex15.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"
#include "programs/Quarnex15/shell/t_Main.h"

int SpustQuarnex15()
{
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TFPrev_hl &>(okno).FormShow(); });
}
