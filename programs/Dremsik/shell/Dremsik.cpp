#include "programs/Dremsik/shell/Dremsik.h"

#include "programs/Dremsik/shell/UVyhMenu.h"
#include "programs/Dremsik/shell/t_Main.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

int SpustDremsik()
{
    RegisterLesOddClasses();
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; },
                              [](QWidget &okno) { static_cast<TFVyhMenu &>(okno).FormShow(); });
}
