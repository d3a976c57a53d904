/*
 * Registers the classes first, then hands over the tool's factory and a show step that relies on
 * the window being a TFGenKl.
 */
#include "programs/Lofarin/shell/Lofarin.h"

#include "programs/Lofarin/shell/UGenKl.h"
#include "programs/Lofarin/shell/t_Main.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

int SpustLofarin()
{
    RegisterLesOddClasses();
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TFGenKl &>(okno).FormShow(); });
}
