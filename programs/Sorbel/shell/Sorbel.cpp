/*
 * Starts the relascope program by handing the main tool's class and factory to the shared runner,
 * and ends the run by an exception when FormShow reports failure.
 */
#include "programs/Sorbel/shell/Sorbel.h"

#include "programs/Sorbel/shell/USorMenu.h"
#include "programs/Sorbel/shell/t_Main.h"

#include "forest/database/ovr98/Sp_ovr98.h"

int SpustSorbel()
{
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; }, [](QWidget &okno) {
        // Without a data folder the program ends.
        if (!static_cast<sorbel::TFSorMenu &>(okno).FormShow())
            throw EUkonceniAplikace();
    });
}
