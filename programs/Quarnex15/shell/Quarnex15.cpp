#include "programs/Quarnex15/shell/Quarnex15.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"
#include "programs/Quarnex15/shell/t_Main.h"

#include "framework/elements/Worlds.h"

#include <QApplication>

#include <memory>

int SpustQuarnex15()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *okno = static_cast<TFPrev_hl *>(static_cast<TOldMainTool *>(world->GetMainTool())->MainForm());
    okno->FormShow();
    okno->show();
    return QApplication::exec();
}
