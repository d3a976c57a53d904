#include "programs/Folivar15/shell/Folivar15.h"

#include "programs/Folivar15/shell/Uvybhkpt.h"
#include "programs/Folivar15/shell/t_Main.h"

#include "framework/elements/Worlds.h"

#include <memory>

int SpustFolivar15()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *mainTool = static_cast<TOldMainTool *>(world->GetMainTool());
    auto *okno = static_cast<TFVybHkPt *>(mainTool->MainForm());
    return SpustHlavniOkno(*okno, [okno] { okno->FormShow(); });
}
