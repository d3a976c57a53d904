#include "programs/Rendal13/shell/Rendal13.h"

#include "programs/Rendal13/shell/URendalMn.h"
#include "programs/Rendal13/shell/t_Main.h"

#include "forest/database/ovr98/Sp_ovr98.h"

int SpustRendal13()
{
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; }, [](QWidget &okno) {
        // Its message said why: the program ends without another one.
        if (!static_cast<TFRendalMn &>(okno).FormShow())
            throw EUkonceniAplikace();
    });
}
