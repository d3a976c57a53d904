#include "programs/Rendal13/shell/Rendal13.h"

#include "programs/Rendal13/shell/URendalMn.h"
#include "programs/Rendal13/shell/t_Main.h"

#include "framework/elements/Worlds.h"

#include <QApplication>

#include <memory>

int SpustRendal13()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *mainTool = static_cast<TOldMainTool *>(world->GetMainTool());
    auto *okno = static_cast<TFRendalMn *>(mainTool->MainForm());
    if (!okno->FormShow())
        return 1;
    okno->show();
    return QApplication::exec();
}
