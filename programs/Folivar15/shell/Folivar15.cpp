#include "programs/Folivar15/shell/Folivar15.h"

#include "programs/Folivar15/shell/Uvybhkpt.h"
#include "programs/Folivar15/shell/t_Main.h"

int SpustFolivar15()
{
    return SpustBlokProgramu(TMainTool::StaticClass(), [] { new TMainTool; },
                             [](QWidget &okno) { static_cast<TFVybHkPt &>(okno).FormShow(); });
}
