#include "programs/Folivar15/shell/Folivar15.h"

#include "programs/Folivar15/shell/Uvybhkpt.h"
#include "programs/Folivar15/shell/t_Main.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "framework/elements/Worlds.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QApplication>

#include <memory>

int SpustFolivar15()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *mainTool = static_cast<TOldMainTool *>(world->GetMainTool());
    auto *okno = static_cast<TFVybHkPt *>(mainTool->MainForm());
    try {
        okno->FormShow();
    } catch (const EUkonceniAplikace &) {
        return 1;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return 1;
    }
    okno->show();
    return QApplication::exec();
}
