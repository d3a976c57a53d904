#include "programs/Jamolt/shell/Jamolt.h"

#include "programs/Jamolt/shell/Uetmenu.h"
#include "programs/Jamolt/shell/t_Main.h"

int SpustJamolt()
{
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TFEtMenu &>(okno).FormShow(); });
}
