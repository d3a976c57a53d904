#include "programs/Lumbra15/shell/Lumbra15.h"

#include "programs/Lumbra15/shell/SP_PHSW.h"
#include "programs/Lumbra15/shell/t_Main.h"

#include "framework/elements/Worlds.h"

#include <memory>

int SpustLumbra15()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *okno = static_cast<TFSp_PHSW *>(static_cast<TOldMainTool *>(world->GetMainTool())->MainForm());
    return SpustHlavniOkno(*okno, [okno] { okno->FormShow(); });
}
