/*
 * Registers the classes before the main tool is created, and returns what SpustProgramSOknem gives
 * back.
 */
#include "programs/Hunvald/shell/Hunvald.h"

#include "programs/Hunvald/shell/t_Main.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

int SpustHunvald()
{
    RegisterLesOddClasses();
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; }, [](QWidget &) {});
}
